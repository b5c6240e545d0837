#pragma once

#include <string>
#include <string_view>

namespace quor::util {

// Copies of a UTF-8 text with pieces replaced or left out. An empty `from`, `part` or `set` changes nothing.
// No state is kept.

/// Inserted text is not searched again.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Also removes what comes together after a removal: "aabb" without "ab" is empty.
std::string removeAll(std::string_view text, std::string_view part);
std::string removeChar(std::string_view text, char16_t codePoint);
/// Without the characters of `set`. A malformed set removes nothing.
std::string removeChars(std::string_view text, std::string_view set);

// The filters also drop what cannot be decoded.

/// Only A-Z, a-z and 0-9.
std::string keepLettersAndDigits(std::string_view text);
/// Only those, the umlauts and "ß".
std::string keepGermanLettersAndDigits(std::string_view text);
std::string keepDigits(std::string_view text);

}  // namespace quor::util
