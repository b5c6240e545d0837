/*
 * Nine digits pass when the complement of the weighted sum to 11, with 10 written as 0, equals the
 * last digit.
 */
#include "rules/fieldtypes/vat/PortugalValidator.h"

namespace sorvikrules_51_0 {

bool PortugalValidator::validate(std::string_view number) const {
    const auto d = toDigits(number);
    return d.size() == 9 && complement(weightedSum(d, {9, 8, 7, 6, 5, 4, 3, 2}), 11) % 10 == d[8];
}

}  // namespace sorvikrules_51_0
