/*
 * Checks, converts and compares date texts against one pattern. A check reads the text by the
 * display pattern, normalises it to the internal one, judges and replaces open parts where the
 * format allows them, parses the result and then applies the lower limits; the first failure is
 * reported and ends the check. Error texts get their placeholder and pattern through virtual
 * methods, so a derived format can reuse the reporting. Comparison uses the internal pattern
 * alone, without display settings.
 */
#include "rules/meta/formats/FormatDefinitionDatum.h"

#include <stdexcept>
#include <utility>

#include "rules/evaluation/check/ValidationLogger.h"
#include "rules/meta/api/IMetaDataValidierung.h"
#include "rules/meta/api/MetaSchluessel.h"
#include "rules/meta/check/Fehlermeldung.h"
#include "rules/meta/dates/DatumMuster.h"
#include "rules/meta/dates/DatumText.h"
#include "rules/meta/dates/TeilbekanntesDatum.h"
#include "rules/meta/display/DarstellungsKontext.h"
#include "rules/meta/errors/DefaultFehlerLookup.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {

namespace {

/// The Julian day number of 16 October 1583.
constexpr unsigned ERSTER_ERLAUBTER_TAG = 2299527;
constexpr int ERSTES_JAHR_DER_ZUSATZPRUEFUNG = 1900;

}  // namespace

FormatDefinitionDatum::FormatDefinitionDatum(const DatumFormatRecord& record)
    : FormatDefinitionDatum(record, "Datum", record.muster, laengeOhneApostrophe(record.muster)) {}

FormatDefinitionDatum::FormatDefinitionDatum(const DatumFormatRecord& record, std::string_view feldtyp,
                                             std::string_view gesamtMuster, int laenge)
    : FormatDefinitionBasis(feldtyp, laenge, laenge),
      muster_(record.muster),
      zusatzPruefung_(record.zusatzPruefung),
      teilbekanntheit_(record.teilbekanntheit) {
    // Swaps letters one for one, so "dd.MM.yyyy" is published as "TT.MM.JJJJ" while a single "d"
    // stays a single "T", unlike in `erzeugeFormatText`.
    setWert(KEY_Format, StringUtil::replaceChar(StringUtil::replaceChar(gesamtMuster, 'd', 'T'), 'y', 'J'));
}

int FormatDefinitionDatum::pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* metaDaten) const {
    if (kontext.getLogger()->isDebugEnabled()) {
        kontext.getLogger()->debug("Validiere Datum <###> .");
    }
    const DarstellungsKontext& darstellung = *kontext.getDarstellungsKontext();
    DatumText text(kontext.getWert(), getDarstellungsMuster(darstellung));
    // `metaDaten` must not be null, since its year is read for every value, whether or not parts
    // of the date may be open.
    text.normalisiere(muster_, darstellung.pruefeDatumTrennerPunkt(muster_), metaDaten->getVZJahr());
    if (isTeilbekannt()) {
        // Open parts must be judged while the text still shows them; the replacement below then
        // gives the parser a complete date.
        if (const int ergebnis = pruefeTeilbekanntheit(text, kontext); ergebnis != PRUEFUNG_GUELTIG) {
            return ergebnis;
        }
        text.ersetzeUnbekannteTeile();
    }
    const boost::posix_time::ptime zeitpunkt = lese(text);
    // A special value has no calendar day, so this test must precede the two limits, which read
    // the year and the day number.
    if (zeitpunkt.is_special()) {
        return meldeFormatFalsch(kontext);
    }
    // With the extra check on, a date in 1500 is reported as before 1900, and the 1583 message is
    // out of reach because its dates all lie before 1900 too.
    if (verletztJahr1900(zeitpunkt)) {
        return meldeDatumFehler(kontext, DATUM_VOR_1900, IFormaleFehlerConstants::datumFalsch);
    }
    if (istVorKalenderbeginn(zeitpunkt)) {
        return meldeDatumFehler(kontext, DATUM_VOR_1583, IFormaleFehlerConstants::datumFalsch);
    }
    return PRUEFUNG_GUELTIG;
}

