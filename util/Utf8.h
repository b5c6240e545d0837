#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace quor::util {

// The character layer of the string functions. A character is a form of one to three bytes; overlong forms and
// surrogates pass, and every byte of a four-byte form is undecodable. No state is kept.

/// Stands for the end of the text and for a byte that cannot be decoded.
inline constexpr char16_t NO_CHARACTER = 0xFFFF;
/// The byte offset that means "none".
inline constexpr std::size_t NO_POSITION = std::string_view::npos;
/// The decoding cursor once it has passed the end.
inline constexpr std::int64_t CURSOR_AT_END = -1;

/// Decodes the character at `cursor` and moves behind it. An undecodable byte is skipped.
char16_t decodeUtf8(std::int64_t& cursor, std::string_view text);
/// The same for a text that is read from its front: `text` loses the bytes that were read.
char16_t takeChar(std::string_view& text);

/// Appends one code point. One above U+FFFF, up to U+10FFFF, takes four bytes.
void appendUtf8(std::string& out, char32_t codePoint);
std::ostream& writeUtf8(std::ostream& out, char16_t codePoint);

/// `offset` plus the length that the byte there announces, even beyond the end; none for an offset outside the text.
std::size_t nextCharOffset(std::size_t offset, std::string_view text);
/// Where the character starts that ends at `offset`; none at the start. `NO_POSITION` stands for the end.
std::size_t previousCharOffset(std::size_t offset, std::string_view text);

/// The number of characters; the number of bytes when something cannot be decoded.
std::size_t codePointCount(std::string_view text);
/// The number of characters, with every undecodable byte counted as one.
std::size_t countChars(std::string_view text);

/// `position` receives the offset of the last byte looked at, which is the offending one on failure.
bool isWellFormedUtf8(std::string_view text, std::size_t* position = nullptr);

}  // namespace quor::util
