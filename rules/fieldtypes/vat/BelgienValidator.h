#pragma once

#include <string_view>

#include "rules/fieldtypes/vat/IUstIdNrValidator.h"
#include "rules/fieldtypes/vat/UstIdNrValidatorBase.h"

namespace sorvikrules_51_0 {

/// Belgium: ten digits that begin with 0 or 1; the last two are the check.
class BelgienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool validate(std::string_view number) const override;
    std::string_view getLaenderkuerzel() const override { return "BE"; }
};

}  // namespace sorvikrules_51_0
