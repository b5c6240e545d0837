#pragma once

#include <string>
#include <string_view>

namespace quor::util {

// Removes the characters of `set` from the ends of a UTF-8 text. Whole characters are compared, and bytes that cannot
// be decoded are never removed. No state is kept.

inline constexpr std::string_view trimChars = " \t\r\n";

std::string trim(std::string_view text, std::string_view set = trimChars);
std::string trimLeft(std::string_view text, std::string_view set = trimChars);
std::string trimRight(std::string_view text, std::string_view set = trimChars);

std::string& trimInPlace(std::string& text, std::string_view set = trimChars);
std::string& trimLeftInPlace(std::string& text, std::string_view set = trimChars);
std::string& trimRightInPlace(std::string& text, std::string_view set = trimChars);

}  // namespace quor::util
