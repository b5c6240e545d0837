// The operations of `DatumText` on single parts and on partially known dates.

#include <algorithm>
#include <array>
#include <stdexcept>

#include "rules/meta/dates/DatumMuster.h"
#include "rules/meta/dates/DatumText.h"
#include "rules/meta/dates/Kalender.h"

namespace sorvikrules_51_0 {
namespace {

/// Later than every real date, and a leap year.
constexpr int UNBEKANNTES_JAHR = 4000;
constexpr int ANZAHL_DATUMSTEILE = 3;

struct Stelle {
    std::size_t anfang;
    std::size_t laenge;
};

/// Where a part that the pattern has stands in the value; empty when the value ends before it.
std::optional<Stelle> findeTeil(std::string_view wert, std::string_view muster, const DatumsTeil& teil) {
    // The caller makes sure that the pattern has the letter, as the positions below are computed
    // from where it was found.
    const std::size_t imMuster = muster.find(teil.getBuchstabe());
    const std::string_view trenner = ersterTrenner(muster);
    if (trenner.empty()) {
        // From the first to the last of the letter: in "ddMMyyyy" the month takes the places 2 and
        // 3, so the value needs at least four characters.
        const std::size_t ende = muster.rfind(teil.getBuchstabe()) + 1;
        return ende <= wert.size() ? std::optional(Stelle{imMuster, ende - imMuster}) : std::nullopt;
    }
    std::size_t anfang = 0;
    // With separators the pieces may differ in length, so the separators before the part are
    // counted in the pattern and skipped in the value. For the month of "3.12.2023" in "d.M.yyyy"
    // that is one, and the piece starts at 2.
    for (auto davor = std::count(muster.begin(), muster.begin() + imMuster, trenner.front()); davor > 0; --davor) {
        anfang = wert.find(trenner.front(), anfang);
        if (anfang == std::string_view::npos) {
            return std::nullopt;
        }
        ++anfang;
    }
    // The last piece has no separator behind it; `find` then gives npos, and the minimum cuts it
    // to the end of the value.
    return Stelle{anfang, std::min(wert.find(trenner.front(), anfang), wert.size()) - anfang};
}

/// In "HH:mm" the H counts as the separator, so no piece between two separators holds it.
void pruefeTeilImMuster(std::string_view muster, const DatumsTeil& teil) {
    if (const std::string_view trenner = ersterTrenner(muster); !teil.istIn(muster) || teil.istIn(trenner)) {
        throw std::runtime_error("Illegales TeilbekanntesDatum " + std::string(muster) + ", " + std::string(trenner));
    }
}

}  // namespace

std::string DatumText::getTeil(const DatumsTeil& teil) const {
    if (!teil.istIn(muster_)) {
        return {};
    }
    pruefeTeilImMuster(muster_, teil);
    const auto stelle = findeTeil(wert_, muster_, teil);
    return stelle ? wert_.substr(stelle->anfang, stelle->laenge) : std::string();
}

bool DatumText::setzeTeil(const DatumsTeil& teil, std::string_view text) {
    pruefeTeilImMuster(muster_, teil);
    const auto stelle = findeTeil(wert_, muster_, teil);
    if (!stelle) {
        return false;
    }
    // Without separators every character has its place, so the text overwrites instead of replacing.
    const std::size_t laenge = ersterTrenner(muster_).empty() ? text.size() : stelle->laenge;
    if (wert_.compare(stelle->anfang, laenge, text) == 0) {
        return false;
    }
    wert_.replace(stelle->anfang, laenge, text);
    return true;
}

// A part that the pattern lacks gives an empty text and so does not count as open, and neither
// does a single "0".
bool DatumText::istTeilUnbekannt(const DatumsTeil& teil) const {
    return getTeil(teil) == teil.getText();
}

bool DatumText::istJahrUnbekannt() const {
    return istTeilUnbekannt(DatumsTeil::JAHR);
}

std::vector<DatumsTeil> DatumText::ersetzeUnbekannteTeile() {
    // 2000 is a leap year, so "29.02.0000" still becomes a day that exists.
    static constexpr std::array<std::pair<DatumsTeil, std::string_view>, ANZAHL_DATUMSTEILE> ERSATZ{
        {{DatumsTeil::TAG, ERSTER_TAG}, {DatumsTeil::MONAT, "01"}, {DatumsTeil::JAHR, "2000"}}};
    std::vector<DatumsTeil> ersetzt;
    for (const auto& [teil, ersatz] : ERSATZ) {
        if (istTeilUnbekannt(teil)) {
            setzeTeil(teil, ersatz);
            ersetzt.push_back(teil);
        }
    }
    return ersetzt;
}

void DatumText::setzeUnbekannteTeileZurueck(const std::vector<DatumsTeil>& teile) {
    for (const DatumsTeil& teil : teile) {
        setzeTeil(teil, teil.getText());
    }
}

void DatumText::ergaenzeUnbekannteTeile(TeilDatumModus modus) {
    // The month goes first, as the last day depends on it. With `ENDE`, "00.00.2023" becomes
    // "00.12.2023", then "01.12.2023", because day 00 cannot be parsed, and at last "31.12.2023".
    if (istTeilUnbekannt(DatumsTeil::MONAT)) {
        setzeTeil(DatumsTeil::MONAT, monatFuerModus(modus));
    }
    if (istTeilUnbekannt(DatumsTeil::TAG)) {
        setzeTeil(DatumsTeil::TAG, ERSTER_TAG);
        if (modus == TeilDatumModus::ENDE) {
            setzeTeil(DatumsTeil::TAG, letzterTagAlsText(*this));
        }
    }
}

boost::posix_time::ptime DatumText::alsVergleichsZeitpunkt() const {
    if (DatumsTeil::STUNDE.istIn(muster_)) {
        return parse();
    }
    const DatumsWerte werte = leseDatumsWerte(wert_, muster_).value_or(DatumsWerte{});
    int bekannteTeile = ANZAHL_DATUMSTEILE;
    const auto bekanntOder = [&](const DatumsTeil& teil, int zahl, int ersatz) {
        if (teil.istIn(muster_) && !istTeilUnbekannt(teil)) {
            return zahl;
        }
        --bekannteTeile;
        return ersatz;
    };
    // The order matters: the replacement for an open day needs month and year, already replaced
    // where they are open.
    const int jahr = bekanntOder(DatumsTeil::JAHR, werte.jahr.value_or(STANDARDJAHR), UNBEKANNTES_JAHR);
    const int monat = bekanntOder(DatumsTeil::MONAT, werte.monat.value_or(1), MONATE_IM_JAHR);
    const int tag = bekanntOder(DatumsTeil::TAG, werte.tag.value_or(1), tageImMonat(monat, jahr));

    const boost::posix_time::ptime tagesbeginn(boost::gregorian::date(jahr, monat, tag));
    if (bekannteTeile == ANZAHL_DATUMSTEILE) {
        return tagesbeginn;
    }
    // Fewer known parts take fewer milliseconds off the next midnight. "00.12.2023" knows two and
    // lands at 23:59:59.997 on 31 December; "00.00.2023" knows one and lands at 23:59:59.998, so
    // it sorts later.
    return tagesbeginn + boost::gregorian::days(1) - boost::posix_time::milliseconds(bekannteTeile + 1);
}

}  // namespace sorvikrules_51_0
