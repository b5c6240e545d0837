#pragma once

#include <string_view>

#include "rules/fieldtypes/api/VerifierBase.h"

namespace sorvikrules_51_0 {

/// The type "DATUM_TTMMJJ": a day as "TT.MM.JJ". Every year divisible by 4 is a leap year, whatever today's date.
class DatumTTMMJJVerifier final : public VerifierBase<DatumTTMMJJVerifier> {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace sorvikrules_51_0