std::string FormatDefinitionDatum::convert(std::string_view wert, const DarstellungsKontext& kontext,
                                           bool zurDarstellung, const IDefdatenSteuernummer* /*defdaten*/) const {
    if (wert.empty()) {
        return {};
    }
    return zurDarstellung ? kontext.datumDarstellung(wert, muster_, isTeilbekannt())
                          : kontext.datumIntern(wert, muster_, isTeilbekannt());
}

int FormatDefinitionDatum::vergleiche(std::string_view a, std::string_view b) const {
    return vergleicheDaten(muster_, a, b);
}

std::string FormatDefinitionDatum::erzeugeFormatText(std::string_view muster) {
    // The order matters. Double letters shrink first so that one and two letters end alike:
    // "dd.MM.yyyy" becomes "d.MM.yyyy", "TT.MM.yyyy", "TT.M.yyyy", "TT.M.JJJJ" and finally
    // "TT.MM.JJJJ". The row for "a" must stay last, or the row for "M" would double the letters in
    // "AM/PM".
    constexpr std::pair<std::string_view, std::string_view> ERSETZUNGEN[] = {
        {"dd", "d"}, {"d", "TT"}, {"MM", "M"}, {"y", "J"}, {"M", "MM"}, {"a", "AM/PM"},
    };
    std::string text(muster);
    for (const auto& [von, nach] : ERSETZUNGEN) {
        text = StringUtil::replaceAll(text, von, nach);
    }
    return text;
}

int FormatDefinitionDatum::vergleicheDaten(const std::string& muster, std::string_view a, std::string_view b) {
    return vergleicheNachOrdnung(DatumText(std::string(a), muster).alsVergleichsZeitpunkt(),
                                 DatumText(std::string(b), muster).alsVergleichsZeitpunkt());
}

std::string FormatDefinitionDatum::getDarstellungsMuster(const DarstellungsKontext& darstellung) const {
    return darstellung.getDarstellungsFormat(muster_);
}

int FormatDefinitionDatum::meldeDatumFehler(const FormatPruefKontext& kontext, int fehlerId,
                                            std::string_view fehlerKey) const {
    const std::string formatText = erzeugeFormatText(getDarstellungsMuster(*kontext.getDarstellungsKontext()));
    return meldeFormalenFehler(
        fehlerKey, StringUtil::replaceAll(getFehlertext(fehlerId), getFormatPlatzhalter(), formatText), kontext);
}

boost::posix_time::ptime FormatDefinitionDatum::lese(const DatumText& text) {
    // Turns a `std::runtime_error` of the parser into a value that callers test with `is_special`;
    // exceptions of other types pass through.
    try {
        return text.parseGeprueft();
    } catch (const std::runtime_error&) {
        return boost::posix_time::not_a_date_time;
    }
}

bool FormatDefinitionDatum::verletztJahr1900(const boost::posix_time::ptime& zeitpunkt) const {
    return zusatzPruefung_ && zeitpunkt.date().year() < ERSTES_JAHR_DER_ZUSATZPRUEFUNG;
}

bool FormatDefinitionDatum::istVorKalenderbeginn(const boost::posix_time::ptime& zeitpunkt) {
    // The limit day itself is accepted, as only smaller day numbers count as too early.
    return zeitpunkt.date().day_number() < ERSTER_ERLAUBTER_TAG;
}

int FormatDefinitionDatum::meldeFormatFalsch(const FormatPruefKontext& kontext) const {
    return meldeDatumFehler(kontext, DATUM_FORMAT, IFormaleFehlerConstants::datumFormatFalsch);
}

int FormatDefinitionDatum::pruefeTeilbekanntheit(const DatumText& text, const FormatPruefKontext& kontext) const {
    if (!text.passtZumFormat()) {
        return meldeFormatFalsch(kontext);
    }
    const int fehlerId = pruefeTeilbekanntesDatum(text, teilbekanntheit_);
    if (fehlerId == KEIN_FORMALER_FEHLER) {
        return PRUEFUNG_GUELTIG;
    }
    // This text is reported as it stands, with no pattern to fill in, hence not through
    // `meldeDatumFehler`.
    return meldeFormalenFehler(IFormaleFehlerConstants::datumFalsch, getFehlertext(fehlerId), kontext);
}

}  // namespace sorvikrules_51_0
