/*
 * Reads a pair of value and pattern as a point in time and completes what the pair lacks. The
 * reading methods split the value with `leseDatumsWerte` and build the result in `alsZeitpunkt`;
 * they differ in how they treat a misfit or an impossible date. The completing methods change
 * pattern and value together, so that the two keep fitting each other. `parseDatum` joins both: it
 * completes year, month and day on its own copy and then reads that.
 */
#include "rules/meta/dates/DatumText.h"

#include <stdexcept>

#include "rules/meta/dates/DatumMuster.h"
#include "rules/meta/dates/Kalender.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {
namespace {

using boost::posix_time::ptime;

/// Throws the calendar's errors, but lets the hours run into the next day.
ptime alsZeitpunkt(const DatumsWerte& werte) {
    const boost::gregorian::greg_day tag(werte.tag.value_or(1));
    const boost::gregorian::greg_month monat(werte.monat.value_or(1));
    const boost::gregorian::greg_year jahr(werte.jahr.value_or(STANDARDJAHR));
    return {{jahr, monat, tag}, {werte.stunde.value_or(0), werte.minute.value_or(0), werte.sekunde.value_or(0)}};
}

bool sindGueltig(const DatumsWerte& werte) {
    return gibtEsDatum(werte.tag.value_or(1), werte.monat.value_or(1), werte.jahr.value_or(STANDARDJAHR)) &&
           gibtEsZeit(werte.stunde.value_or(0), werte.minute.value_or(0), werte.sekunde.value_or(0));
}

ptime parseOhneFehler(const DatumText& text) {
    const auto werte = leseDatumsWerte(text.getWert(), text.getMuster());
    try {
        return werte ? alsZeitpunkt(*werte) : ptime();
    } catch (const std::out_of_range&) {
        return {};
    }
}

}  // namespace

bool DatumText::passtZumFormat() const {
    return leseDatumsWerte(wert_, muster_).has_value();
}

ptime DatumText::parse() const {
    return alsZeitpunkt(leseDatumsWerte(wert_, muster_).value_or(DatumsWerte{}));
}

ptime DatumText::parseGeprueft() const {
    const auto werte = leseDatumsWerte(wert_, muster_);
    if (!werte) {
        throw std::runtime_error("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    }
    // This check is stricter than `alsZeitpunkt`: "24:00" is refused here, while `parse` carries
    // it into the next day.
    if (!sindGueltig(*werte)) {
        throw std::runtime_error(
            "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig.");
    }
    return alsZeitpunkt(*werte);
}

ptime DatumText::parseOderUngueltig(int jahr) const {
    DatumText text = *this;
    text.ergaenzeJahr(jahr);
    return parseOhneFehler(text);
}

void DatumText::ergaenzeJahr(int jahr) {
    if (DatumsTeil::JAHR.istIn(muster_) || DatumsTeil::STUNDE.istIn(muster_)) {
        return;
    }
    // A copy, because a view would point into `muster_`, which grows here. "24.12" in "dd.MM"
    // becomes "24.12.2023"; "ddMM" has no separator, and as every text ends with an empty one,
    // nothing goes in between.
    if (const std::string trenner(ersterTrenner(muster_)); !muster_.ends_with(trenner)) {
        muster_ += trenner;
        wert_ += trenner;
    }
    muster_ += MUSTER_JAHR;
    wert_ += intToString(jahr);
}

void DatumText::ergaenzeMonatUndTag(TeilDatumModus modus) {
    if (DatumsTeil::STUNDE.istIn(muster_)) {
        return;
    }
    const std::string trenner(ersterTrenner(muster_));
    if (!DatumsTeil::MONAT.istIn(muster_)) {
        muster_.insert(0, "MM" + trenner);
        wert_.insert(0, std::string(monatFuerModus(modus)) + trenner);
    }
    if (!DatumsTeil::TAG.istIn(muster_)) {
        muster_.insert(0, "dd" + trenner);
        wert_.insert(0, std::string(ERSTER_TAG) + trenner);
        // The value must hold a day before its month can be read: "02.2024" turns into
        // "01.02.2024", then into "29.02.2024".
        if (modus == TeilDatumModus::ENDE) {
            wert_.replace(0, ERSTER_TAG.size(), letzterTagAlsText(*this));
        }
    }
}

void DatumText::gleicheTrennerAn() {
    const std::string trenner(ersterTrenner(muster_));
    if (const bool imWert = wert_.ends_with(trenner); imWert != muster_.ends_with(trenner)) {
        (imWert ? muster_ : wert_) += trenner;
    }
}

void DatumText::normalisiere(std::string_view muster, bool trennerAmEndeErlaubt, int jahr) {
    // Asked first, because `muster` may be a view of our own pattern.
    const bool ohneJahr = hatTagUndMonatOhneJahr(muster);
    // Comes before the year, since `ergaenzeJahr` looks at the end of the pattern only: "24.12" in
    // "dd.MM." would become "24.122023".
    if (trennerAmEndeErlaubt) {
        gleicheTrennerAn();
    }
    if (ohneJahr) {
        ergaenzeJahr(jahr);
    }
}

ptime parseDatum(DatumText text, TeilDatumModus modus, int jahr) {
    // The year goes first because the end of February depends on it; without it `STANDARDJAHR`
    // would give 28 days for 2024 as well.
    text.ergaenzeJahr(jahr);
    text.ergaenzeMonatUndTag(modus);
    return parseOhneFehler(text);
}

std::string letzterTagAlsText(const DatumText& text) {
    return intToString(text.parse().date().end_of_month().day());
}

}  // namespace sorvikrules_51_0
