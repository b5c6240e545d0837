/*
 * Turns a generated annotation list into a map, reading up to the first record with a null key,
 * and raises the common error for records that break a rule.
 */
#include "rules/meta/model/MetaRecords.h"

#include <stdexcept>

namespace sorvikrules_51_0 {

Annotationen leseAnnotationen(const AnnotationEintrag* liste) {
    Annotationen annotationen;
    for (; liste != nullptr && liste->schluessel != nullptr; ++liste) {
        annotationen[liste->schluessel] = textOderLeer(liste->wert);
    }
    return annotationen;
}

void verweigereRecord(std::string_view pfad, std::string_view grund) {
    throw std::invalid_argument("Fehlerhafte Codeerzeugung: '" + std::string(pfad) + "' " + std::string(grund) + ".");
}

}  // namespace sorvikrules_51_0
