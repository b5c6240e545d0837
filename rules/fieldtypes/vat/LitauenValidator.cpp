/*
 * Accepts nine or twelve digits with a 1 before a check digit that fits one of two weighted sums.
 */
#include "rules/fieldtypes/vat/LitauenValidator.h"

namespace sorvikrules_51_0 {

bool LitauenValidator::validate(std::string_view number) const {
    const auto d = toDigits(number);
    if ((d.size() != 9 && d.size() != 12) || d[d.size() - 2] != 1) {
        return false;
    }
    // The check digit is cut off, as eleven weights would otherwise reach it in a nine-digit
    // number.
    const auto serial = std::span(d).first(d.size() - 1);
    return weightedSum(serial, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}) % 11 == d.back() ||
           weightedSum(serial, {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}) % 11 % 10 == d.back();
}

}  // namespace sorvikrules_51_0
