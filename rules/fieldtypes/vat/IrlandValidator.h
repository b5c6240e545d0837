#pragma once

#include <string_view>

#include "rules/fieldtypes/vat/IUstIdNrValidator.h"
#include "rules/fieldtypes/vat/UstIdNrValidatorBase.h"

namespace sorvikrules_51_0 {

/// Ireland: seven digits, a check letter and perhaps a second letter. The old form has a letter in second place.
class IrlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool validate(std::string_view number) const override;
    std::string_view getLaenderkuerzel() const override { return "IE"; }

private:
    static bool hasCheckLetter(std::string_view digits, int secondLetter, char checkLetter);
};

}  // namespace sorvikrules_51_0
