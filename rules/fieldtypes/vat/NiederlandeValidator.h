#pragma once

#include <string_view>

#include "rules/fieldtypes/vat/IUstIdNrValidator.h"
#include "rules/fieldtypes/vat/UstIdNrValidatorBase.h"

namespace sorvikrules_51_0 {

/// The Netherlands: nine digits, "B" and a two-digit suffix; or ten capitals, digits, "+" or "*" and two check digits.
class NiederlandeValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool validate(std::string_view number) const override;
    std::string_view getLaenderkuerzel() const override { return "NL"; }

private:
    static bool passesMod11(std::string_view number);
    static bool passesMod97(std::string_view number);
};

}  // namespace sorvikrules_51_0
