#include "util/NumberValue.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <locale>

#include "util/LeadingInteger.h"
#include "util/NumberText.h"
#include "util/StringReplace.h"

namespace quor::util {

double parseDouble(std::string_view text) {
    if (!isDecimalNumberText(text)) {
        return 0.0;
    }
    const std::string number = replaceAll(prepareNumberText(text), ",", ".");
    double value = 0.0;
    const bool outOfRange = std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc();
    // Without an integer part, the number is out of range for being too close to 0.
    if (const std::int64_t integer = outOfRange ? parseInt64(text) : 0; integer != 0) {
        return static_cast<double>(integer) * std::numeric_limits<double>::infinity();
    }
    return value;
}

float parseFloat(std::string_view text) {
    static_assert(std::numeric_limits<float>::is_iec559, "a large double must become infinite");
    return static_cast<float>(parseDouble(text));
}

std::int64_t parseInt64(std::string_view text) {
    if (!isDecimalNumberText(text)) {
        return 0;
    }
    const std::string number = signedNumberText(text);
    std::string_view rest = number;
    return takeLeadingInteger(rest).value_or(0);
}

int parseIntC(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    const std::int64_t value = takeLeadingInteger(text).value_or(0);
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

std::int32_t parseLongC(std::string_view text) {
    return parseIntC(text);
}

std::string toDecimalCommaText(double value, int decimals) {
    constexpr int DEFAULT_DECIMALS = 6;
    // A sign, the integer digits of the largest value, and the point.
    constexpr std::size_t LONGEST_FRONT = std::numeric_limits<double>::max_exponent10 + 3;

    const int precision = decimals < 0 ? DEFAULT_DECIMALS : decimals;
    std::string text(LONGEST_FRONT + static_cast<std::size_t>(precision), '\0');
    char* const begin = text.data();
    char* const end = std::to_chars(begin, begin + text.size(), value, std::chars_format::fixed, precision).ptr;
    return replaceAll({begin, end}, ".", ",");
}

std::string localeDecimalPoint() {
    return {std::use_facet<std::numpunct<char>>(std::locale()).decimal_point()};
}

}  // namespace quor::util
