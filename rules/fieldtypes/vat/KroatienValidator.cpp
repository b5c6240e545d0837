/*
 * Accepts eleven digits whose last passes the same check-digit test as in `DeutschlandValidator`.
 */
#include "rules/fieldtypes/vat/KroatienValidator.h"

namespace sorvikrules_51_0 {

bool KroatienValidator::validate(std::string_view number) const {
    const auto d = toDigits(number);
    return d.size() == 11 && hasMod11And10CheckDigit(d);
}

}  // namespace sorvikrules_51_0
