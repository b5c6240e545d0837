/*
 * Derives a displayed date pattern from the settings and converts values between it and the
 * field's own pattern. The constructor reads each setting and then checks how they fit together,
 * and the later methods rely on those checks. Both directions run through `konvertiere`, with
 * source and target pattern swapped; a range is split, converted half by half and joined again.
 * The permitted lengths are computed from the same displayed pattern, so they follow the settings
 * too.
 */
#include "rules/meta/display/DatumDarstellung.h"

#include <algorithm>

#include "rules/meta/dates/DatumMuster.h"
#include "rules/meta/dates/DatumText.h"
#include "rules/meta/display/DarstellungsInformation.h"
#include "rules/meta/display/UngueltigeDarstellungsInformationException.h"

namespace sorvikrules_51_0 {
namespace {

using Info = DarstellungsInformation;

void verlange(bool bedingung, const char* meldung) {
    if (!bedingung) {
        throw UngueltigeDarstellungsInformationException(meldung);
    }
}

// Turns the marker "null" into an empty optional. An empty text remains a given value: as date
// separator it means that the parts follow each other without a gap.
std::optional<std::string> leseAngabe(const Info& info, std::string_view name) {
    const std::string& wert = info.getWert(name);
    return wert == Info::NICHT_GESETZT ? std::nullopt : std::optional(wert);
}

// An empty result means that no order was given; `pruefeTrenner` relies on that.
std::vector<DatumsTeil> leseReihenfolge(const Info& info) {
    constexpr std::string_view BUCHSTABEN = "TMJ";
    const std::string& wert = info.getWert(Info::DATUM_REIHENFOLGE);
    if (wert == Info::NICHT_GESETZT) {
        return {};
    }
    // This overload compares the lengths as well, so "TM" and "TTMJ" are refused like "TMX". After
    // it, the three letters read below are certain to exist.
    if (!std::is_permutation(BUCHSTABEN.begin(), BUCHSTABEN.end(), wert.begin(), wert.end())) {
        throw UngueltigeDarstellungsInformationException("Ungueltige Reihenfolge '" + wert +
                                                         "' fuer Datumsbestandteile.");
    }
    return {DatumsTeil::ausBuchstabe(wert[0]), DatumsTeil::ausBuchstabe(wert[1]), DatumsTeil::ausBuchstabe(wert[2])};
}

// Stricter than the switches of `DarstellungsKontext`: a given value other than "j" or "n" throws
// instead of counting as off.
bool leseNullenOptional(const Info& info) {
    const std::string& wert = info.getWert(Info::DATUM_NULLEN_OPTIONAL);
    if (wert != Info::NICHT_GESETZT && wert != Info::JA && wert != Info::NEIN) {
        throw UngueltigeDarstellungsInformationException("Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" +
                                                         wert + "'");
    }
    return wert == Info::JA;
}

/// Empty when the value does not fit its pattern.
std::optional<std::string> konvertiere(std::string_view wert, std::string_view von, std::string_view nach,
                                       bool teilbekannt, int jahr) {
    // The order matters. Unknown parts are replaced first, so that the text can be normalised and
    // parsed, and `offeneTeile` remembers them so that they can be put back into the finished
    // target. The format is tested before `parse`, which makes a misfit an empty result.
    DatumText quelle{std::string(wert), std::string(von)};
    const auto offeneTeile = teilbekannt ? quelle.ersetzeUnbekannteTeile() : std::vector<DatumsTeil>();
    quelle.normalisiere(von, true, jahr);
    if (!quelle.passtZumFormat()) {
        return std::nullopt;
    }
    DatumText ziel(formatiereDatum(quelle.parse(), nach), std::string(nach));
    ziel.setzeUnbekannteTeileZurueck(offeneTeile);
    return ziel.getWert();
}

/// How much longer a value can be than its pattern, because a lone letter may stand for two digits.
int zweiteZiffern(std::string_view muster, const DatumsTeil& teil) {
    // A doubled letter already counts both digits in the pattern's length. For "T.M" the result is
    // 1 for the day and 1 for the month, for "TT.MM" it is 0 each, and a letter that does not
    // occur also gives 0.
    if (muster.find(std::string(2, teil.getBuchstabe())) != std::string_view::npos) {
        return 0;
    }
    return static_cast<int>(std::count(muster.begin(), muster.end(), teil.getBuchstabe()));
}

}  // namespace

DatumDarstellung::DatumDarstellung(int vzJahr, const DarstellungsInformation& info)
    : datumTrenner_(leseAngabe(info, Info::DATUM_TRENNER)),
      bereichTrenner_(leseAngabe(info, Info::DATUM_BEREICH_TRENNER)),
      reihenfolge_(leseReihenfolge(info)),
      nullenOptional_(leseNullenOptional(info)),
      vzJahr_(vzJahr) {
    // Runs last because it compares settings with each other and so needs all of them read.
    pruefeTrenner();
}

void DatumDarstellung::pruefeTrenner() const {
    // A missing separator also differs from " " and passes. The date separator may be empty,
    // whereas the range separator below needs exactly one character; `size()` counts bytes, so a
    // character of several bytes is refused.
    verlange(datumTrenner_ != " ", "Datumstrenner darf nicht das Leerzeichen sein");
    if (datumTrenner_ && datumTrenner_->size() > 1) {
        throw UngueltigeDarstellungsInformationException("Datumstrenner darf nur ein Zeichen umfassen ('" +
                                                         *datumTrenner_ + "')");
    }
    verlange(!bereichTrenner_ || bereichTrenner_->size() == 1, "DatumsBereichtrenner darf nur ein Zeichen umfassen");
    const bool angegeben = !reihenfolge_.empty();
    // All three are given or none is. `getDarstellungsFormat` and `mitPunktAmEnde` test only the
    // date separator before they use `reihenfolge_`, and would work on an empty order without this
    // rule.
    verlange(datumTrenner_.has_value() == angegeben && bereichTrenner_.has_value() == angegeben,
             "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
             "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.");
    // Without a separator, optional zeros make a date ambiguous: "1112024" could be 1 November or
    // 11 January 2024.
    verlange(!nullenOptional_ || (datumTrenner_ && !datumTrenner_->empty()),
             "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    // Two missing separators compare equal, hence the first test. Equal given ones would leave no
    // way to tell where the first date of a range ends.
    verlange(!datumTrenner_ || datumTrenner_ != bereichTrenner_,
             "DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
}

// Walks through the parts in the order of the settings and skips those that the field's pattern
// lacks. The separator is added only in front of a further part, so none is left over at either
// end. With the order "TMJ", the separator "." and optional zeros, a pattern of day and month
// becomes "T.M".
std::string DatumDarstellung::getDarstellungsFormat(std::string_view muster) const {
    if (!datumTrenner_ || muster.find("HH") != std::string_view::npos) {
        return std::string(muster);
    }
    std::string format;
    for (const DatumsTeil& teil : reihenfolge_) {
        if (!teil.istIn(muster)) {
            continue;
        }
        if (!format.empty()) {
            format += *datumTrenner_;
        }
        // Only day and month lose their second letter; the year keeps its full width.
        const bool einstellig = nullenOptional_ && teil != DatumsTeil::JAHR;
        format.append(einstellig ? 1 : teil.getText().size(), teil.getBuchstabe());
    }
    return format;
}

std::string DatumDarstellung::getBereichTrenner(std::string_view trenner) const {
    return bereichTrenner_.value_or(std::string(trenner));
}

bool DatumDarstellung::mitPunktAmEnde(std::string_view muster) const {
    // Without a year, the test of the order comes down to day before month: "TMJ", "TJM" and "JTM"
    // pass, "MTJ", "MJT" and "JMT" do not. `front()` and `back()` are valid because a given
    // separator implies a given order.
    return datumTrenner_ == "." && hatTagUndMonatOhneJahr(muster) &&
           (reihenfolge_.front() == DatumsTeil::TAG || reihenfolge_.back() == DatumsTeil::MONAT);
}

std::string DatumDarstellung::zuDarstellung(std::string_view wert, std::string_view muster, bool teilbekannt) const {
    return zuDarstellung(wert, muster, teilbekannt, vzJahr_);
}

std::string DatumDarstellung::zuDarstellung(std::string_view wert, std::string_view muster, bool teilbekannt,
                                            int jahr) const {
    return konvertiere(wert, muster, getDarstellungsFormat(muster), teilbekannt, jahr).value_or(std::string(wert));
}

std::string DatumDarstellung::zuIntern(std::string_view wert, std::string_view muster, bool teilbekannt) const {
    return zuIntern(wert, muster, teilbekannt, vzJahr_);
}

std::string DatumDarstellung::zuIntern(std::string_view wert, std::string_view muster, bool teilbekannt,
                                       int jahr) const {
    return konvertiere(wert, getDarstellungsFormat(muster), muster, teilbekannt, jahr).value_or(std::string(wert));
}

std::string DatumDarstellung::bereichZuDarstellung(std::string_view wert, std::string_view muster,
                                                   std::string_view trenner, int option) const {
    // The views in `BereichsForm` point into temporary strings that live until this call has
    // ended, so `konvertiereBereich` must not keep them.
    return konvertiereBereich(wert, {muster, trenner}, {getDarstellungsFormat(muster), getBereichTrenner(trenner)},
                              option);
}

std::string DatumDarstellung::bereichZuIntern(std::string_view wert, std::string_view muster, std::string_view trenner,
                                              int option) const {
    return konvertiereBereich(wert, {getDarstellungsFormat(muster), getBereichTrenner(trenner)}, {muster, trenner},
                              option);
}

std::string DatumDarstellung::konvertiereBereich(std::string_view wert, BereichsForm von, BereichsForm nach,
                                                 int option) const {
    const auto [anfang, ende] = teileBereich(wert, von.trenner);
    // Both years are settled together before either half is converted, since the pattern may have
    // no year and the halves may then need different ones.
    const auto [anfangsJahr, endJahr] =
        bestimmeBereichsJahre(anfang, ende, von.muster, mitPunktAmEnde(von.muster), vzJahr_, option);
    const auto neuerAnfang = konvertiere(anfang, von.muster, nach.muster, false, anfangsJahr);
    const auto neuesEnde = konvertiere(ende, von.muster, nach.muster, false, endJahr);
    // Both halves must fit. If one does not, the whole original comes back, never a mixture of
    // converted and unconverted text.
    return neuerAnfang && neuesEnde ? *neuerAnfang + std::string(nach.trenner) + *neuesEnde : std::string(wert);
}

// For "T.M" the pattern counts 3 and each lone letter adds 1, which gives the 5 characters of
// "24.12". Where a closing full stop is allowed it adds 1 more, as in "24.12.".
int DatumDarstellung::getMaxLaenge(std::string_view muster) const {
    const std::string format = getDarstellungsFormat(muster);
    return laengeOhneApostrophe(format) + (mitPunktAmEnde(format) ? 1 : 0) + zweiteZiffern(format, DatumsTeil::TAG) +
           zweiteZiffern(format, DatumsTeil::MONAT);
}

// Counts neither the closing full stop nor second digits, as both may be absent: "T.M" gives 3,
// the length of "1.2".
int DatumDarstellung::getMinLaenge(std::string_view muster) const {
    return laengeOhneApostrophe(getDarstellungsFormat(muster));
}

// Each half may have its own closing full stop: "24.12.-31.12." has 2 * 6 + 1 = 13 characters.
int DatumDarstellung::getMaxBereichLaenge(std::string_view muster, std::string_view trenner) const {
    return 2 * getMaxLaenge(muster) + static_cast<int>(getBereichTrenner(trenner).size());
}

int DatumDarstellung::getMinBereichLaenge(std::string_view muster, std::string_view trenner) const {
    return 2 * getMinLaenge(muster) + static_cast<int>(getBereichTrenner(trenner).size());
}

}  // namespace sorvikrules_51_0
