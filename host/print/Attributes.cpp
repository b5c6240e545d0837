/*
 * Turns the text of layout attributes into numbers, colors, fonts, pens and points. Each value is
 * looked up on the element or those around it and has its variables expanded before it is parsed.
 * An attribute that is absent gives none or a default, while one that is present but malformed
 * ends in `failAsInvalid`.
 */
#include "host/print/Attributes.h"

#include <charconv>

namespace quor::host {
namespace {

constexpr double DEFAULT_FONT_SIZE = 10;
constexpr double DEFAULT_LINE_WIDTH = 0.5;
constexpr double MAX_LINE_WIDTH = 20;
constexpr double PERCENT = 100;
constexpr Color RED = {0.8, 0, 0};

/// None for anything but a number in the range, and so also for "nan" and "inf".
std::optional<double> parseNumber(std::string_view text, double least, double most) {
    double value = 0;
    const char* end = text.data() + text.size();
    // The fixed format knows no exponent, and `from_chars` ignores the locale: "1e3" and "1,5"
    // both stop after the 1, so `parsed.ptr` falls short of `end` and the text is refused. A
    // comparison with "nan" is false, and "inf" is above `most`.
    const auto parsed = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    const bool valid = parsed.ec == std::errc() && parsed.ptr == end && value >= least && value <= most;
    return valid ? std::optional(value) : std::nullopt;
}

}  // namespace

Text Attributes::text(std::string_view name) const {
    const std::string* source = element_->findInherited(name);
    // Inherited text is still expanded on behalf of this element. `require` is reached only when
    // no element around it has the attribute either.
    return variables_->expand(*element_, source != nullptr ? *source : element_->require(name));
}

std::optional<double> Attributes::number(std::string_view name, double least, double most) const {
    const std::optional<std::string> value = find(name);
    if (!value) {
        return std::nullopt;
    }
    const std::optional<double> parsed = parseNumber(*value, least, most);
    if (!parsed) {
        // This never returns, so callers can use `value_or` for a default without hiding a
        // mistyped value.
        failAsInvalid(name);
    }
    return parsed;
}

Point Attributes::point(std::string_view xName, std::string_view yName) const {
    const std::optional<double> x = number(xName, 0, PAGE_WIDTH);
    const std::optional<double> y = number(yName, 0, PAGE_HEIGHT);
    if (!x || !y) {
        // Names the coordinate that is missing, and x if both are.
        failAsInvalid(x ? yName : xName);
    }
    return {*x, *y};
}

Font Attributes::font() const {
    const double size = number("schriftgroesse", MIN_FONT_SIZE, MAX_FONT_SIZE).value_or(DEFAULT_FONT_SIZE);
    return {size, flag("fett"), flag("unterstrichen"), color()};
}

Pen Attributes::pen() const {
    return {number("linienstaerke", 0, MAX_LINE_WIDTH).value_or(DEFAULT_LINE_WIDTH), color()};
}

std::optional<std::string> Attributes::find(std::string_view name) const {
    // An attribute given as "" counts as present, so `number` rejects it instead of falling back
    // to the default.
    return element_->findInherited(name) != nullptr ? std::optional(text(name).characters()) : std::nullopt;
}

bool Attributes::flag(std::string_view name) const {
    return choice<bool>(name, {{"nein", false}, {"ja", true}});
}

Color Attributes::color() const {
    constexpr std::string_view NAME = "farbe";
    constexpr std::string_view GREY = "GRAU";
    const std::string value = find(NAME).value_or("");
    if (value.starts_with(GREY)) {
        // The number is the share of white: "GRAU80" gives 0.8 in all three channels, "GRAU0"
        // black and "GRAU100" white. "GRAU" alone or "GRAU120" drops through to `choice`, which
        // knows no such word and fails.
        if (const auto percent = parseNumber(std::string_view(value).substr(GREY.size()), 0, PERCENT)) {
            const double white = *percent / PERCENT;
            return {white, white, white};
        }
    }
    return choice<Color>(NAME, {{"SCHWARZ", {}}, {"ROT", RED}});
}

void Attributes::failAsInvalid(std::string_view name) const {
    element_->fail("Das Attribut " + inQuotes(name) + " des Elements " + inQuotes(element_->name) +
                   " hat keinen gueltigen Wert");
}

}  // namespace quor::host
