/*
 * Shows how the UTF-8 helpers count and cut by code points, and what they do with bytes that form
 * no valid text.
 */
#include <gmock/gmock.h>

#include "rules/meta/text/Utf8.h"

namespace sorvikrules_51_0 {
namespace {

TEST(Utf8, CountsCodePointsOrElseBytes) {
    // One bad sequence makes the whole text count in bytes: "ä\xC3" is 2 + 1 = 3, not 2.
    // "\xC0\x80" still counts as one.
    const std::pair<const char*, std::size_t> cases[] = {{"", 0},        {"aä€\U0001F600", 4}, {"ä\xC3", 3},
                                                         {"ä\x80", 3},   {"ä\xE2\x82x", 5},    {"ä\xEF\xBF\xBF", 5},
                                                         {"\xC0\x80", 1}};
    for (const auto& [text, length] : cases) {
        EXPECT_EQ(utf8Laenge(text), length) << text;
    }
}

TEST(Utf8, CutsByCodePointsAndEndsWithTheText) {
    EXPECT_EQ(utf8Teilstring("aä€\U0001F600b", 1, 3), "ä€\U0001F600");
    EXPECT_EQ(utf8Teilstring("abc", 2, SIZE_MAX), "c");
    // A start behind the end gives an empty text and does not throw.
    EXPECT_EQ(utf8Teilstring("abc", 4, 1), "");
    // The stray byte comes out as three bytes.
    EXPECT_EQ(utf8Teilstring("a\x80z", 0, SIZE_MAX), "a\xEF\xBF\xBFz");
}

}  // namespace
}  // namespace sorvikrules_51_0
