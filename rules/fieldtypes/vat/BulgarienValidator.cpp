/*
 * Nine digits must pass the check for a legal entity; ten need to fit only one of three schemes.
 */
#include "rules/fieldtypes/vat/BulgarienValidator.h"

namespace sorvikrules_51_0 {

bool BulgarienValidator::validate(std::string_view number) const {
    const auto d = toDigits(number);
    if (d.size() == 9) {
        return isLegalEntity(d);
    }
    return d.size() == 10 && (isCitizen(number, d) || isForeigner(d) || isOther(d));
}

bool BulgarienValidator::isLegalEntity(const Digits& d) {
    const auto first = weightedSum(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
    // A remainder of 10 is no digit, so a second set of weights decides; if that gives 10 too, the
    // check digit is 0.
    return (first != 10 ? first : weightedSum(d, {3, 4, 5, 6, 7, 8, 9, 10}) % 11 % 10) == d[8];
}

bool BulgarienValidator::isCitizen(std::string_view number, const Digits& d) {
    // 20 or 40 added to the month tell the century.
    const int monthField = 10 * d[2] + d[3];
    // Month field 41 is January, as 41 % 20 = 1. Without the limit of 60, a field of 61 would
    // count as January too.
    return monthField < 60 && weightedSum(d, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11 % 10 == d[9] &&
           isValidBirthDate(number, monthField % 20);
}

bool BulgarienValidator::isForeigner(const Digits& d) {
    return weightedSum(d, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10 == d[9];
}

bool BulgarienValidator::isOther(const Digits& d) {
    return complement(weightedSum(d, {4, 3, 2, 7, 6, 5, 4, 3, 2}), 11) == d[9];
}

}  // namespace sorvikrules_51_0
