/*
 * Checks eight digits against a final letter, after refusing some leading digits.
 */
#include "rules/fieldtypes/vat/ZypernValidator.h"

#include <array>

namespace sorvikrules_51_0 {

bool ZypernValidator::validate(std::string_view number) const {
    constexpr std::array ODD_PLACE_VALUES = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    // Cutting off the first eight cannot throw on a short text; the size test below then refuses
    // it.
    const auto d = toDigits(number.substr(0, 8));
    if (number.size() != 9 || d.empty() || isOneOf(number[0], "78") || number.starts_with("12")) {
        return false;
    }
    int sum = 0;
    for (std::size_t i = 0; i < d.size(); i += 2) {
        // Digits in the first, third, fifth and seventh place count by the table, the others as
        // they are. A sum of 30 leaves 4 and so requires 'E'.
        sum += ODD_PLACE_VALUES[d[i]] + d[i + 1];
    }
    return number[8] == 'A' + sum % 26;
}

}  // namespace sorvikrules_51_0
