/*
 * Brings the three layouts to seven digits, an optional second letter and a check letter, which
 * `hasCheckLetter` then tests.
 */
#include "rules/fieldtypes/vat/IrlandValidator.h"

#include <cstdint>
#include <string>

namespace sorvikrules_51_0 {

bool IrlandValidator::validate(std::string_view number) const {
    if (number.size() == 9) {
        return isOneOf(number[8], "ABCDEFGHI") && hasCheckLetter(number.substr(0, 7), number[8] - 'A' + 1, number[7]);
    }
    if (number.size() != 8) {
        return false;
    }
    if (isUpperLetter(number[1])) {
        // The old form is rearranged: "1A23456" becomes "0234561", and its letter in second place
        // does not count.
        return hasCheckLetter(std::string("0").append(number.substr(2, 5)) + number[0], 0, number[7]);
    }
    return hasCheckLetter(number.substr(0, 7), 0, number[7]);
}

bool IrlandValidator::hasCheckLetter(std::string_view digits, int secondLetter, char checkLetter) {
    constexpr std::string_view CHECK_LETTERS = "WABCDEFGHIJKLMNOPQRSTUV";
    const auto d = toDigits(digits);
    if (d.empty()) {
        return false;
    }
    // A second letter counts 1 for A to 9 for I; 0 means there is none. 1234567 gives 112, and 112
    // % 23 = 20 selects "T"; with a second letter A, 121 leaves 6 and selects "F".
    const auto sum = weightedSum(d, {8, 7, 6, 5, 4, 3, 2}) + std::int64_t{9} * secondLetter;
    return CHECK_LETTERS[sum % 23] == checkLetter;
}

}  // namespace sorvikrules_51_0
