/*
 * Checks reading values from XML by path, above all that each value is the exact slice of bytes in
 * the document, whatever its encoding, line ends or markup. Queries are attached to a root, and
 * each gets a row in the result, from which raw slices, decoded text, namespaces or nested results
 * are taken. The remaining tests cover early ends, reads continued through a shared parser state,
 * and input that must be refused: undeclared or declared entities, bad UTF-8, wrong encodings and
 * deep nesting.
 */
#include <iconv.h>

#include <cstdint>
#include <fstream>

#include <gmock/gmock.h>

#include "util/xml/XercesScope.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlValues.h"

namespace quor::util::xml {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using namespace std::string_literals;

constexpr std::int64_t ALL = XmlQuery::UNLIMITED;

/// Converts texts between UTF-8 and another encoding. What cannot be converted ends the text with U+FFFD.
class Recoder {
public:
    // The first argument of iconv_open is the target encoding and the second the source.
    explicit Recoder(const char* encoding)
        : toEncoding_(iconv_open(encoding, "UTF-8")), toUtf8_(iconv_open("UTF-8", encoding)) {}
    ~Recoder() {
        iconv_close(toEncoding_);
        iconv_close(toUtf8_);
    }
    // A copy would close the same two descriptors a second time.
    Recoder(const Recoder&) = delete;
    Recoder& operator=(const Recoder&) = delete;

    std::string encode(std::string_view utf8) const { return convert(toEncoding_, utf8); }
    std::string decode(std::string_view text) const { return convert(toUtf8_, text); }

private:
    static std::string convert(iconv_t converter, std::string_view text) {
        // No character grows to more than four times its bytes.
        std::string result(4 * text.size(), '\0');
        // The interface of iconv takes a pointer to non-const characters, although the input is
        // not written to.
        char* in = const_cast<char*>(text.data());
        char* out = result.data();
        std::size_t inBytes = text.size();
        std::size_t outBytes = result.size();
        // An error is returned as the size_t value of -1, which equals SIZE_MAX.
        const bool failed = iconv(converter, &in, &inBytes, &out, &outBytes) == SIZE_MAX;
        // Returns the descriptor to its initial state, because it is used again for the next text.
        // Otherwise a failed conversion or an encoding with shifts, such as ISO-2022-JP, could
        // affect that one.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        // The call has lowered outBytes to the room left over, so the difference is what was
        // written.
        result.resize(result.size() - outBytes);
        return failed ? result + "\uFFFD" : result;
    }

    iconv_t toEncoding_;
    iconv_t toUtf8_;
};

class XmlReader : public testing::Test {
protected:
    // Reads a document from its start for a single query, whose values are then in row 0. No
    // parser state is passed, so nothing carries over between calls.
    static XmlResultSet read(std::string_view document, const XmlQuery& query, std::string_view encoding = {}) {
        return readXml(document.data(), document.size(), XmlQuery::root(query), "", nullptr, encoding);
    }

    static std::string repeated(std::string_view piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) {
            text += piece;
        }
        return text;
    }

private:
    XercesScope xerces_;
};

TEST_F(XmlReader, CutsValuesOutOfTheDocument) {
    // A position counts among siblings with the same parent, so the b elements inside c do not
    // shift /r/b[2]. Nested matches are listed in the order in which they end, the inner one
    // first. An attribute that exists just as a default of the DTD has no bytes in the document
    // and gives no value.
    const struct {
        const char* document;
        const char* xpath;
        std::vector<ValueSlice> values;
    } cases[] = {
        {"<r><x>a<!--c--><![CDATA[d]]>&amp;<y/>b</x></r>", "/r/x", {"a<!--c--><![CDATA[d]]>&amp;<y/>b"}},
        {"<r><x/><x></x></r>", "/r/x", {"", ""}},
        {"<r><b>1</b><c><b>x</b><b>y</b></c><b>2</b></r>", "/r/b[2]", {"2"}},
        {"<r><p><b>1</b></p><p><b>2</b><b>3</b></p></r>", "/r/p/b[1]", {"1", "2"}},
        {"<r><x><x>i</x></x></r>", "//x", {"i", "<x>i</x>"}},
        {"<r xmlns:p='u'><p:größe>1</p:größe></r>", "/r/größe", {"1"}},
        {"<r><a\nid = 'x\">' xmlns='u' n=\"y'\"/></r>", "/r/a/@n", {"y'"}},
        {"<!DOCTYPE r [<!ATTLIST r a CDATA 'no' b CDATA 'no'>]><r b='1'>'2'</r>", "/r/@a", {}},
        {"<!DOCTYPE r [<!ATTLIST r a CDATA 'no' b CDATA 'no'>]><r b='1'>'2'</r>", "/r/@b", {"1"}},
        {"<!DOCTYPE r SYSTEM 'missing.dtd'><r>1</r><!-- after -->", "/r", {"1"}},
    };
    for (const auto& c : cases) {
        const XmlResultSet result = read(c.document, {c.xpath, ALL});
        EXPECT_EQ(result.getErrorText(), "") << c.document;
        EXPECT_EQ(result.getRawValues(0), c.values) << c.document;
    }
}

