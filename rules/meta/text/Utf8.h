#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sorvikrules_51_0 {

// UTF-8 as the field checks count it: overlong forms pass, and U+FFFF counts as malformed. No state is kept.

/// Stands for the end of the text and for a malformed sequence.
inline constexpr char32_t UTF8_MARKER = 0xFFFF;

/// Decodes the sequence at `position` and moves behind it. Stays in place where there is no sequence.
char32_t utf8NaechstesZeichen(std::string_view text, std::size_t& position);
/// The number of code points; the number of bytes when the text is malformed.
std::size_t utf8Laenge(std::string_view text);
/// At most `count` code points from the one at `start`. A malformed byte counts as one and reads as the marker.
std::string utf8Teilstring(std::string_view text, std::size_t start, std::size_t count);
/// Appends one code point.
void utf8Schreibe(std::string& out, char32_t codePoint);

}  // namespace sorvikrules_51_0
