#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/util/TransService.hpp>

#include "util/xml/XmlResultSet.h"

namespace quor::util::xml {

/// Cuts the quoted values out of the raw start tags of one document. Names hold no quotes, so the i-th quoted value of
/// a tag is that of its i-th attribute. The quotes are found in the characters that the parser reads: in UTF-8 and
/// ASCII every byte below 0x80 is a character of its own; in any other encoding a transcoder tells how many bytes each
/// character took. The parser counts a shift to another character set with the character before it, so, like an
/// element's content, a value begins behind a shift that follows its opening quote. It lives for one call of the
/// reader, on its thread; a tag must outlive the values cut from it.
class AttributeScanner {
public:
    /// `encoding` is the parser's name for the encoding it reads the document in. That name may leave the byte order
    /// of UTF-16 and UCS-4 open, so `firstTag`, any start tag of the document, shows it by its "<".
    AttributeScanner(std::string_view encoding, ValueSlice firstTag);

    /// Begins on a start tag, from its "<" to behind its ">".
    void start(ValueSlice tag);
    /// The value behind the last one; none when the tag holds no further one, or when no transcoder can read it.
    std::optional<ValueSlice> next();

private:
    void decode();
    std::optional<ValueSlice> nextInBytes();
    std::optional<ValueSlice> nextInUnits();

    bool bytesAreCharacters_ = false;
    /// The transcoder's encoding.
    std::string encoding_;
    std::unique_ptr<xercesc::XMLTranscoder> transcoder_;
    ValueSlice tag_;
    /// How many bytes of the tag have been scanned.
    std::size_t position_ = 0;
    /// The decoded tag and how many bytes each unit took; of a surrogate pair one unit may take them all.
    std::vector<XMLCh> units_;
    std::vector<unsigned char> unitSizes_;
    std::size_t unit_ = 0;
};

}  // namespace quor::util::xml
