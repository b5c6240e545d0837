/*
 * Accepts "U" and eight digits, the last of which complements the Luhn sum of the first six plus
 * the seventh plus 4.
 */
#include "rules/fieldtypes/vat/AustriaValidator.h"

namespace sorvikrules_51_0 {

bool AustriaValidator::validate(std::string_view number) const {
    if (!number.starts_with('U')) {
        return false;
    }
    const auto d = toDigits(number.substr(1));
    return d.size() == 8 && complement(luhnSum(std::span(d).first(6)) + d[6] + 4, 10) == d[7];
}

}  // namespace sorvikrules_51_0
