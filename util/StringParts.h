#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quor::util {

// Parts of a UTF-8 text. No state is kept.

// By characters. A byte that cannot be decoded counts as one and comes out as U+FFFF.

std::string leftChars(std::string_view text, std::size_t count);
/// All but the first `count` characters.
std::string skipChars(std::string_view text, std::size_t count);
/// The unchanged text when it has no more than `count` characters.
std::string rightChars(std::string_view text, std::size_t count);
/// All but the last `count` characters.
std::string dropRightChars(std::string_view text, std::size_t count);

// By occurrence. A part that does not occur gives the whole text.

std::string before(std::string_view text, std::string_view part);
/// From the first occurrence on, the part included.
std::string fromFirst(std::string_view text, std::string_view part);
std::string beforeLast(std::string_view text, std::string_view part);
/// An empty part gives the whole text, too.
std::string afterLast(std::string_view text, std::string_view part);
/// Without an occurrence, `after` becomes empty. `text` may be one of the two results.
void splitAtFirst(std::string_view separator, std::string_view text, std::string& before, std::string& after);

// Cutting: `text` loses the piece that is returned.

std::string cutLeftChars(std::string& text, std::size_t count);
std::string cutRightChars(std::string& text, std::size_t count);
/// What stands before the first `separator`, or everything. One more character is dropped behind it.
std::string cutToken(std::string& text, std::string_view separator);
/// What follows the last character of `set`, or everything. That character is dropped.
std::string cutAfterLast(std::string& text, std::string_view set);

}  // namespace quor::util
