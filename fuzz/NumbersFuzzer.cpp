// `RationalNumber` against fractions of unbounded integers. Input: a line each for two operands, written as a decimal
// text or as a fraction of two, then a line each for the places and the mode of rounding.

#include <algorithm>
#include <limits>
#include <string>

#include <boost/multiprecision/cpp_int.hpp>

#include "fuzz/FuzzInput.h"
#include "rules/evaluation/numbers/RationalNumber.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {
namespace {

using quor::fuzz::require;
using Big = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

// Scaling by 10^40 goes far past the 64-bit limit of about 9.2 * 10^18, so the rounding checks
// meet both results that fit and results that cannot.
constexpr int MAX_PLACES = 40;

bool fits(const Big& number) {
    return number >= std::numeric_limits<std::int64_t>::min() && number <= std::numeric_limits<std::int64_t>::max();
}

/// A fraction as it is computed at school, without cancelling.
struct Exact {
    // The sign may sit in either part and the bottom may be zero: dividing by a negative or zero
    // operand produces just that.
    Big top;
    Big bottom;

    // Judges the fraction as it stands, with the sign moved to the top. -2^63 / -1 fails because
    // the top becomes 2^63, one above the maximum, and 2^63 / 2 fails although 2^62 / 1 would fit.
    // Callers that expect cancelling call reduced() first.
    bool isRepresentable() const {
        return bottom != 0 && fits(top) && fits(bottom) && fits(top * bottom.sign()) && fits(abs(bottom));
    }
    // A zero top keeps its bottom, which also avoids dividing 0/0 by a divisor of zero. The
    // divisor is positive, so signs stay where they are: 6/-4 becomes 3/-2.
    Exact reduced() const {
        const Big divisor = top == 0 ? Big(1) : gcd(abs(top), abs(bottom));
        return {top / divisor, bottom / divisor};
    }
};

Exact exact(const RationalNumber& number) {
    return {number.getZaehler(), number.getNenner()};
}

// Lets a result be invalid only when the expected fraction does not fit. A valid result is
// compared by cross-multiplying, so 1/2 matches an expected 2/4 (1 * 4 == 2 * 2). The bottom is
// tested for zero first, because 0/0 would match every value.
void checkResult(const RationalNumber& result, const Exact& expected) {
    if (result.isWertUngueltig()) {
        require(!expected.isRepresentable(), "a result that fits is valid");
        return;
    }
    const Exact actual = exact(result);
    require(expected.bottom != 0 && actual.top * expected.bottom == expected.top * actual.bottom, "results are exact");
    require(actual.bottom > 0 && actual.bottom == actual.reduced().bottom, "results are in lowest terms");
}

// Builds the expected value digit by digit: "1,25" runs through 1/1, 12/10 and 125/100. Other
// characters are skipped, only the first separator counts, and a minus anywhere negates. Without a
// separator its position is npos, which no index exceeds, so the bottom stays 1.
RationalNumber parse(std::string_view text) {
    const std::size_t separator = text.find_first_of(".,");
    Exact expected{0, 1};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StringUtil::isDigit(text[i])) {
            expected = {expected.top * 10 + (text[i] - '0'), expected.bottom * (i > separator ? 10 : 1)};
        }
    }
    expected.top *= text.find('-') == std::string_view::npos ? 1 : -1;
    const RationalNumber number = parseRationalNumber(text);
    checkResult(number, expected);
    return number;
}

// Only the numerators of the two parsed parts are used: "0,5/3" parses to 1/2 and 3/1 and gives
// 1/3. A bottom of zero must give an invalid number.
RationalNumber readOperand(std::string_view line) {
    const std::size_t slash = line.find('/');
    if (slash == std::string_view::npos) {
        return parse(line);
    }
    const std::int64_t top = parse(line.substr(0, slash)).getZaehler();
    const std::int64_t bottom = parse(line.substr(slash + 1)).getZaehler();
    const RationalNumber number(top, bottom);
    checkResult(number, {top, bottom});
    return number;
}

// Sums and differences are expected uncancelled, so 1/2^40 + 1/2^40 may be invalid, its common
// denominator being 2^80. Products and quotients are expected cancelled: 2^62/3 * 3/2^62 must give
// 1, although the plain product of the numerators does not fit.
void checkArithmetic(const RationalNumber& a, const RationalNumber& b) {
    const Exact x = exact(a);
    const Exact y = exact(b);
    checkResult(a + b, {x.top * y.bottom + y.top * x.bottom, x.bottom * y.bottom});
    checkResult(a - b, {x.top * y.bottom - y.top * x.bottom, x.bottom * y.bottom});
    checkResult(a * b, Exact{x.top * y.top, x.bottom * y.bottom}.reduced());
    checkResult(a / b, Exact{x.top * y.bottom, x.bottom * y.top}.reduced());
    checkResult(-a, {-x.top, x.bottom});
    checkResult(a.betrag(), {abs(x.top), x.bottom});
    checkResult(a.kehrwert(), {x.bottom, x.top});
    // Division of unbounded integers truncates towards zero as well: -7/2 gives -3.
    require(a.ganzzahl() == x.top / x.bottom, "the integer part is truncated");
}

