#include "rules/fieldtypes/tax/BundesfinanzamtsnummerVerifier.h"

#include "rules/fieldtypes/api/IDefdatenSteuernummer.h"
#include "rules/fieldtypes/api/Zeichen.h"
#include "rules/fieldtypes/tax/Steuernummer.h"

namespace sorvikrules_51_0 {

int BundesfinanzamtsnummerVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        return Fehler::KEIN_FEHLER;
    }
    if (!Zeichen::isDigits(wert, FINANZAMT_LAENGE)) {
        return Fehler::BUFA_NR_AUFBAU;
    }
    return defdaten->isBundesfinanzamtsnummerGueltig(Zeichen::valueOfDigits(wert)) ? Fehler::KEIN_FEHLER
                                                                                   : Fehler::BUFA_NR_UNBEKANNT;
}

}  // namespace sorvikrules_51_0
