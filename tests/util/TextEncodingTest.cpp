/*
 * Checks that percent encoding and scrambling can be undone for all 256 byte values, how leniently
 * escapes are read, and that formatted text is cut to a limit.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "util/FormatText.h"
#include "util/TextEncoding.h"

namespace quor::util {
namespace {

TEST(TextEncoding, EveryByteSurvivesBothEncodings) {
    std::string bytes(256, '\0');
    std::iota(bytes.begin(), bytes.end(), 0);
    EXPECT_EQ(percentDecode(percentEncode(bytes)), bytes);
    EXPECT_EQ(unscrambleText(scrambleText(bytes)), bytes);
    EXPECT_EQ(scrambleText(bytes).size(), 2 * bytes.size());
    // Scrambling doubles the length, so a text of odd length cannot be its result and gives an
    // empty one.
    EXPECT_EQ(unscrambleText("abc"), "");
}

TEST(TextEncoding, EscapesOnlyTheReservedBytes) {
    EXPECT_EQ(percentEncode("a\x1Fü\x7F\"[~"), "a%1F%C3%BC\x7F\"[~");
    EXPECT_EQ(percentEncode("$&+,/:;=?@ #%"), "%24%26%2B%2C%2F%3A%3B%3D%3F%40%20%23%25");
}

TEST(TextEncoding, ReadsEscapesLeniently) {
    EXPECT_EQ(percentDecode("a+%2f%2541"), "a+/%41");
    // The two characters behind the percent sign are read as a number, so blanks, signs and a
    // single digit pass: -1 becomes the byte 0xFF. Without a digit among them the call throws.
    EXPECT_EQ(percentDecode("% 1%+2%3z%-1%4"), "\x01\x02\x03\xFF\x04");
    for (const char* text : {"100%", "%zz", "%--", "%  1"}) {
        EXPECT_THAT([text] { percentDecode(text); },
                    testing::ThrowsMessage<std::invalid_argument>("invalid stoi argument"));
    }
}

TEST(FormatText, CutsToTheLength) {
    EXPECT_EQ(formatText(7, "%s-%.1f", "abc", 2.5), "abc-2.5");
    EXPECT_EQ(formatText(3, "%d", 12345), "123");
    // Adding one to this limit for a terminator would wrap around to zero.
    EXPECT_EQ(formatText(SIZE_MAX, "%d", 1), "1");
    EXPECT_EQ(formatText(0, "%d", 1), "");
    EXPECT_EQ(formatText(9, nullptr), "");
}

}  // namespace
}  // namespace quor::util
