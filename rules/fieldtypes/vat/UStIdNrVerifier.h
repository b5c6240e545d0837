#pragma once

#include <string_view>

#include "rules/fieldtypes/api/VerifierBase.h"

namespace sorvikrules_51_0 {

/// The type "UStIdNr": the two capitals of a country, and a number that passes its rule.
class UStIdNrVerifier final : public VerifierBase<UStIdNrVerifier> {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace sorvikrules_51_0
