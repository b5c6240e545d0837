#include "util/NumberText.h"

#include <algorithm>

#include "util/CharacterTable.h"
#include "util/StringReplace.h"
#include "util/Trim.h"
#include "util/Utf8.h"

namespace quor::util {
namespace {

constexpr char DECIMAL_COMMA = ',';
constexpr char THOUSANDS_SEPARATOR = '.';
constexpr std::size_t GROUP_LENGTH = 3;

/// "-" for a negative number, else nothing.
std::string minusOf(std::string_view text) {
    return trimLeft(text).starts_with('-') ? "-" : "";
}

bool isAllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), isDigit);
}

std::string padding(std::string_view text, std::size_t width, char16_t fill) {
    std::string result;
    for (std::size_t length = codePointCount(text); length < width; ++length) {
        appendUtf8(result, fill);
    }
    return result;
}

}  // namespace

std::string stripSign(std::string_view text) {
    std::string result = trim(text);
    if (result.starts_with('+') || result.starts_with('-')) {
        trimLeftInPlace(result.erase(0, 1));
    }
    return result;
}

std::string unsignedNumberText(std::string_view text) {
    std::string result = stripSign(text);
    return result.empty() ? "0" : std::move(result);
}

std::string signedNumberText(std::string_view text) {
    return minusOf(text) + unsignedNumberText(text);
}

std::string normaliseNumberText(std::string_view text) {
    std::string digits = unsignedNumberText(text);
    if (digits.starts_with('0')) {
        digits.erase(0, digits.find_first_not_of('0'));
        if (digits.empty() || digits.starts_with(DECIMAL_COMMA)) {
            digits.insert(0, 1, '0');
        }
    }
    return minusOf(text) + digits;
}

std::string prepareNumberText(std::string_view text) {
    if (trim(text).empty()) {
        return {};
    }
    const std::string digits = unsignedNumberText(text);
    return minusOf(text) + (isDigit(digits.front()) ? "" : "0") + digits;
}

std::string padLeft(std::string_view text, std::size_t width, char16_t fill) {
    return padding(text, width, fill).append(text);
}

std::string padRight(std::string_view text, std::size_t width, char16_t fill) {
    return std::string(text) + padding(text, width, fill);
}

std::string zeroPadUnsigned(std::string_view text, std::size_t width) {
    return padLeft(unsignedNumberText(text), width, u'0');
}

std::string zeroPaddedNumberText(std::string_view text, std::size_t width) {
    return minusOf(text) + zeroPadUnsigned(text, width);
}

bool isDecimalNumberText(std::string_view text) {
    std::string digits = stripSign(text);
    if (const std::size_t comma = digits.find(DECIMAL_COMMA); comma != NO_POSITION) {
        digits.erase(comma, 1);
    }
    return !trim(text).empty() && isAllDigits(digits);
}

bool isIntegerText(std::string_view text) {
    const std::string digits = stripSign(text);
    return !digits.empty() && isAllDigits(digits);
}

bool hasTwoDecimals(std::string_view text) {
    constexpr std::size_t COMMA_AND_DECIMALS = 3;
    const std::string number = trim(text);
    return isDecimalNumberText(number) && number.size() >= COMMA_AND_DECIMALS &&
           number[number.size() - COMMA_AND_DECIMALS] == DECIMAL_COMMA;
}

std::string groupThousands(std::string_view text) {
    std::string_view integer = text.substr(0, text.rfind(DECIMAL_COMMA));
    const std::string_view fraction = text.substr(integer.size());
    std::string result;
    if (const std::size_t sign = integer.find_last_of("+-"); sign != NO_POSITION) {
        result += integer[sign];
        integer.remove_prefix(sign + 1);
    }
    for (std::size_t left = countChars(integer); left > 0;) {
        const std::string_view before = integer;
        takeChar(integer);
        result += before.substr(0, before.size() - integer.size());
        if (--left > 0 && left % GROUP_LENGTH == 0) {
            result += THOUSANDS_SEPARATOR;
        }
    }
    return result.append(fraction);
}

unsigned digitSum(std::string_view text) {
    unsigned sum = 0;
    for (const char digit : keepDigits(text)) {
        sum += static_cast<unsigned>(digit - '0');
    }
    return sum;
}

}  // namespace quor::util
