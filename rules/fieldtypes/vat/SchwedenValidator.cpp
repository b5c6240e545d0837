/*
 * Takes nine digits, their Luhn check digit, and two final characters that must have the value 1.
 */
#include "rules/fieldtypes/vat/SchwedenValidator.h"

namespace sorvikrules_51_0 {

bool SchwedenValidator::validate(std::string_view number) const {
    const auto d = toDigits(number.substr(0, 10));
    // The size test stays ahead of substr(10), which throws for a text shorter than ten.
    return number.size() == 12 && !d.empty() && complement(luhnSum(std::span(d).first(9)), 10) == d[9] &&
           Zeichen::toNumber(number.substr(10)) == 1;
}

}  // namespace sorvikrules_51_0
