#pragma once

#include <string_view>

#include "rules/fieldtypes/vat/IUstIdNrValidator.h"
#include "rules/fieldtypes/vat/UstIdNrValidatorBase.h"

namespace sorvikrules_51_0 {

/// Czechia: eight digits for a legal entity; a birth number of nine digits (up to 1953) or ten; or a special number of
/// nine. Which ten-digit numbers can exist depends on today's date.
class TschechienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool validate(std::string_view number) const override;
    std::string_view getLaenderkuerzel() const override { return "CZ"; }

private:
    static bool isLegalEntity(std::string_view number);
    static bool isOldBirthNumber(std::string_view number);
    static bool isSpecialNumber(std::string_view number);
    static bool isBirthNumber(std::string_view number);
};

}  // namespace sorvikrules_51_0
