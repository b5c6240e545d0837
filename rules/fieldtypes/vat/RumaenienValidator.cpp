/*
 * Pads the number on the left to ten digits and compares ten times the weighted sum, modulo 11 and
 * then 10, with the last digit.
 */
#include "rules/fieldtypes/vat/RumaenienValidator.h"

#include <string>

namespace sorvikrules_51_0 {

bool RumaenienValidator::validate(std::string_view number) const {
    // Must precede the padding, because 10 - number.size() would wrap around for a longer text.
    if (number.size() < 5 || number.size() > 10) {
        return false;
    }
    const auto d = toDigits(std::string(10 - number.size(), '0').append(number));
    return !d.empty() && 10 * weightedSum(d, {7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11 % 10 == d[9];
}

}  // namespace sorvikrules_51_0
