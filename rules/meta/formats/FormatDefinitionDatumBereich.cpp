/*
 * Handles values made of two dates around a separator, both laid out by the same pattern. A check
 * looks for the display separator, splits the value, parses both halves, and then tests their
 * order and the limits for the start. Reporting is inherited and picks up this class's placeholder
 * and doubled pattern, so messages show the layout of the whole range.
 */
#include "rules/meta/formats/FormatDefinitionDatumBereich.h"

#include "rules/meta/api/IMetaDataValidierung.h"
#include "rules/meta/check/FormatPruefKontext.h"
#include "rules/meta/dates/DatumText.h"
#include "rules/meta/display/DarstellungsKontext.h"
#include "rules/meta/errors/DefaultFehlerLookup.h"

namespace sorvikrules_51_0 {

// Delegates so that the joined pattern is at hand for both the text and its length: "dd.MM.yyyy"
// with the separator "-" gives "dd.MM.yyyy-dd.MM.yyyy", and 21 as minimum and maximum length.
FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const DatumBereichFormatRecord& record)
    : FormatDefinitionDatumBereich(record, std::string(record.muster) + record.trenner + record.muster) {}

// The base gets the pattern of one date as its own and the joined one only for the published
// properties; the setting for partly known dates is left at its default.
FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const DatumBereichFormatRecord& record,
                                                           const std::string& gesamtMuster)
    : FormatDefinitionDatum({.muster = record.muster, .zusatzPruefung = record.zusatzPruefung}, "DatumBereich",
                            gesamtMuster, static_cast<int>(gesamtMuster.size())),
      trenner_(record.trenner),
      bereichsOption_(record.bereichsOption) {}

int FormatDefinitionDatumBereich::pruefe(const FormatPruefKontext& kontext,
                                         const IMetaDataValidierung* metaDaten) const {
    const DarstellungsKontext& darstellung = *kontext.getDarstellungsKontext();
    const std::string trenner = darstellung.getDatumBereichTrenner(trenner_);
    // Tested before the split so that a missing separator gets an error key of its own.
    if (kontext.getWert().find(trenner) == std::string::npos) {
        return meldeTrennerFehlt(kontext);
    }
    // Each half needs the pattern of a single date; this class's `getDarstellungsMuster` would
    // return that of the whole range.
    const auto [anfangText, endeText] = DatumText::zerlegeBereich(
        kontext.getWert(), trenner, darstellung.getDarstellungsFormat(getFormat()),
        darstellung.pruefeDatumTrennerPunkt(getFormat()), metaDaten->getVZJahr(), bereichsOption_);
    const boost::posix_time::ptime anfang = lese(anfangText);
    const boost::posix_time::ptime ende = lese(endeText);
    if (anfang.is_special() || ende.is_special()) {
        return meldeFormatFalsch(kontext);
    }
    // Equal dates pass, so a range may cover a single day. The order is tested before the limits:
    // 05.03.1850 to 01.03.1850 is reported as reversed, not as before 1900.
    if (ende < anfang) {
        return meldeDatumFehler(kontext, DATUMSBEREICH_ENDE_VOR_ANFANG,
                                IFormaleFehlerConstants::datumBereichNichtGueltig);
    }
    return pruefeAnfang(anfang, kontext);
}

std::string FormatDefinitionDatumBereich::convert(std::string_view wert, const DarstellungsKontext& kontext,
                                                  bool zurDarstellung,
                                                  const IDefdatenSteuernummer* /*defdaten*/) const {
    if (wert.empty()) {
        return {};
    }
    return zurDarstellung ? kontext.datumBereichDarstellung(wert, getFormat(), trenner_, bereichsOption_)
                          : kontext.datumBereichIntern(wert, getFormat(), trenner_, bereichsOption_);
}

int FormatDefinitionDatumBereich::vergleiche(std::string_view a, std::string_view b) const {
    // Splits at the internal separator, so both values must be in internal form. With "-" as
    // separator, "01.01.2020-31.01.2020" and "01.01.2020-31.12.2020" compare as equal.
    return FormatDefinitionDatum::vergleiche(teileBereich(a, trenner_).first, teileBereich(b, trenner_).first);
}

std::string FormatDefinitionDatumBereich::getDarstellungsMuster(const DarstellungsKontext& darstellung) const {
    const std::string muster = FormatDefinitionDatum::getDarstellungsMuster(darstellung);
    return muster + darstellung.getDatumBereichTrenner(trenner_) + muster;
}

int FormatDefinitionDatumBereich::meldeTrennerFehlt(const FormatPruefKontext& kontext) const {
    // Uses the same text as `meldeFormatFalsch`; only the error key tells the two cases apart.
    return meldeDatumFehler(kontext, DATUMSBEREICH_FORMAT, IFormaleFehlerConstants::datumBereichTrennerFehlt);
}

int FormatDefinitionDatumBereich::meldeFormatFalsch(const FormatPruefKontext& kontext) const {
    return meldeDatumFehler(kontext, DATUMSBEREICH_FORMAT, IFormaleFehlerConstants::datumBereichFormatFalsch);
}

int FormatDefinitionDatumBereich::pruefeJahr1900(const boost::posix_time::ptime& anfang,
                                                 const FormatPruefKontext& kontext) const {
    if (verletztJahr1900(anfang)) {
        return meldeDatumFehler(kontext, DATUMSBEREICH_VOR_1900, IFormaleFehlerConstants::datumBereichDatumFalsch);
    }
    return PRUEFUNG_GUELTIG;
}

int FormatDefinitionDatumBereich::pruefeAnfang(const boost::posix_time::ptime& anfang,
                                               const FormatPruefKontext& kontext) const {
    // The 1900 limit goes first and its error stands alone. The calendar limit therefore only
    // matters for formats without the extra check.
    const int ergebnis = pruefeJahr1900(anfang, kontext);
    if (ergebnis == PRUEFUNG_GUELTIG && istVorKalenderbeginn(anfang)) {
        return meldeDatumFehler(kontext, DATUMSBEREICH_VOR_1583, IFormaleFehlerConstants::datumBereichDatumFalsch);
    }
    return ergebnis;
}

}  // namespace sorvikrules_51_0
