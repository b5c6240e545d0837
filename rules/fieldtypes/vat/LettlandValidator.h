#pragma once

#include <string_view>

#include "rules/fieldtypes/vat/IUstIdNrValidator.h"
#include "rules/fieldtypes/vat/UstIdNrValidatorBase.h"

namespace sorvikrules_51_0 {

/// Latvia: eleven digits. A person's begin with the date of birth and have no check digit.
class LettlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool validate(std::string_view number) const override;
    std::string_view getLaenderkuerzel() const override { return "LV"; }

private:
    static bool isLegalEntity(const Digits& d);
};

}  // namespace sorvikrules_51_0
