/*
 * Checks and converts values of the predefined types by handing them to `feldtyp_` and translating
 * its answers. A check takes two steps: the verifier's error id becomes a formal error with its
 * text, and only a value without error can go on to the length limits. Sorting does not ask the
 * type at all.
 */
#include "rules/meta/formats/FormatDefinitionVordefiniert.h"

#include "rules/fieldtypes/api/FeldtypNamen.h"
#include "rules/meta/check/Fehlermeldung.h"
#include "rules/meta/errors/DefaultFehlerLookup.h"
#include "rules/meta/formats/TextRegeln.h"
#include "rules/meta/text/Utf8.h"

namespace sorvikrules_51_0 {

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const VordefiniertFormatRecord& record)
    : FormatDefinitionVordefiniert(record.minLaenge, record.maxLaenge, record.feldtypName) {}

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(int minLaenge, int maxLaenge, std::string_view feldtypName)
    : FormatDefinitionBasis(feldtypName, minLaenge, maxLaenge),
      minLaenge_(minLaenge),
      maxLaenge_(maxLaenge),
      feldtyp_(std::string(feldtypName)) {}

int FormatDefinitionVordefiniert::pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung*) const {
    const VerifierResult result = feldtyp_.check(kontext);
    // A result that no verifier produced is passed on as it is, without a report from here.
    if (!result.isVonVerifier()) {
        return result.getErgebnis();
    }
    if (result.getFehlerId() != IFeldtypVordefiniertFehlerIds::KEIN_FEHLER) {
        const std::string_view errorKey = feldtyp_.getErrorKey(result.getFehlerId());
        return meldeFormalenFehler(errorKey, getFehlertext(errorKey, result.getFehlerId()), kontext);
    }
    return getFeldtypName() == FeldtypNamen::EMAIL ? pruefeLaenge(kontext) : PRUEFUNG_GUELTIG;
}

// Counts a CR LF pair as two characters, unlike `FormatDefinitionString`.
int FormatDefinitionVordefiniert::pruefeLaenge(const FormatPruefKontext& kontext) const {
    return pruefeTextLaenge(utf8Laenge(kontext.getWert()), minLaenge_, maxLaenge_, kontext);
}

// Needs no check context and leaves the length limits out, for "EMail" too.
int FormatDefinitionVordefiniert::pruefeWert(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    const int fehlerId = feldtyp_.checkWert(wert, defdaten).getFehlerId();
    return fehlerId == IFeldtypVordefiniertFehlerIds::KEIN_FEHLER ? PRUEFUNG_GUELTIG : PRUEFUNG_FEHLER;
}

std::string FormatDefinitionVordefiniert::convert(std::string_view wert, const DarstellungsKontext& kontext,
                                                  bool zurDarstellung, const IDefdatenSteuernummer* defdaten) const {
    // Only the text is kept, so the caller cannot tell a failed conversion from a value that
    // needed no change.
    return feldtyp_.convert(wert, kontext, zurDarstellung, defdaten).wert;
}

int FormatDefinitionVordefiniert::vergleiche(std::string_view a, std::string_view b) const {
    return vergleicheOhneGrossKlein(a, b);
}

}  // namespace sorvikrules_51_0
