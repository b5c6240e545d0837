/*
 * Checks that the text taken from raw element content leaves out tags, comments and processing
 * instructions and resolves references.
 */
#include <utility>

#include <gtest/gtest.h>

#include "util/xml/CharacterData.h"

namespace quor::util::xml {
namespace {

TEST(CharacterData, IsTheTextThatAParserDelivers) {
    // A resolved reference is not read again, so &amp;amp; gives &amp; and an escaped comment
    // stays as text. Names are case-sensitive, and unknown references vanish.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a > b", "a > b"},
        {"&lt;!--x--&gt;&#35;&#xE4;&amp;amp;", "<!--x-->#ä&amp;"},
        {"a<![CDATA[<!--&amp;]]]]>b", "a<!--&amp;]]b"},
        {"a<!-->&<![CDATA[-->b", "ab"},
        {"a<?p > ?>b", "ab"},
        {R"(<x y=">'" z='>"'>a</x><x/>b)", "ab"},
        {"&skipped;a&AMP;", "a"},
    };
    for (const auto& [content, text] : cases) {
        EXPECT_EQ(characterData(content), text) << content;
    }
}

TEST(CharacterData, EndsOnContentThatIsCutShort) {
    for (const char* content : {"a<", "a&", "a<!--", "a<?", "a<x y='", "a<![CDATA["}) {
        EXPECT_EQ(characterData(content), "a") << content;
    }
}

}  // namespace
}  // namespace quor::util::xml
