/*
 * Accepts eleven characters whose two-character key fits the nine digits after it, by either the
 * digit scheme or the letter scheme.
 */
#include "rules/fieldtypes/vat/FrankreichValidator.h"

#include <cstdint>

namespace sorvikrules_51_0 {

bool FrankreichValidator::validate(std::string_view number) const {
    return number.size() == 11 && (hasDigitKey(number) || hasLetterKey(number));
}

bool FrankreichValidator::hasDigitKey(std::string_view number) {
    const auto siren = number.substr(2);
    // Nine digits times 100 do not fit into 32 bits, hence the `std::int64_t`.
    return Zeichen::all<isDigit>(siren) &&
           Zeichen::toNumber(number.substr(0, 2)) == (Zeichen::valueOfDigits<std::int64_t>(siren) * 100 + 12) % 97;
}

bool FrankreichValidator::hasLetterKey(std::string_view number) {
    constexpr std::string_view KEY_CHARACTERS = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    const auto siren = Zeichen::toNumber(number.substr(2));
    // Two digits are left to `hasDigitKey`. Testing both characters here also ensures that `find`
    // below succeeds.
    if (!siren || !isOneOf(number[0], KEY_CHARACTERS) || !isOneOf(number[1], KEY_CHARACTERS) ||
        (isDigit(number[0]) && isDigit(number[1]))) {
        return false;
    }
    const auto first = static_cast<int>(KEY_CHARACTERS.find(number[0]));
    const auto second = static_cast<int>(KEY_CHARACTERS.find(number[1]));
    // "A0" gives 34 * 10 + 0 - 100 = 240. As 240 / 11 + 1 = 22 adds nothing modulo 11, the SIREN
    // must leave 240 % 11 = 9.
    const int key = isDigit(number[0]) ? 24 * first + second - 10 : 34 * first + second - 100;
    return (*siren + key / 11 + 1) % 11 == key % 11;
}

}  // namespace sorvikrules_51_0
