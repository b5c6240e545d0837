#pragma once

#include <string_view>

#include "rules/fieldtypes/vat/IUstIdNrValidator.h"
#include "rules/fieldtypes/vat/UstIdNrValidatorBase.h"

namespace sorvikrules_51_0 {

/// Spain: a character for the kind of holder, seven digits, and a check letter or digit.
class SpanienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool validate(std::string_view number) const override;
    std::string_view getLaenderkuerzel() const override { return "ES"; }

private:
    static bool isPerson(std::string_view number);
};

}  // namespace sorvikrules_51_0
