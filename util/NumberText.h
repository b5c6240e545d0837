#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quor::util {

// Decimal numbers as German texts: an optional sign, digits, a decimal comma. White space at the ends and behind the
// sign is ignored. Only the tests look at whether the rest is digits. No state is kept.

/// The trimmed text without one leading "+" or "-".
std::string stripSign(std::string_view text);
/// The same, but "0" when nothing is left.
std::string unsignedNumberText(std::string_view text);
/// The same, with a leading "-" kept.
std::string signedNumberText(std::string_view text);
/// Without "+" and needless leading zeros: " -007,50" gives "-7,50", the empty text "0".
std::string normaliseNumberText(std::string_view text);
/// Without "+" and with a digit in first place: "-,5" gives "-0,5". The empty text stays empty.
std::string prepareNumberText(std::string_view text);

/// Fills up to `width` characters. A longer text is not cut.
std::string padLeft(std::string_view text, std::size_t width, char16_t fill);
std::string padRight(std::string_view text, std::size_t width, char16_t fill);
/// `unsignedNumberText` with leading zeros.
std::string zeroPadUnsigned(std::string_view text, std::size_t width);
/// The same with a leading "-" kept, which does not count: "-5" and 2 give "-05".
std::string zeroPaddedNumberText(std::string_view text, std::size_t width);

/// Digits with at most one ",". A sign or a "," alone passes.
bool isDecimalNumberText(std::string_view text);
/// At least one digit and nothing else.
bool isIntegerText(std::string_view text);
bool hasTwoDecimals(std::string_view text);

/// "-1234567,89" gives "-1.234.567,89". What stands before the sign is dropped.
std::string groupThousands(std::string_view text);
/// The sum of the digits; other characters are ignored.
unsigned digitSum(std::string_view text);

}  // namespace quor::util
