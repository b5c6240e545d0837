#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace sorvikrules_51_0 {

// The text of a date range, such as "01.10-31.03". The functions keep no state, and no value makes them fail.

/// What it means when a range without years ends before it starts. Any other number acts like `KEIN_JAHRESWECHSEL`.
enum BereichsOption : std::int32_t {
    KEIN_JAHRESWECHSEL = 0,
    ENDE_IM_FOLGEJAHR = 1,
    ANFANG_IM_VORJAHR = 2,
};

/// The texts before and behind the first separator, which counts as one character.
/// Without it, both are the whole value; an empty separator halves the value.
std::pair<std::string, std::string> teileBereich(std::string_view wert, std::string_view trenner);

/// The years of the start and the end: `jahr`, unless the range runs backwards and the `BereichsOption` moves one.
std::pair<int, int> bestimmeBereichsJahre(std::string_view anfang, std::string_view ende, std::string_view muster,
                                          bool trennerAmEndeErlaubt, int jahr, int option);

}  // namespace sorvikrules_51_0
