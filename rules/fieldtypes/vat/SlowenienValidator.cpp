/*
 * Takes eight digits without a leading zero, the last of which checks the weighted sum of the
 * first seven.
 */
#include "rules/fieldtypes/vat/SlowenienValidator.h"

namespace sorvikrules_51_0 {

bool SlowenienValidator::validate(std::string_view number) const {
    const auto d = toDigits(number);
    if (d.size() != 8 || d[0] == 0) {
        return false;
    }
    const int check = complement(weightedSum(d, {8, 7, 6, 5, 4, 3, 2}), 11);
    // A complement of 0 refuses the number, while 10 is written as check digit 0.
    return check != 0 && check % 10 == d[7];
}

}  // namespace sorvikrules_51_0
