/*
 * Supplies a small, fixed set of definition data for checking tax numbers and related identifiers.
 * The constructor fills a map from the Land number to its layout, check digit procedure and
 * negative patterns, and the getters look things up there through `land`. The special districts,
 * Land abbreviations and assessment offices are separate sets of their own.
 */
#include "tests/support/rules/TestDefdaten.h"

#include <stdexcept>

namespace sorvikrules_51_0::test {

TestDefdaten::Land::Land(Layout layout, Rechnung rechnung, std::vector<Negativmuster> negativmuster)
    : layout(std::move(layout)), rechnung(std::move(rechnung)), negativmuster(std::move(negativmuster)) {}

TestDefdaten::TestDefdaten()
    : sonderbezirke{{{1121, 300}, 28}},
      laenderkuerzel{"BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV", "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"},
      bewertungsstellen{9198} {
    // One weight for each of the 12 digits before the check digit. For 9181081508155 the weighted
    // sum is 138; 138 mod 11 is 6, and 11 - 6 gives the last digit, 5.
    const Rechnung elfer{"11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, {}};
    // The factors are powers of two whose exponents stand in the second list: 512 is 2 to the 9th,
    // 2 is 2 to the 1st. A change to one list needs the same in the other.
    const Rechnung zweier{
        "2er-Verfahren", {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}, {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}};
    const Rechnung modifiziert{"modifiziertes 11er-Verfahren", {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}, {}};
    const Rechnung nrw{"11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}, {}};
    const Layout zweiStellen{"", 2, 3, "/", "/", ""};
    // The pattern of Land 91 catches 13 digits with 0999 after the office number, such as
    // 9181099912345. The other Länder have no patterns.
    laender = {
        {11, {zweiStellen, elfer}},
        {21, {zweiStellen, zweier}},
        {22, {zweiStellen, elfer}},
        {24, {zweiStellen, elfer}},
        {26, {{"0", 2, 3, " ", " ", ""}, zweier}},
        {27, {{"", 2, 3, "/", "/", "-"}, modifiziert}},
        {28, {{"", 2, 3, "", "/", ""}, zweier}},
        {51, {{"", 3, 4, "/", "/", ""}, nrw}},
        {91, {{"", 3, 3, "/", "/", ""}, elfer, {{"91[0-9]{2}0999[0-9]{5}", "district 999"}}}},
    };
}

const IPruefziffernverfahren& TestDefdaten::getPruefziffernverfahren(int landnummer, int finanzamtsnummer,
                                                                     int bezirksnummer) const {
    // A special district overrides the Land given: office 1121 with district 300 is checked by the
    // procedure of Land 28, not 11. That Land needs an entry in `laender` as well.
    const auto sonderbezirk = sonderbezirke.find({finanzamtsnummer, bezirksnummer});
    return land(sonderbezirk == sonderbezirke.end() ? landnummer : sonderbezirk->second);
}

const std::vector<TestDefdaten::Negativmuster>& TestDefdaten::getNegativmuster(int landnummer) const {
    return land(landnummer).negativmuster;
}

bool TestDefdaten::isBundesfinanzamtsnummerGueltig(int finanzamtsnummer) const {
    // The first two of four digits name the Land: 9181 passes through 91, 9281 fails for want of
    // Land 92, and 9199 fails by its ending.
    return laender.contains(finanzamtsnummer / 100) && finanzamtsnummer % 100 != 99;
}

bool TestDefdaten::isLaenderkuerzelGueltig(const std::string& kuerzel) const {
    return laenderkuerzel.contains(kuerzel);
}

bool TestDefdaten::isFinanzamtFuerAktenzeichenGueltig(int finanzamtsnummer) const {
    return bewertungsstellen.contains(finanzamtsnummer);
}

// Throws for a Land without an entry, so both getters above do so too. The reference points into
// the map and is valid while this object lives.
const TestDefdaten::Land& TestDefdaten::land(int landnummer) const {
    const auto found = laender.find(landnummer);
    if (found == laender.end()) {
        throw std::runtime_error("No definition data for Land " + std::to_string(landnummer));
    }
    return found->second;
}

}  // namespace sorvikrules_51_0::test
