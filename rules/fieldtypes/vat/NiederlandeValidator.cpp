/*
 * Accepts twelve characters that pass either the older weighted check or a modulo 97 check over
 * letters and digits.
 */
#include "rules/fieldtypes/vat/NiederlandeValidator.h"

#include <string>

namespace sorvikrules_51_0 {

bool NiederlandeValidator::validate(std::string_view number) const {
    if (number.size() != 12) {
        return false;
    }
    const int suffix = Zeichen::toNumber(number.substr(10)).value_or(0);
    // Suffix 00 fails under both schemes; 01 and 99 can pass only with `passesMod11`.
    return suffix != 0 && (passesMod11(number) || (suffix >= 2 && suffix <= 98 && passesMod97(number)));
}

bool NiederlandeValidator::passesMod11(std::string_view number) {
    const auto d = toDigits(number.substr(0, 9));
    // A remainder of 10 matches no check digit.
    return !d.empty() && number[9] == 'B' && weightedSum(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11 == d[8];
}

bool NiederlandeValidator::passesMod97(std::string_view number) {
    constexpr std::string_view CHARACTERS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ+*";
    std::string digits;
    // The prefix takes part in the sum, so it is put back in front.
    for (const char c : "NL" + std::string(number)) {
        const auto value = CHARACTERS.find(c);
        if (value == std::string_view::npos) {
            return false;
        }
        // A character's position is its value, so "B" adds "11", "+" adds "36" and "NL" becomes
        // "2321".
        digits += std::to_string(value);
    }
    return modOfDigits(digits, 97) == 1;
}

}  // namespace sorvikrules_51_0
