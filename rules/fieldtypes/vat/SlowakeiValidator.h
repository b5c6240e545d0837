/*
 * Pairs the Slovak check with the prefix SK, the key under which the registry files it; the digit
 * helpers come from the second base class.
 */
#pragma once

#include <string_view>

#include "rules/fieldtypes/vat/IUstIdNrValidator.h"
#include "rules/fieldtypes/vat/UstIdNrValidatorBase.h"

namespace sorvikrules_51_0 {

/// Slovakia: a ten-digit multiple of 11.
class SlowakeiValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool validate(std::string_view number) const override;
    std::string_view getLaenderkuerzel() const override { return "SK"; }
};

}  // namespace sorvikrules_51_0
