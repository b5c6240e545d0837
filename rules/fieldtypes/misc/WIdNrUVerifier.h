#pragma once

#include <string_view>

#include "rules/fieldtypes/api/VerifierBase.h"

namespace sorvikrules_51_0 {

/// The type "WirtschaftsIdentifikationsnummerU": an economic identification number, "-", and a distinguishing feature
/// from 00001 to 99999.
class WIdNrUVerifier final : public VerifierBase<WIdNrUVerifier> {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace sorvikrules_51_0
