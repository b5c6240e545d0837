#pragma once

#include <string_view>

#include "rules/fieldtypes/vat/IUstIdNrValidator.h"
#include "rules/fieldtypes/vat/UstIdNrValidatorBase.h"

namespace sorvikrules_51_0 {

/// Italy: seven digits, three for the issuing office, and a check digit.
class ItalienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool validate(std::string_view number) const override;
    std::string_view getLaenderkuerzel() const override { return "IT"; }

private:
    static bool isOffice(int code);
};

}  // namespace sorvikrules_51_0
