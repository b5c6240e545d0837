#include "rules/fieldtypes/misc/WIdNrUVerifier.h"

#include "rules/fieldtypes/api/Zeichen.h"
#include "rules/fieldtypes/misc/WIdNrVerifier.h"

namespace sorvikrules_51_0 {

namespace {

constexpr std::size_t MERKMAL_LAENGE = 5;

bool isMerkmal(std::string_view text) {
    return Zeichen::isDigits(text, MERKMAL_LAENGE) && Zeichen::valueOfDigits(text) != 0;
}

}  // namespace

int WIdNrUVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    const auto trenner = wert.find('-');
    if (trenner == std::string_view::npos || !isMerkmal(wert.substr(trenner + 1))) {
        return Fehler::WIDNRU_AUFBAU;
    }
    switch (WIdNrVerifier::getInstance().verify(wert.substr(0, trenner), defdaten)) {
        case Fehler::KEIN_FEHLER:
            return Fehler::KEIN_FEHLER;
        case Fehler::WIDNR_AUFBAU:
            return Fehler::WIDNRU_AUFBAU;
        default:
            return Fehler::WIDNRU_PRUEFZIFFER;
    }
}

}  // namespace sorvikrules_51_0
