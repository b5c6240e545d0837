#include "rules/fieldtypes/misc/DatumTTMMJJVerifier.h"

#include "rules/fieldtypes/api/Zeichen.h"
#include "rules/meta/dates/Kalender.h"
#include "rules/meta/text/Regex.h"

namespace sorvikrules_51_0 {

namespace {

/// A century whose year 00 is a leap year.
constexpr int JAHRHUNDERT = 2000;

}  // namespace

int DatumTTMMJJVerifier::verify(std::string_view wert, const IDefdatenSteuernummer*) const {
    static const Regex muster(R"([0-9]{2}\.[0-9]{2}\.[0-9]{2})");
    if (!muster.passtGanz(wert)) {
        return Fehler::DATUM_UNGUELTIG;
    }
    const int tag = Zeichen::valueOfDigits(wert.substr(0, 2));
    const int monat = Zeichen::valueOfDigits(wert.substr(3, 2));
    const int jahr = JAHRHUNDERT + Zeichen::valueOfDigits(wert.substr(6, 2));
    return tag >= 1 && tag <= tageImMonat(monat, jahr) ? Fehler::KEIN_FEHLER : Fehler::DATUM_UNGUELTIG;
}

}  // namespace sorvikrules_51_0
