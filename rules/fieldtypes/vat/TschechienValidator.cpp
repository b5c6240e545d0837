/*
 * Sorts numbers by length and tries the rules that exist for that length. Eight digits carry a
 * weighted check digit; nine are either an old birth number, which has no check digit, or a
 * special number; ten are a birth number divisible by 11. Both birth number rules strip the
 * offsets from the month and leave the calendar check to isValidBirthDate.
 */
#include "rules/fieldtypes/vat/TschechienValidator.h"

#include "rules/meta/dates/Ortszeit.h"

namespace sorvikrules_51_0 {

namespace {

// Last two-digit year of the nine-digit birth numbers; ten-digit ones with a year up to this value
// belong to the current century.
constexpr int LAST_OLD_YEAR = 53;
/// Added to the month of a woman's birth number.
constexpr int WOMAN_OFFSET = 50;
/// Added to the month when the serial numbers of a day have run out.
constexpr int OVERFLOW_OFFSET = 20;

}  // namespace

bool TschechienValidator::validate(std::string_view number) const {
    switch (number.size()) {
        case 8:
            return isLegalEntity(number);
        case 9:
            // The two rules cannot both match: a special number starts with 6, an old birth number
            // has a year of at most 53.
            return isOldBirthNumber(number) || isSpecialNumber(number);
        case 10:
            return isBirthNumber(number);
        default:
            return false;
    }
}

bool TschechienValidator::isLegalEntity(std::string_view number) {
    const auto d = toDigits(number);
    // Remainder 0 gives 11 and so check digit 1; remainder 1 gives 10 and so 0.
    return !d.empty() && d[0] != 9 && (11 - weightedSum(d, {8, 7, 6, 5, 4, 3, 2}) % 11) % 10 == d[7];
}

bool TschechienValidator::isOldBirthNumber(std::string_view number) {
    const auto year = Zeichen::toNumber(number.substr(0, 2));
    const auto monthField = Zeichen::toNumber(number.substr(2, 2));
    // The last three characters need to be a number but are not checked further. A month field of
    // 62 becomes 12.
    return year && *year <= LAST_OLD_YEAR && monthField && Zeichen::toNumber(number.substr(6)) &&
           isValidBirthDate(number, *monthField % WOMAN_OFFSET);
}

bool TschechienValidator::isSpecialNumber(std::string_view number) {
    const auto d = toDigits(number);
    if (d.empty() || d[0] != 6) {
        return false;
    }
    // Weight 0 leaves the leading 6 out of the sum. Remainder 2 gives check digit 0, remainder 10
    // gives 8.
    return (weightedSum(d, {0, 8, 7, 6, 5, 4, 3, 2}) % 11 + 8) % 10 == d[8];
}

bool TschechienValidator::isBirthNumber(std::string_view number) {
    // The digit test must come first, since modOfDigits and the conversions below expect digits.
    if (!Zeichen::all<isDigit>(number) || modOfDigits(number, 11) != 0) {
        return false;
    }
    const int year = Zeichen::valueOfDigits(number.substr(0, 2));
    const int month = Zeichen::valueOfDigits(number.substr(2, 2)) % WOMAN_OFFSET;
    // Years between the current one and 54 are refused. The month loses 50 first and then 20: 74
    // becomes 24 and then 4, while 70 becomes 20, stays there and fails as a month.
    return (year > LAST_OLD_YEAR || year <= heuteLokal().year() % 100) &&
           isValidBirthDate(number, month > OVERFLOW_OFFSET ? month - OVERFLOW_OFFSET : month);
}

}  // namespace sorvikrules_51_0
