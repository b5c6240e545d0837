#pragma once

#include <string_view>

#include "rules/fieldtypes/api/VerifierBase.h"

namespace sorvikrules_51_0 {

/// The type "IBANinternational": an IBAN of any country. Where the layout of the country is not known, only the check
/// digits are tested.
class IBANinternationalVerifier final : public VerifierBase<IBANinternationalVerifier> {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace sorvikrules_51_0
