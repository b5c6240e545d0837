// The XML reader and transformer. Input: a line each for an XPath, a nested XPath and a stop path, then the document.

#include <string>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "fuzz/FuzzInput.h"
#include "util/xml/XercesScope.h"
#include "util/xml/XmlReader.h"

namespace quor::util::xml {
namespace {

using fuzz::require;

// Hands back each content unchanged, so the transformed output can be compared with the input
// document.
class Identity final : public ITransformationFunction {
public:
    std::string transform(const std::string& oldContent) override { return oldContent; }
};

// Compares addresses, not contents: a slice must point into the document's own buffer. An empty
// slice at its very end still counts.
bool liesIn(std::string_view document, ValueSlice slice) {
    return slice.data() >= document.data() && slice.data() + slice.size() <= document.data() + document.size();
}

// Descends through the first row of each nested result, whose slices must lie in the same
// document. The test for angle brackets applies only to UTF-8, because in UTF-16, for instance,
// the last byte of an element need not be '>'.
void checkFirstRow(std::string_view document, const XmlResultSet& result, bool isUtf8) {
    const std::vector<ValueSlice> values = result.getRawValues(0);
    for (std::size_t n = 0; n < values.size(); ++n) {
        const char* data = nullptr;
        std::size_t length = 0;
        require(result.getOuterValue(0, n, data, length), "every value has an outer value");
        const ValueSlice outer(data, length);
        require(liesIn(document, values[n]) && liesIn(document, outer), "slices lie in the document");
        require(!isUtf8 || outer.empty() || (outer.front() == '<' && outer.back() == '>'),
                "outer values are whole elements");
    }
    try {
        // The value is dropped; the call is there to run the decoding of references.
        result.getValue(0);
    } catch (const XmlResultSet::ParseException&) {
        // A CDATA section may hold what looks like a bad reference.
    }
    for (const XmlResultSet& nested : result.getSubResults(0)) {
        checkFirstRow(document, nested, isUtf8);
    }
}

void run(fuzz::FuzzInput input) {
    XmlQuery query(std::string(input.takeLine()), XmlQuery::UNLIMITED);
    query.addQuery({std::string(input.takeLine()), 2});
    const XmlQuery root = XmlQuery::root(query);
    const std::string_view stopPath = input.takeLine();
    const std::string_view document = input.getRest();

    // This reading names no encoding, so the document's own one may apply and the bracket test is
    // off.
    checkFirstRow(document, readXml(document.data(), document.size(), root), false);

    Identity identity;
    TransformationList transformations;
    // The list gets the address of `identity`, which is declared first and so outlives it.
    transformations.add(query.getXPath(), &identity);
    // One state serves all three calls, so the later ones start from a state already used and must
    // still reproduce the document. The output string is new each time.
    const auto state = createParserState();
    for (int call = 0; call < 3; ++call) {
        std::string output;
        const XmlResultSet result = transformXml(document.data(), document.size(), root, transformations, &output,
                                                 stopPath, state.get(), "UTF-8");
        checkFirstRow(document, result, true);
        // After a parse error the output is not compared.
        require(result.hasError() || output == document, "the identity changes nothing");
    }
}

}  // namespace
}  // namespace quor::util::xml

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const quor::util::xml::XercesScope xerces;
    try {
        quor::util::xml::run({data, size});
    } catch (const boost::bad_lexical_cast&) {
        // The index of an XPath was no number.
    }
    return 0;
}
