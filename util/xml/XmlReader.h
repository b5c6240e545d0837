#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "util/xml/TransformationList.h"
#include "util/xml/XmlParserState.h"
#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultSet.h"

namespace quor::util::xml {

// Reads a document held in memory, in one pass and without building a tree. The host initialises Xerces-C.
// Calls that share no parse state may run on several threads at once.
//
// Nothing outside the buffer is ever opened. A document that declares an entity, refers to one other than the five
// predefined ones, or nests an element deeper than 256 levels below the document is refused.
// Xerces-C keeps every distinct name, and the time of a start tag grows with its depth and with the attributes that a
// DOCTYPE declares for its element: a crafted megabyte can take minutes.
//
//     XmlQuery root = XmlQuery::root();
//     const std::size_t id = root.addQuery({"/a/b[1]/@id", 1});
//     const XmlResultSet result = readXml(xml.data(), xml.size(), root, "", nullptr, "UTF-8");
//     if (!result.hasError()) { use(result.getValue(id)); }

/// Answers the queries below `root`; with an `output`, also appends the transformed document to it.
///
/// The read ends early behind the start tag that matches a non-empty `stopPath`, or as soon as all queries have
/// reached their limits: an error further on is then not seen. With a `state`, the next call continues from there.
/// A non-empty `expectedEncoding` decodes the document, and a declaration that names another one is an error.
///
/// Faults of the document are reported in the result. A bad index in an XPath throws `boost::bad_lexical_cast`,
/// and what a transformation function throws passes through.
XmlResultSet parseXml(const char* data, std::size_t length, const XmlQuery& root, TransformationList& transformations,
                      std::string* output, std::string_view stopPath, XmlParserState* state,
                      std::string_view expectedEncoding);

XmlResultSet readXml(const char* data, std::size_t length, const XmlQuery& root, std::string_view stopPath = {},
                     XmlParserState* state = nullptr, std::string_view expectedEncoding = {});

/// Inside an element whose content is replaced, no further element is transformed.
XmlResultSet transformXml(const char* data, std::size_t length, const XmlQuery& root,
                          TransformationList& transformations, std::string* output, std::string_view stopPath = {},
                          XmlParserState* state = nullptr, std::string_view expectedEncoding = {});

}  // namespace quor::util::xml
