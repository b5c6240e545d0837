#pragma once

#include <stdexcept>
#include <string>

#include "util/xml/AbstractXmlDocumentHandler.h"
#include "util/xml/Transcoding.h"

namespace quor::util::xml {

/// The document declares another encoding than the expected one.
class WrongEncodingException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Compares the encoding that a document declares with the expected one. It lives for one call of the reader, on its
/// thread.
class XmlEncodingHandler final : public AbstractXmlDocumentHandler {
public:
    /// An empty `expectedEncoding` accepts any.
    XmlEncodingHandler(std::string expectedEncoding, SharedTranscoder transcoder);

    /// Throws `WrongEncodingException` when the two differ in more than case and surrounding white space.
    void XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone,
                 const XMLCh* autoEncoding) override;

    /// "UTF-8" until a declaration has been compared.
    const std::string& getDeclaredEncoding() const { return declaredEncoding_; }
    bool isEncodingDeclared() const { return encodingDeclared_; }

private:
    SharedTranscoder transcoder_;
    std::string expectedEncoding_;
    std::string declaredEncoding_{UTF8_ENCODING};
    bool encodingDeclared_ = false;
};

}  // namespace quor::util::xml
