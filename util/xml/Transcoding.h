#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <xercesc/framework/XMLRecognizer.hpp>
#include <xercesc/util/TransService.hpp>

namespace quor::util::xml {

// Between the UTF-16 texts of Xerces-C and byte strings. Xerces-C must stay initialised while a transcoder or a
// converted text lives. A transcoder converts for one thread at a time.

using SharedTranscoder = std::shared_ptr<xercesc::XMLTranscoder>;

enum class TranscodeFailureMode {
    ReplaceNonAscii,  ///< Writes "?" for every unit outside ASCII.
    Throw,            ///< Throws `std::runtime_error`.
    ReturnEmpty
};

struct ReleaseXmlText {
    void operator()(XMLCh* text) const;
};
/// A zero-terminated UTF-16 text.
using OwnedXmlText = std::unique_ptr<XMLCh, ReleaseXmlText>;

inline constexpr std::string_view UTF8_ENCODING = "UTF-8";
inline constexpr std::size_t TRANSCODER_BLOCK_SIZE = 4096;
/// As a length: the text ends at its first zero unit.
inline constexpr std::ptrdiff_t ZERO_TERMINATED = -1;

/// The family under which the parser files an encoding name; it decodes the families but `OtherEncoding` with
/// transcoders of its own.
xercesc::XMLRecognizer::Encodings encodingFamily(std::string_view encoding);

/// Null when there is no transcoder for the encoding.
std::unique_ptr<xercesc::XMLTranscoder> createTranscoder(std::string_view encoding,
                                                         std::size_t blockSize = TRANSCODER_BLOCK_SIZE);
/// The transcoder for "UTF-8", or for the empty encoding name.
SharedTranscoder createSharedTranscoder(bool unnamed);

/// The result ends before the first zero byte.
std::string transcodeToString(const XMLCh* text, std::ptrdiff_t length, xercesc::XMLTranscoder& transcoder,
                              TranscodeFailureMode mode);
std::string transcodeToString(const XMLCh* text, xercesc::XMLTranscoder& transcoder, TranscodeFailureMode mode);
/// Bytes that the transcoder refuses raise its `xercesc::XMLException`.
OwnedXmlText transcodeFromString(std::string_view bytes, xercesc::XMLTranscoder& transcoder);

}  // namespace quor::util::xml
