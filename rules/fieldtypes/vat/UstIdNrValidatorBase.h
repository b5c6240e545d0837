#pragma once

#include <span>
#include <string_view>

#include "rules/fieldtypes/api/Pruefsummen.h"
#include "rules/fieldtypes/api/Zeichen.h"

namespace sorvikrules_51_0 {

/// The digit and date operations that the countries' validators share. It holds no data.
class UstIdNrValidatorBase {
public:
    virtual ~UstIdNrValidatorBase() = default;

    static constexpr bool isUpperLetter(char c) { return Zeichen::isUpperLetter(c); }
    static constexpr bool isDigit(char c) { return Zeichen::isDigit(c); }
    static constexpr bool isOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

    /// Empty when any character is not a digit, so that a test of the size tests the characters too.
    static Digits toDigits(std::string_view text) { return digitsOf(text); }

    /// Remainder of a decimal number too long for any integer type. `digits` holds '0' to '9' only.
    static int modOfDigits(std::string_view digits, int modulus);

    /// The cross sum of twice a digit.
    static constexpr int crossSumOfDouble(int digit) { return 2 * digit % 10 + digit / 5; }
    /// The sum of the digits, in which the last and every second one before it count with `crossSumOfDouble`.
    static int luhnSum(std::span<const int> digits);

    /// A two-digit year is the latest one that does not lie in the future.
    static bool isValidDate(std::string_view pattern, std::string_view text);
    /// For birth numbers, which begin "yyMMdd" but add an offset to the month: whether year and day of `number`
    /// form a date with `month`. `number` has at least six characters.
    static bool isValidBirthDate(std::string_view number, int month);
};

}  // namespace sorvikrules_51_0
