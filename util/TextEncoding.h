#pragma once

#include <string>
#include <string_view>

namespace quor::util {

// Reversible encodings of byte strings. No state is kept.

/// Writes control characters, non-ASCII bytes, the blank and "$&+,/:;=?@#%" as "%" and two hexadecimal digits.
std::string percentEncode(std::string_view text);
/// Reads the two bytes behind each "%" leniently as a hexadecimal number, so "%4" at the end is the byte 4.
/// A "+" stays. Throws `std::invalid_argument` when they hold no number.
std::string percentDecode(std::string_view text);

/// Makes a short text unreadable at a glance, in two bytes for each of its own. This is no encryption.
std::string scrambleText(std::string_view text);
/// Undoes `scrambleText`. A text of odd length gives the empty text.
std::string unscrambleText(std::string_view text);

}  // namespace quor::util
