#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quor::util {

// What the `format` operations of the date and time classes share. No state is kept.

struct Placeholder {
    std::string_view name;
    std::string text;
};

/// Replaces one placeholder after the other, each everywhere in the pattern.
std::string fillPattern(std::string_view pattern, std::initializer_list<Placeholder> placeholders);

/// A field with leading zeros. A longer value is not cut.
std::string fieldText(int value, std::size_t digits = 2);

}  // namespace quor::util
