/*
 * Accepts eleven digits that pass the check for a legal entity or begin with a valid date.
 */
#include "rules/fieldtypes/vat/LettlandValidator.h"

namespace sorvikrules_51_0 {

bool LettlandValidator::validate(std::string_view number) const {
    const auto d = toDigits(number);
    return d.size() == 11 && (isLegalEntity(d) || isValidDate("ddMMyy", number.substr(0, 6)));
}

bool LettlandValidator::isLegalEntity(const Digits& d) {
    const auto remainder = weightedSum(d, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6}) % 11;
    // Remainder 3 needs check digit 0; remainder 4 gives 10, which no digit matches.
    return (14 - remainder) % 11 == d[10];
}

}  // namespace sorvikrules_51_0
