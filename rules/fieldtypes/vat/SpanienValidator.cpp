/*
 * Chooses among three check rules by the first and last characters. A final digit or an entity
 * letter is checked by a Luhn sum over the seven middle digits; what remains goes to isPerson,
 * which uses the remainder modulo 23.
 */
#include "rules/fieldtypes/vat/SpanienValidator.h"

#include <string>

namespace sorvikrules_51_0 {

bool SpanienValidator::validate(std::string_view number) const {
    if (number.size() != 9) {
        return false;
    }
    const char kind = number.front();
    const char check = number.back();
    const auto d = toDigits(number.substr(1, 7));
    if (d.empty()) {
        return false;
    }
    const int entityCheck = complement(luhnSum(d), 10);
    // With a digit at the end the decision is final: a kind outside this list fails without a try
    // at isPerson.
    if (isDigit(check)) {
        return isOneOf(kind, "ABCDEFGHJUV") && Zeichen::digitValue(check) == entityCheck;
    }
    // Indexed by the check value: 0 gives J, 3 gives C.
    constexpr std::string_view ENTITY_LETTERS = "JABCDEFGHI";
    return isOneOf(kind, "ABCDEFGHNPQRSW") ? check == ENTITY_LETTERS[entityCheck] : isPerson(number);
}

// Relies on validate having found nine characters with digits in places 1 to 7, so just the first
// character is tested here. Example: 12345678 leaves 14 modulo 23, which selects Z.
bool SpanienValidator::isPerson(std::string_view number) {
    constexpr std::string_view PERSON_LETTERS = "TRWAGMYFPDXBNJZSQVHLCKE";
    // A leading letter stands for a digit.
    std::string digits(number.substr(0, 8));
    if (isOneOf(digits[0], "KLMX")) {
        digits[0] = '0';
    } else if (digits[0] == 'Y') {
        digits[0] = '1';
    } else if (digits[0] == 'Z') {
        digits[0] = '2';
    }
    return isDigit(digits[0]) && PERSON_LETTERS[modOfDigits(digits, 23)] == number[8];
}

}  // namespace sorvikrules_51_0
