#pragma once

#include "rules/fieldtypes/api/IFeldtypVordefiniert.h"

namespace sorvikrules_51_0 {

class FeldtypVordefiniert;

/// Finds the verifier of a predefined field type. It keeps no state; any thread may ask it.
class VerifierFactory {
public:
    static const VerifierFactory& getInstance();

    /// The verifier lives until unload. Throws `std::runtime_error` for an unknown type name.
    const IFeldtypVordefiniert& getVerifier(const FeldtypVordefiniert& feldtyp) const;
};

}  // namespace sorvikrules_51_0
