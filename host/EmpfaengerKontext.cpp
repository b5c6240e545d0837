/*
 * Finds the Land for the leading digits of a tax office number by searching one constant table of
 * prefix ranges. Number check and Land lookup share that search, whose empty answer means that no
 * Land has the prefix. Nothing is modified after compilation, so concurrent calls need no lock.
 */
#include "host/EmpfaengerKontext.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quor::host {
namespace {

struct Land {
    std::string_view kuerzel;
    int firstPrefix;
    int lastPrefix;
};

constexpr std::array<Land, 16> LAENDER{{
    {"SL", 10, 10},
    {"BE", 11, 11},
    {"SH", 21, 21},
    {"HH", 22, 22},
    {"NI", 23, 23},
    {"HB", 24, 24},
    {"HE", 26, 26},
    {"RP", 27, 27},
    {"BW", 28, 28},
    {"BB", 30, 30},
    {"ST", 31, 31},
    {"SN", 32, 32},
    {"MV", 40, 40},
    {"TH", 41, 41},
    {"NW", 50, 59},
    {"BY", 90, 99},
}};

constexpr int OFFICES_PER_PREFIX = 100;

std::string_view landOf(int prefix) {
    for (const Land& land : LAENDER) {
        if (prefix >= land.firstPrefix && prefix <= land.lastPrefix) {
            return land.kuerzel;
        }
    }
    return {};
}

}  // namespace

// 9181 gives prefix 91, within 90 to 99, and passes; 2500 gives 25, which falls in a gap.
bool EmpfaengerKontext::isValidBundesfinanzamtnummer(int nummer) const {
    return !landOf(nummer / OFFICES_PER_PREFIX).empty();
}

// Expects the two-digit prefix, not the whole number. An unknown prefix empties `land`.
void EmpfaengerKontext::getLandFromBundesfinanzamtnummer(std::string& land, int prefix) const {
    land = landOf(prefix);
}

bool EmpfaengerKontext::isValidLandeskuerzel(const std::string& kuerzel) const {
    return std::any_of(LAENDER.begin(), LAENDER.end(),
                       [&kuerzel](const Land& land) { return land.kuerzel == kuerzel; });
}

}  // namespace quor::host
