#pragma once

#include <string_view>

#include "rules/fieldtypes/api/VerifierBase.h"

namespace sorvikrules_51_0 {

/// The type "IDNr": the eleven digits of a person's tax identification number. One that is right but begins with 0 is a
/// test number, which has an error id of its own.
class IdNrVerifier final : public VerifierBase<IdNrVerifier> {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace sorvikrules_51_0
