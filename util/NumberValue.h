#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::util {

// From German number texts to numbers and back. Unlike the functions of "util/Conversions.h" these never fail: what is
// no number reads as 0, and a number beyond the range as the nearest limit or infinity. No state is kept.

/// The value of an `isDecimalNumberText`.
double parseDouble(std::string_view text);
float parseFloat(std::string_view text);
/// The same with the fraction cut off.
std::int64_t parseInt64(std::string_view text);

/// The integer at the front of the text, as C reads it: " 12abc" gives 12.
int parseIntC(std::string_view text);
std::int32_t parseLongC(std::string_view text);

/// Fixed notation with a decimal comma: 2.5 and 2 give "2,50". Negative `decimals` mean six.
std::string toDecimalCommaText(double value, int decimals);

/// The decimal point of the process's global locale.
std::string localeDecimalPoint();

}  // namespace quor::util
