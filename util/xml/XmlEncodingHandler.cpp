/*
 * Checks the encoding in the XML declaration while the parser runs, and ends the read with an
 * exception on a mismatch.
 */
#include "util/xml/XmlEncodingHandler.h"

#include <utility>

#include "util/CaseMapping.h"
#include "util/Trim.h"

namespace quor::util::xml {

XmlEncodingHandler::XmlEncodingHandler(std::string expectedEncoding, SharedTranscoder transcoder)
    : transcoder_(std::move(transcoder)), expectedEncoding_(std::move(expectedEncoding)) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* /*version*/, const XMLCh* encoding, const XMLCh* /*standalone*/,
                                 const XMLCh* /*autoEncoding*/) {
    if (encoding == nullptr || *encoding == 0) {
        return;
    }
    // Set before the comparison, so it also holds after a mismatch.
    encodingDeclared_ = true;
    // Without an expectation the declared name is not taken over, and `getDeclaredEncoding` goes
    // on answering "UTF-8".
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
