#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quor::util {

inline constexpr int DECIMAL = 10;
inline constexpr int HEXADECIMAL = 16;

/// Reads an integer from the front of `text` as the C library does in the classic locale: white space, an optional
/// sign, digits. Sign and digits take at most `width` bytes, and a number beyond the range gives the nearest limit.
/// `text` loses what was read. Without a digit there is no value and the text stays. No state is kept.
std::optional<std::int64_t> takeLeadingInteger(std::string_view& text, int base = DECIMAL,
                                               std::size_t width = std::string_view::npos);

}  // namespace quor::util
