/*
 * Checks decoding, encoding, stepping and validation of UTF-8 on texts that include malformed
 * sequences. Decoding yields 16-bit units, so a character of four bytes is treated as malformed,
 * while encoding covers the full range. Positions are byte offsets, and the decoder moves the
 * caller's cursor from call to call.
 */
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "util/Utf8.h"

namespace quor::util {
namespace {

constexpr char16_t NONE = NO_CHARACTER;

TEST(Utf8, DecodesFormsOfUpToThreeBytes) {
    const struct {
        std::string_view text;
        std::vector<char16_t> codePoints;
        // Once a sequence cannot be decoded, the count is that of the bytes: ä and \xFF give two
        // results but count as 3.
        std::size_t count;
    } cases[] = {
        {"", {}, 0},
        {"Aä€", {u'A', u'ä', u'€'}, 3},
        {"\xC1\x81\xED\xA0\x80", {u'A', 0xD800}, 2},
        {"\xC3", {NONE}, 1},
        {"ä\xFF", {u'ä', NONE}, 3},
        {"\xE2\x82x", {NONE, NONE, u'x'}, 3},
        {"😀", {NONE, NONE, NONE, NONE}, 4},
    };
    for (const auto& c : cases) {
        std::int64_t cursor = 0;
        for (const char16_t expected : c.codePoints) {
            EXPECT_EQ(decodeUtf8(cursor, c.text), expected) << c.text;
        }
        EXPECT_EQ(cursor, std::ssize(c.text));
        // Reading the last character leaves the cursor at the length. The next call reports the
        // end by moving it to a special value, and further calls must keep it there.
        for (int again = 0; again < 2; ++again) {
            EXPECT_EQ(decodeUtf8(cursor, c.text), NONE);
            EXPECT_EQ(cursor, CURSOR_AT_END);
        }
        EXPECT_EQ(codePointCount(c.text), c.count) << c.text;
    }
}

TEST(Utf8, EncodesAtEveryChangeOfLength) {
    std::string text;
    // These are the last and first code points of neighbouring lengths, such as 0x7F with one byte
    // and 0x80 with two.
    for (const char32_t codePoint : {0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF}) {
        appendUtf8(text, codePoint);
    }
    EXPECT_EQ(text, "\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF");
    std::ostringstream out;
    writeUtf8(writeUtf8(out, u'ä'), u'€');
    EXPECT_EQ(out.str(), "ä€");
}

TEST(Utf8, StepsFromCharacterToCharacter) {
    constexpr std::string_view TEXT = "aä€\x80\xE2";
    const std::size_t starts[] = {0, 1, 3, 6, 7};
    for (std::size_t i = 1; i < std::size(starts); ++i) {
        EXPECT_EQ(nextCharOffset(starts[i - 1], TEXT), starts[i]);
        EXPECT_EQ(previousCharOffset(starts[i], TEXT), starts[i - 1]);
    }
    // The lead byte at 7 announces three bytes, so the result is 7 + 3 = 10 although the text ends
    // at 8. Compare with the size before using such an offset.
    EXPECT_EQ(nextCharOffset(7, TEXT), 10U);
    EXPECT_EQ(nextCharOffset(8, TEXT), NO_POSITION);
    EXPECT_EQ(previousCharOffset(NO_POSITION, TEXT), 7U);
    EXPECT_EQ(previousCharOffset(0, TEXT), NO_POSITION);
    EXPECT_EQ(previousCharOffset(3, ""), NO_POSITION);
}

TEST(Utf8, TellsWhereATextIsMalformed) {
    const struct {
        std::string_view text;
        bool wellFormed;
        // For a well-formed text this is the offset of its last byte, 3 for the four bytes of
        // "a€". Otherwise it is where decoding fails, such as the x behind \xC3.
        std::size_t position;
    } cases[] = {
        {"", true, NO_POSITION}, {"a€", true, 3},      {"a\x80x", false, 1},
        {"a😀", false, 1},        {"\xC3xy", false, 1}, {"a\xE2\x82", false, 2},
    };
    for (const auto& c : cases) {
        // A value that no case expects shows whether the call has written the position.
        std::size_t position = 99;
        EXPECT_EQ(isWellFormedUtf8(c.text, &position), c.wellFormed) << c.text;
        EXPECT_EQ(position, c.position) << c.text;
    }
}

}  // namespace
}  // namespace quor::util
