/*
 * Pins the three-valued comparison of numbers, dates and texts, where a result can be valid,
 * undecided or invalid. The helper templates run a list of operator codes over one pair of
 * operands and join the results into a string, so a table row can state the expected outcome of a
 * whole group of operators at once. The remaining tests cover combining such results and the
 * exceptions for codes that an operand type does not support.
 */
#include <gmock/gmock.h>

#include "rules/evaluation/values/Vergleich.h"
#include "tests/rules/evaluation/values/ValueText.h"

namespace sorvikrules_51_0 {
namespace {

using test::dateOf;
using test::numberOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using enum ValidType;
using enum Vergleichsoperator;

// Serves as a code without an operator; the expected messages below repeat its number as "<7>".
constexpr auto UNKNOWN_CODE = static_cast<Vergleichsoperator>(7);

/// One letter per code: V, U or I.
template <typename T>
std::string resultsOf(const T& a, const T& b, std::initializer_list<Vergleichsoperator> codes) {
    std::string results;
    for (const Vergleichsoperator code : codes) {
        // The result is used as an index into "VUI", so this relies on VALID, UNDECIDED and
        // INVALID having the values 0, 1 and 2.
        results += "VUI"[static_cast<int>(pruefeVergleich(code, a, b))];
    }
    return results;
}

// The order of the codes is the order of the letters in the expected strings. In "VVIIIV" for 4
// and 5, for example, <, <= and != are valid and ==, >= and > are not.
template <typename T>
std::string relationsOf(const T& a, const T& b) {
    return resultsOf(a, b, {KLEINER, KLEINER_GLEICH, GLEICH, GROESSER_GLEICH, GROESSER, UNGLEICH});
}

TEST(ValidType, CombinesThreeValues) {
    std::string ors;
    std::string ands;
    for (const ValidType left : {VALID, UNDECIDED, INVALID}) {
        for (const ValidType right : {VALID, UNDECIDED, INVALID}) {
            ors += "VUI"[static_cast<int>(validOr(left, right))];
            ands += "VUI"[static_cast<int>(validAnd(left, right))];
        }
    }
    EXPECT_EQ(ors, "VVVVUUVUI");
    EXPECT_EQ(ands, "VUIUUIIII");
    // The values 3 and -1 lie just outside the enumeration on either side, and the bad operand
    // stands on the right of a VALID one, so validOr may not return early without looking at it.
    EXPECT_THROW(validAnd(VALID, static_cast<ValidType>(3)), std::invalid_argument);
    EXPECT_THROW(validOr(VALID, static_cast<ValidType>(-1)), std::invalid_argument);
}

TEST(Vergleich, NumbersAreUndecidedWhenTheFlagsCouldOverturnTheResult) {
    const struct {
        const char* a;
        const char* b;
        const char* relations;  // < <= == >= > !=
    } cases[] = {
        {"4", "5", "VVIIIV"},  {"4G", "5", "UUIIIU"},  {"4", "5S", "UUIIIU"}, {"4S", "5G", "VVIIIV"},
        {"5", "5", "IVVVII"},  {"5S", "5", "IVUUII"},  {"5G", "5", "IUUVII"}, {"5", "5G", "IVUUII"},
        {"5", "5S", "IUUVII"}, {"6G", "5S", "IIIVVV"}, {"6S", "5", "IIIUUU"}, {"6", "5G", "IIIUUU"},
        {"4I", "5", "IIIIII"}, {"4", "?", "IIIIII"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(relationsOf(numberOf(c.a), numberOf(c.b)), c.relations) << c.a << " " << c.b;
    }
}

// A letter V means that the difference exceeds the tolerance. 10 and 5 differ by 5, which exceeds
// 1 and 2 but not 5 or 10, hence "VVII". With 10S and 4 the difference of 6 may still shrink, so
// the first three become undecided.
TEST(Vergleich, ATolerancesLimitIsStillWithinIt) {
    const struct {
        const char* a;
        const char* b;
        const char* beyond;  // 1, 2, 5, 10
    } cases[] = {
        {"1", "0", "IIII"},     {"0", "2", "VIII"},   {"10", "5", "VVII"},   {"-5", "5", "VVVI"},
        {"10,01", "0", "VVVV"}, {"10S", "4", "UUUI"}, {"10G", "4S", "VVVI"}, {"9223372036854775807", "-1", "IIII"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resultsOf(numberOf(c.a), numberOf(c.b), {TOLERANZ_1, TOLERANZ_2, TOLERANZ_5, TOLERANZ_10}), c.beyond)
            << c.a << " " << c.b;
    }
}

TEST(Vergleich, Dates) {
    const KivDate date = dateOf(2024, 3, 1);
    EXPECT_EQ(relationsOf(date, dateOf(2024, 3, 2)), "VVIIIV");
    EXPECT_EQ(relationsOf(date, date.asIncomplete()), "IUUUII");
    EXPECT_EQ(relationsOf(date, KivDate::INCOMPLETE), "IIIIII");
    EXPECT_EQ(relationsOf(KivDate(date.getValue(), false, true), date), "IIIIII");
}

TEST(Vergleich, TextsCompareOnlyWhenBothAreCertainAndNotEmpty) {
    const KivString a("a", false, false);
    EXPECT_EQ(resultsOf(a, a, {GLEICH, UNGLEICH}), "VI");
    // The explicit template argument is needed because two literals would be deduced as arrays,
    // and "a" and "" have different array types.
    EXPECT_EQ(resultsOf<std::string_view>("a", "A", {GLEICH, UNGLEICH}), "IV");
    EXPECT_EQ(relationsOf<std::string_view>("a", ""), "IIIIII");
    EXPECT_EQ(relationsOf(a, KivString("a", true, false)), "IIIIII");
    EXPECT_EQ(pruefeVergleich(GLEICH, "a", KivString("a", false, true)), INVALID);
    EXPECT_EQ(pruefeVergleich(GLEICH, a, "a"), VALID);
}

TEST(Vergleich, AWrongCodeThrowsOnlyForOperandsThatCanBeEvaluated) {
    const std::string unknown = "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator ";
    const KivDate date = dateOf(2024, 3, 1);
    // The operands are examined before the code, so an invalid number hides the wrong code and no
    // exception is thrown.
    EXPECT_EQ(compareNumbers(UNKNOWN_CODE, numberOf("1I"), numberOf("1")), INVALID);
    EXPECT_THAT([] { compareNumbers(UNKNOWN_CODE, numberOf("1"), numberOf("1")); },
                ThrowsMessage<std::runtime_error>(unknown + "<7>"));
    EXPECT_EQ(pruefeVergleich(TOLERANZ_10, date, KivDate::EMPTY), INVALID);
    // ThrowsMessage with a plain string compares the whole message, so the line break at its end
    // counts. The message from compareNumbers above has none.
    EXPECT_THAT([&] { pruefeVergleich(TOLERANZ_10, date, date); },
                ThrowsMessage<std::runtime_error>(unknown + "<8>\n"));
    EXPECT_THAT([] { compareStrings(KLEINER, "a", "b"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("'==' und '!='")));
    EXPECT_THAT([] { compareStrings(TOLERANZ_1, "a", "b"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("ToleranzVergleichs")));
    EXPECT_THAT([] { compareStrings(UNKNOWN_CODE, "a", "b"); }, ThrowsMessage<std::runtime_error>(unknown + "<7>\n"));
}

}  // namespace
}  // namespace sorvikrules_51_0
