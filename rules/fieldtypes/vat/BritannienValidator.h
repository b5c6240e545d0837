#pragma once

#include <string>
#include <string_view>

#include "rules/fieldtypes/vat/IUstIdNrValidator.h"
#include "rules/fieldtypes/vat/UstIdNrValidatorBase.h"

namespace sorvikrules_51_0 {

/// Great Britain and Northern Ireland: nine digits, with three more for a branch; or "GD" for a government
/// department or "HA" for a health authority, and three digits.
class BritannienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    explicit BritannienValidator(std::string_view laenderkuerzel) : laenderkuerzel_(laenderkuerzel) {}

    bool validate(std::string_view number) const override;
    std::string_view getLaenderkuerzel() const override { return laenderkuerzel_; }

private:
    static bool isAuthority(std::string_view number);
    static bool isTrader(std::string_view number);

    std::string laenderkuerzel_;
};

}  // namespace sorvikrules_51_0
