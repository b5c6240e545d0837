#pragma once

#include <string_view>

#include "rules/fieldtypes/vat/IUstIdNrValidator.h"
#include "rules/fieldtypes/vat/UstIdNrValidatorBase.h"

namespace sorvikrules_51_0 {

/// France: a key of two digits or letters, and the nine digits of the SIREN.
class FrankreichValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool validate(std::string_view number) const override;
    std::string_view getLaenderkuerzel() const override { return "FR"; }

private:
    static bool hasDigitKey(std::string_view number);
    static bool hasLetterKey(std::string_view number);
};

}  // namespace sorvikrules_51_0
