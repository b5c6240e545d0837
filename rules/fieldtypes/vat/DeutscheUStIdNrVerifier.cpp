/*
 * Tests the number in stages, each with its own error code: length, then form, then the check
 * digit through the validator registered for "DE".
 */
#include "rules/fieldtypes/vat/DeutscheUStIdNrVerifier.h"

#include "rules/fieldtypes/api/Zeichen.h"
#include "rules/fieldtypes/vat/DeutschlandValidator.h"
#include "rules/fieldtypes/vat/UstIdNrValidatorRegistry.h"

namespace sorvikrules_51_0 {

int DeutscheUStIdNrVerifier::verify(std::string_view wert, const IDefdatenSteuernummer*) const {
    if (wert.size() != DeutschlandValidator::LENGTH) {
        return Fehler::DEUTSCHE_USTIDNR_LAENGE;
    }
    // `front()` relies on the length test above. A leading 0 is refused here, whatever the
    // registered validator allows.
    if (wert.front() == '0' || !Zeichen::all<Zeichen::isDigit>(wert)) {
        return Fehler::DEUTSCHE_USTIDNR_AUFBAU;
    }
    // If no validator is registered, the number fails with the check-digit error.
    const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getValidator("DE");
    return validator != nullptr && validator->validate(wert) ? Fehler::KEIN_FEHLER
                                                             : Fehler::DEUTSCHE_USTIDNR_PRUEFZIFFER;
}

}  // namespace sorvikrules_51_0
