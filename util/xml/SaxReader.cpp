#include "util/xml/SaxReader.h"

#include <string>

#include <boost/utility/base_from_member.hpp>
#include <xercesc/framework/XMLErrorCodes.hpp>
#include <xercesc/framework/XMLValidator.hpp>
#include <xercesc/internal/XMLReader.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/xml/ParserMemory.h"
#include "util/xml/XmlReaderHandler.h"

namespace quor::util::xml {

namespace {

/// The parser keeps its scanner to itself, but lends it to the validator.
struct ScannerOfValidator : xercesc::XMLValidator {
    static xercesc::XMLScanner& of(xercesc::XMLValidator& validator) {
        xercesc::XMLScanner* (xercesc::XMLValidator::*const getScanner)() = &ScannerOfValidator::getScanner;
        return *(validator.*getScanner)();
    }
};

class SaxReader final : private boost::base_from_member<ParserMemory>, public xercesc::SAX2XMLReaderImpl {
public:
    SaxReader() : SAX2XMLReaderImpl(&member) {}

    /// To report an element declaration, the parser would spell its content model out by a recursion as deep as
    /// the model is long.
    void elementDecl(const xercesc::DTDElementDecl& /*declaration*/, bool /*ignored*/) override {}

    /// Also reports a declaration that the parser would drop, such as one of a predefined entity.
    void entityDecl(const xercesc::DTDEntityDecl& declaration, bool isParameter, bool /*ignored*/) override {
        SAX2XMLReaderImpl::entityDecl(declaration, isParameter, false);
    }

    /// Leaves out the attributes that a DOCTYPE adds by default, which come last. They stand nowhere in the element,
    /// and a long namespace declaration among them would be handed out again for every element.
    void startElement(const xercesc::XMLElementDecl& element, unsigned uriId, const XMLCh* prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t count, bool isEmpty,
                      bool isRoot) override {
        while (count > 0 && !attributes.elementAt(count - 1)->getSpecified()) {
            --count;
        }
        SAX2XMLReaderImpl::startElement(element, uriId, prefix, attributes, count, isEmpty, isRoot);
    }

    /// Behind a DTD the parser passes over a reference to an entity that it does not know, since the part of the DTD
    /// that it does not load might declare it; a parser that loads it would see text where this one sees none. Told
    /// that there is no DTD, the parser reports such a reference, also one in the internal subset.
    void doctypeDecl(const xercesc::DTDElementDecl& root, const XMLCh* publicId, const XMLCh* systemId,
                     bool hasIntSubset, bool hasExtSubset) override {
        SAX2XMLReaderImpl::doctypeDecl(root, publicId, systemId, hasIntSubset, hasExtSubset);
        treatUnknownEntitiesAsFatal();
    }
    void endIntSubset() override {
        SAX2XMLReaderImpl::endIntSubset();
        treatUnknownEntitiesAsFatal();
    }

    /// No entity can be declared, so a reference to any but the predefined ones is refused like a declaration.
    void error(unsigned code, const XMLCh* domain, xercesc::XMLErrorReporter::ErrTypes type, const XMLCh* text,
               const XMLCh* systemId, const XMLCh* publicId, XMLFileLoc line, XMLFileLoc column) override {
        if (code == xercesc::XMLErrs::EntityNotFound &&
            xercesc::XMLString::equals(domain, xercesc::XMLUni::fgXMLErrDomain)) {
            throw XmlReaderHandlerException("Die XML-Daten verweisen in Zeile " + std::to_string(line) + " Spalte " +
                                            std::to_string(column) +
                                            " auf eine Entitaet. Ausser amp, lt, gt, apos und quot sind Entitaeten "
                                            "nicht zulaessig.");
        }
        SAX2XMLReaderImpl::error(code, domain, type, text, systemId, publicId, line, column);
    }

private:
    void treatUnknownEntitiesAsFatal() { ScannerOfValidator::of(*getValidator()).setHasNoDTD(true); }
};

}  // namespace

std::unique_ptr<xercesc::SAX2XMLReader> createSaxReader() {
    auto reader = std::make_unique<SaxReader>();
    setReaderFeatures(*reader);
    return reader;
}

void setReaderFeatures(xercesc::SAX2XMLReader& reader) {
    using xercesc::XMLUni;
    reader.setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
    reader.setFeature(XMLUni::fgXercesSchema, false);
    reader.setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader.setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    reader.setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
    reader.setFeature(XMLUni::fgXercesLoadSchema, false);
    reader.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    reader.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
}

std::string readingEncoding(xercesc::SAX2XMLReader& reader) {
    const xercesc::XMLReader* current =
        ScannerOfValidator::of(*reader.getValidator()).getReaderMgr()->getCurrentReader();
    const XMLCh* name = current == nullptr ? nullptr : current->getEncodingStr();
    return name == nullptr ? std::string() : std::string(name, name + xercesc::XMLString::stringLen(name));
}

}  // namespace quor::util::xml
