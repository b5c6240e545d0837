#include "rules/fieldtypes/tax/BundessteuernummerVerifier.h"

#include "rules/fieldtypes/tax/SteuernummerVerifier.h"

namespace sorvikrules_51_0 {

int BundessteuernummerVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    static const Regex muster("91160[0-9]{8}");
    const int fehler =
        SteuernummerVerifier::getInstance().pruefeSteuernummer(wert, defdaten, muster, /*bufaBekannt=*/true);
    return fehler == Fehler::KEIN_FEHLER ? Fehler::KEIN_FEHLER : Fehler::BUNDESSTEUERNUMMER_UNGUELTIG;
}

}  // namespace sorvikrules_51_0
