/*
 * Accepts eight digits whose last two are the remainder of the first six by 89: 100000 needs 53.
 */
#include "rules/fieldtypes/vat/LuxemburgValidator.h"

namespace sorvikrules_51_0 {

bool LuxemburgValidator::validate(std::string_view number) const {
    if (number.size() != 8) {
        return false;
    }
    const auto serial = Zeichen::toNumber(number.substr(0, 6));
    return serial && Zeichen::toNumber(number.substr(6)) == *serial % 89;
}

}  // namespace sorvikrules_51_0
