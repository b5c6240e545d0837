/*
 * Turns the XML text into a tree of elements while Xerces reads through it once. The parser calls
 * the builder at each start and end tag, and a stack of open elements tells where the next one
 * belongs. The builder owns the tree until parsing has ended; a fault leaves by exception and the
 * partial tree is freed with the builder.
 */
#include "host/print/TemplateParser.h"

#include <string>
#include <utility>
#include <vector>

#include <boost/locale/encoding_utf.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace quor::host {
namespace {

/// Far more than the language needs. It bounds the walks up the tree and the recursion that frees it.
constexpr std::size_t MAX_DEPTH = 32;

std::string toUtf8(const XMLCh* text) {
    return boost::locale::conv::utf_to_utf<char>(text);
}

[[noreturn]] void failAsNoXml(XMLFileLoc line, const XMLCh* cause) {
    failAtLine(static_cast<int>(line), "Die Druckvorlage ist kein wohlgeformtes XML: " + toUtf8(cause));
}

class TreeBuilder : public xercesc::DefaultHandler {
public:
    std::unique_ptr<Element> takeRoot() { return std::move(root_); }

    void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }

    // Called through the lexical handler as soon as the declaration starts, so no entity declared
    // in it is ever expanded.
    void startDTD(const XMLCh* /*name*/, const XMLCh* /*publicId*/, const XMLCh* /*systemId*/) override {
        failAtLine(line(), "Die Druckvorlage darf keine DTD haben");
    }

    void startElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* name,
                      const xercesc::Attributes& attributes) override {
        // Checked before the element is added: the root arrives with 0 open elements, so 32 levels
        // pass and a start tag on the 33rd fails.
        if (open_.size() == MAX_DEPTH) {
            failAtLine(line(), "Die Druckvorlage ist zu tief verschachtelt");
        }
        Element& element = addElement();
        element.name = toUtf8(name);
        element.line = line();
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            element.attributes.setStringVariable(toUtf8(attributes.getQName(i)), toUtf8(attributes.getValue(i)));
        }
        // Until the matching end tag, new elements become children of this one.
        open_.push_back(&element);
    }

    void endElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* /*name*/) override {
        // An empty element such as <a/> also gets an end call, so each push has its pop.
        open_.pop_back();
    }

    // Xerces reports violations of well-formedness here. The exception thrown also ends the parse.
    void fatalError(const xercesc::SAXParseException& error) override {
        failAsNoXml(error.getLineNumber(), error.getMessage());
    }

private:
    // A SAX locator points to the end of the current event, so a start tag spread over several
    // lines gets the number of its last one.
    int line() const { return locator_ != nullptr ? static_cast<int>(locator_->getLineNumber()) : 0; }

    Element& addElement() {
        // Holds only for the root: a second top-level element is not well-formed and ends in
        // `fatalError`.
        if (open_.empty()) {
            root_ = std::make_unique<Element>();
            return *root_;
        }
        Element& child = open_.back()->children.emplace_back();
        child.parent = open_.back();
        return child;
    }

    const xercesc::Locator* locator_ = nullptr;
    std::unique_ptr<Element> root_;
    std::vector<Element*> open_;
};

}  // namespace

std::unique_ptr<const Element> parseTemplate(std::string_view text) {
    // Declared ahead of the reader, which keeps plain pointers to it, so that it is destroyed
    // after the reader.
    TreeBuilder builder;
    try {
        const std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
        // Without namespace processing a prefix is simply part of the name, which is why the
        // builder reads the qualified names.
        reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, false);
        reader->setFeature(xercesc::XMLUni::fgXercesSchema, false);
        reader->setFeature(xercesc::XMLUni::fgXercesLoadExternalDTD, false);
        reader->setFeature(xercesc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
        reader->setContentHandler(&builder);
        reader->setLexicalHandler(&builder);
        reader->setErrorHandler(&builder);
        reader->parse(xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(text.data()), text.size(), ""));
    } catch (const xercesc::XMLException& error) {
        // These are errors of the library itself rather than of a place in the template, so there
        // is no line to give.
        failAsNoXml(0, error.getMessage());
    }
    auto root = builder.takeRoot();
    if (root == nullptr) {
        failAsNoXml(0, u"kein Element");
    }
    return root;
}

}  // namespace quor::host
