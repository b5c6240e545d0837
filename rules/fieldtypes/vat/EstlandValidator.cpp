/*
 * Accepts nine digits that begin with "10" and whose last digit complements the weighted sum of
 * the first eight.
 */
#include "rules/fieldtypes/vat/EstlandValidator.h"

namespace sorvikrules_51_0 {

bool EstlandValidator::validate(std::string_view number) const {
    const auto d = toDigits(number);
    return d.size() == 9 && number.starts_with("10") &&
           complement(weightedSum(d, {3, 7, 1, 3, 7, 1, 3, 7}), 10) == d[8];
}

}  // namespace sorvikrules_51_0
