/*
 * Keeps texts under a pair of name and qualifier; setting a pair again replaces its text, and
 * asking for an unknown pair gives `NICHT_GESETZT` instead of an error.
 */
#include "rules/meta/display/DarstellungsInformation.h"

#include <stdexcept>

namespace sorvikrules_51_0 {

void DarstellungsInformation::setWert(std::string_view name, std::string_view qualifier, std::string_view wert) {
    if (name.empty()) {
        throw std::runtime_error(
            "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = '" +
            std::string(wert) + "')");
    }
    werte_.insert_or_assign({std::string(name), std::string(qualifier)}, std::string(wert));
}

const std::string& DarstellungsInformation::getWert(std::string_view name, std::string_view qualifier) const {
    // Static, because the returned reference must outlive the call.
    static const std::string nichtGesetzt(NICHT_GESETZT);
    const auto eintrag = werte_.find(SchluesselSicht(name, qualifier));
    return eintrag == werte_.end() ? nichtGesetzt : eintrag->second;
}

bool DarstellungsInformation::hatWert(std::string_view name) const {
    // Only an entry with an empty qualifier counts; one set under another qualifier is not found.
    return werte_.contains(SchluesselSicht(name, {}));
}

}  // namespace sorvikrules_51_0
