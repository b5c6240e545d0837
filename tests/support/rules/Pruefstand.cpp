/*
 * Runs a single format check without a whole rule evaluation and turns its outcome into a
 * `Befund`. `kontext` wires the members of the stand into a check context, `pruefe` runs the
 * format with it, and `hatText` compares the reported text with a built-in one. Reports pile up in
 * `ergebnis` over all checks of one stand.
 */
#include "tests/support/rules/Pruefstand.h"

#include <stdexcept>

#include "rules/evaluation/identifiers/SpecialIndex.h"
#include "rules/meta/errors/DefaultFehlerLookup.h"
#include "rules/meta/text/Regex.h"
#include "tests/support/rules/Beispiel.h"

namespace sorvikrules_51_0::test {

DarstellungsInformation darstellung(std::initializer_list<std::pair<std::string_view, std::string_view>> werte) {
    DarstellungsInformation info;
    for (const auto& [name, wert] : werte) {
        info.setWert(name, wert);
    }
    return info;
}

// Builds a pattern that quotes the fixed text and lets each placeholder match one or more
// characters other than "<", ">" and space. "<A> fehlt" becomes "\Q\E[^<> ]+\Q fehlt", so "Name
// fehlt" matches and "<A> fehlt" does not.
bool Befund::hatText(int fehlerId) const {
    std::string muster = "\\Q";
    bool imPlatzhalter = false;
    for (const char c : getFehlertext(fehlerId)) {
        if (c == '<') {
            muster += "\\E[^<> ]+\\Q";
        } else if (!imPlatzhalter) {
            muster += c;
        }
        // Updated only after the character was handled, so that the closing ">" is still skipped.
        imPlatzhalter = c == '<' || (imPlatzhalter && c != '>');
    }
    return Regex(muster).passtGanz(text);
}

Pruefstand::Pruefstand(const DarstellungsInformation& info) : Pruefstand(info, DESKRIPTOR.dezimaltrenner) {}

Pruefstand::Pruefstand(const DarstellungsInformation& info, char dezimalTrenner)
    : darstellungsKontext(dezimalTrenner, info, DESKRIPTOR.vz), identifier_("F", 1, 1, INDEX_NONE), logger_(&log) {
    log.enabled = false;
}

// The context points to members of this object and must not outlive it.
FormatPruefKontext Pruefstand::kontext(std::string_view wert, bool meldungUnterdrueckt) {
    return {std::string(wert),    &identifier_, &ergebnis, meldungUnterdrueckt,
            &darstellungsKontext, nullptr,      &logger_,  &daten_};
}

Befund Pruefstand::pruefe(const IFormatDefinition& format, std::string_view wert) {
    const int vorher = ergebnis.getAnzahl();
    const bool gueltig = format.pruefe(kontext(wert), &beispiel().meta()) == PRUEFUNG_GUELTIG;
    // Earlier reports stay, so only the growth counts: after two reports, a valid value must leave
    // two and an invalid one must make three.
    if (ergebnis.getAnzahl() != vorher + (gueltig ? 0 : 1)) {
        throw std::logic_error("the answer of a check disagrees with its reports");
    }
    if (gueltig) {
        return {};
    }
    return {ergebnis.getErgebnisse().back().fehlerKey, ergebnis.getErgebnisse().back().text};
}

}  // namespace sorvikrules_51_0::test
