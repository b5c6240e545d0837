#include "rules/fieldtypes/tax/EWAzLand.h"

#include <algorithm>
#include <array>

#include "rules/fieldtypes/tax/PseudoRegex.h"

namespace sorvikrules_51_0 {

namespace {

using enum EWAzVerfahren;
using enum EWAzDarstellung;

constexpr EWAzLand EWAZ_LAENDER[] = {
    {"BW", 28, 2, '4', 18, QUERSUMMEN, T6},
    {"BY", EWAzLand::BAYERN, 3, '4', 18, GEWICHTE_5432, T1},
    {"BE", 11, 2, '0', 12, STEUERNUMMER, T4},
    {"BB", 30, 3, '4', 18, GEWICHTE_5432, T1},
    {"HB", 24, 2, '0', 12, STEUERNUMMER, T4},
    {"HH", 22, 2, '0', 12, STEUERNUMMER, T4},
    {"HE", 26, 2, '4', 18, QUERSUMMEN, T3},
    {"MV", 40, 3, '4', 18, GEWICHTE_5432, T1},
    {"NI", 23, 2, '4', 18, GEWICHTE_137, T2},
    {"NW", EWAzLand::NORDRHEIN_WESTFALEN, 3, '5', 14, GEWICHTE_NRW, T5},
    {"RP", 27, 3, '4', 18, GEWICHTE_5432, T1},
    {"SL", 10, 3, '4', 18, GEWICHTE_5432, T1},
    {"SN", 32, 3, '4', 18, GEWICHTE_5432, T1},
    {"ST", 31, 3, '4', 18, GEWICHTE_5432, T1},
    {"SH", EWAzLand::SCHLESWIG_HOLSTEIN, 2, '0', 12, STEUERNUMMER, T4},
    {"TH", 41, 3, '4', 18, GEWICHTE_5432, T1},
};

template <typename Predicate>
const EWAzLand* findLand(Predicate matches) {
    const auto* found = std::find_if(std::begin(EWAZ_LAENDER), std::end(EWAZ_LAENDER), matches);
    return found == std::end(EWAZ_LAENDER) ? nullptr : found;
}

}  // namespace

const EWAzLand* EWAzLand::mitNummer(int nummer) {
    return findLand([nummer](const EWAzLand& land) { return land.nummer == nummer; });
}

const EWAzLand* EWAzLand::mitKuerzel(std::string_view kuerzel) {
    return findLand([kuerzel](const EWAzLand& land) { return land.kuerzel == kuerzel; });
}

const Regex& EWAzLand::darstellungsmuster() const {
    // In the order of `EWAzDarstellung`.
    static const std::array EWAZ_DARSTELLUNGSMUSTER = {
        compilePseudoRegex("ZZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB"),
        compilePseudoRegex("ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB"),
        compilePseudoRegex("ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB"),
        compilePseudoRegex("ZZ-ZZZ-ZZZZZ@BB"),
        compilePseudoRegex("ZZZ-ZZZ-Z-ZZZZZ-Z@BB"),
        compilePseudoRegex("ZZ-ZZZ-9-ZZZZZZ-ZZZ-Z@BB|ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB"),
    };
    return EWAZ_DARSTELLUNGSMUSTER.at(static_cast<std::size_t>(darstellung));
}

}  // namespace sorvikrules_51_0
