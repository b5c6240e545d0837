/*
 * Scans the document up to a given offset for bytes that cannot occur in UTF-8 and throws at the
 * first one, resuming each time where the last successful scan ended.
 */
#include "util/xml/OffsetCheck.h"

#include <algorithm>

#include <xercesc/util/TranscodingException.hpp>

namespace quor::util::xml {

namespace {

/// From here on no byte occurs in UTF-8.
constexpr unsigned char FIRST_BYTE_OUTSIDE_UTF8 = 0xF5;

}  // namespace

void OffsetCheck::check(std::string_view document, std::size_t offset) {
    // One past the offset, so that the byte at the offset itself is included.
    const std::size_t end = std::min(offset + 1, document.size());
    if (!enabled_ || end <= checkedEnd_) {
        return;
    }
    if (std::any_of(document.begin() + checkedEnd_, document.begin() + end,
                    [](char byte) { return static_cast<unsigned char>(byte) >= FIRST_BYTE_OUTSIDE_UTF8; })) {
        throw xercesc::TranscodingException(__FILE__, __LINE__, xercesc::XMLExcepts::Trans_BadSrcSeq);
    }
    checkedEnd_ = end;
}

}  // namespace quor::util::xml
