#include "util/LeadingInteger.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace quor::util {

std::optional<std::int64_t> takeLeadingInteger(std::string_view& text, int base, std::size_t width) {
    using Limits = std::numeric_limits<std::int64_t>;
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

    std::string_view field = text.substr(std::min(text.find_first_not_of(WHITE_SPACE), text.size()), width);
    if (field.starts_with('+') && !field.starts_with("+-")) {
        field.remove_prefix(1);
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value, base);
    if (error == std::errc::invalid_argument) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        value = field.starts_with('-') ? Limits::min() : Limits::max();
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

}  // namespace quor::util
