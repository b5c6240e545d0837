/*
 * Compares rule values in two steps: first whether the relation holds on the plain values, then,
 * for numbers and dates, whether incomplete data could still overturn it. The `pruefeVergleich`
 * overloads lead each kind of operand to `compareNumbers`, `compareDates` or `compareStrings`.
 * Undefined or invalid numbers, dates that are not a date-time and empty texts fail before the
 * code is looked at, so a wrong code throws only past that point.
 */
#include "rules/evaluation/values/Vergleich.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {
namespace {

using enum Vergleichsoperator;

std::runtime_error unknownOperator(Vergleichsoperator code, const char* ending) {
    return std::runtime_error("Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" +
                              intToString(static_cast<std::int32_t>(code)) + ">" + ending);
}

/// None unless the code is one of the six relations.
template <typename T>
std::optional<bool> relationHolds(Vergleichsoperator code, const T& a, const T& b) {
    // The optional keeps a relation that is false apart from a code that is no relation, so that
    // callers can go on to the tolerance codes or throw.
    switch (code) {
        case GROESSER:
            return a > b;
        case UNGLEICH:
            return a != b;
        case KLEINER:
            return a < b;
        case GLEICH:
            return a == b;
        case GROESSER_GLEICH:
            return a >= b;
        case KLEINER_GLEICH:
            return a <= b;
        default:
            return std::nullopt;
    }
}

/// None unless the code is a ToleranzVergleich.
std::optional<int> toleranceOf(Vergleichsoperator code) {
    switch (code) {
        case TOLERANZ_10:
            return 10;
        case TOLERANZ_5:
            return 5;
        case TOLERANZ_2:
            return 2;
        case TOLERANZ_1:
            return 1;
        default:
            return std::nullopt;
    }
}

bool numbersHold(Vergleichsoperator code, const RationalNumber& a, const RationalNumber& b) {
    if (const auto holds = relationHolds(code, a, b)) {
        return *holds;
    }
    if (const auto tolerance = toleranceOf(code)) {
        // The limit itself does not count: with TOLERANZ_10, 110 against 100 fails and 111 against
        // 100 holds.
        return (a - b).betrag() > *tolerance;
    }
    throw unknownOperator(code, "");
}

/// The result of finding `lower` not above `upper`.
ValidType orderResult(const KivRationalNumber& lower, const KivRationalNumber& upper) {
    // Only movement toward the other number matters. For 3 below 5, a 3 that may be greater gives
    // UNDECIDED, while a 3 that may be smaller stays VALID.
    return lower.mayBeGreater() || upper.mayBeSmaller() ? ValidType::UNDECIDED : ValidType::VALID;
}

/// Empty, and so comparable with nothing, unless the text is certain.
std::string_view comparableText(const KivString& text) {
    // The view points into the text's own string and must not outlive it.
    return text.isIncomplete() || text.isInvalid() ? std::string_view() : text.getValue();
}

}  // namespace

ValidType compareNumbers(Vergleichsoperator code, const KivRationalNumber& a, const KivRationalNumber& b) {
    // The flags have to be tested as well as the values: `KivRationalNumber::INVALID` holds a
    // plain zero and would otherwise equal a real 0.
    if (a.isUndefined() || b.isUndefined() || a.isInvalid() || b.isInvalid() ||
        !numbersHold(code, a.getValue(), b.getValue())) {
        return ValidType::INVALID;
    }
    switch (code) {
        case GROESSER:
        case GROESSER_GLEICH:
            return orderResult(b, a);
        case KLEINER:
        case KLEINER_GLEICH:
            return orderResult(a, b);
        case GLEICH:
            // Equality breaks when either number moves in either direction, so both orders are
            // asked and the worse answer counts. A 5 that may be greater against a certain 5 gives
            // UNDECIDED and VALID, hence UNDECIDED.
            return validAnd(orderResult(a, b), orderResult(b, a));
        default:
            // Only UNGLEICH and the tolerance codes get here, since `numbersHold` has thrown for
            // unknown ones. All of them hold because the numbers are apart.
            return uncertainResult(a, b);
    }
}

ValidType uncertainResult(const KivRationalNumber& a, const KivRationalNumber& b) {
    // The smaller number has to be passed as `lower`. For 7 and 3 the call is `orderResult(b, a)`,
    // which is UNDECIDED if the 7 may be smaller or the 3 may be greater.
    return a < b ? orderResult(a, b) : orderResult(b, a);
}

bool compareDates(Vergleichsoperator code, const boost::posix_time::ptime& a, const boost::posix_time::ptime& b) {
    // Tested before the relation so that UNGLEICH fails here too.
    if (a.is_not_a_date_time() || b.is_not_a_date_time()) {
        return false;
    }
    if (const auto holds = relationHolds(code, a, b)) {
        return *holds;
    }
    throw unknownOperator(code, "\n");
}

bool compareStrings(Vergleichsoperator code, std::string_view a, std::string_view b) {
    // Two empty texts are thus neither equal nor unequal.
    if (a.empty() || b.empty()) {
        return false;
    }
    if (code == GLEICH || code == UNGLEICH) {
        // For "A" and "B" with UNGLEICH both sides are false, so the comparison holds.
        return (a == b) == (code == GLEICH);
    }
    // Relies on the six relations having the adjoining codes 0 to 5. GLEICH and UNGLEICH have
    // already returned, so this catches the four order relations.
    if (code >= GROESSER && code <= KLEINER_GLEICH) {
        throw std::runtime_error(
            "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    }
    if (toleranceOf(code)) {
        throw std::runtime_error("Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern");
    }
    throw unknownOperator(code, "\n");
}

ValidType pruefeVergleich(Vergleichsoperator code, const KivRationalNumber& a, const KivRationalNumber& b) {
    return compareNumbers(code, a, b);
}

ValidType pruefeVergleich(Vergleichsoperator code, const KivDate& a, const KivDate& b) {
    if (!compareDates(code, a.getValue(), b.getValue()) || a.isInvalid() || b.isInvalid()) {
        return ValidType::INVALID;
    }
    // No direction is considered here, so one incomplete date is enough to leave a comparison that
    // holds open.
    return a.isIncomplete() || b.isIncomplete() ? ValidType::UNDECIDED : ValidType::VALID;
}

ValidType pruefeVergleich(Vergleichsoperator code, std::string_view a, std::string_view b) {
    return compareStrings(code, a, b) ? ValidType::VALID : ValidType::INVALID;
}

ValidType pruefeVergleich(Vergleichsoperator code, std::string_view a, const KivString& b) {
    return pruefeVergleich(code, a, comparableText(b));
}

ValidType pruefeVergleich(Vergleichsoperator code, const KivString& a, const KivString& b) {
    return pruefeVergleich(code, comparableText(a), comparableText(b));
}

ValidType pruefeVergleich(Vergleichsoperator code, const KivString& a, std::string_view b) {
    return pruefeVergleich(code, comparableText(a), b);
}

}  // namespace sorvikrules_51_0
