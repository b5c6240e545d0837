#pragma once

#include <string_view>

#include "rules/fieldtypes/api/VerifierBase.h"

namespace sorvikrules_51_0 {

/// The type "DATUM_MMJJ": month and two-digit year, as "MM.JJ".
class DatumMMJJVerifier final : public VerifierBase<DatumMMJJVerifier> {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace sorvikrules_51_0
