/*
 * Accepts nine digits whose last is the sum of the others, weighted with falling powers of two,
 * modulo 11, where 10 counts as 0.
 */
#include "rules/fieldtypes/vat/GriechenlandValidator.h"

namespace sorvikrules_51_0 {

bool GriechenlandValidator::validate(std::string_view number) const {
    const auto d = toDigits(number);
    return d.size() == 9 && weightedSum(d, {256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10 == d[8];
}

}  // namespace sorvikrules_51_0
