/*
 * Checks the character table and the functions that fit it: case mapping and the search for
 * characters that are not permitted. The table is first scanned as a whole and then sampled row by
 * row. The later tests pass UTF-8 texts, so the positions they expect are byte offsets, not
 * character counts.
 */
#include <gmock/gmock.h>

#include "util/CaseMapping.h"
#include "util/CharacterTable.h"
#include "util/PermittedText.h"

namespace quor::util {
namespace {

// Turns a row into a tuple so that one comparison covers the six fields and a failure prints them.
auto fieldsOf(const CharInfo& row) {
    return std::tuple(row.codePoint, row.charClass, row.subClass, row.latin9, row.inBasicSet, row.caseCounterpart);
}

TEST(CharacterTable, FindsEveryMemberAndNothingElse) {
    int members = 0;
    int basic = 0;
    // The counter is wider than char16_t, so it can step past the last code point and end the
    // loop.
    for (unsigned codePoint = 0; codePoint <= NO_CHARACTER; ++codePoint) {
        const CharInfo& row = charInfo(static_cast<char16_t>(codePoint));
        if (row.codePoint == NO_CHARACTER) {
            // A code point without a row must yield the same content as a default CharInfo, not
            // just the marker in its first field.
            ASSERT_EQ(fieldsOf(row), fieldsOf({})) << codePoint;
            continue;
        }
        ASSERT_EQ(row.codePoint, codePoint);
        ASSERT_NE(row.charClass, CharClass::UNKNOWN) << codePoint;
        ++members;
        basic += row.inBasicSet;
    }
    EXPECT_EQ(members, 481);
    EXPECT_EQ(basic, 186);
    // Index 648 is 0x288, the entry with which the dump below has to end.
    EXPECT_EQ(characterTable[648].codePoint, u'€');
}

TEST(CharacterTable, DescribesTheSpecialCharacters) {
    using enum CharSubClass;
    // A zero in the last column means no counterpart, as for ª and İ. In Latin-9 the byte 164 is
    // €, so ¤ has none and shows 0.
    const CharInfo rows[] = {
        {u'\t', CharClass::CONTROL, CONTROL, 9, 0, 0},       {u'A', CharClass::LETTER, UPPER_CASE, 65, 1, u'a'},
        {u'¤', CharClass::SYMBOL, CURRENCY, 0, 0, 0},        {u'§', CharClass::SYMBOL, OTHER, 167, 1, 0},
        {u'©', CharClass::SYMBOL, OTHER, 169, 0, 0},         {u'ª', CharClass::LETTER, LOWER_CASE, 170, 1, 0},
        {u'ÿ', CharClass::LETTER, LOWER_CASE, 255, 1, u'Ÿ'}, {u'İ', CharClass::LETTER, UPPER_CASE, 0, 0, 0},
        {u'ž', CharClass::LETTER, LOWER_CASE, 184, 1, u'Ž'}, {u'Ậ', CharClass::LETTER, UPPER_CASE, 0, 0, 0},
        {u'€', CharClass::SYMBOL, CURRENCY, 164, 1, 0},
    };
    for (const CharInfo& row : rows) {
        EXPECT_EQ(fieldsOf(charInfo(row.codePoint)), fieldsOf(row));
    }
}

TEST(CharacterTable, DumpsTheRowOfEveryCodePoint) {
    testing::internal::CaptureStdout();
    dumpCharacterIndex();
    const std::string dump = testing::internal::GetCapturedStdout();
    EXPECT_THAT(dump, testing::StartsWith("0xffff, "));
    EXPECT_THAT(dump, testing::HasSubstr("0x000d, 0xffff, 0xffff, \n"));
    EXPECT_THAT(dump, testing::EndsWith("0xffff, 0x0288, "));
}

// The pair ǰ and J with U+030C shows that a mapping may change the number of characters and still
// be reversed. Stray bytes such as 0xFF and a cut-off 0xC3 pass through unchanged.
TEST(CaseMapping, MapsBothWaysAndKeepsWhatItCannotMap) {
    const struct {
        std::string_view lower;
        std::string_view upper;
    } cases[] = {
        {"az äöü þ ÿ ł ə ỹ", "AZ ÄÖÜ Þ Ÿ Ł Ə Ỹ"},
        {"ǰ", "J\u030C"},
        {"ßµİıωΩ÷×", "ßµİıωΩ÷×"},
        {"x😀y\xFFz\xC3", "X😀Y\xFFZ\xC3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toLower(c.upper), c.lower);
        EXPECT_EQ(toUpper(c.lower), c.upper);
    }
    // This works one way: ẞ becomes ß, but the table above keeps ß when mapping to upper case.
    EXPECT_EQ(toLower("ẞ"), "ß");
}

TEST(CaseMapping, ComparesTheLowerCaseBytes) {
    EXPECT_LT(compareIgnoreCase("abc", "ABD"), 0);
    EXPECT_LT(compareIgnoreCase("ab", "ABC"), 0);
    EXPECT_EQ(compareIgnoreCase("äb", "ÄB"), 0);
    // The order is that of the bytes, not of a dictionary: ä starts with 0xC3 and so sorts behind
    // z, which is 0x7A.
    EXPECT_GT(compareIgnoreCase("Ä", "z"), 0);
}

TEST(PermittedText, PointsAtTheFirstRefusedCharacter) {
    // In "äŁ" the refused Ł is at 2 because ä takes two bytes. A combining mark is accepted after
    // N or J but refused after K or j, and the position is then that of the mark.
    const struct {
        std::string_view text;
        bool basicOnly;
        std::size_t refused;
    } cases[] = {
        {"", true, NO_POSITION}, {"ä€ ~", true, NO_POSITION}, {"äŁ", true, 2},
        {"©", true, 0},          {"N\u0302", true, 1},        {"Ł©\tN\u0302\u0302J\u030C", false, NO_POSITION},
        {"K\u0302", false, 1},   {"j\u030C", false, 1},       {"\u0302", false, 0},
        {"a\xFF", false, 1},
    };
    for (const auto& c : cases) {
        // Starts at a value that no case expects, so the test notices if the position is not
        // written when the text is permitted.
        std::size_t position = 99;
        EXPECT_EQ(isPermittedText(c.text, c.basicOnly, &position), c.refused == NO_POSITION) << c.text;
        EXPECT_EQ(position, c.refused) << c.text;
    }
}

// The result is the offset after the character: the tab at 2 gives 3, and Ł at 1 with its two
// bytes gives 3 as well. The flag lets tab, CR and LF pass, but not 0x01.
TEST(PermittedText, PointsBehindTheFirstNonBasicCharacter) {
    EXPECT_EQ(findFirstNonBasicChar("ab\tc", false), 3U);
    EXPECT_EQ(findFirstNonBasicChar("ab\t\r\nc", true), NO_POSITION);
    EXPECT_EQ(findFirstNonBasicChar("aŁb", true), 3U);
    EXPECT_EQ(findFirstNonBasicChar("\x01", true), 1U);
}

}  // namespace
}  // namespace quor::util
