#pragma once

#include <string_view>

#include "rules/fieldtypes/api/VerifierBase.h"

namespace sorvikrules_51_0 {

/// The type "BIC": four letters for the bank, an accepted country code, two letters or digits for the place, and
/// perhaps three more for a branch.
class BICVerifier final : public VerifierBase<BICVerifier> {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace sorvikrules_51_0
