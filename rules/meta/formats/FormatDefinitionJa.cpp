/*
 * Accepts exactly one text, the one for yes. A check compares the value with the text that applies
 * under the display settings, and conversion swaps between the display's text and the stored one.
 */
#include "rules/meta/formats/FormatDefinitionJa.h"

#include "rules/meta/api/MetaSchluessel.h"
#include "rules/meta/check/Fehlermeldung.h"
#include "rules/meta/display/DarstellungsKontext.h"
#include "rules/meta/errors/DefaultFehlerLookup.h"
#include "rules/meta/formats/TextRegeln.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {

FormatDefinitionJa::FormatDefinitionJa(const JaFormatRecord& record)
    : FormatDefinitionBasis("Ja", byteLaenge(record.wertWahr), byteLaenge(record.wertWahr)),
      wertWahr_(record.wertWahr) {
    setWert(KEY_WertWahr, wertWahr_);
}

int FormatDefinitionJa::pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* /*metaDaten*/) const {
    // One text serves both the comparison and the message, so the error names exactly what would
    // have been accepted.
    const std::string_view wahr = geltenderText(kontext.getDarstellungsKontext()->getWertWahr(), wertWahr_);
    if (kontext.getWert() == wahr) {
        return PRUEFUNG_GUELTIG;
    }
    return meldeFormalenFehler(IFormaleFehlerConstants::feldJaFalsch,
                               StringUtil::replaceAll(getFehlertext(JA_FALSCH), "<trueValue>", wahr), kontext);
}

std::string FormatDefinitionJa::convert(std::string_view wert, const DarstellungsKontext& kontext, bool zurDarstellung,
                                        const IDefdatenSteuernummer* /*defdaten*/) const {
    // Without a display text the value passes unchanged in both directions, so a wrong text stays
    // wrong and `pruefe` can still refuse it.
    if (wert.empty() || kontext.getWertWahr() == DarstellungsInformation::NICHT_GESETZT) {
        return std::string(wert);
    }
    return zurDarstellung ? kontext.getWertWahr() : wertWahr_;
}

}  // namespace sorvikrules_51_0
