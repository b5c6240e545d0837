/*
 * Accepts eight digits whose last two are 37 less a remainder by 37, so they lie between 01 and
 * 37.
 */
#include "rules/fieldtypes/vat/MaltaValidator.h"

namespace sorvikrules_51_0 {

bool MaltaValidator::validate(std::string_view number) const {
    const auto serial = number.substr(0, 6);
    const auto d = toDigits(serial);
    // The length test comes first because `substr(6)` throws on a shorter text.
    return number.size() == 8 && !d.empty() && Zeichen::valueOfDigits(serial) > 100'000 &&
           Zeichen::toNumber(number.substr(6)) == 37 - weightedSum(d, {3, 4, 6, 7, 8, 9}) % 37;
}

}  // namespace sorvikrules_51_0
