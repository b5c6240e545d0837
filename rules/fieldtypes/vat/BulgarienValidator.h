#pragma once

#include <string_view>

#include "rules/fieldtypes/vat/IUstIdNrValidator.h"
#include "rules/fieldtypes/vat/UstIdNrValidatorBase.h"

namespace sorvikrules_51_0 {

/// Bulgaria: nine digits for a legal entity; ten for a citizen, a foreigner or anyone else.
class BulgarienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool validate(std::string_view number) const override;
    std::string_view getLaenderkuerzel() const override { return "BG"; }

private:
    static bool isLegalEntity(const Digits& d);
    static bool isCitizen(std::string_view number, const Digits& d);
    static bool isForeigner(const Digits& d);
    static bool isOther(const Digits& d);
};

}  // namespace sorvikrules_51_0
