#pragma once

#include <string>
#include <string_view>

namespace quor::util {

// How a text begins and ends, byte by byte. No state is kept.

bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);
/// Like `endsWith`, but something must stand before the suffix.
bool hasSuffix(std::string_view text, std::string_view suffix);

/// The text, with the prefix put in front unless it is there already.
std::string ensurePrefix(std::string_view text, std::string_view prefix);
/// The text, with the suffix appended unless it is there already.
std::string ensureSuffix(std::string_view text, std::string_view suffix);

/// Whether the text starts with a byte order mark of UTF-8, UTF-16, UTF-1, UTF-7 or UTF-EBCDIC. False for null.
bool startsWithBom(const char* text);

}  // namespace quor::util
