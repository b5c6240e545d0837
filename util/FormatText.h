#pragma once

#include <cstddef>
#include <string>

namespace quor::util {

/// Formats as printf does in the classic locale and cuts the result to `length` bytes.
/// A null format or an error gives the empty text. Any thread may call.
[[gnu::format(printf, 2, 3)]] std::string formatText(std::size_t length, const char* format, ...);

}  // namespace quor::util
