/*
 * Picks the check by length: five characters for an authority, nine for a trader, twelve for a
 * trader with a branch.
 */
#include "rules/fieldtypes/vat/BritannienValidator.h"

namespace sorvikrules_51_0 {

bool BritannienValidator::validate(std::string_view number) const {
    switch (number.size()) {
        case 5:
            return isAuthority(number);
        case 9:
            return isTrader(number);
        case 12:
            // Branch 000 is refused, and `value_or(0)` refuses a branch that is no number in the
            // same way.
            return Zeichen::toNumber(number.substr(9)).value_or(0) != 0 && isTrader(number.substr(0, 9));
        default:
            return false;
    }
}

bool BritannienValidator::isAuthority(std::string_view number) {
    const auto serial = Zeichen::toNumber(number.substr(2));
    // Serials below 500 belong to "GD" and the rest to "HA", so "GD500" fails.
    return serial && number.starts_with(*serial < 500 ? "GD" : "HA");
}

bool BritannienValidator::isTrader(std::string_view number) {
    const auto d = toDigits(number);
    // Nine zeros would otherwise pass, as their sum 0 is divisible by 97.
    if (d.empty() || Zeichen::valueOfDigits(number) == 0) {
        return false;
    }
    const int serial = Zeichen::valueOfDigits(number.substr(0, 7));
    const auto within = [serial](int first, int last) { return serial >= first && serial <= last; };
    // The weights 10 and 1 read the last two digits as one number. 1234567 gives 112, so 82 fits
    // the old series (194 = 2 * 97) and 27 the new one (139 + 55 = 194).
    const auto sum = weightedSum(d, {8, 7, 6, 5, 4, 3, 2, 10, 1});
    // The old series and the new one, whose sum is shifted by 55, each leave out some ranges.
    if (sum % 97 == 0) {
        return !within(100'000, 999'999) && !within(9'490'001, 9'700'000) && !within(9'990'001, 9'999'999);
    }
    return (sum + 55) % 97 == 0 && !within(1, 1'000'000);
}

}  // namespace sorvikrules_51_0
