/*
 * Checks, converts and orders numbers and money amounts. The limits live in `regeln_`, which finds
 * the error, while the separator comes from the display settings, so the same format serves both
 * notations. Conversion only swaps separators and does not check whether the text is a number.
 */
#include "rules/meta/formats/FormatDefinitionZahl.h"

#include <algorithm>

#include "rules/meta/api/IMetaDataValidierung.h"
#include "rules/meta/api/MetaSchluessel.h"
#include "rules/meta/check/FormatPruefKontext.h"
#include "rules/meta/display/DarstellungsKontext.h"
#include "rules/meta/formats/ZahlMeldung.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {

namespace {

// Money counts as without cents only when exactly 0 decimal places are set; -1, no limit, gives
// "GeldBetragMitCent" like 2 does. A free function, because the base class needs the name before
// the members exist.
std::string_view feldtypVon(const ZahlFormatRecord& record) {
    if (record.art == ZahlArt::ZAHL) {
        return "Zahl";
    }
    return record.nachkommastellen == 0 ? "GeldBetragOhneCent" : "GeldBetragMitCent";
}

}  // namespace

FormatDefinitionZahl::FormatDefinitionZahl(const ZahlFormatRecord& record)
    : FormatDefinitionBasis(feldtypVon(record), record.metaMinLaenge, record.metaMaxLaenge), regeln_(record) {
    // No limit, -1, is answered as 0.
    setWert(KEY_Nachkommastellen, std::max(record.nachkommastellen, 0));
}

int FormatDefinitionZahl::pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* /*metaDaten*/) const {
    // Any separator but the point is read as a comma, and the message names the one that was read.
    const char trenner = kontext.getDarstellungsKontext()->isDezimalTrennerKomma() ? ',' : '.';
    const std::optional<ZahlFehler> fehler = regeln_.findeFehler(kontext.getWert(), trenner);
    return fehler ? meldeZahlFehler(*fehler, regeln_, trenner, kontext) : PRUEFUNG_GUELTIG;
}

std::string FormatDefinitionZahl::getNullWert(const IMetaDataValidierung* metaDaten,
                                              const DarstellungsInformation& info) const {
    // `metaDaten` is dereferenced here and must not be null.
    const DarstellungsKontext kontext(metaDaten->getDezimaltrenner(), info, metaDaten->getVZJahr());
    std::string text = "0";
    // With two fixed places and a comma as separator, "0" becomes "0,00".
    if (regeln_.hatFesteNachkommastellen()) {
        text += kontext.getDezimalTrenner();
        text += regeln_.getNullen();
    }
    return text;
}

std::string FormatDefinitionZahl::convert(std::string_view wert, const DarstellungsKontext& kontext,
                                          bool zurDarstellung, const IDefdatenSteuernummer* /*defdaten*/) const {
    const char intern = kontext.getStandardDezimalTrenner();
    const char dargestellt = kontext.getDezimalTrenner();
    // With "." as internal and "," as displayed separator, "1.5" becomes "1,5" for display, and
    // the other way round for storage.
    return zurDarstellung ? StringUtil::replaceChar(wert, intern, dargestellt)
                          : StringUtil::replaceChar(wert, dargestellt, intern);
}

// Compares as numbers: "10" comes after "9", where text order would put it first.
int FormatDefinitionZahl::vergleiche(std::string_view a, std::string_view b) const {
    return vergleicheNachOrdnung(parseRationalNumber(a), parseRationalNumber(b));
}

}  // namespace sorvikrules_51_0
