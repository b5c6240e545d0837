/*
 * Eight digits pass when the complement of the weighted sum of the first seven to 10 equals the
 * last.
 */
#include "rules/fieldtypes/vat/UngarnValidator.h"

namespace sorvikrules_51_0 {

bool UngarnValidator::validate(std::string_view number) const {
    const auto d = toDigits(number);
    return d.size() == 8 && complement(weightedSum(d, {9, 7, 3, 1, 9, 7, 3}), 10) == d[7];
}

}  // namespace sorvikrules_51_0
