/*
 * Accepts ten digits whose last two are 97 less the remainder of the first eight: 01000000 leaves
 * 27 and needs 70.
 */
#include "rules/fieldtypes/vat/BelgienValidator.h"

namespace sorvikrules_51_0 {

bool BelgienValidator::validate(std::string_view number) const {
    if (number.size() != 10 || !isOneOf(number[0], "01")) {
        return false;
    }
    const auto serial = Zeichen::toNumber(number.substr(0, 8));
    return serial && Zeichen::toNumber(number.substr(8)) == 97 - *serial % 97;
}

}  // namespace sorvikrules_51_0
