#pragma once

#include <cstddef>
#include <string_view>

namespace quor::util::xml {

/// Makes sure that the parser has counted every byte before a source offset. Its own UTF-8 transcoder refuses a
/// sequence of four bytes for a code point above U+10FFFF (lead byte F5 to F7) only where at most 32 characters of the
/// block it decodes stand before it; further in, it passes over the sequence without counting it, so that every later
/// offset falls four bytes short. Any other byte from F5 to FF it refuses wherever it stands, so such a byte in a
/// stretch that it has decoded without refusal is one it passed over. It looks at each byte once. It belongs to the
/// parse state: one document, one thread.
class OffsetCheck {
public:
    /// Checks nothing unless the parser decodes the document with its own UTF-8 transcoder.
    explicit OffsetCheck(bool decodesUtf8 = false) : enabled_(decodesUtf8) {}

    /// Refuses the document when the parser has passed over a byte at or before its source offset `offset`. Throws
    /// the parser's `TranscodingException` for the sequence; thrown from a callback of the parser, the only caller, it
    /// makes the parser report the fatal error that it reports for the sequence at the start of a block.
    void check(std::string_view document, std::size_t offset);

private:
    bool enabled_;
    /// Up to here the document holds no byte that the parser passed over.
    std::size_t checkedEnd_ = 0;
};

}  // namespace quor::util::xml
