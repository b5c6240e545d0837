#pragma once

#include <string_view>

#include "rules/fieldtypes/api/VerifierBase.h"

namespace sorvikrules_51_0 {

/// The type "WirtschaftsIdentifikationsnummer": "DE" and nine digits, which may begin with 0.
class WIdNrVerifier final : public VerifierBase<WIdNrVerifier> {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace sorvikrules_51_0
