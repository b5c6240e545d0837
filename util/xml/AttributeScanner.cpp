/*
 * Finds the quoted values of a start tag and hands them out one by one as slices of the raw bytes.
 * The constructor chooses between two ways for the whole document: searching the bytes directly,
 * or decoding each tag and adding up the byte size of every unit. After that, each tag needs a
 * call of start, which resets the scan, and then calls of next until it returns none.
 */
#include "util/xml/AttributeScanner.h"

#include <array>
#include <string>
#include <utility>

#include <xercesc/framework/XMLRecognizer.hpp>

#include "util/xml/Transcoding.h"

namespace quor::util::xml {

namespace {

using namespace std::string_view_literals;
using xercesc::XMLRecognizer;

/// The form of Unicode whose "<" begins the tag; empty for any encoding with a "<" of one byte.
std::string_view unicodeEncodingOf(ValueSlice tag) {
    // The four-byte forms must come first, since "<\0\0\0" also begins with "<\0". The sv suffix
    // keeps the zero bytes in the length.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> FORMS{
        {{"<\0\0\0"sv, "UCS-4LE"}, {"\0\0\0<"sv, "UCS-4BE"}, {"<\0"sv, "UTF-16LE"}, {"\0<"sv, "UTF-16BE"}}};
    for (const auto& [lessThan, encoding] : FORMS) {
        if (tag.starts_with(lessThan)) {
            return encoding;
        }
    }
    return {};
}

bool hasAsciiBytes(std::string_view encoding) {
    const XMLRecognizer::Encodings family = encodingFamily(encoding);
    return family == XMLRecognizer::UTF_8 || family == XMLRecognizer::US_ASCII;
}

bool isQuote(XMLCh unit) {
    return unit == u'"' || unit == u'\'';
}

}  // namespace

AttributeScanner::AttributeScanner(std::string_view encoding, ValueSlice firstTag) {
    const std::string_view unicode = unicodeEncodingOf(firstTag);
    bytesAreCharacters_ = unicode.empty() && hasAsciiBytes(encoding);
    if (!bytesAreCharacters_) {
        // The form seen in the tag wins over the name given. If no transcoder comes of it, start
        // leaves the units empty and next finds nothing.
        encoding_ = unicode.empty() ? encoding : unicode;
        transcoder_ = createTranscoder(encoding_);
    }
}

void AttributeScanner::start(ValueSlice tag) {
    tag_ = tag;
    position_ = 0;
    unit_ = 0;
    units_.clear();
    if (!transcoder_) {
        return;
    }
    decode();
    // The parser counts a shift to another character set with the character before it, so a tag may end in one and
    // leave the transcoder shifted. A tag begins with "<".
    if (!units_.empty() && units_.front() != u'<') {
        transcoder_ = createTranscoder(encoding_);
        if (transcoder_) {
            decode();
        }
    }
}

void AttributeScanner::decode() {
    // Units never outnumber the bytes they come from. The tag ends in a whole character, its ">".
    units_.resize(tag_.size());
    unitSizes_.resize(tag_.size());
    std::size_t decoded = 0;
    // One call may decode only a part of the tag, so each further call goes on behind the bytes
    // eaten so far and appends its units and sizes.
    for (std::size_t eaten = 0, offset = 0; offset < tag_.size() && decoded < units_.size(); offset += eaten) {
        decoded += transcoder_->transcodeFrom(reinterpret_cast<const XMLByte*>(tag_.data() + offset),
                                              tag_.size() - offset, units_.data() + decoded, units_.size() - decoded,
                                              eaten, unitSizes_.data() + decoded);
        // Without progress the loop would repeat the same call forever.
        if (eaten == 0) {
            break;
        }
    }
    units_.resize(decoded);
}

std::optional<ValueSlice> AttributeScanner::next() {
    return bytesAreCharacters_ ? nextInBytes() : nextInUnits();
}

std::optional<ValueSlice> AttributeScanner::nextInBytes() {
    const std::size_t open = tag_.find_first_of("\"'", position_);
    // Only the same kind of quote closes a value. In <a b="x'y"> the quotes are at 5 and 9, so the
    // slice starts at 6 with length 3. An empty value gives an empty slice, not none.
    const std::size_t close = open == ValueSlice::npos ? open : tag_.find(tag_[open], open + 1);
    if (close == ValueSlice::npos) {
        // Makes each further call for this tag answer none as well.
        position_ = tag_.size();
        return std::nullopt;
    }
    position_ = close + 1;
    return tag_.substr(open + 1, close - open - 1);
}

std::optional<ValueSlice> AttributeScanner::nextInUnits() {
    XMLCh quote = 0;
    std::size_t valueStart = 0;
    for (; unit_ < units_.size(); ++unit_) {
        const XMLCh unit = units_[unit_];
        // The scan position is the byte offset at which the current unit begins, and this is where
        // it ends. The two counters must advance together, or the slices would be cut at wrong
        // bytes.
        const std::size_t end = position_ + unitSizes_[unit_];
        if (quote == 0 && isQuote(unit)) {
            quote = unit;
            valueStart = end;
        } else if (unit == quote) {
            const ValueSlice value = tag_.substr(valueStart, position_ - valueStart);
            position_ = end;
            // Steps past the closing quote, which the next call would otherwise take for an
            // opening one.
            ++unit_;
            return value;
        }
        position_ = end;
    }
    return std::nullopt;
}

}  // namespace quor::util::xml
