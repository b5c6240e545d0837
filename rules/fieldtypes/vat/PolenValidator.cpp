/*
 * Ten digits pass when the weighted sum of the first nine, modulo 11, equals the last, so a
 * remainder of 10 never passes.
 */
#include "rules/fieldtypes/vat/PolenValidator.h"

namespace sorvikrules_51_0 {

bool PolenValidator::validate(std::string_view number) const {
    const auto d = toDigits(number);
    return d.size() == 10 && weightedSum(d, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11 == d[9];
}

}  // namespace sorvikrules_51_0
