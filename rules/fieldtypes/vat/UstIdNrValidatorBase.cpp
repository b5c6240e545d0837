/*
 * Implements the shared arithmetic of the country checks: remainders of long digit strings, Luhn
 * sums and birth dates. The functions keep no state, and the birth date check repairs the month
 * before it hands the text to the calendar.
 */
#include "rules/fieldtypes/vat/UstIdNrValidatorBase.h"

#include <cstdint>
#include <string>

#include "rules/meta/dates/Kalender.h"

namespace sorvikrules_51_0 {

int UstIdNrValidatorBase::modOfDigits(std::string_view digits, int modulus) {
    // Dividing only when the next digit might not fit saves nearly all divisions.
    constexpr std::int64_t LIMIT = 100'000'000'000'000'000;
    std::int64_t remainder = 0;
    for (const char digit : digits) {
        // Below LIMIT, ten times the remainder plus 9 stays under 10^18 and fits into 64 bits. The
        // value may leave the loop unreduced, hence the final modulo.
        remainder = (remainder < LIMIT ? remainder : remainder % modulus) * 10 + Zeichen::digitValue(digit);
    }
    return static_cast<int>(remainder % modulus);
}

int UstIdNrValidatorBase::luhnSum(std::span<const int> digits) {
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts from the end, so the last digit is doubled whatever the length: 7, 5 gives 7 + 1
        // = 8.
        sum += (digits.size() - i) % 2 == 1 ? crossSumOfDouble(digits[i]) : digits[i];
    }
    return sum;
}

bool UstIdNrValidatorBase::isValidDate(std::string_view pattern, std::string_view text) {
    return istGueltigesDatum(text, pattern);
}

bool UstIdNrValidatorBase::isValidBirthDate(std::string_view number, int month) {
    // The range test also ensures that the month fits into two digits.
    if (month < 1 || month > 12) {
        return false;
    }
    std::string date(number.substr(0, 6));
    // Overwrites the month field with the offset removed: "755412" with month 4 becomes "750412".
    date[2] = static_cast<char>('0' + month / 10);
    date[3] = static_cast<char>('0' + month % 10);
    return isValidDate("yyMMdd", date);
}

}  // namespace sorvikrules_51_0
