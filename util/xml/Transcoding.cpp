/*
 * Converts texts between the UTF-16 units of Xerces-C and byte strings, using a transcoder that
 * the caller passes in. Transcoders and owned texts come from the global service and memory
 * manager of Xerces-C, which exist only while the library is initialised. A transcoder that cannot
 * be created comes back as null, whereas a failed conversion to bytes follows the given mode.
 */
#include "util/xml/Transcoding.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

namespace quor::util::xml {

namespace {

using xercesc::XMLPlatformUtils;

std::string asciiOnly(std::basic_string_view<XMLCh> units) {
    std::string text;
    for (const XMLCh unit : units) {
        text += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return text;
}

}  // namespace

void ReleaseXmlText::operator()(XMLCh* text) const {
    // The text must come from this same memory manager, as it does in `transcodeFromString`.
    xercesc::XMLString::release(&text, XMLPlatformUtils::fgMemoryManager);
}

xercesc::XMLRecognizer::Encodings encodingFamily(std::string_view encoding) {
    // Encoding names are ASCII.
    const std::basic_string<XMLCh> name(encoding.begin(), encoding.end());
    return xercesc::XMLRecognizer::encodingForName(name.c_str());
}

std::unique_ptr<xercesc::XMLTranscoder> createTranscoder(std::string_view encoding, std::size_t blockSize) {
    try {
        auto outcome = xercesc::XMLTransService::Ok;
        // The copy into a string supplies the closing zero that a view may lack.
        std::unique_ptr<xercesc::XMLTranscoder> transcoder(XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            std::string(encoding).c_str(), outcome, blockSize, XMLPlatformUtils::fgMemoryManager));
        return outcome == xercesc::XMLTransService::Ok ? std::move(transcoder) : nullptr;
    } catch (const xercesc::OutOfMemoryException&) {
        return nullptr;
    }
}

SharedTranscoder createSharedTranscoder(bool unnamed) {
    return createTranscoder(unnamed ? std::string_view() : UTF8_ENCODING);
}

std::string transcodeToString(const XMLCh* text, std::ptrdiff_t length, xercesc::XMLTranscoder& transcoder,
                              TranscodeFailureMode mode) {
    const std::size_t units = length < 0 ? xercesc::XMLString::stringLen(text) : static_cast<std::size_t>(length);
    // `stringLen` answers 0 for null, so a null text is harmless with either kind of length.
    if (text == nullptr || units == 0) {
        return {};
    }
    try {
        // The temporary owns the bytes until the full expression ends; by then the returned string
        // has copied them.
        return reinterpret_cast<const char*>(xercesc::TranscodeToStr(text, units, &transcoder).str());
    } catch (const xercesc::OutOfMemoryException&) {
        // Running out of memory gives an empty text even in `Throw` mode.
        return {};
    } catch (const xercesc::XMLException& error) {
        if (mode == TranscodeFailureMode::Throw) {
            // The error message passes through the same transcoder; `ReturnEmpty` makes a second
            // failure end here instead of throwing again.
            throw std::runtime_error(
                "Fehler beim Transkodieren von Unicode: \"" +
                transcodeToString(error.getMessage(), transcoder, TranscodeFailureMode::ReturnEmpty) +
                "\" Fehlercode: " + std::to_string(error.getCode()));
        }
        return mode == TranscodeFailureMode::ReplaceNonAscii ? asciiOnly({text, units}) : std::string();
    }
}

std::string transcodeToString(const XMLCh* text, xercesc::XMLTranscoder& transcoder, TranscodeFailureMode mode) {
    return transcodeToString(text, ZERO_TERMINATED, transcoder, mode);
}

OwnedXmlText transcodeFromString(std::string_view bytes, xercesc::XMLTranscoder& transcoder) {
    const std::size_t capacity = bytes.size() + 1;
    // Five bytes give a capacity of 6 and room for 7 units, so the closing zero fits behind a full
    // buffer. Ownership begins before the conversion, so an exception still frees the memory.
    OwnedXmlText text(static_cast<XMLCh*>(XMLPlatformUtils::fgMemoryManager->allocate((capacity + 1) * sizeof(XMLCh))));
    std::vector<unsigned char> characterSizes(capacity + 1);
    XMLSize_t eaten = 0;
    const XMLSize_t written = transcoder.transcodeFrom(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(),
                                                       text.get(), capacity, eaten, characterSizes.data());
    text.get()[written] = 0;
    return text;
}

}  // namespace quor::util::xml
