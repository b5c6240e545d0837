/*
 * Ties the Estonian rule to its prefix and offers both through `IUstIdNrValidator`.
 */
#pragma once

#include <string_view>

#include "rules/fieldtypes/vat/IUstIdNrValidator.h"
#include "rules/fieldtypes/vat/UstIdNrValidatorBase.h"

namespace sorvikrules_51_0 {

/// Estonia: nine digits that begin with "10".
class EstlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // Any other length or beginning gives false.
    bool validate(std::string_view number) const override;
    // The view refers to a string literal, so it outlives the validator.
    std::string_view getLaenderkuerzel() const override { return "EE"; }
};

}  // namespace sorvikrules_51_0
