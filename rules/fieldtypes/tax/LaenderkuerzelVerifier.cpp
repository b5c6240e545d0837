#include "rules/fieldtypes/tax/LaenderkuerzelVerifier.h"

#include <string>

#include "rules/fieldtypes/api/IDefdatenSteuernummer.h"

namespace sorvikrules_51_0 {

int LaenderkuerzelVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    return defdaten == nullptr || defdaten->isLaenderkuerzelGueltig(std::string(wert))
               ? Fehler::KEIN_FEHLER
               : Fehler::LAENDERKUERZEL_UNBEKANNT;
}

}  // namespace sorvikrules_51_0
