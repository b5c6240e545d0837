/*
 * Combines tests of form, first digit and third digit with divisibility by 11; the digit test
 * comes first because the others rely on it.
 */
#include "rules/fieldtypes/vat/SlowakeiValidator.h"

namespace sorvikrules_51_0 {

bool SlowakeiValidator::validate(std::string_view number) const {
    return Zeichen::isDigits(number, 10) && number[0] != '0' && isOneOf(number[2], "234789") &&
           modOfDigits(number, 11) == 0;
}

}  // namespace sorvikrules_51_0
