#include "rules/fieldtypes/tax/Steuernummer.h"

#include <algorithm>

#include "rules/fieldtypes/api/Zeichen.h"

namespace sorvikrules_51_0 {

namespace {

constexpr const char* STEUERNUMMER_MUSTER = "([0-9]{2})([0-9]{2})0[0-9]{8}";

std::size_t verborgeneStellen(int stellen) {
    return FINANZAMT_LAENGE - std::clamp(stellen, 0, static_cast<int>(FINANZAMT_LAENGE));
}

}  // namespace

const Regex& steuernummerMuster() {
    static const Regex muster(STEUERNUMMER_MUSTER);
    return muster;
}

int leseLandnummer(std::string_view wert) {
    return Zeichen::valueOfDigits(wert.substr(0, LANDNUMMER_LAENGE));
}

int leseFinanzamtsnummer(std::string_view wert) {
    return Zeichen::valueOfDigits(wert.substr(0, FINANZAMT_LAENGE));
}

int leseBezirksnummer(std::string_view wert, int laenge) {
    return Zeichen::toNumber(wert.substr(std::min(BEZIRK_POSITION, wert.size()), laenge)).value_or(-1);
}

std::string_view angezeigteFinanzamtsziffern(std::string_view wert, int stellen) {
    return wert.substr(0, FINANZAMT_LAENGE).substr(verborgeneStellen(stellen));
}

std::string bildeBundesfinanzamtsnummer(int landnummer, std::string_view finanzamtsziffern, int stellen) {
    return intToString(landnummer).substr(0, verborgeneStellen(stellen)).append(finanzamtsziffern);
}

}  // namespace sorvikrules_51_0
