#include "util/xml/XmlEncodingHandler.h"

#include <utility>

#include <xercesc/util/XMLString.hpp>

#include "util/CaseMapping.h"
#include "util/Trim.h"

namespace quor::util::xml {

XmlEncodingHandler::XmlEncodingHandler(std::string expectedEncoding, SharedTranscoder transcoder)
    : transcoder_(std::move(transcoder)),
      expectedEncoding_(std::move(expectedEncoding)),
      sourceEncoding_(expectedEncoding_.empty() ? UTF8_ENCODING : expectedEncoding_) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* /*version*/, const XMLCh* encoding, const XMLCh* /*standalone*/,
                                 const XMLCh* autoEncoding) {
    // The parser has switched to the declared encoding where it could, and names the one it goes on with. Encoding
    // names are ASCII.
    if (autoEncoding != nullptr && *autoEncoding != 0) {
        sourceEncoding_.assign(autoEncoding, autoEncoding + xercesc::XMLString::stringLen(autoEncoding));
    }
    if (encoding == nullptr || *encoding == 0) {
        return;
    }
    encodingDeclared_ = true;
    if (expectedEncoding_.empty()) {
        return;
    }
    declaredEncoding_ = transcodeToString(encoding, *transcoder_, TranscodeFailureMode::ReplaceNonAscii);
    if (trim(toLower(declaredEncoding_)) != trim(toLower(expectedEncoding_))) {
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + declaredEncoding_ +
                                     "\". Erwartetes Encoding ist \"" + expectedEncoding_ + "\"");
    }
}

}  // namespace quor::util::xml
