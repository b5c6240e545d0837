#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "util/xml/OffsetCheck.h"
#include "util/xml/SiblingCounter.h"
#include "util/xml/Transcoding.h"
#include "util/xml/XPath.h"
#include "util/xml/XmlResultSet.h"

namespace quor::util::xml {

/// Where the start tag of an open element lies in the document.
struct ElementStart {
    std::size_t contentStart;  ///< Just behind the tag.
    std::size_t outerStart;    ///< Its "<".
};

/// A read that a later call can continue. It is good for one document, which every call passes again at the same
/// address, and belongs to one thread. Callers read `moreToParse`; the rest is the reader's.
struct XmlParserState {
    SharedTranscoder transcoder = createSharedTranscoder(false);
    /// Null until the first call.
    std::unique_ptr<xercesc::SAX2XMLReader> reader;
    xercesc::XMLPScanToken scanToken;
    /// Where the markup item that is being parsed begins.
    std::size_t sourceOffset = 0;
    SiblingCounter childCounts;
    std::vector<ElementStart> startRecords;
    XPath currentPath;
    std::string declaredEncoding;
    /// The parser's name for the encoding it reads the document in.
    std::string sourceEncoding;
    OffsetCheck offsetCheck;
    bool moreToParse = true;
    /// A later call may bring other queries, so no element may be passed over.
    bool continuable = true;
    /// A call has ended with an error or an exception, which the parser cannot continue from.
    bool failed = false;
    /// The declarations of each open element, and on top those collected for the next start tag; null for none.
    std::vector<std::shared_ptr<NamespaceMap>> namespaceMaps{nullptr};
};

inline std::unique_ptr<XmlParserState> createParserState() {
    return std::make_unique<XmlParserState>();
}

}  // namespace quor::util::xml