TEST_F(XmlReader, SlicesAreExactWithAnyMarkAndAcrossBufferRefills) {
    // Marks and declarations move the start of the content by different numbers of bytes, so an
    // offset that ignores them fails here.
    for (const std::string prolog :
         {"", "\xEF\xBB\xBF", "<?xml version='1.0'?>\r\n", "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>\r\n"}) {
        std::string document = prolog + "<r>";
        std::vector<std::string> expected;
        for (int i = 0; i < 9000; ++i) {
            // The repeat counts have periods 5, 3 and 7, so the same mixture comes back only after
            // 105 elements. Characters of different byte lengths are used because the number of
            // characters then says nothing about the number of bytes.
            expected.push_back(repeated("\U0001F600", i % 5) + repeated("\r\n", i % 3) + repeated("ä€", i % 7) +
                               std::to_string(i));
            document +=
                "<größe a='" + expected.back() + "'\r\n>" + expected.back() + "</größe>" + repeated("\r\n", i % 2);
        }
        document += "</r>";
        for (const char* encoding : {"", "UTF-8"}) {
            // An XML parser reports \r\n as a single line feed, and as a blank in attributes. The
            // expected values keep both bytes, so they have to come from the document itself.
            EXPECT_EQ(read(document, {"/r/größe", ALL}, encoding).getValues(0), expected);
            EXPECT_EQ(read(document, {"/r/größe/@a", ALL}, encoding).getValues(0), expected);
        }
    }
}

