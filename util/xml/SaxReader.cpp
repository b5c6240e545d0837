#include "util/xml/SaxReader.h"

#include <boost/utility/base_from_member.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/xml/ParserMemory.h"

namespace quor::util::xml {

namespace {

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

}  // namespace quor::util::xml
