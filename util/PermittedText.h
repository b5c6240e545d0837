#pragma once

#include <cstddef>
#include <string_view>

#include "util/Utf8.h"

namespace quor::util {

// Tests of a text against the character table. What cannot be decoded is refused. No state is kept.

/// The offset just *behind* the first character outside the basic set; `NO_POSITION` when there is none.
/// `allowLineBreaks` lets tabs and line ends pass.
std::size_t findFirstNonBasicChar(std::string_view text, bool allowLineBreaks);

/// Whether all characters are in the table or, with `basicOnly`, in the basic set. Without `basicOnly`, a combining
/// circumflex may follow D, L, M and N in either case, and a combining caron may follow J.
/// `position` receives the offset of the refused character, or `NO_POSITION`.
bool isPermittedText(std::string_view text, bool basicOnly, std::size_t* position = nullptr);

}  // namespace quor::util
