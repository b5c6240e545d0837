#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0::StringUtil {

/// The whole text as a decimal number with an optional sign. Nothing for "1A", for " 1", or when it overflows.
/// No state is kept.
template <typename Number = int>
std::optional<Number> toNumber(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && isDigit(text[1])) {
        text.remove_prefix(1);
    }
    Number number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

}  // namespace sorvikrules_51_0::StringUtil
