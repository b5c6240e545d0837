#pragma once

#include <cstddef>
#include <string_view>

#include "util/Utf8.h"

namespace quor::util {

// Searches in UTF-8 texts. Offsets count bytes; `NO_POSITION` means that nothing was found. No state is kept.

bool contains(std::string_view text, std::string_view part);
std::size_t lastIndexOf(std::string_view text, std::string_view part);
/// The offset of `part` within the first `count` characters.
std::size_t findInFirstChars(std::string_view text, std::string_view part, std::size_t count);
/// The number of bytes that equal the first byte of `c`, which is NUL for an empty `c`.
std::size_t countChar(std::string_view text, std::string_view c);

/// Whether one of the characters of `set` is `codePoint`. `NO_CHARACTER` is in no set.
bool isInSet(char16_t codePoint, std::string_view set);

// These compare the whole characters at and after `start` with those of `set`. A malformed set finds nothing.

std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t start = 0);
/// An empty set answers 0.
std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t start = 0);
/// An empty set answers 0.
std::size_t findLastOf(std::string_view text, std::string_view set, std::size_t start = 0);
/// An empty set answers the last character. Otherwise nothing is found in a text that cannot be decoded.
std::size_t findLastNotOf(std::string_view text, std::string_view set, std::size_t start = 0);

}  // namespace quor::util
