#pragma once

#include <string_view>

#include "rules/fieldtypes/api/VerifierBase.h"

namespace sorvikrules_51_0 {

/// The type "StrafAktenzeichen": four digits, "D", eleven digits and a check digit.
class StrafAzVerifier final : public VerifierBase<StrafAzVerifier> {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace sorvikrules_51_0
