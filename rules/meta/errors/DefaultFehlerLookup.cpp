/*
 * Answers look-ups of error texts from one table that is built from an embedded JSON document; the
 * free functions go through a temporary look-up object, which is cheap because the table is
 * shared.
 */
#include "rules/meta/errors/DefaultFehlerLookup.h"

#include "embedded/FORMALE_FEHLER.h"
#include "rules/meta/errors/FehlertextTabelle.h"

namespace sorvikrules_51_0 {
namespace {

// Built on first use, by one thread even if several ask at once. If building throws, the next call
// tries again.
const FehlertextTabelle& tabelle() {
    static const FehlertextTabelle eingebaut(embedded::FORMALE_FEHLER);
    return eingebaut;
}

}  // namespace

std::string DefaultFehlerLookup::getFehlertext(std::string_view errorKey, int fehlerId) const {
    return fehlerId == KEIN_FEHLER ? std::string() : tabelle().getText(errorKey, fehlerId);
}

std::string DefaultFehlerLookup::getFehlertext(int runtimeFormalError) const {
    return runtimeFormalError == KEIN_FORMALER_FEHLER ? std::string() : tabelle().getText(runtimeFormalError);
}

std::string getFehlertext(std::string_view errorKey, int fehlerId) {
    return DefaultFehlerLookup().getFehlertext(errorKey, fehlerId);
}

std::string getFehlertext(int runtimeFormalError) {
    return DefaultFehlerLookup().getFehlertext(runtimeFormalError);
}

}  // namespace sorvikrules_51_0
