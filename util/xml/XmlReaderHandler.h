#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/sax2/DefaultHandler.hpp>

#include "util/xml/AttributeScanner.h"
#include "util/xml/DocumentRewriter.h"
#include "util/xml/ValueCollector.h"
#include "util/xml/XmlParserState.h"

namespace quor::util::xml {

/// The handler refuses the document.
class XmlReaderHandlerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How many levels elements may nest below the document. Xerces-C resolves the namespace of each start tag by walking
/// all open elements, so that a deeper document would cost the square of its depth.
inline constexpr std::size_t MAX_ELEMENT_DEPTH = 256;

/// Turns the parser's events into paths and slices of the document. Values are cut out by source offsets, never
/// taken from character events, so they come out byte for byte; a document whose offsets the parser has miscounted is
/// refused (`OffsetCheck`). It lives for one call of the reader, on its thread, and owns nothing it is given; the open
/// elements are kept in the parse state, which may outlive the call.
class XmlReaderHandler final : public xercesc::DefaultHandler {
public:
    /// Without an `output` nothing is transformed.
    XmlReaderHandler(std::string_view document, const XmlQuery& root, std::string_view stopPath, XmlParserState& state,
                     TransformationList& transformations, std::string* output);

    /// To be called before each step of the parser, which then stands at the start of a markup item.
    void markTokenStart() {
        if (ignoredDepth_ == 0) {
            state_.sourceOffset = getOffset();
        }
    }
    bool isStopped() const { return stopped_; }
    /// Completes the output after a read without error.
    void finishOutput();
    std::vector<XmlResultSet::Row> takeRows() { return collector_.takeRows(); }

    /// Refuses an element deeper than `MAX_ELEMENT_DEPTH`.
    void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName) override;
    void endDocument() override;
    void startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) override;
    void endPrefixMapping(const XMLCh* prefix) override;
    void fatalError(const xercesc::SAXParseException& error) override;

    // Entities could pull in files, grow without bound and displace the offsets: declaring one ends the read.
    void internalEntityDecl(const XMLCh* name, const XMLCh* value) override;
    void externalEntityDecl(const XMLCh* name, const XMLCh* publicId, const XMLCh* systemId) override;
    void unparsedEntityDecl(const XMLCh* name, const XMLCh* publicId, const XMLCh* systemId,
                            const XMLCh* notation) override;

private:
    bool canIgnore(std::string_view name) const;
    void enter(const XPathStep& step, const ElementStart& start);
    void collectAttributes(ValueSlice startTag, const xercesc::Attributes& attributes);
    [[noreturn]] void refuseEntity(const XMLCh* name) const;

    std::size_t getOffset() const;
    ValueSlice slice(std::size_t start, std::size_t end) const;
    std::string toUtf8(const XMLCh* text) const;

    std::string_view document_;
    std::size_t byteOrderMarkLength_;
    XmlParserState& state_;
    ValueCollector collector_;
    std::optional<XPathMatcher> stopPath_;
    std::optional<DocumentRewriter> rewriter_;
    /// How many elements are open inside one that nobody asks about, itself included.
    std::size_t ignoredDepth_ = 0;
    bool stopped_ = false;
    /// Made at the first attribute, when the parser knows the encoding.
    std::optional<AttributeScanner> attributeScanner_;
};

}  // namespace quor::util::xml