TEST_F(XmlReader, SlicesAreExactInEveryEncoding) {
    constexpr const char* WIDE = "\U0001F600€";
    // The single-byte encodings in the table can hold these characters but not the ones above.
    constexpr const char* LATIN = "ßé";
    const struct {
        const char* encoding;  ///< As iconv knows it.
        const char* prolog;
        const char* expectedEncoding;
        const char* characters;
    } cases[] = {
        {"UTF-8", "<?xml version='1.0'?>", "", WIDE},
        {"UTF-16LE", "\uFEFF", "", WIDE},
        {"UTF-16LE", "<?xml version='1.0' encoding='UTF-16'?>\r\n", "", WIDE},
        {"UTF-16LE", "<?xml version='1.0' encoding='UTF-16LE'?>", "UTF-16LE", WIDE},
        {"UTF-16BE", "\uFEFF", "", WIDE},
        // Names that leave the byte order open.
        {"UTF-16BE", "\uFEFF<?xml version='1.0' encoding='UTF-16'?>", "", WIDE},
        {"UTF-16BE", "<?xml version='1.0' encoding='UTF-16'?>", "", WIDE},
        {"UTF-32BE", "<?xml version='1.0' encoding='UCS-4'?>", "", WIDE},
        {"UTF-32BE", "\uFEFF<?xml version='1.0'?>", "", WIDE},
        {"UTF-32LE", "\uFEFF", "", WIDE},
        {"UTF-32LE", "<?xml version='1.0'?>", "", WIDE},
        {"IBM037", "<?xml version='1.0' encoding='IBM037'?>\r\n", "", LATIN},
        {"IBM037", "", "IBM037", LATIN},
        {"ISO-8859-1", "<?xml version='1.0' encoding='ISO-8859-1'?>", "", LATIN},
    };
    // The path given to the root becomes row 0, and the added queries become rows 1 and 2.
    XmlQuery root = XmlQuery::root("/r/e/@a");
    root.addQuery({"/r/e/@b", ALL});
    root.addQuery({"/r/e", ALL});
    for (const auto& c : cases) {
        std::vector<std::string> apostrophed;
        std::vector<std::string> quoted;
        std::vector<std::string> contents;
        std::string document = std::string(c.prolog) + "<r>";
        // Enough to make the parser refill its buffers.
        for (int i = 0; i < 3000; ++i) {
            const std::string text = repeated(c.characters, i % 3) + repeated("\r\n", i % 2) +
                                     (i % 5 == 0 ? "&amp;&#x22;" : "") + std::to_string(i);
            // Each attribute contains the quote character that does not enclose it, so a search
            // for its end has to look for the opening quote, not for either kind.
            apostrophed.push_back(text + '"');
            quoted.push_back('\'' + text);
            contents.push_back(text);
            // Between zero and two blanks around the equals sign and before the closing bracket
            // keep the distance from name to value from being constant.
            const std::string blanks = repeated(" ", i % 3);
            document += "<e xmlns:p='u'\r\n a" + blanks + "=" + blanks + "'" + apostrophed.back() + "' p:b=\"" +
                        quoted.back() + "\"" + blanks + ">" + text + "</e>";
        }
        document += "</r>";

        const Recoder recoder(c.encoding);
        // The U+FEFF that starts some prologs is converted with the rest and becomes the byte
        // order mark of the encoding.
        const std::string encoded = recoder.encode(document);
        const XmlResultSet result = readXml(encoded.data(), encoded.size(), root, "", nullptr, c.expectedEncoding);
        const auto decodedValues = [&](std::size_t row) {
            std::vector<std::string> values;
            for (const ValueSlice value : result.getRawValues(row)) {
                // Raw slices are in the encoding of the document. A slice cut at the wrong byte
                // shows up as other text or ends in U+FFFD.
                values.push_back(recoder.decode(value));
            }
            return values;
        };
        EXPECT_EQ(result.getErrorText(), "") << c.encoding << ' ' << c.prolog;
        EXPECT_EQ(decodedValues(0), apostrophed) << c.encoding << ' ' << c.prolog;
        EXPECT_EQ(decodedValues(1), quoted) << c.encoding << ' ' << c.prolog;
        EXPECT_EQ(decodedValues(2), contents) << c.encoding << ' ' << c.prolog;
    }
}

// The parser counts a shift to another character set with the character before it, so a start tag may end in one.
TEST_F(XmlReader, FindsAttributesBehindTagsThatEndInAShift) {
    const Recoder recoder("ISO-2022-JP");
    const std::string document =
        recoder.encode("<?xml version='1.0' encoding='ISO-2022-JP'?><r><e a='1' b='x'>あ</e><e a='2' b='y'>あ</e></r>");
    // The attribute asked for is the last one before the closing bracket, and the あ behind that
    // bracket is what requires the shift.
    EXPECT_THAT(read(document, {"/r/e/@b", ALL}).getRawValues(0), ElementsAre("x", "y"));
}

