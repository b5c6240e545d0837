/*
 * Records the edge cases of the text helpers: empty pieces and empty search texts, characters
 * outside ASCII, numbers out of range, and paths without a slash or without a parent.
 */
#include <gmock/gmock.h>

#include "rules/meta/text/PfadText.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {
namespace {

using testing::ElementsAre;

TEST(StringUtil, SplitAppendsAndJoinUndoesIt) {
    // The existing entry stays. "a;;b;" adds four pieces, the last one empty, and "" adds one
    // empty piece. Six pieces joined take five separators.
    std::vector<std::string> pieces{""};
    StringUtil::split("a;;b;", ';', pieces);
    StringUtil::split("", ';', pieces);
    EXPECT_THAT(pieces, ElementsAre("", "a", "", "b", "", ""));
    EXPECT_EQ(StringUtil::join(pieces, ';'), ";a;;b;;");
    EXPECT_EQ(StringUtil::join({}, ", "), "");
    EXPECT_EQ(StringUtil::indexOf(pieces, "b"), 3);
    EXPECT_EQ(StringUtil::indexOf(pieces, "c"), -1);
}

TEST(StringUtil, Trims) {
    EXPECT_EQ(StringUtil::trim("\v\f a b\r\n"), "a b");
    EXPECT_EQ(StringUtil::trimRight("012,50", "0"), "012,5");
    EXPECT_EQ(StringUtil::trimLeft("000", "0"), "");
    EXPECT_EQ(StringUtil::unquote("'x'"), "x");
    // A single quote counts as opening and closing at once and leaves nothing.
    EXPECT_EQ(StringUtil::unquote("'"), "");
}

// `isBlank` can't be replaced by a test for an empty `trim`: "\r \r" would be trimmed to nothing
// but is not blank.
TEST(StringUtil, BlankDependsOnTheOrderOfTheCharacters) {
    for (const char* blank : {"", " \t ", " \r\n", "\n\r "}) {
        EXPECT_TRUE(StringUtil::isBlank(blank)) << testing::PrintToString(blank);
    }
    for (const char* other : {"\t \t", "\r \r", "\f", " x "}) {
        EXPECT_FALSE(StringUtil::isBlank(other)) << testing::PrintToString(other);
    }
}

TEST(StringUtil, Replaces) {
    // Searches from left to right without overlap: the first two letters become "b", the third
    // stays. Inserted text is not searched again, or the next line would never end.
    EXPECT_EQ(StringUtil::replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(StringUtil::replaceAll("aba", "a", "aa"), "aabaa");
    EXPECT_EQ(StringUtil::replaceAll("abc", "", "x"), "abc");
    // Each listed character is replaced by the whole second text, "--".
    EXPECT_EQ(StringUtil::replaceChars("a-b/c", {'-', '/'}, "--"), "a--b--c");
    // Only ASCII letters change: "Ä" stays, and so does "[", which follows directly after "Z" in
    // ASCII.
    EXPECT_EQ(StringUtil::toLower("ÄZ["), "Äz[");
    EXPECT_EQ(StringUtil::lowerFirst("AB"), "aB");
}

TEST(StringUtil, ToIntReadsTheLeadingNumberAndSaturates) {
    // The sign has to stand right before the digits, so "- 1" gives 0. 2147483648 is one above the
    // largest value, and the last number would not fit into 64 bits either.
    const std::pair<const char*, std::int32_t> cases[] = {{" -42", -42},
                                                          {"+12ab", 12},
                                                          {"abc", 0},
                                                          {"- 1", 0},
                                                          {"2147483648", INT32_MAX},
                                                          {"-99999999999999999999", INT32_MIN}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(StringUtil::toInt(text), value) << text;
    }
}

TEST(PfadText, TakesPathsApart) {
    EXPECT_EQ(getElternPfad("/A/B"), "/A");
    // A path with one segment has the parent "", but a text without a slash is its own parent. A
    // loop that climbs until "" would not end on "A".
    EXPECT_EQ(getElternPfad("/A"), "");
    EXPECT_EQ(getElternPfad("A"), "A");
    EXPECT_EQ(getErstesPfadSegment("/A/B"), "A");
    EXPECT_EQ(getErstesPfadSegment("/"), "");
    EXPECT_THROW(getErstesPfadSegment(""), std::out_of_range);
    // Layers count from 0, so "F" in "/A/B/F" is on layer 2 and the prefix up to layer 1 is
    // "/A/B". A layer beyond the end gives the whole path.
    EXPECT_EQ(layerOfPath("/A/B/F"), 2);
    EXPECT_EQ(pathPrefix("/A/B/F", 1), "/A/B");
    EXPECT_EQ(pathPrefix("/A/B/F", 5), "/A/B/F");
}

}  // namespace
}  // namespace sorvikrules_51_0
