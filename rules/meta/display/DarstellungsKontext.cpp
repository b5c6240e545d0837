/*
 * Evaluates the display settings once, while a context is being built, and answers later questions
 * from the results. The decimal separator and the two switches are read here; the date settings go
 * to `datumDarstellung_`, whose constructor refuses bad ones, so no context exists with date
 * settings that failed its checks. The date methods pass the field's own pattern on to that
 * member, and the conversions first look whether there are settings at all.
 */
#include "rules/meta/display/DarstellungsKontext.h"

namespace sorvikrules_51_0 {
namespace {

using Info = DarstellungsInformation;

// Call it only when the setting was given, because a missing one reads as "null" and would be
// refused. The comparison also guarantees exactly one character, so `front()` is valid: both ""
// and ".," throw before it.
char leseDezimalTrenner(const Info& info) {
    const std::string& wert = info.getWert(Info::DEZIMAL_TRENNER);
    if (wert != "." && wert != ",") {
        throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + wert +
                                                         "' in Darstellungsinformation.");
    }
    return wert.front();
}

}  // namespace

// Members are initialised in the order of their declaration, and `dezimalTrenner_` reads
// `dezimalTrennerAngegeben_`, which must therefore stay declared before it. A switch is on for "j"
// alone; a missing setting leaves it off.
DarstellungsKontext::DarstellungsKontext(char standardDezimalTrenner, const DarstellungsInformation& info,
                                         int bezugsjahr)
    : darstellungsInformation_(info),
      datumDarstellung_(bezugsjahr, info),
      konvertiereSteuernummer_(info.getWert(Info::KONVERTIERE_STEUERNUMMER) == Info::JA),
      konvertiereEnumerationen_(info.getWert(Info::KONVERTIERE_ENUMERATIONEN) == Info::JA),
      dezimalTrennerAngegeben_(info.hatWert(Info::DEZIMAL_TRENNER)),
      standardDezimalTrenner_(standardDezimalTrenner),
      dezimalTrenner_(dezimalTrennerAngegeben_ ? leseDezimalTrenner(info) : standardDezimalTrenner) {}

const std::string& DarstellungsKontext::getWertWahr() const {
    return getDarstellungsWert(Info::WERT_WAHR);
}

const std::string& DarstellungsKontext::getWertFalsch() const {
    return getDarstellungsWert(Info::WERT_FALSCH);
}

// The reference points into this context's own copy of the settings, so it must not outlive the
// context. The look-up uses the empty qualifier.
const std::string& DarstellungsKontext::getDarstellungsWert(std::string_view name) const {
    return darstellungsInformation_.getWert(name);
}

// The point is escaped because a bare one matches any character in a regular expression.
std::string DarstellungsKontext::getDezimalTrennerRegex(int index) {
    return index == 0 ? "\\." : ",";
}

std::string DarstellungsKontext::getDarstellungsFormat(std::string_view muster) const {
    return datumDarstellung_.getDarstellungsFormat(muster);
}

std::string DarstellungsKontext::getDatumBereichTrenner(std::string_view trenner) const {
    return datumDarstellung_.getBereichTrenner(trenner);
}

bool DarstellungsKontext::pruefeDatumTrennerPunkt(std::string_view muster) const {
    return datumDarstellung_.mitPunktAmEnde(muster);
}

// One setting of any kind is enough to start the conversion. With only `WertWahr` given, for
// example, the date is still parsed, though with the field's pattern on both sides, and a date
// that does not exist then throws.
std::string DarstellungsKontext::datumDarstellung(std::string_view wert, std::string_view muster,
                                                  bool teilbekannt) const {
    return darstellungsInformation_.isLeer() ? std::string(wert)
                                             : datumDarstellung_.zuDarstellung(wert, muster, teilbekannt);
}

std::string DarstellungsKontext::datumIntern(std::string_view wert, std::string_view muster, bool teilbekannt) const {
    return darstellungsInformation_.isLeer() ? std::string(wert)
                                             : datumDarstellung_.zuIntern(wert, muster, teilbekannt);
}

std::string DarstellungsKontext::datumBereichDarstellung(std::string_view wert, std::string_view muster,
                                                         std::string_view trenner, int option) const {
    return darstellungsInformation_.isLeer() ? std::string(wert)
                                             : datumDarstellung_.bereichZuDarstellung(wert, muster, trenner, option);
}

std::string DarstellungsKontext::datumBereichIntern(std::string_view wert, std::string_view muster,
                                                    std::string_view trenner, int option) const {
    return darstellungsInformation_.isLeer() ? std::string(wert)
                                             : datumDarstellung_.bereichZuIntern(wert, muster, trenner, option);
}

// The lengths need no test for empty settings, since without date settings the displayed pattern
// is the field's own.
int DarstellungsKontext::getMaxLaengeDatum(std::string_view muster) const {
    return datumDarstellung_.getMaxLaenge(muster);
}

int DarstellungsKontext::getMinLaengeDatum(std::string_view muster) const {
    return datumDarstellung_.getMinLaenge(muster);
}

int DarstellungsKontext::getMaxLaengeDatumBereich(std::string_view muster, std::string_view trenner) const {
    return datumDarstellung_.getMaxBereichLaenge(muster, trenner);
}

int DarstellungsKontext::getMinLaengeDatumBereich(std::string_view muster, std::string_view trenner) const {
    return datumDarstellung_.getMinBereichLaenge(muster, trenner);
}

}  // namespace sorvikrules_51_0