TEST_F(XmlReader, AnswersByRowAndByText) {
    XmlQuery root = XmlQuery::root("/r/missing");
    const std::size_t x = root.addQuery({"/r/x", ALL});
    // A limit of zero gives a row that never receives a value, although the same path finds two in
    // the row before.
    const std::size_t none = root.addQuery({"/r/x", 0});
    const std::string_view document = "<r xmlns='outer'><x xmlns:p='u'>a<!--c-->&lt;b</x><x><![CDATA[&#;]]></x></r>";
    const XmlResultSet result = readXml(document.data(), document.size(), root);

    EXPECT_EQ(result.indexOf("/r/missing"), XmlResultSet::NOT_FOUND);
    EXPECT_THROW(result.getXPath(0), std::out_of_range);
    EXPECT_EQ(result.getXPath(none), "/r/x");
    EXPECT_FALSE(result.hasValue(none));
    EXPECT_EQ(result.getValue("/r/x"), "a<b");
    // The second value cannot be decoded, so asking for the whole row throws, while the first
    // value alone can be read above.
    EXPECT_THROW(result.getValues(x), XmlResultSet::ParseException);
    // Declarations of the enclosing r are not included, just those in the tag of x itself.
    EXPECT_THAT(result.getNamespaces(x), ElementsAre(NamespaceMap{{"p", "u"}}, IsEmpty()));
    EXPECT_EQ(result.getSubResult(x).getErrorCode(), XmlResultSet::NO_RESULTS);

    const char* data = nullptr;
    std::size_t length = 0;
    EXPECT_FALSE(result.getOuterValue(x, 2, data, length));
    ASSERT_TRUE(result.getOuterValue(x, 1, data, length));
    // The outer value includes the element's own tags, and its index is checked: the row has two
    // values, so index 2 returned false above.
    EXPECT_EQ(std::string_view(data, length), "<x><![CDATA[&#;]]></x>");

    EXPECT_THAT(
        [] {
            read("<r><![CDATA[&#;]]></r>", {"/r", 1}).getValue(0);
        },
        testing::Throws<XmlResultSet::ParseException>(testing::Field(&XmlResultSet::ParseException::xpath, "/r")));
}

TEST_F(XmlReader, KeepsTheNamespacesWrittenInTheTagOfEachValue) {
    const char* document =
        "<!DOCTYPE r [<!ATTLIST x xmlns:d CDATA 'default'>]>"
        "<r><y xmlns:y='passed over'/><x xmlns:p='1' xmlns='2' p:a='' d:a=''><x xmlns:p='3'/></x><x a=''/></r>";
    const NamespaceMap first{{"p", "1"}, {"", "2"}};
    // Both p:a and d:a match by local name, so the first x yields two values with the same
    // namespaces. The declaration of d comes from a DTD default and is left out, as it is not
    // written in the tag.
    EXPECT_THAT(read(document, {"/r/x/@a", ALL}).getNamespaces(0), ElementsAre(first, first, IsEmpty()));
    // The inner x ends first and therefore comes first, with its own declaration and not those of
    // the x around it.
    EXPECT_THAT(read(document, {"//x", ALL}).getNamespaces(0), ElementsAre(NamespaceMap{{"p", "3"}}, first, IsEmpty()));
}

TEST_F(XmlReader, NestedQueriesGetOneSetPerValue) {
    const auto nestedValues = [](std::int64_t limit, std::string_view document) {
        XmlQuery parent("/r/p", limit);
        parent.addQuery({"q", ALL});
        std::vector<std::vector<std::string>> sets;
        for (const XmlResultSet& set : read(document, parent).getSubResults(0)) {
            sets.push_back(set.getValues("q"));
        }
        return sets;
    };
    const char* document = "<r><p><q>1</q><q>2</q></p><p/><p><q>3</q></p><p><q>4</q></p></r>";
    // The empty p gets an empty set, which keeps the sets aligned with the elements.
    EXPECT_THAT(nestedValues(ALL, document),
                ElementsAre(ElementsAre("1", "2"), IsEmpty(), ElementsAre("3"), ElementsAre("4")));
    // Beyond the limit no further sets are opened per element: the values of the third and fourth
    // p share the second set.
    EXPECT_THAT(nestedValues(1, document), ElementsAre(ElementsAre("1", "2"), ElementsAre("3", "4")));
}

TEST_F(XmlReader, EndsWhenAllQueriesAreFull) {
    const char* document = "<r><b a='0'>1</b><b>2</b><broken</r>";
    // With two values the query is full, and the read ends before the broken tag. An unlimited
    // query has to go on and meets it.
    EXPECT_FALSE(read(document, {"/r/b", 2}).hasError());
    EXPECT_FALSE(read(document, {"/r/b/@a", 1}).hasError());

    const XmlResultSet result = read(document, {"/r/b", ALL});
    EXPECT_EQ(result.getErrorCode(), XmlResultSet::PARSE_ERROR);
    // The tag <broken fills columns 26 to 32, so the unexpected bracket stands in column 33.
    EXPECT_THAT(result.getErrorText(),
                StartsWith("Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 33. Nachricht: \""));
    // Values found before the error stay available.
    EXPECT_THAT(result.getValues(0), ElementsAre("1", "2"));
}

