/*
 * Runs the string helpers over tables of inputs, many with characters of several bytes or with
 * bytes that are not UTF-8. Trimming, searching for a set and cutting by count work on whole
 * characters, while the positions they take or return are byte offsets. Where a function changes
 * its argument, the loops check both the returned part and what is left behind, and restore the
 * text before the next call. Empty separators, sets and search texts have results of their own and
 * appear in most tables.
 */
#include <gmock/gmock.h>

#include "util/Affixes.h"
#include "util/SplitJoin.h"
#include "util/StringParts.h"
#include "util/StringReplace.h"
#include "util/StringSearch.h"
#include "util/Trim.h"

namespace quor::util {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

constexpr std::size_t NONE = NO_POSITION;

TEST(Trim, RemovesWholeCharactersAndKeepsUndecodableBytes) {
    // Sets are compared by character: with the set "€ä", the text "äéä€" loses ä on the left and
    // both € and ä on the right. A byte that cannot be decoded stays even if the set contains the
    // same byte, and an empty set removes nothing.
    const struct {
        std::string_view text, set, left, right, both;
    } cases[] = {
        {" \t a b\r\n", trimChars, "a b\r\n", " \t a b", "a b"},
        {" \r\n", trimChars, "", "", ""},
        {" a ", "", " a ", " a ", " a "},
        {"äéä€", "€ä", "éä€", "äé", "é"},
        {" a😀 ", trimChars, "a😀 ", " a😀", "a😀"},
        {" \xC3 ", trimChars, "\xC3 ", " \xC3", "\xC3"},
        {"\xFFx\xFF", "\xFF", "\xFFx\xFF", "\xFFx\xFF", "\xFFx\xFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trimLeft(c.text, c.set), c.left);
        EXPECT_EQ(trimRight(c.text, c.set), c.right);
        EXPECT_EQ(trim(c.text, c.set), c.both);
        std::string text(c.text);
        // The returned reference must be the argument itself, so that calls can be chained.
        EXPECT_EQ(&trimInPlace(text, c.set), &text);
        EXPECT_EQ(text, c.both);
    }
}

TEST(StringReplace, NeverSearchesWhatItInserted) {
    EXPECT_EQ(replaceAll("%t-%t%", "%t", "x"), "x-x%");
    EXPECT_EQ(replaceAll("aba", "a", "aa"), "aabaa");
    // The search runs from the left, so the first two letters are replaced and the third is left
    // alone.
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replaceAll("ab", "", "x"), "ab");
}

TEST(StringReplace, RemovesUntilNothingIsLeftToRemove) {
    // Removing the inner ab joins the outer a and b to a new ab, which has to go as well.
    EXPECT_EQ(removeAll("xaabby", "ab"), "xy");
    EXPECT_EQ(removeAll("ababa", "aba"), "ba");
    EXPECT_EQ(removeAll("ab", ""), "ab");
    EXPECT_EQ(removeChar("äéä", u'ä'), "é");
    EXPECT_EQ(removeChars("ä-é😀-", "-ä"), "é😀");
    // With the undecodable byte in text and set, even the a named by the set stays.
    EXPECT_EQ(removeChars("a\xFF", "a\xFF"), "a\xFF");
}

TEST(StringReplace, FiltersCharacters) {
    // A hex escape in a literal takes in all hex digits that follow it, so a letter such as a or b
    // directly behind \xFF would change the byte.
    constexpr std::string_view TEXT = "Straße 1a-b\xFFÖé9";
    EXPECT_EQ(keepGermanLettersAndDigits(TEXT), "Straße1abÖ9");
    EXPECT_EQ(keepLettersAndDigits(TEXT), "Strae1ab9");
    EXPECT_EQ(keepDigits(TEXT), "19");
}

TEST(StringSearch, ComparesCharactersWithASet) {
    const struct {
        std::string_view text, set;
        // Offsets count bytes: in "äéäé" the letters start at 0, 2, 4 and 6, so from 2 the first ä
        // is at 4 and the last é at 6. A start behind the end finds nothing, and neither does a
        // set that is not well-formed UTF-8. For an empty set the first character outside it is
        // reported at 0, whatever the start.
        std::size_t start, firstOf, firstNotOf, lastOf, lastNotOf;
    } cases[] = {
        {"abc", "a", 0, 0, 1, 0, 2},
        {"äéäé", "ä", 2, 4, 2, 4, 6},
        {"   ", " ", 0, 0, NONE, 2, NONE},
        {"ab", "a", 9, NONE, NONE, NONE, NONE},
        {"aä", "", 1, NONE, 0, 0, 1},
        {"", "", 0, NONE, 0, 0, NONE},
        {"ab", "a\xC3", 0, NONE, NONE, NONE, NONE},
        {"\xFFxy", "x\uFFFF", 0, 1, 0, 1, NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(findFirstOf(c.text, c.set, c.start), c.firstOf);
        EXPECT_EQ(findFirstNotOf(c.text, c.set, c.start), c.firstNotOf);
        EXPECT_EQ(findLastOf(c.text, c.set, c.start), c.lastOf);
        EXPECT_EQ(findLastNotOf(c.text, c.set, c.start), c.lastNotOf);
    }
}

TEST(StringSearch, FindsAndCountsBytes) {
    EXPECT_EQ(lastIndexOf("abab", "ab"), 2U);
    // Three characters end at byte 5, so the x at byte 4 lies inside, but the match of xy in the
    // next line would reach into the fourth character.
    EXPECT_EQ(findInFirstChars("ääxy", "x", 3), 4U);
    EXPECT_EQ(findInFirstChars("ääxy", "xy", 3), NONE);
    EXPECT_EQ(findInFirstChars("", "", 0), 0U);
    // Just the first character of the second argument is counted, so the comma does not make it
    // three.
    EXPECT_EQ(countChar("a;b;c,", ";,"), 2U);
    // An empty second argument counts NUL bytes. The sv literal is needed to keep the NUL in the
    // text.
    EXPECT_EQ(countChar("a\0"sv, ""), 1U);
}

TEST(StringParts, CutsByCharacters) {
    const struct {
        std::string_view text;
        std::size_t count;
        // Cutting from the left encodes an undecodable byte anew as U+FFFF, both in the part and
        // in the rest. Cutting more characters from the right than there are hands out the text
        // with its bytes unchanged.
        std::string_view left, skipped, right, dropped;
    } cases[] = {
        {"aä€", 0, "", "aä€", "", "aä€"},         {"aä€", 2, "aä", "€", "ä€", "a"},
        {"1212", 2, "12", "12", "12", "12"},      {"ä\xFF", 1, "ä", "\uFFFF", "\uFFFF", "ä"},
        {"ä\xFF", 5, "ä\uFFFF", "", "ä\xFF", ""},
    };
    for (const auto& c : cases) {
        std::string text(c.text);
        EXPECT_EQ(cutLeftChars(text, c.count), c.left);
        EXPECT_EQ(text, c.skipped);
        text = c.text;
        EXPECT_EQ(cutRightChars(text, c.count), c.right);
        EXPECT_EQ(text, c.dropped);
    }
}

TEST(StringParts, TakesATextApartAtAnOccurrence) {
    constexpr std::string_view TEXT = "a::b::c";
    const struct {
        // Without an occurrence, the part after the first one is empty, while the other functions
        // return the whole text. An empty part is found at the very start.
        std::string_view part, before, after, fromFirst, beforeLast, afterLast;
    } cases[] = {
        {"::", "a", "b::c", "::b::c", "a::b", "c"},
        {"x", TEXT, "", TEXT, TEXT, TEXT},
        {"", "", TEXT, TEXT, TEXT, TEXT},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(before(TEXT, c.part), c.before);
        EXPECT_EQ(fromFirst(TEXT, c.part), c.fromFirst);
        EXPECT_EQ(beforeLast(TEXT, c.part), c.beforeLast);
        EXPECT_EQ(afterLast(TEXT, c.part), c.afterLast);
        std::string head(TEXT);
        std::string tail = "old";
        // The source is also the first output, so the function must not read it after writing
        // there. The old tail must be overwritten even if nothing is found.
        splitAtFirst(c.part, head, head, tail);
        EXPECT_EQ(head, c.before);
        EXPECT_EQ(tail, c.after);
    }
}

TEST(StringParts, CutsTokensFromEitherEnd) {
    const struct {
        // After cutting behind the last separator, ":30" and "30" give the same two results, so a
        // caller cannot tell from them whether there was a separator.
        std::string_view text, separator, token, behindToken, last, beforeLast;
    } cases[] = {
        {"1€2€3", "€", "1", "2€3", "3", "1€2"},
        {":30", ":", "", "30", "30", ""},
        {"30", ":", "30", "", "30", ""},
        {"", ":", "", "", "", ""},
        {"", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        std::string text(c.text);
        EXPECT_EQ(cutToken(text, c.separator), c.token);
        EXPECT_EQ(text, c.behindToken);
        text = c.text;
        EXPECT_EQ(cutAfterLast(text, c.separator), c.last);
        EXPECT_EQ(text, c.beforeLast);
    }
}

TEST(SplitJoin, KeepsEmptyPieces) {
    // Each character of the second argument separates on its own, and two separators side by side
    // enclose an empty piece.
    EXPECT_THAT(split("a,€b,", ",€"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", ","), ElementsAre(""));
    EXPECT_THAT(split("a,b", ""), ElementsAre("a,b"));
}

TEST(SplitJoin, Joins) {
    // The pieces come out sorted, and the last one is followed by the separator too.
    EXPECT_EQ(joinTerminated({"b", "a"}, "; "), "a; b; ");
    EXPECT_EQ(joinAlternatives({}), "{ leer! }");
    EXPECT_EQ(joinAlternatives({"a"}), "a");
    EXPECT_EQ(joinAlternatives({"a", "b", "c"}), "a, b oder c");
}

TEST(Affixes, TestsAndEnsuresBothEnds) {
    EXPECT_TRUE(startsWith("abc", ""));
    EXPECT_FALSE(endsWith("ab", "abc"));
    // A suffix has to be shorter than the text, unlike in endsWith.
    EXPECT_FALSE(hasSuffix("abc", "abc"));
    EXPECT_TRUE(hasSuffix("aaa", "aa"));
    EXPECT_EQ(ensurePrefix(ensurePrefix("a", "./"), "./"), "./a");
    EXPECT_EQ(ensureSuffix(ensureSuffix("a", ".pdf"), ".pdf"), "a.pdf");
}

TEST(Affixes, KnowsByteOrderMarks) {
    // The marks differ in length and need all their bytes. The prefix +/v is a mark only with
    // certain characters behind it: a slash counts, a 7 does not.
    for (const char* text : {"\xEF\xBB\xBFx", "\xFF\xFE", "+/v/x", "\xDDsfs"}) {
        EXPECT_TRUE(startsWithBom(text)) << text;
    }
    for (const char* text : {"\xEF\xBB", "+/v7", ""}) {
        EXPECT_FALSE(startsWithBom(text)) << text;
    }
    EXPECT_FALSE(startsWithBom(nullptr));
}

}  // namespace
}  // namespace quor::util
