// Checks a list of donations on the standard input and prints its errors, one to a line.
// An input line holds a field, its indices and its value. This is the amount of the second donation:
//
//     Spenden/Spende/Betrag 1,2,1 50,00
//
// Exits with 0 for correct data, with 1 for faulty data and with 2 for input that it cannot read.

#include <exception>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Pruefung.h"
#include "rules/evaluation/check/DatenImpl.h"
#include "rules/evaluation/check/ErgebnisFacade.h"
#include "rules/evaluation/check/LoggerImpl.h"
#include "rules/evaluation/identifiers/IndexVectors.h"

namespace {

using namespace sorvikrules_51_0;

enum ExitCode { KORREKT = 0, FEHLERHAFT = 1, UNLESBAR = 2 };

DatenImpl lies(std::istream& in) {
    DatenImpl daten;
    for (std::string zeile; std::getline(in >> std::ws, zeile);) {
        std::istringstream teile(zeile);
        std::string name;
        std::string indices;
        std::string wert;
        if (!std::getline(teile >> name >> indices >> std::ws, wert)) {
            throw std::invalid_argument("Kein Wert für das Feld <" + name + ">");
        }
        const RtExternalIdentifier ort(name, parseIndexList(indices), INDEX_NONE);
        daten.setWert(&ort, wert);
    }
    return daten;
}

}  // namespace

int main() {
    try {
        const DatenImpl daten = lies(std::cin);
        ErgebnisFacade ergebnis;
        LoggerImpl log;
        spendenliste::pruefe(daten, ergebnis, log);
        for (const ErgebnisRecord& fehler : ergebnis.getErgebnisse()) {
            const RtExternalIdentifier ort(fehler.identifier.getName(), fehler.identifier.getIndices(),
                                           fehler.identifier.getUsb());
            std::cout << daten.getPfad(&ort) << ": " << fehler.text << '\n';
        }
        return ergebnis.getAnzahl() == 0 ? KORREKT : FEHLERHAFT;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return UNLESBAR;
    }
}
