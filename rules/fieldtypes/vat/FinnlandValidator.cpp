/*
 * Accepts eight digits whose last is the complement to 11 of the weighted sum of the first seven.
 */
#include "rules/fieldtypes/vat/FinnlandValidator.h"

namespace sorvikrules_51_0 {

bool FinnlandValidator::validate(std::string_view number) const {
    const auto d = toDigits(number);
    return d.size() == 8 && complement(weightedSum(d, {7, 9, 10, 5, 8, 4, 2}), 11) == d[7];
}

}  // namespace sorvikrules_51_0