TEST_F(XmlReader, ContinuesBehindAStopPath) {
    const std::string_view document = "\xEF\xBB\xBF<a><c>0</c><b n='x'>1</b><c>2</c></a>";
    XmlQuery root = XmlQuery::root("/a/b");
    root.addQuery({"/a/b/@n", ALL});
    // The first c lies before the stop and the second behind it, so this finds the right one only
    // if the count of siblings survives in the state.
    root.addQuery({"/a/c[2]", ALL});
    const auto state = createParserState();

    const XmlResultSet first = readXml(document.data(), document.size(), root, "/a/b", state.get());
    EXPECT_FALSE(first.hasError() || first.hasValue(0) || first.hasValue(1));
    EXPECT_TRUE(state->moreToParse);

    // The same data and the same stop path are passed again. The state makes the read go on from
    // b, and this time it does not stop there.
    const XmlResultSet second = readXml(document.data(), document.size(), root, "/a/b", state.get());
    EXPECT_EQ(second.getValue(0), "1");
    EXPECT_EQ(second.getValue(2), "2");
    EXPECT_FALSE(state->moreToParse);
}

TEST_F(XmlReader, DoesNotContinueAFailedRead) {
    const std::string_view document = "<a><b></a>";
    const auto state = createParserState();
    // The first error marks the state, so the second call reports a different code instead of
    // parsing on.
    for (const auto expected : {XmlResultSet::PARSE_ERROR, XmlResultSet::HANDLER_ERROR}) {
        EXPECT_EQ(readXml(document.data(), document.size(), XmlQuery::root(), "", state.get()).getErrorCode(),
                  expected);
    }
}

TEST_F(XmlReader, ChecksTheDeclaredEncoding) {
    const std::string latin = "<?xml version='1.0' encoding='ISO-8859-1'?>";
    const XmlResultSet refused = read(latin + "<r/>", {"/r", 1}, "UTF-8");
    EXPECT_EQ(refused.getErrorCode(), XmlResultSet::ENCODING_ERROR);
    EXPECT_EQ(refused.getErrorText(),
              "Falsches Encoding der XML-Daten: \"ISO-8859-1\". Erwartetes Encoding ist \"UTF-8\"");
    EXPECT_TRUE(refused.isEncodingDeclared());

    // Without an expected encoding any known one is accepted, and the value keeps its bytes: the ä
    // is still the single Latin-1 byte.
    EXPECT_EQ(read(latin + "<r>\xE4</r>", {"/r", 1}).getValue(0), "\xE4");
    EXPECT_FALSE(read("<?xml version='1.0' encoding='utf-8'?><r/>", {"/r", 1}, "UTF-8").hasError());
    EXPECT_FALSE(read("<r/>", {"/r", 1}, "UTF-8").isEncodingDeclared());
    // The length must be given because the literal contains NUL bytes: a mark and four characters
    // of four bytes each make 20. An expected encoding would not matter here, as none is passed.
    EXPECT_FALSE(read({"\0\0\xFE\xFF\0\0\0<\0\0\0r\0\0\0/\0\0\0>", 20}, {"/r", ALL}).hasError());
    for (const std::string_view broken : {"", "<r>\xE4</r>", "\xFF\xFE<"}) {
        EXPECT_TRUE(read(broken, {"/r", 1}, "UTF-8").hasError()) << broken;
    }
}

