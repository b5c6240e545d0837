#include "rules/fieldtypes/bank/IBANinternationalVerifier.h"

#include "rules/fieldtypes/api/Zeichen.h"
#include "rules/fieldtypes/bank/IbanLaenderformate.h"
#include "rules/fieldtypes/bank/IbanPruefung.h"

namespace sorvikrules_51_0 {

int IBANinternationalVerifier::verify(std::string_view wert, const IDefdatenSteuernummer*) const {
    const auto laendercode = wert.substr(0, IBAN_LAENDERCODE_LAENGE);
    if (!hasIbanForm(wert) || !Zeichen::all<Zeichen::isUpperLetter>(laendercode)) {
        return Fehler::IBAN_INTERNATIONAL_AUFBAU;
    }
    const Regex* format = lookupInternationalesLaenderformat(laendercode);
    if (format != nullptr && !passtZumLaenderformat(wert, *format)) {
        return Fehler::IBAN_INTERNATIONAL_LAENDERFORMAT;
    }
    return isIbanPruefsummeGueltig(wert, IBAN_KOPF_LAENGE) ? Fehler::KEIN_FEHLER
                                                           : Fehler::IBAN_INTERNATIONAL_PRUEFZIFFER;
}

}  // namespace sorvikrules_51_0
