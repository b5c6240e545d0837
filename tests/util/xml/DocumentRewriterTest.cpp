/*
 * Checks that replacing values in an XML document leaves the bytes around them as they were.
 * Transformations are collected in a list by path, applied in one pass over the document, and the
 * list then tells where in the output each result was put. A read interrupted by a stop path is
 * continued with the same parser state.
 */
#include <gmock/gmock.h>

#include "util/xml/XercesScope.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlValues.h"

namespace quor::util::xml {
namespace {

using Replacement = TransformationList::Replacement;

class Bracket final : public ITransformationFunction {
public:
    // The brackets make visible which old content was handed in, including the empty content of an
    // element without an end tag.
    std::string transform(const std::string& oldContent) override { return '[' + oldContent + ']'; }
};

class XmlTransformation : public testing::Test {
    // A fixture is built for each test, so the library is initialized before the test body runs
    // and released after it.
    XercesScope xerces_;
};

TEST_F(XmlTransformation, ReplacesContentAndKeepsAllOtherBytes) {
    const struct {
        const char* document;
        const char* content;
        const char* expected;
    } cases[] = {
        {"<r><a>old</a><b>x</b><a></a></r>", "new", "<r><a>new</a><b>x</b><a>new</a></r>"},
        {"<r xmlns:p='u'><p:a x='/>' /></r>", "new", "<r xmlns:p='u'><p:a x='/>' >new</p:a></r>"},
        {"<r><a/><a>old</a></r>", "", "<r><a/><a></a></r>"},
        {"\xEF\xBB\xBF<r>\r\n\U0001F600<a>ä</a></r>\r\n", "new", "\xEF\xBB\xBF<r>\r\n\U0001F600<a>new</a></r>\r\n"},
        {"<r><a>1<a>2</a>3</a></r>", "new", "<r><a>new</a></r>"},
        {"<r><b/></r>", "new", "<r><b/></r>"},
    };
    for (const auto& c : cases) {
        // New content turns an empty-element tag into a start and an end tag, but empty content
        // leaves <a/> as it is. When a match contains another, the outer one is replaced as a
        // whole.
        EXPECT_EQ(transformXmlValue(c.document, "//a", c.content), c.expected);
    }
    EXPECT_THAT([] { transformXmlValue("<r>", "/r", ""); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StartsWith("Fehler beim Transformieren der XML-Daten (XPath: /r): ")));
}

TEST_F(XmlTransformation, RecordsWhereEachReplacementWent) {
    const std::string_view document = "<r><a>old</a><a/></r>";
    Bracket bracket;
    TransformationList list;
    list.add("/r/a", &bracket);
    // The second a matches both paths, so both results are written there one after the other, in
    // the order in which they were added.
    const std::size_t second = list.addStatic("/r/a[2]", "!");
    std::string output;
    ASSERT_FALSE(transformXml(document.data(), document.size(), XmlQuery::root(), list, &output).hasError());
    EXPECT_EQ(output, "<r><a>[old]</a><a>[]!</a></r>");
    // Offsets refer to the output: <r><a> takes 6 bytes, [old] 5, </a> 4 and <a> 3, so the second
    // replacement starts at 18 and the static text at 20.
    EXPECT_THAT(list.getReplacements("/r/a"), testing::ElementsAre(Replacement{6, 5}, Replacement{18, 2}));
    EXPECT_THAT(list.getReplacements(second), testing::ElementsAre(Replacement{20, 1}));
    EXPECT_THAT(list.getReplacements("/r"), testing::IsEmpty());
}

TEST_F(XmlTransformation, LosesNothingAroundAStopPath) {
    const std::string_view document = "<r><x/><a>old</a></r>";
    TransformationList list;
    list.addStatic("/r/a", "new");
    const auto state = createParserState();
    // The first call stops before the replacement but still outputs the document in full. The
    // second resumes with the same state, and its fresh output must again contain the part before
    // the stop.
    for (const std::string_view expected : {document, std::string_view("<r><x/><a>new</a></r>")}) {
        std::string output;
        transformXml(document.data(), document.size(), XmlQuery::root(), list, &output, "/r/a", state.get());
        EXPECT_EQ(output, expected);
    }
}

}  // namespace
}  // namespace quor::util::xml
