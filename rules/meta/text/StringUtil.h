#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sorvikrules_51_0 {

/// The string functions of the rules runtime. They work on bytes, keep no state and ignore the locale.
namespace StringUtil {

inline constexpr std::string_view WHITESPACE = " \t\n\v\f\r";

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string join(const std::vector<std::string>& pieces, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
/// Appends to `pieces`. A text with k separators has k + 1 pieces, so the empty text has one.
void split(std::string_view text, char separator, std::vector<std::string>& pieces);
/// The position of the first element equal to `text`, or -1.
int indexOf(const std::vector<std::string>& texts, std::string_view text);

std::string trim(std::string_view text, std::string_view set = WHITESPACE);
std::string trimLeft(std::string_view text, std::string_view set);
std::string trimRight(std::string_view text, std::string_view set);

/// Whether nothing remains after trimming spaces, then tabs, then line feeds, then carriage returns.
/// The order counts: " \t " is blank, "\t \t" is not.
bool isBlank(std::string_view text);
/// Whether the text is empty or exactly "null".
bool isNull(std::string_view text);

/// Changes only the letters A to Z.
std::string toLower(std::string_view text);
std::string lowerFirst(std::string_view text);

/// Replaces from left to right without searching the replacement. An empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string replaceChar(std::string_view text, char from, char to);
/// Replaces every byte that occurs in `from` by the whole of `to`.
std::string replaceChars(std::string_view text, const std::vector<char>& from, std::string_view to);
/// Drops the first and the last byte, whatever they are.
std::string unquote(std::string_view text);

bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);
/// A blank is a space or a tab here.
bool startsWithBlank(std::string_view text);
bool endsWithBlank(std::string_view text);

/// Reads the leading number after white space: "12ab" is 12, "ab" is 0. Saturates instead of overflowing.
std::int32_t toInt(std::string_view text);

}  // namespace StringUtil

std::string intToString(std::int32_t value);
std::string longToString(std::int32_t value);

}  // namespace sorvikrules_51_0
