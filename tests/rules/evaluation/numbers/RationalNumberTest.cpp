/*
 * Describes the arithmetic of RationalNumber, a fraction of two 64-bit integers. Results are
 * reduced, and one that does not fit marks the number as invalid instead of wrapping; that mark
 * then passes through further operations. The cases read results as a fraction through
 * toBruchString or as a rounded decimal through toString, and the later tests cover copying,
 * comparison, rounding and parsing.
 */
#include <limits>

#include <gmock/gmock.h>

#include "rules/evaluation/numbers/RationalNumber.h"

namespace sorvikrules_51_0 {
namespace {

using R = RationalNumber;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Its magnitude is MAX + 1, so it has no positive counterpart in 64 bits. Many of the edge cases
// below rest on that.
constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
constexpr const char* INVALID = "Ungueltiger Wert";

struct Fraction {
    R number;
    const char* expected;
};

void expectFractions(std::initializer_list<Fraction> cases) {
    int row = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(c.number.toBruchString(), c.expected) << "row " << row++;
    }
}

TEST(RationalNumber, ComputesInLowestTermsButKeepsTheDenominatorOfZero) {
    // The sign moves to the numerator, and a denominator of 1 is not written. A zero keeps the
    // denominator it was computed with: 1/2 - 1/2 gives 0/2, not 0.
    expectFractions({
        {R::ZERO, "0"},
        {R(6, -8), "-3/4"},
        {R(1, 3) + R(1, 6), "1/2"},
        {R(1, 4) + R(1, 4), "1/2"},
        {R(1, 2) - R(1, 2), "0/2"},
        {R(1, 6) - 1, "-5/6"},
        {R(4, 9) * R(-3, 8), "-1/6"},
        {R(3, 4) / R(-3, 8), "-2"},
        {R(-2, 3).kehrwert(), "-3/2"},
        {R(-2, 3).betrag(), "2/3"},
        {-R(2, 3), "-2/3"},
    });
}

TEST(RationalNumber, UsesTheWhole64BitRange) {
    // Intermediate values may leave the range as long as the result fits. -1 - MIN is MAX although
    // -MIN does not exist, so a subtraction cannot simply negate its operand. 2 / MIN reduces to
    // -1/2^62, whereas 1 / MIN would need the denominator 2^63 and is invalid.
    expectFractions({
        {R(MAX - 1) + 1, "9223372036854775807"},
        {R(-1) - R(MIN), "9223372036854775807"},
        {R(MIN) + 0, "-9223372036854775808"},
        {R(MAX, 2) * R(2, MAX), "1"},
        {R(MIN) / R(MIN), "1"},
        {R(2) / R(MIN), "-1/4611686018427387904"},
    });
}

TEST(RationalNumber, BecomesInvalidInsteadOfWrappingAndStaysSo) {
    const R invalid(1, 0);
    int row = 0;
    // Covers sums that overflow, denominators of zero or beyond 64 bits, and rounding whose scale
    // does not fit, such as 10^19 for 19 places. An invalid operand wins even over zero: invalid *
    // 0 stays invalid.
    for (const R& number : {R(MAX) + 1,     R(MIN) - 1,         R(MAX, 2) + R(1, 3), R(1, MAX) + R(1, MAX - 1),
                            R(MAX / 2) * 4, R(MIN) / -1,        R(1) / R(MIN),       R(MIN, -1),
                            -R(MIN),        R(MIN).betrag(),    R(MIN).kehrwert(),   R(3, 4) / 0,
                            R(0) / 0,       R(0).kehrwert(),    R(MAX).runde(1, 0),  R(1, 3).runde(19, 0),
                            invalid + 1,    R(1) - invalid,     invalid * 0,         R(0) / invalid,
                            -invalid,       invalid.kehrwert(), invalid.runde(2, 0)}) {
        EXPECT_TRUE(number.isWertUngueltig()) << "row " << row++;
        EXPECT_EQ(number.toString(2, 0), INVALID);
    }
}

TEST(RationalNumber, CanBeItsOwnOperand) {
    R number(2, 3);
    // Refers to the number that is being changed. An operator that stored its new numerator before
    // reading the operand's old one would compute with mixed values.
    const R& same = number;
    EXPECT_EQ((number += same).toBruchString(), "4/3");
    EXPECT_EQ((number *= same).toBruchString(), "16/9");
    EXPECT_EQ((number /= same).toBruchString(), "1");
}

TEST(RationalNumber, ACopyIsReducedUnlessMarkedAsSuch) {
    // The third argument marks a fraction as already reduced. Without it the original still shows
    // 2/4, but copying reduces to 1/2. With it the copy trusts the mark and keeps 2/4 until
    // kuerzen(true) forces the reduction.
    const R unreduced(2, 4, false, false);
    EXPECT_EQ(unreduced.toBruchString(), "2/4");
    EXPECT_EQ(R(unreduced).toBruchString(), "1/2");

    R marked(2, 4, true, false);
    EXPECT_EQ(R(marked).toBruchString(), "2/4");
    marked.kuerzen(true);
    EXPECT_EQ(marked.toBruchString(), "1/2");
}

TEST(RationalNumber, ComparesExactlyAndNeverWithAnInvalidNumber) {
    // Lists each operator that holds, so that one string checks all six of them together.
    const auto holding = [](const R& a, const R& b) {
        return std::string(a < b ? "< " : "") + (a <= b ? "<= " : "") + (a == b ? "== " : "") + (a != b ? "!= " : "") +
               (a >= b ? ">= " : "") + (a > b ? "> " : "");
    };
    R flagged(1);
    flagged.setWertUngueltig(true);
    // The two fractions differ by 1 / (MAX * (MAX - 1)), far below the precision of a double, and
    // their cross products exceed 64 bits.
    EXPECT_EQ(holding(R(MAX - 2, MAX - 1), R(MAX - 1, MAX)), "< <= != ");
    EXPECT_EQ(holding(R(-1, 3), R(-1, 2)), "!= >= > ");
    EXPECT_EQ(holding(R(0, 2), 0), "<= == >= ");
    // With an invalid number even != is false, so a negated == is not the same as !=.
    EXPECT_EQ(holding(flagged, 2), "");
    EXPECT_EQ(holding(1, flagged), "");
}

TEST(RationalNumber, RoundsAndWritesAllPlaces) {
    // KAUFMAENNISCH rounds halves away from zero: -1/8 gives -0,13. AUFRUNDEN goes towards plus
    // infinity and ABRUNDEN towards minus infinity, so -3.9 becomes -3 and -3.1 becomes -4. A
    // result of zero loses its minus sign. MAX with two places is invalid, since scaling by 100
    // overflows.
    const struct {
        R number;
        int places;
        int mode;
        const char* text;
    } cases[] = {
        {R(1, 200), 2, R::KAUFMAENNISCH, "0,01"},
        {R(-1, 8), 2, R::KAUFMAENNISCH, "-0,13"},
        {R(-1, 201), 2, R::KAUFMAENNISCH, "0,00"},
        {R(5, 2), 0, 7, "3"},
        {R(7), 3, R::KAUFMAENNISCH, "7,000"},
        {R(31, 10), 0, R::AUFRUNDEN, "4"},
        {R(-39, 10), 0, R::AUFRUNDEN, "-3"},
        {R(3), 0, R::AUFRUNDEN, "3"},
        {R(39, 10), 0, R::ABRUNDEN, "3"},
        {R(-31, 10), 0, R::ABRUNDEN, "-4"},
        {R(-3), 0, R::ABRUNDEN, "-3"},
        {R(MAX - 1, MAX), 18, R::ABRUNDEN, "0,999999999999999999"},
        {R(MIN), 0, R::KAUFMAENNISCH, "-9223372036854775808"},
        {R(MAX), 2, R::KAUFMAENNISCH, INVALID},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.number.toString(c.places, c.mode), c.text) << c.number.toBruchString();
    }
    // The rounded value is reduced again, 25/100 to 1/4, but a zero keeps the scale as its
    // denominator.
    expectFractions({{R(251, 1000).runde(2, 0), "1/4"}, {R(0).runde(2, 0), "0/100"}});
    // A negative number of places throws, whereas too many places make the result invalid.
    EXPECT_THAT([] { R(1).runde(-1, 0); }, ThrowsMessage<std::runtime_error>(HasSubstr("RationalNumber::runde darf")));
    EXPECT_THAT([] { R(1).toString(-1, 0); }, ThrowsMessage<std::runtime_error>(HasSubstr("::toString darf")));
}

