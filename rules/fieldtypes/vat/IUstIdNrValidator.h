#pragma once

#include <string_view>

namespace sorvikrules_51_0 {

/// The rule for the VAT identification numbers of one prefix. `UstIdNrValidatorRegistry` owns the validators.
/// They never change and never throw, and any number of threads may use them.
class IUstIdNrValidator {
public:
    virtual ~IUstIdNrValidator() = default;

    /// `number` is any text; it comes without the two letters of the prefix.
    virtual bool validate(std::string_view number) const = 0;
    /// The prefix. It lives as long as the validator.
    virtual std::string_view getLaenderkuerzel() const = 0;
};

}  // namespace sorvikrules_51_0
