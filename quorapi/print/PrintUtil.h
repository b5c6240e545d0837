#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quorapi/Export.h"

namespace quor::print2 {

/// Replaces `items` by the pieces of `text` between any of the `separators`. Blanks stay, empty pieces are dropped:
/// "a,, b" gives "a" and " b". Any thread may call it.
QUORAPI_EXPORT void PrintUtil_splitStringX(std::string_view text, std::string_view separators,
                                           std::vector<std::string>& items);

}  // namespace quor::print2
