#pragma once

#include <string_view>

#include "rules/fieldtypes/vat/IUstIdNrValidator.h"
#include "rules/fieldtypes/vat/UstIdNrValidatorBase.h"

namespace sorvikrules_51_0 {

/// Germany: nine digits. Only an economic identification number may begin with 0.
class DeutschlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    static constexpr std::size_t LENGTH = 9;

    explicit DeutschlandValidator(bool erlaubeFuehrendeNull) : erlaubeFuehrendeNull_(erlaubeFuehrendeNull) {}

    bool validate(std::string_view number) const override;
    std::string_view getLaenderkuerzel() const override { return "DE"; }

private:
    bool erlaubeFuehrendeNull_;
};

}  // namespace sorvikrules_51_0
