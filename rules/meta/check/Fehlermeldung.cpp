#include "rules/meta/check/Fehlermeldung.h"

#include "rules/evaluation/check/IDaten.h"
#include "rules/evaluation/check/IErgebnis.h"
#include "rules/meta/errors/IFormaleFehlerConstants.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {

int meldeFormalenFehler(std::string_view fehlerKey, std::string_view text, const FormatPruefKontext& kontext) {
    const IIdentifier& identifier = *kontext.getIdentifier();
    return meldeErgebnis(*kontext.getErgebnis(), fehlerKey, identifier,
                         ersetzeFeldName(text, *kontext.getDaten(), identifier), kontext.isMeldungUnterdrueckt());
}

int meldeErgebnis(IErgebnis& ergebnis, std::string_view fehlerKey, const IIdentifier& identifier,
                  const std::string& text, bool unterdrueckt) {
    if (!unterdrueckt) {
        ergebnis.addFehler(std::string(IFormaleFehlerConstants::REGEL_FORMALE_PRUEFUNG), std::string(fehlerKey),
                           &identifier, text);
    }
    return fehlerKey == IFormaleFehlerConstants::testIDNummer ? PRUEFUNG_TEST_ID_NUMMER : PRUEFUNG_FEHLER;
}

std::string ersetzeFeldName(std::string_view text, const IDaten& daten, const IIdentifier& identifier) {
    return StringUtil::replaceAll(text, "<fieldName>", daten.getPfad(&identifier));
}

std::string ersetzeFeldPlatzhalter(std::string_view text, const IDaten& daten, const IIdentifier& identifier,
                                   std::string_view wert) {
    std::string feld = daten.getPfad(&identifier);
    feld.insert(feld.begin(), '$');
    feld.push_back('$');
    return StringUtil::replaceAll(StringUtil::replaceAll(text, "$Feld.Wert$", wert), "$Feld$", feld);
}

std::string ersetzeFeldPlatzhalter(std::string_view text, const FormatPruefKontext& kontext) {
    return ersetzeFeldPlatzhalter(text, *kontext.getDaten(), *kontext.getIdentifier(), kontext.getWert());
}

}  // namespace sorvikrules_51_0
