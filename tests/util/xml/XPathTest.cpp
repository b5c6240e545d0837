/*
 * Checks how paths are parsed, written back and matched against the path of a node. Parsing is
 * lenient about brackets but refuses a position that is not a number. Matching tells a full match
 * from a node below one, and it must stay fast for deep paths with several descendant steps.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "util/xml/XPath.h"

namespace quor::util::xml {
namespace {

TEST(XPath, ParsesAndWritesSteps) {
    // Positions are unsigned 64-bit numbers: -2 wraps to 18446744073709551614, and the largest
    // value, from -1, is written as no position at all. Text behind the closing bracket is
    // dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},      {"/", ""},          {"a/b/", "/a/b"},      {"/a//b", "/a///b"},
        {"//", "//"},  {"a[2]x", "/a[2]"}, {"a[-1]", "/a"},       {"a[", "/a["},
        {"a]", "/a]"}, {"[3]", "/[3]"},    {"@id[2]", "/@id[2]"}, {"a[-2]", "/a[18446744073709551614]"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(XPath::parse(text).toString(), written) << text;
    }
    EXPECT_THROW(XPath::parse("a[x]"), boost::bad_lexical_cast);
}

TEST(XPath, Matches) {
    using enum XPathMatch;
    const struct {
        const char* pattern;
        const char* path;
        // A step without a position fits any position. With //b, the path b/b is a full match,
        // since its last step fits too, whereas b/x lies below one.
        XPathMatch expected;
    } cases[] = {
        {"/a/b", "a[1]/b[2]", FULL},
        {"/a/b", "a[1]", NONE},
        {"/a/b", "a[1]/b[1]/c[1]", BELOW},
        {"/a[2]/b", "a[1]/b[1]", NONE},
        {"/a[2]/b", "a[2]/b[5]", FULL},
        {"//b", "a[1]/b[1]", FULL},
        {"//b", "b[1]/x[1]", BELOW},
        {"//b", "b[1]/b[1]", FULL},
        {"//b", "a[1]", NONE},
        {"a//", "a[1]", NONE},
        {"a//", "a[1]/x[1]/y[1]", FULL},
        {"//", "", NONE},
        {"", "", FULL},
        {"", "a", BELOW},
        {"/a/@id", "a[1]/@id", FULL},
        {"/a/@id", "a[1]/id[1]", NONE},
        {"/a/b/c/d", "a//d", FULL},
        {"/a/b/c/d", "a//e", BELOW},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XPath::match(XPath::parse(c.pattern), XPath::parse(c.path)), c.expected)
            << c.pattern << " on " << c.path;
    }
}

TEST(XPath, DescendantStepsDoNotBacktrack) {
    XPath path;
    for (int i = 0; i < 100000; ++i) {
        path.push("a", 1, XPathStep::Kind::Element);
    }
    // Trying the placements of four descendant steps among 100000 elements would take about 4 *
    // 10^18 attempts, because no b ever ends the search.
    EXPECT_EQ(XPath::match(XPath::parse("//a//a//a//a//b"), path), XPathMatch::NONE);
}

}  // namespace
}  // namespace quor::util::xml
