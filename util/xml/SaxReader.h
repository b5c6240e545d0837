#pragma once

#include <memory>
#include <string>

#include <xercesc/sax2/SAX2XMLReader.hpp>

namespace quor::util::xml {

/// A namespace-aware parser that counts source offsets, validates nothing and opens nothing outside its input.
/// It reports only the attributes and namespace declarations that are written in a tag, in their order there.
/// A reference to an entity other than the five predefined ones throws `XmlReaderHandlerException`, also behind a DTD
/// that might declare it.
/// It belongs to one thread and must be destroyed before Xerces-C is terminated, but after any `SAXParseException`
/// that came from it.
std::unique_ptr<xercesc::SAX2XMLReader> createSaxReader();

/// Gives any parser the features of that one.
void setReaderFeatures(xercesc::SAX2XMLReader& reader);

/// The name of the encoding that a parser made by `createSaxReader` reads its document in: the expected one, the one
/// that a declaration switched to, or the one that the first bytes show. Empty before the first step of a parse.
/// Encoding names are ASCII.
std::string readingEncoding(xercesc::SAX2XMLReader& reader);

}  // namespace quor::util::xml
