/*
 * Accepts nine digits with a matching check digit; a leading 0 passes only if the constructor
 * allowed it.
 */
#include "rules/fieldtypes/vat/DeutschlandValidator.h"

namespace sorvikrules_51_0 {

bool DeutschlandValidator::validate(std::string_view number) const {
    const auto d = toDigits(number);
    return d.size() == LENGTH && (d[0] != 0 || erlaubeFuehrendeNull_) && hasMod11And10CheckDigit(d);
}

}  // namespace sorvikrules_51_0
