#pragma once

#include <set>
#include <string>
#include <string_view>

namespace quor::host {

inline constexpr char WIN_ANSI_ELLIPSIS = '\x85';

/// A UTF-8 text in the encoding of the PDF standard fonts. Line ends become line feeds, soft hyphens go, tabs and
/// no-break spaces become blanks. Any other character that the fonts lack becomes "?" and is added to `lacking`,
/// malformed bytes as U+FFFD. It keeps no state.
std::string toWinAnsi(std::string_view text, std::set<char32_t>& lacking);

}  // namespace quor::host
