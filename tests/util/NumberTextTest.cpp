/*
 * Checks how number texts with a decimal comma are tidied, classified, parsed and written. The
 * NumberText tests expect a text to be a number as a whole, while the C-like parsers at the end
 * read as much of the front as they can. Parsing does not report errors: unreadable texts give 0,
 * and values out of range stop at a limit.
 */
#include <limits>

#include <gtest/gtest.h>

#include "util/NumberText.h"
#include "util/NumberValue.h"

namespace quor::util {
namespace {

TEST(NumberText, TidiesSignAndZeros) {
    // Normalising drops spaces, a plus and spare zeros. Preparing keeps the zeros but puts a 0
    // behind a minus that no digit follows, hence "-0-5" from "--5". Padding works on the prepared
    // text and counts the characters behind the sign, comma included: "-5" becomes "-005", while
    // the "0,5" of "-0,5" already fills 3.
    const struct {
        std::string_view text, normalised, prepared, padded;
    } cases[] = {
        {"  -007,50 ", "-7,50", "-007,50", "-007,50"},
        {"00,5", "0,5", "00,5", "00,5"},
        {"000", "0", "000", "000"},
        {"+ 12", "12", "12", "012"},
        {"-5", "-5", "-5", "-005"},
        {"-,5", "-,5", "-0,5", "-0,5"},
        {"--5", "--5", "-0-5", "-0-5"},
        {"-", "-0", "-0", "-000"},
        {" ", "0", "", "000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normaliseNumberText(c.text), c.normalised);
        EXPECT_EQ(prepareNumberText(c.text), c.prepared);
        EXPECT_EQ(zeroPaddedNumberText(c.text, 3), c.padded);
    }
}

TEST(NumberText, PadsByCharacters) {
    // The width counts characters, not bytes: two fillers and ä make 3, although they take eight
    // bytes.
    EXPECT_EQ(padLeft("ä", 3, u'€'), "€€ä");
    EXPECT_EQ(padRight("ä", 2, u'.'), "ä.");
}

TEST(NumberText, ClassifiesAndReadsTexts) {
    // Reading as an integer cuts off the decimals, so -12,75 gives -12. A point, an inner space or
    // an exponent makes the whole text unreadable and gives 0. A lone "-" or "," counts as decimal
    // although its value is 0 too.
    const struct {
        std::string_view text;
        bool isDecimal, isInteger, twoDecimals;
        double value;
        std::int64_t integer;
    } cases[] = {
        {"+42", true, true, false, 42, 42},    {" - 12,75 ", true, false, true, -12.75, -12},
        {"1,5", true, false, false, 1.5, 1},   {",25", true, false, true, 0.25, 0},
        {"7,", true, false, false, 7, 7},      {"-", true, false, false, 0, 0},
        {",", true, false, false, 0, 0},       {" ", false, false, false, 0, 0},
        {"1,2,34", false, false, false, 0, 0}, {"1.5", false, false, false, 0, 0},
        {"4 2", false, false, false, 0, 0},    {"1e3", false, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isDecimalNumberText(c.text), c.isDecimal);
        EXPECT_EQ(isIntegerText(c.text), c.isInteger);
        EXPECT_EQ(hasTwoDecimals(c.text), c.twoDecimals);
        EXPECT_EQ(parseDouble(c.text), c.value);
        EXPECT_EQ(parseInt64(c.text), c.integer);
    }
}

TEST(NumberText, GroupsThousands) {
    // Groups are counted from the comma to the left and by characters, so "aäöü" splits before ä.
    // Decimals stay ungrouped.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},           {"123", "123"},        {"-123", "-123"},  {"1234567,8901", "1.234.567,8901"},
        {",1234", ",1234"}, {"  -1234", "-1.234"}, {"aäöü", "a.äöü"},
    };
    for (const auto& [text, grouped] : cases) {
        EXPECT_EQ(groupThousands(text), grouped);
    }
}

TEST(NumberText, SumsDigits) {
    // 1 + 9 + 5 gives 15; the rest is skipped. The literal is split because the compiler would
    // otherwise read the 5 as part of the hex escape.
    EXPECT_EQ(digitSum("-1ä9,\xFF"
                       "5"),
              15U);
}

TEST(NumberValue, StopsAtTheLimitsOfTheType) {
    const std::string zeros(400, '0');
    EXPECT_EQ(parseInt64("1" + zeros), INT64_MAX);
    EXPECT_EQ(parseInt64("-9223372036854775809"), INT64_MIN);
    EXPECT_EQ(parseIntC("2147483648"), INT32_MAX);
    EXPECT_EQ(parseLongC("-2147483649"), INT32_MIN);
    // -1e40 still fits a double, so this shows that the limit of float applies.
    EXPECT_EQ(parseFloat("-1" + zeros.substr(0, 40)), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(parseDouble("-1" + zeros), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseDouble("0," + zeros + "1"), 0.0);
}

TEST(NumberValue, ReadsTheFrontAsCDoes) {
    // Leading white space, one sign and then digits are read up to the first other character.
    // Nothing may stand between sign and digits, so "- 1" gives 0.
    const std::pair<std::string_view, int> cases[] = {{"\v +12abc", 12}, {"-7,9", -7}, {"+-1", 0}, {"- 1", 0}, {{}, 0}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(parseIntC(text), value) << text;
    }
}

TEST(NumberValue, WritesFixedNotationOfAnyLength) {
    EXPECT_EQ(toDecimalCommaText(2.5, 2), "2,50");
    EXPECT_EQ(toDecimalCommaText(-1234.56, 0), "-1235");
    // A negative count of decimals means the six that printf uses by default.
    EXPECT_EQ(toDecimalCommaText(0.5, -1), "0,500000");
    // The longest result has 309 digits before the comma, so a small fixed buffer would not hold
    // it.
    const std::string longest = toDecimalCommaText(std::numeric_limits<double>::lowest(), 2);
    EXPECT_TRUE(longest.starts_with("-17976931348623157") && longest.ends_with("858368,00")) << longest;
}

}  // namespace
}  // namespace quor::util
