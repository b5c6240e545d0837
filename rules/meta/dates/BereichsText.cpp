#include "rules/meta/dates/BereichsText.h"

#include <limits>
#include <stdexcept>

#include "rules/meta/dates/DatumText.h"

namespace sorvikrules_51_0 {
namespace {

/// A leap year, so that every day and month can be compared.
constexpr int VERGLEICHSJAHR = 2000;

DatumText normalisiert(std::string_view wert, std::string_view muster, bool trennerAmEndeErlaubt, int jahr) {
    DatumText text{std::string(wert), std::string(muster)};
    text.normalisiere(muster, trennerAmEndeErlaubt, jahr);
    return text;
}

bool laeuftRueckwaerts(std::string_view anfang, std::string_view ende, std::string_view muster,
                       bool trennerAmEndeErlaubt) {
    try {
        return normalisiert(ende, muster, trennerAmEndeErlaubt, VERGLEICHSJAHR).parseGeprueft() <
               normalisiert(anfang, muster, trennerAmEndeErlaubt, VERGLEICHSJAHR).parseGeprueft();
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace

std::pair<std::string, std::string> teileBereich(std::string_view wert, std::string_view trenner) {
    const std::size_t stelle = trenner.empty() ? wert.size() / 2 : wert.find(trenner);
    if (stelle == std::string_view::npos) {
        return {std::string(wert), std::string(wert)};
    }
    return {std::string(wert.substr(0, stelle)), std::string(wert.substr(trenner.empty() ? stelle : stelle + 1))};
}

std::pair<int, int> bestimmeBereichsJahre(std::string_view anfang, std::string_view ende, std::string_view muster,
                                          bool trennerAmEndeErlaubt, int jahr, int option) {
    const bool folgejahr = option == ENDE_IM_FOLGEJAHR && jahr < std::numeric_limits<int>::max();
    const bool vorjahr = option == ANFANG_IM_VORJAHR && jahr > std::numeric_limits<int>::min();
    if ((folgejahr || vorjahr) && laeuftRueckwaerts(anfang, ende, muster, trennerAmEndeErlaubt)) {
        return folgejahr ? std::pair(jahr, jahr + 1) : std::pair(jahr - 1, jahr);
    }
    return {jahr, jahr};
}

std::pair<DatumText, DatumText> DatumText::zerlegeBereich(std::string_view wert, std::string_view trenner,
                                                          std::string_view muster, bool trennerAmEndeErlaubt, int jahr,
                                                          int option) {
    const auto [anfang, ende] = teileBereich(wert, trenner);
    const auto [anfangsJahr, endJahr] = bestimmeBereichsJahre(anfang, ende, muster, trennerAmEndeErlaubt, jahr, option);
    return {normalisiert(anfang, muster, trennerAmEndeErlaubt, anfangsJahr),
            normalisiert(ende, muster, trennerAmEndeErlaubt, endJahr)};
}

}  // namespace sorvikrules_51_0
