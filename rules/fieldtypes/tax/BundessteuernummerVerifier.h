#pragma once

#include <string_view>

#include "rules/fieldtypes/api/VerifierBase.h"

namespace sorvikrules_51_0 {

/// The type "Bundessteuernummer": a tax number that begins with 91160. Without definition data every value passes.
class BundessteuernummerVerifier final : public VerifierBase<BundessteuernummerVerifier> {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace sorvikrules_51_0