// The parser decodes UTF-8 in blocks. Behind the first 32 characters of one, its transcoder passed over a sequence for
// a code point above U+10FFFF without counting its bytes, and every later slice began too early.
TEST_F(XmlReader, RefusesBadUtf8WhereverItStands) {
    // Behind <r>, the shortest of the openings, the 30 characters put the bad sequence at the 34th
    // place, beyond the first 32.
    const std::string deep(30, 'x');
    const auto message = [](const std::string& document) {
        // The read ends behind the element, before the parser could find anything amiss at the end.
        const XmlResultSet result = read(document, {"/r/a", 1}, "UTF-8");
        EXPECT_EQ(result.getErrorCode(), XmlResultSet::PARSE_ERROR) << document;
        const std::string& text = result.getErrorText();
        // If the word is missing, find returns the largest size_t, with which substr would throw.
        // The minimum turns that into an empty text, so the check below fails with a readable
        // message.
        return text.substr(std::min(text.find("Nachricht: "), text.size()));
    };
    for (const std::string bad :
         {"\xF5\x80\x80\x80", "\xF7\x9F\x98\x80", "\xF4\x90\x80\x80", "\xED\xA0\x80", "\xE0\x80\xAF", "\xFF", "\x80"}) {
        for (const auto& [before, after] : {std::pair{"<r>", "<a/></r>"},
                                            {"<r><a v='", "'/></r>"},
                                            {"<r><!--", "--><a/></r>"},
                                            {"<r><a", "/></r>"}}) {
            const std::string refused = message(before + bad + after);
            EXPECT_THAT(refused, StartsWith("Nachricht: \""));
            // Both documents must be refused with the same words. The line and column differ and
            // were cut off with the start of the text.
            EXPECT_EQ(message(before + deep + bad + after), refused);
        }
    }
}

TEST_F(XmlReader, RefusesEveryEntityDeclaration) {
    // Internal, external, parameter and unparsed entities are covered, and so is a new declaration
    // of the predefined lt.
    for (const std::string declaration :
         {"<!ENTITY e 'x'><!ATTLIST r a CDATA '&e;'>", "<!ENTITY e SYSTEM 'secret.txt'>",
          "<!ENTITY % e SYSTEM 'secret.dtd'>%e;", "<!ENTITY % e '<!-- -->'>%e;", "<!ENTITY lt 'x'>",
          "<!NOTATION n SYSTEM 'n'><!ENTITY e SYSTEM 'x' NDATA n>"}) {
        const std::string document = "<!DOCTYPE r [" + declaration + "]><r>&e;</r>";
        const XmlResultSet result = read(document, {"/r", ALL});
        EXPECT_EQ(result.getErrorCode(), XmlResultSet::HANDLER_ERROR) << declaration;
        EXPECT_THAT(result.getErrorText(), HasSubstr("Entitaetsdeklarationen sind nicht zulaessig"));
    }
}

// A DTD that is not loaded might declare the entity, and a parser that loads it would see text where this one sees
// none.
TEST_F(XmlReader, RefusesEveryReferenceToAnEntityButThePredefinedOnes) {
    // The column is the one behind the reference: in the first document &h; takes columns 31 to
    // 33, so 34 is reported. Names are case-sensitive, which makes &AMP; an unknown entity.
    const std::pair<const char*, const char*> cases[] = {
        {"<!DOCTYPE r SYSTEM 'x.dtd'><r>&h;!x</r>", "Zeile 1 Spalte 34"},
        {"<!DOCTYPE r PUBLIC 'p' 'x.dtd'><r a='&h;'/>", "Zeile 1 Spalte 41"},
        {"<!DOCTYPE r [%p;]><r>\n&h;</r>", "Zeile 2 Spalte 4"},
        {"<!DOCTYPE r SYSTEM 'x.dtd' [<!ATTLIST r a CDATA '&h;'>]><r/>", "Zeile 1 Spalte 53"},
        {"<r>&AMP;</r>", "Zeile 1 Spalte 9"},
    };
    for (const auto& [document, place] : cases) {
        const XmlResultSet result = read(document, {"/r", ALL});
        EXPECT_EQ(result.getErrorCode(), XmlResultSet::HANDLER_ERROR) << document;
        EXPECT_EQ(result.getErrorText(), "Die XML-Daten verweisen in "s + place +
                                             " auf eine Entitaet. Ausser amp, lt, gt, apos und quot sind Entitaeten "
                                             "nicht zulaessig.");
    }
    // Character references and the predefined names pass, and in comments, CDATA sections and
    // processing instructions &h; is plain text.
    const char* passed =
        "<!DOCTYPE r SYSTEM 'x.dtd'><r a='&lt;&#65;'>&amp;&quot;&apos;&gt;<!--&h;--><![CDATA[&h;]]><?p &h;?></r>";
    EXPECT_EQ(read(passed, {"/r/@a", ALL}).getValue(0), "<A");
}

