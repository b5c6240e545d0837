#pragma once

#include <algorithm>
#include <string_view>

#include "rules/meta/text/StringUtil.h"
#include "rules/meta/text/WholeNumber.h"

/// The ASCII characters and numbers that identifiers are made of. No byte outside ASCII belongs to any class.
/// No state is kept.
namespace sorvikrules_51_0::Zeichen {

using StringUtil::isDigit;
using StringUtil::toNumber;

constexpr bool isUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

constexpr bool isLetter(char c) {
    return isUpperLetter(c) || (c >= 'a' && c <= 'z');
}

constexpr bool isAlphanumeric(char c) {
    return isDigit(c) || isLetter(c);
}

/// Whether every character is of a class; true for the empty text.
template <bool (*IS_OF_CLASS)(char)>
constexpr bool all(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return IS_OF_CLASS(c); });
}

constexpr bool isDigits(std::string_view text, std::size_t length) {
    return text.size() == length && all<isDigit>(text);
}

constexpr int digitValue(char digit) {
    return digit - '0';
}

/// The digits count 0 to 9, the letters of either case 10 to 35. `c` is one of them.
constexpr int alphanumericValue(char c) {
    return isDigit(c) ? digitValue(c) : 10 + c - (isUpperLetter(c) ? 'A' : 'a');
}

/// The number that a text of digits stands for. The caller has made sure that it is one and that it fits.
template <typename Number = int>
constexpr Number valueOfDigits(std::string_view digits) {
    Number number = 0;
    for (const char digit : digits) {
        number = number * 10 + digitValue(digit);
    }
    return number;
}

}  // namespace sorvikrules_51_0::Zeichen
