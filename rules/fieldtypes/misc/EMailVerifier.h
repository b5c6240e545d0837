#pragma once

#include <string_view>

#include "rules/fieldtypes/api/VerifierBase.h"

namespace sorvikrules_51_0 {

/// The type "EMail": an ASCII address of any length whose last label is a known top-level domain.
class EMailVerifier final : public VerifierBase<EMailVerifier> {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace sorvikrules_51_0
