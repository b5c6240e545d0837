#pragma once

#include <string>
#include <string_view>

namespace quor::util {

// Case mapping by the character table, whatever the locale. Other characters, "ß" and undecodable bytes stay as they
// are. U+01F0 and "J" with a combining caron are each other's counterpart. No state is kept.

std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// Negative, 0 or positive, as the bytes of the lower-case forms compare.
int compareIgnoreCase(std::string_view a, std::string_view b);

}  // namespace quor::util