// What is left is found by the address sanitizer.
TEST_F(XmlReader, LeavesNothingOfABrokenContentModel) {
    EXPECT_EQ(read("<!DOCTYPE r [<!ELEMENT r (s|t%*>]><r/>", {"/r", ALL}).getErrorCode(), XmlResultSet::PARSE_ERROR);
}

TEST_F(XmlReader, NeverLoadsAnExternalSubset) {
    const std::string path = testing::TempDir() + "XmlReaderTest.dtd";
    // Loading this text as a DTD would be an error, so reading the value without one shows that
    // the file was left alone.
    std::ofstream(path) << "this is no DTD";
    EXPECT_EQ(readXmlValue("<!DOCTYPE r SYSTEM '" + path + "'><r>1</r>", "/r"), "1");
    std::remove(path.c_str());
}

TEST_F(XmlReader, ReadsElementsUpTo256LevelsDeep) {
    // 255 elements a and one b reach exactly 256 levels. The second b stands beside the first and
    // adds none.
    const std::string deepest = repeated("<a>", 255) + "<b>1</b><b/>" + repeated("</a>", 255);
    for (const char* xpath : {"//a//b", "/x"}) {
        EXPECT_EQ(read(deepest, {xpath, ALL}).getErrorText(), "") << xpath;
    }
    EXPECT_THAT(read(deepest, {"//b", ALL}).getValues(0), ElementsAre("1", ""));

    const std::string tooDeep = "Die Elemente der XML-Daten sind tiefer als 256 Ebenen verschachtelt.";
    for (const std::string& document :
         {repeated("<a>", 256) + "<b/>" + repeated("</a>", 256), repeated("<a>", 1000000), "<a>" + deepest + "</a>"}) {
        // The limit holds whether or not a query matches something at that depth.
        for (const char* xpath : {"//b", "/x"}) {
            const XmlResultSet result = read(document, {xpath, ALL});
            EXPECT_EQ(result.getErrorCode(), XmlResultSet::HANDLER_ERROR) << xpath;
            EXPECT_EQ(result.getErrorText(), tooDeep);
        }
    }

    // Levels opened by an earlier call of a continued read count as well.
    const std::string document = "<s>" + deepest + "</s>";
    const auto state = createParserState();
    // This call stops inside s and succeeds. The second opens the other 256 levels, which makes
    // 257 with s.
    EXPECT_FALSE(readXml(document.data(), document.size(), XmlQuery::root(), "/s/a", state.get()).hasError());
    EXPECT_EQ(readXml(document.data(), document.size(), XmlQuery::root(), "", state.get()).getErrorText(), tooDeep);
}

TEST_F(XmlReader, DeepInputDoesNotOverflowTheStack) {
    // A sequence and a mixed model, both with a list so long that recursion once per item would
    // need a deep stack. The content 1 does not fit the sequence and is read all the same, as
    // validity is not demanded.
    for (const std::string& model : {"(" + repeated("a,", 200000) + "a)", "(#PCDATA" + repeated("|a", 200000) + ")*"}) {
        EXPECT_EQ(readXmlValue("<!DOCTYPE r [<!ELEMENT r " + model + ">]><r>1</r>", "/r"), "1");
    }
}

TEST_F(XmlReader, ReadsASingleValueOrThrows) {
    EXPECT_EQ(readXmlValue("<r>a&amp;b</r>", "/r"), "a&b");
    // Reading ends once the one value is complete, so the text behind the root element is not
    // reached.
    EXPECT_EQ(readXmlRawValue("<r>a&amp;b</r>junk", "/r"), "a&amp;b");
    EXPECT_EQ(readXmlRawValue("<r/>", "/x"), "");
    // The first document fails while parsing and the second while its value is decoded, but both
    // reach the caller as the same exception type with the path in the message.
    for (const char* document : {"<r", "<r><![CDATA[&#;]]></r>"}) {
        EXPECT_THAT([&] { readXmlValue(document, "/r"); },
                    testing::ThrowsMessage<std::runtime_error>(
                        StartsWith("Fehler beim Lesen der XML-Daten (XPath: /r): Fehler beim ")));
    }
}

}  // namespace
}  // namespace quor::util::xml
