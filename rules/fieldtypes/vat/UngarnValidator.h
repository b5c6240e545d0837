/*
 * Pairs the Hungarian check with the prefix HU, the key under which the registry files it; the
 * digit helpers come from the second base class.
 */
#pragma once

#include <string_view>

#include "rules/fieldtypes/vat/IUstIdNrValidator.h"
#include "rules/fieldtypes/vat/UstIdNrValidatorBase.h"

namespace sorvikrules_51_0 {

/// Hungary: eight digits.
class UngarnValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool validate(std::string_view number) const override;
    std::string_view getLaenderkuerzel() const override { return "HU"; }
};

}  // namespace sorvikrules_51_0
