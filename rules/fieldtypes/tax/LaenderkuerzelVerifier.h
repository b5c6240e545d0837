#pragma once

#include <string_view>

#include "rules/fieldtypes/api/VerifierBase.h"

namespace sorvikrules_51_0 {

/// The type "Laenderkuerzel": the abbreviation of a Land. Without definition data every value passes.
class LaenderkuerzelVerifier final : public VerifierBase<LaenderkuerzelVerifier> {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace sorvikrules_51_0
