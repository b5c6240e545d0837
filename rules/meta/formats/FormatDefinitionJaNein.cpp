/*
 * Accepts two texts, one for yes and one for no. A check compares the value with the texts that
 * apply under the display settings and names both in its error. Conversion swaps each text
 * separately between its stored and displayed form, while sorting looks at the stored text for yes
 * alone.
 */
#include "rules/meta/formats/FormatDefinitionJaNein.h"

#include <algorithm>

#include "rules/meta/api/MetaSchluessel.h"
#include "rules/meta/check/Fehlermeldung.h"
#include "rules/meta/display/DarstellungsKontext.h"
#include "rules/meta/errors/DefaultFehlerLookup.h"
#include "rules/meta/formats/TextRegeln.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {

// The two texts may differ in length, so they span a range: "Ja" and "Nein" give 2 to 4 bytes.
FormatDefinitionJaNein::FormatDefinitionJaNein(const JaNeinFormatRecord& record)
    : FormatDefinitionBasis("JaNein", std::min(byteLaenge(record.wertWahr), byteLaenge(record.wertFalsch)),
                            std::max(byteLaenge(record.wertWahr), byteLaenge(record.wertFalsch))),
      wertWahr_(record.wertWahr),
      wertFalsch_(record.wertFalsch) {
    setWert(KEY_WertWahr, wertWahr_);
    setWert(KEY_WertFalsch, wertFalsch_);
}

int FormatDefinitionJaNein::pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* /*metaDaten*/) const {
    const std::string_view wahr = geltenderText(kontext.getDarstellungsKontext()->getWertWahr(), wertWahr_);
    const std::string_view falsch = geltenderText(kontext.getDarstellungsKontext()->getWertFalsch(), wertFalsch_);
    if (kontext.getWert() == wahr || kontext.getWert() == falsch) {
        return PRUEFUNG_GUELTIG;
    }
    const std::string text = StringUtil::replaceAll(getFehlertext(JA_NEIN_FALSCH), "<trueValue>", wahr);
    return meldeFormalenFehler(IFormaleFehlerConstants::feldJaNeinFalsch,
                               StringUtil::replaceAll(text, "<falseValue>", falsch), kontext);
}

std::string FormatDefinitionJaNein::convert(std::string_view wert, const DarstellungsKontext& kontext,
                                            bool zurDarstellung, const IDefdatenSteuernummer* /*defdaten*/) const {
    if (wert.empty()) {
        return {};
    }
    const std::string& wahr = kontext.getWertWahr();
    const std::string& falsch = kontext.getWertFalsch();
    std::string ergebnis(wert);
    const auto tausche = [&](const std::string& intern, const std::string& dargestellt) {
        // Compares the original `wert`, not `ergebnis`, so the second call cannot undo the first.
        // With "1" and "2" stored but shown as "2" and "1", the value "1" becomes "2" and stays
        // so. A side without a display text is skipped, and a value that matches neither side is
        // returned as it came.
        if (dargestellt != DarstellungsInformation::NICHT_GESETZT && wert == (zurDarstellung ? intern : dargestellt)) {
            ergebnis = zurDarstellung ? dargestellt : StringUtil::replaceAll(ergebnis, dargestellt, intern);
        }
    };
    tausche(wertWahr_, wahr);
    tausche(wertFalsch_, falsch);
    return ergebnis;
}

int FormatDefinitionJaNein::vergleiche(std::string_view a, std::string_view b) const {
    // False sorts before true, so yes against no compares false with true and gives -1.
    return vergleicheNachOrdnung(a != wertWahr_, b != wertWahr_);
}

}  // namespace sorvikrules_51_0
