#include "rules/fieldtypes/misc/IdNrVerifier.h"

#include <algorithm>
#include <array>

#include "rules/fieldtypes/api/Pruefsummen.h"

namespace sorvikrules_51_0 {

namespace {

constexpr std::size_t LAENGE = 11;

/// Exactly one digit repeats: it occurs twice, or three times but not three times in a row.
bool passtZurZiffernregel(std::span<const int> ziffern) {
    std::array<int, 10> anzahl{};
    for (const int ziffer : ziffern) {
        ++anzahl[ziffer];
    }
    const auto mehrfach = [](int n) { return n > 1; };
    if (std::count_if(anzahl.begin(), anzahl.end(), mehrfach) != 1) {
        return false;
    }
    const auto wiederholt = static_cast<int>(std::find_if(anzahl.begin(), anzahl.end(), mehrfach) - anzahl.begin());
    return anzahl[wiederholt] <= 3 && std::search_n(ziffern.begin(), ziffern.end(), 3, wiederholt) == ziffern.end();
}

}  // namespace

int IdNrVerifier::verify(std::string_view wert, const IDefdatenSteuernummer*) const {
    if (wert.size() != LAENGE) {
        return Fehler::IDNR_LAENGE;
    }
    const Digits ziffern = digitsOf(wert);
    if (ziffern.empty()) {
        return Fehler::IDNR_AUFBAU;
    }
    if (!passtZurZiffernregel(std::span(ziffern).first(LAENGE - 1))) {
        return Fehler::IDNR_ZIFFERNHAEUFIGKEIT;
    }
    if (!hasMod11And10CheckDigit(ziffern)) {
        return Fehler::IDNR_PRUEFZIFFER;
    }
    return ziffern.front() == 0 ? Fehler::IDNR_TESTNUMMER : Fehler::KEIN_FEHLER;
}

}  // namespace sorvikrules_51_0
