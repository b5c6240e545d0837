#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "rules/fieldtypes/vat/IUstIdNrValidator.h"

namespace sorvikrules_51_0 {

/// Owns the validators of all VAT prefixes. It is created on first use, never changes and lives until unload.
/// Any thread may ask it.
class UstIdNrValidatorRegistry {
public:
    static const UstIdNrValidatorRegistry& getInstance();

    /// Null for any text but a prefix in capitals. Greece is "EL", Northern Ireland "XI".
    const IUstIdNrValidator* getValidator(std::string_view prefix) const;
    /// The German rule as economic identification numbers use it: a leading 0 is allowed.
    const IUstIdNrValidator& getWIdNrValidator() const { return *wIdNrValidator_; }

private:
    UstIdNrValidatorRegistry();

    void add(std::unique_ptr<const IUstIdNrValidator> validator);

    /// Each key is the text that its own validator holds.
    std::unordered_map<std::string_view, std::unique_ptr<const IUstIdNrValidator>> validators_;
    std::unique_ptr<const IUstIdNrValidator> wIdNrValidator_;
};

}  // namespace sorvikrules_51_0
