/*
 * Fixes what `Regex` accepts as a match of a whole text, how it reports a broken pattern, and what
 * `RegexMatcher` says about groups and repeated searches.
 */
#include <optional>

#include <gmock/gmock.h>

#include "rules/meta/text/Regex.h"

namespace sorvikrules_51_0 {
namespace {

using namespace std::string_view_literals;

TEST(Regex, MatchesOnlyWholeUtf8Texts) {
    // "a|ab" has to try its second branch to cover all of "ab". "$" gets no leave to skip a final
    // newline. A lone "\xC3" is not valid UTF-8 and counts as no match instead of an error. The
    // `sv` literal keeps the zero byte inside the text, and `{}` is a view with a null pointer.
    const struct {
        const char* pattern;
        std::string_view subject;
        bool matches;
    } cases[] = {
        {"[0-9]{3}", "123", true},   {"[0-9]{3}", "1234", false},
        {"[0-9]{3}", "x123", false}, {"[0-9]{3}$", "123\n", false},
        {"a|ab", "ab", true},        {".", "ä", true},
        {".*", "\xC3", false},       {".", "\r", false},
        {"a.b", "a\0b"sv, true},     {"a*", {}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Regex(c.pattern).passtGanz(c.subject), c.matches) << c.pattern << " on " << c.subject;
    }
}

TEST(Regex, MatchesSubjectsTooLongForTheJitStack) {
    std::string subject;
    // Gives 20000 * 3 = 60000 characters, which the repeated group has to work through.
    for (int i = 0; i < 20000; ++i) {
        subject += "ab.";
    }
    EXPECT_TRUE(Regex("(([a-z]+)\\.)*de").passtGanz(subject + "de"));
}

TEST(Regex, RefusesABrokenPattern) {
    EXPECT_THAT([] { Regex("a("); }, testing::ThrowsMessage<std::runtime_error>("Pattern a( nicht valide"));
}

TEST(Regex, ACopyOutlivesItsSource) {
    // The `optional` allows the source to be destroyed before the copy is used.
    std::optional<Regex> source("a+");
    const Regex copy = *source;
    source.reset();
    EXPECT_TRUE(copy.passtGanz("aaa"));
}

TEST(RegexMatcher, HandsOutGroups) {
    const Regex pattern("(a)|(b)");
    RegexMatcher matcher(pattern, "b");
    ASSERT_TRUE(matcher.passtGanz());
    // Group 0, the whole match, is counted too. A group that took no part has position `npos` and
    // an empty text; a number beyond the last group also gives an empty text.
    EXPECT_EQ(matcher.anzahlGruppen(), 3U);
    EXPECT_EQ(matcher.gruppe(1).first, std::string::npos);
    EXPECT_EQ(matcher.gruppeText(1), "");
    EXPECT_EQ(matcher.gruppeText(2), "b");
    EXPECT_EQ(matcher.gruppeText(7), "");
    // The whole match has used up the text, so the search finds no more. `passtGanz` starts again
    // from the beginning.
    EXPECT_FALSE(matcher.findeNaechste());
    EXPECT_TRUE(matcher.passtGanz());
}

}  // namespace
}  // namespace sorvikrules_51_0
