/*
 * Accepts eight digits, the first not 0, whose weighted sum including the check digit is divisible
 * by 11: 10000009 gives 2 + 9.
 */
#include "rules/fieldtypes/vat/DaenemarkValidator.h"

namespace sorvikrules_51_0 {

bool DaenemarkValidator::validate(std::string_view number) const {
    const auto d = toDigits(number);
    return d.size() == 8 && d[0] != 0 && weightedSum(d, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
}

}  // namespace sorvikrules_51_0
