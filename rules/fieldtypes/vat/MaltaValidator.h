#pragma once

#include <string_view>

#include "rules/fieldtypes/vat/IUstIdNrValidator.h"
#include "rules/fieldtypes/vat/UstIdNrValidatorBase.h"

namespace sorvikrules_51_0 {

/// Malta: a six-digit number above 100000 and two check digits.
class MaltaValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool validate(std::string_view number) const override;
    std::string_view getLaenderkuerzel() const override { return "MT"; }
};

}  // namespace sorvikrules_51_0
