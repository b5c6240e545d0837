/*
 * Accepts eleven digits with a permitted office code in places eight to ten and a last digit that
 * complements the Luhn sum of the first ten.
 */
#include "rules/fieldtypes/vat/ItalienValidator.h"

namespace sorvikrules_51_0 {

bool ItalienValidator::validate(std::string_view number) const {
    const auto d = toDigits(number);
    return d.size() == 11 && isOffice(Zeichen::valueOfDigits(number.substr(7, 3))) &&
           complement(luhnSum(std::span(d).first(10)), 10) == d[10];
}

bool ItalienValidator::isOffice(int code) {
    return (code >= 1 && code <= 100) || code == 120 || code == 121 || code == 888 || code == 999;
}

}  // namespace sorvikrules_51_0
