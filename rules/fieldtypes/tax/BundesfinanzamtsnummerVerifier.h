#pragma once

#include <string_view>

#include "rules/fieldtypes/api/VerifierBase.h"

namespace sorvikrules_51_0 {

/// The type "Bundesfinanzamtsnummer": the four digits of a tax office. Without definition data every value passes.
class BundesfinanzamtsnummerVerifier final : public VerifierBase<BundesfinanzamtsnummerVerifier> {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace sorvikrules_51_0
