/*
 * Pins down which texts the conversions accept and how numbers are written. The reading tests feed
 * tables to expectReads, which runs the throwing overload and the fallback overload over the same
 * cases, so the two cannot drift apart. Writing and the independence from the global locale are
 * tested separately, the latter by replacing that locale for the length of one test.
 */
#include <locale>
#include <optional>

#include <gtest/gtest.h>

#include "util/Conversions.h"
#include "util/NumberValue.h"

namespace quor::util {
namespace {

// nullopt converts to an optional of whatever type, so one constant serves the tables of all value
// types.
constexpr std::nullopt_t REFUSED = std::nullopt;

/// Checks the throwing form and the one with a fallback against one table.
template <typename Value>
void expectReads(Value (*read)(std::string_view), Value (*readOr)(std::string_view, Value),
                 std::initializer_list<std::pair<std::string_view, std::optional<Value>>> cases) {
    // For bool this is true, so a "False" that was wrongly refused shows up as true. A wrongly
    // refused "yes" shows up in the throwing form below.
    const auto fallback = static_cast<Value>(77);
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(readOr(text, fallback), value.value_or(fallback));
        if (value) {
            EXPECT_EQ(read(text), *value);
        } else {
            EXPECT_THROW(read(text), boost::bad_lexical_cast);
        }
    }
}

TEST(Conversions, ReadsSignedIntegers) {
    // The same name is passed twice, and each parameter type selects its overload. That works
    // because the value type is given explicitly. In the table, leading zeros do not count towards
    // the range, one sign is allowed, and spaces are refused on either side.
    expectReads<int>(toInt, toInt,
                     {{"+12", 12},
                      {"0000000000000000000012", 12},
                      {"-2147483648", INT32_MIN},
                      {"2147483648", REFUSED},
                      {"", REFUSED},
                      {"+", REFUSED},
                      {"-", REFUSED},
                      {"+-1", REFUSED},
                      {"++1", REFUSED},
                      {" 5", REFUSED},
                      {"5 ", REFUSED}});
    // toLong is held to 32 bits, whatever the width of long on the platform.
    expectReads<std::int32_t>(toLong, toLong, {{"2147483647", INT32_MAX}, {"-2147483649", REFUSED}});
    expectReads<std::int64_t>(toInt64, toInt64,
                              {{"-9223372036854775808", INT64_MIN}, {"9223372036854775808", REFUSED}});
}

// A plus is accepted, but a minus is refused even before zero. This keeps "-1" from wrapping round
// to a huge value.
TEST(Conversions, ReadsUnsignedIntegers) {
    expectReads<unsigned>(
        toUInt, toUInt,
        {{"+12", 12}, {"4294967295", UINT32_MAX}, {"4294967296", REFUSED}, {"-0", REFUSED}, {" -1", REFUSED}});
    expectReads<std::uint64_t>(toUInt64, toUInt64,
                               {{"18446744073709551615", UINT64_MAX}, {"18446744073709551616", REFUSED}});
}

TEST(Conversions, ReadsBooleans) {
    // Words match in any case, in English and German, but are not trimmed: " true" is refused.
    expectReads<bool>(toBool, toBool,
                      {{"TRUE", true},
                       {"yes", true},
                       {"JA", true},
                       {"Ok", true},
                       {"1", true},
                       {"False", false},
                       {"no", false},
                       {"NEIN", false},
                       {"0", false},
                       {" true", REFUSED},
                       {"on", REFUSED},
                       {"", REFUSED}});
    EXPECT_TRUE(isTrueText("Ja"));
    EXPECT_FALSE(isTrueText("y"));
}

TEST(Conversions, ReadsFloatingPointNumbers) {
    // Unlike integers, these may have spaces around them and after the sign. Comma and point both
    // serve as decimal separator, but not together, so "1.234,5" is refused. A lone sign reads as
    // 0, while an exponent without digits is refused, as is a value beyond the range.
    expectReads<double>(toDouble, toDouble,
                        {{" 1,5 ", 1.5},
                         {"-,5", -0.5},
                         {"+ 1.", 1.0},
                         {"2E+3", 2000.0},
                         {"-", 0.0},
                         {"", REFUSED},
                         {"1.234,5", REFUSED},
                         {"1e", REFUSED},
                         {"1e+", REFUSED},
                         {"inf", REFUSED},
                         {"0x10", REFUSED},
                         {"1e999", REFUSED}});
    // 1e39 would fit a double but exceeds the largest float, about 3.4e38, so the limit of the
    // target type decides.
    expectReads<float>(toFloat, toFloat, {{"0,1", 0.1F}, {"1e39", REFUSED}});
}

TEST(Conversions, WritesNumbers) {
    // A float keeps four significant digits: 0.12345 gives "0,1235", and 100000 needs an exponent.
    // The width of a hex text follows from the type, two digits per byte, so 0xAB gives "00ab" as
    // uint16_t and "000000AB" as unsigned.
    const std::pair<std::string, std::string_view> cases[] = {
        {toString(std::int16_t{-42}), "-42"},
        {toString(UINT64_MAX), "18446744073709551615"},
        {toString(true), "true"},
        {toString(0.12345F), "0,1235"},
        {toString(100000.0F), "1e+05"},
        {toString(2.5e-5), "2,5e-05"},
        {toString(1.0 / 3.0), "0,3333333333333"},
        {toString(static_cast<const void*>(nullptr)), "0000000000000000"},
        {toHex(std::uint8_t{10}, true), "0A"},
        {toHex(std::uint16_t{0xAB}, false), "00ab"},
        {toHex(0xABU, true), "000000AB"},
        {toHex(UINT64_MAX, false), "ffffffffffffffff"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

TEST(Conversions, IgnoreTheGlobalLocale) {
    struct Grouping : std::numpunct<char> {
        char do_decimal_point() const override { return ';'; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale owns the facet and deletes it, so the bare new does not leak.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Grouping));
    EXPECT_EQ(localeDecimalPoint(), ";");
    EXPECT_EQ(toString(1234567) + ' ' + toString(1234.5), "1234567 1234,5");
    // Both terms are 1.25: the point is read as a decimal separator although the locale groups
    // thousands with it.
    EXPECT_EQ(toDouble("1.250", 0.0) + parseDouble("1,25"), 2.5);
    EXPECT_EQ(toInt("1.250", 0), 0);
    // Later tests in the process depend on this. An ASSERT above would return on failure and skip
    // it, so use EXPECT here.
    std::locale::global(previous);
}

}  // namespace
}  // namespace quor::util