TEST(RationalNumber, TruncatesOnlyAValidNumber) {
    // Cuts off towards zero: -3.5 becomes -3, where ABRUNDEN would give -4.
    EXPECT_EQ(R(-7, 2).ganzzahl(), -3);
    // The failed division left numerator 3 and denominator 4 in place and set just the flag. Here
    // the invalid number throws instead of passing the mark on, as an integer cannot carry it.
    EXPECT_THAT(
        [] { (R(3, 4) / 0).ganzzahl(); },
        ThrowsMessage<DivisionByZero>("In Class RationalNumber. [Zaehler=3, Nenner=4, Gekuerzt=1, WertUngueltig=1]"));
}

TEST(RationalNumber, ParsesLenientlyWithin64Bits) {
    // The first comma or point starts the decimals and a later one is ignored, so 1.2,5 is 1.25.
    // Other characters are skipped, and a minus counts even at the end. The smallest value has to
    // be read although its magnitude exceeds MAX. Nineteen decimals would need the denominator
    // 10^19, which does not fit.
    expectFractions({
        {parseRationalNumber("12,50"), "25/2"},
        {parseRationalNumber("-0.5"), "-1/2"},
        {parseRationalNumber(""), "0"},
        {parseRationalNumber("1.2,5"), "5/4"},
        {parseRationalNumber("1 x2-"), "-12"},
        {parseRationalNumber("9223372036854775807"), "9223372036854775807"},
        {parseRationalNumber("-9223372036854775808"), "-9223372036854775808"},
        {parseRationalNumber("9223372036854775808"), INVALID},
        {parseRationalNumber("0,0000000000000000001"), INVALID},
        {parseRationalNumber(std::string(100, '9')), INVALID},
    });
}

}  // namespace
}  // namespace sorvikrules_51_0
