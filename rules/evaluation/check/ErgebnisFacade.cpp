/*
 * Appends each reported result to one list as a record of its own. The public operations choose
 * the kind and dereference the identifier; `add` then copies the texts and rebuilds the identifier
 * from its name, indices and USB, so the caller may drop all arguments after the call.
 */
#include "rules/evaluation/check/ErgebnisFacade.h"

namespace sorvikrules_51_0 {

void ErgebnisFacade::addErgebnisArt2(const std::string& regelName, const std::string& fehlerKey,
                                     const IIdentifier* identifier, const std::string& text) {
    add(ErgebnisRecord::Kind::ART2, regelName, fehlerKey, *identifier, text);
}

void ErgebnisFacade::addErgebnisArt1(const std::string& regelName, const std::string& fehlerKey,
                                     const IIdentifier* identifier, const std::string& text) {
    add(ErgebnisRecord::Kind::ART1, regelName, fehlerKey, *identifier, text);
}

void ErgebnisFacade::addFehler(const std::string& regelName, const std::string& fehlerKey,
                               const IIdentifier* identifier, const std::string& text) {
    add(ErgebnisRecord::Kind::FEHLER, regelName, fehlerKey, *identifier, text);
}

// Equal results are not merged, so `getAnzahl` counts every report.
void ErgebnisFacade::add(ErgebnisRecord::Kind kind, const std::string& regelName, const std::string& fehlerKey,
                         const IIdentifier& identifier, const std::string& text) {
    // The values must follow the member order of `ErgebnisRecord`: the key comes before the rule
    // name, and swapping these two strings would still compile.
    ergebnisse_.push_back({fehlerKey, kind, regelName, text,
                           RtInternalIdentifier(identifier.getName(), identifier.getIndices(), identifier.getUsb())});
}

}  // namespace sorvikrules_51_0