// An invalid operand makes all six operators false, even !=, so != is not the negation of == here.
// Converting to Big before multiplying keeps the cross products from overflowing.
void checkComparisons(const RationalNumber& a, const RationalNumber& b) {
    const bool valid = !a.isWertUngueltig() && !b.isWertUngueltig();
    const int order = (Big(a.getZaehler()) * b.getNenner() - Big(b.getZaehler()) * a.getNenner()).sign();
    require((a < b) == (valid && order < 0) && (a <= b) == (valid && order <= 0) && (a > b) == (valid && order > 0) &&
                (a >= b) == (valid && order >= 0) && (a == b) == (valid && order == 0) &&
                (a != b) == (valid && order != 0),
            "comparisons are exact, and false with an invalid number");
}

void checkInvalidSpreads(const RationalNumber& a, const RationalNumber& b) {
    for (const RationalNumber& result : {a + b, a - b, a * b, a / b}) {
        require(result.isWertUngueltig(), "an invalid operand gives an invalid result");
    }
}

// Needs a positive bottom. The division truncates and the remainder takes the sign of the top, so
// -7/2 gives -3 with remainder -1 and is corrected to -4, while -6/2 stays at -3.
Big floorOf(const Big& top, const Big& bottom) {
    return top / bottom - (top % bottom < 0 ? 1 : 0);
}

// AUFRUNDEN goes towards positive infinity (-7/2 gives -3) and ABRUNDEN towards negative infinity
// (-4). Any other mode rounds halves away from zero: for -5/2, (10 + 2) / 4 is 3, and the sign
// makes it -3.
Big roundedInteger(const Big& top, const Big& bottom, int mode) {
    switch (mode) {
        case RationalNumber::AUFRUNDEN:
            return -floorOf(-top, bottom);
        case RationalNumber::ABRUNDEN:
            return floorOf(top, bottom);
        default:
            return floorOf(2 * abs(top) + bottom, 2 * bottom) * top.sign();
    }
}

// Pads to at least one digit before the comma: 5 with two places becomes "005" and then "0,05".
// The sign is added last so that it is not counted as a digit.
std::string decimalText(const Big& digits, std::size_t places) {
    std::string text = abs(digits).str();
    text.insert(0, places + 1 - std::min(text.size(), places + 1), '0');
    text.insert(text.size() - places, places > 0 ? "," : "");
    return digits < 0 ? '-' + text : text;
}

// The expected fraction keeps 10^places as its bottom: 1/3 at two places is 33/100 and reads
// "0,33". From 19 places on that power exceeds 64 bits, so the text must be "Ungueltiger Wert"
// whatever the number.
void checkRounding(const RationalNumber& number, int places, int mode) {
    const Big power = pow(Big(10), places);
    const Exact expected{roundedInteger(number.getZaehler() * power, number.getNenner(), mode), power};
    checkResult(number.runde(places, mode), expected);
    require(number.toString(places, mode) ==
                (expected.isRepresentable() ? decimalText(expected.top, places) : "Ungueltiger Wert"),
            "the text shows the rounded number");
}

void run(quor::fuzz::FuzzInput input) {
    const RationalNumber a = readOperand(input.takeLine());
    const RationalNumber b = readOperand(input.takeLine());
    const int places = std::clamp(StringUtil::toInt(input.takeLine()), 0, MAX_PLACES);
    checkComparisons(a, b);
    // The arithmetic checks take numerator and denominator as the value, which holds for valid
    // operands only.
    if (a.isWertUngueltig() || b.isWertUngueltig()) {
        checkInvalidSpreads(a, b);
        return;
    }
    checkArithmetic(a, b);
    checkRounding(a, places, StringUtil::toInt(input.takeLine()));
}

}  // namespace
}  // namespace sorvikrules_51_0

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The reference takes quadratic time, and a longer text only holds more bytes to skip.
    constexpr std::size_t MAX_BYTES = 256;
    sorvikrules_51_0::run({data, std::min(size, MAX_BYTES)});
    return 0;
}
