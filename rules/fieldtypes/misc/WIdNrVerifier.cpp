#include "rules/fieldtypes/misc/WIdNrVerifier.h"

#include "rules/fieldtypes/api/Zeichen.h"
#include "rules/fieldtypes/vat/DeutschlandValidator.h"
#include "rules/fieldtypes/vat/UstIdNrValidatorRegistry.h"

namespace sorvikrules_51_0 {

namespace {

constexpr std::string_view PRAEFIX = "DE";

}  // namespace

int WIdNrVerifier::verify(std::string_view wert, const IDefdatenSteuernummer*) const {
    if (!wert.starts_with(PRAEFIX) || !Zeichen::isDigits(wert.substr(PRAEFIX.size()), DeutschlandValidator::LENGTH)) {
        return Fehler::WIDNR_AUFBAU;
    }
    const IUstIdNrValidator& validator = UstIdNrValidatorRegistry::getInstance().getWIdNrValidator();
    return validator.validate(wert.substr(PRAEFIX.size())) ? Fehler::KEIN_FEHLER : Fehler::WIDNR_PRUEFZIFFER;
}

}  // namespace sorvikrules_51_0
