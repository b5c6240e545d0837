#include "rules/fieldtypes/misc/DatumMMJJVerifier.h"

#include "rules/meta/text/Regex.h"

namespace sorvikrules_51_0 {

int DatumMMJJVerifier::verify(std::string_view wert, const IDefdatenSteuernummer*) const {
    static const Regex muster(R"((?:0[1-9]|1[0-2])\.[0-9]{2})");
    return muster.passtGanz(wert) ? Fehler::KEIN_FEHLER : Fehler::DATUM_UNGUELTIG;
}

}  // namespace sorvikrules_51_0
