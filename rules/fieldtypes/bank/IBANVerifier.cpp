#include "rules/fieldtypes/bank/IBANVerifier.h"

#include "rules/fieldtypes/bank/IbanLaenderformate.h"
#include "rules/fieldtypes/bank/IbanPruefung.h"

namespace sorvikrules_51_0 {

int IBANVerifier::verify(std::string_view wert, const IDefdatenSteuernummer*) const {
    if (!hasIbanForm(wert)) {
        return Fehler::IBAN_AUFBAU;
    }
    const Regex* format = lookupLaenderformat(wert.substr(0, IBAN_LAENDERCODE_LAENGE));
    if (format == nullptr) {
        return Fehler::IBAN_LAENDERCODE;
    }
    if (!passtZumLaenderformat(wert, *format)) {
        return Fehler::IBAN_LAENDERFORMAT;
    }
    return isIbanPruefsummeGueltig(wert, IBAN_KOPF_LAENGE) ? Fehler::KEIN_FEHLER : Fehler::IBAN_PRUEFZIFFER;
}

}  // namespace sorvikrules_51_0
