/*
 * Checks tax numbers against a Land's definition data and converts them between the 13-digit
 * internal form and the form the Land displays. `verify` tests the form and looks up the office,
 * then leaves district, excluded patterns and check digit to `pruefeSteuernummer`, where the first
 * failure decides the error code. Converting to the display form runs that whole check first,
 * while converting back only matches the Land's pattern. Both conversions take the digit counts
 * and separators from the same `ISteuernummerFormat`.
 */
#include "rules/fieldtypes/tax/SteuernummerVerifier.h"

#include <stdexcept>

#include "rules/fieldtypes/api/Zeichen.h"
#include "rules/fieldtypes/tax/Pruefziffernverfahren.h"
#include "rules/fieldtypes/tax/Steuernummer.h"

namespace sorvikrules_51_0 {

namespace {

// One text serves every error code. The `$<fieldName>$` placeholder is not filled in here.
constexpr const char* STEUERNUMMER_FEHLERTEXT =
    "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";

void requireDefdaten(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::runtime_error(
            "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! "
            "(IMetafeld::convert)");
    }
}

std::string zifferngruppe(int laenge) {
    return "([0-9]{" + intToString(laenge) + "})";
}

// Needs a valid internal number. With district length 3, "9181081508155" is cut from position 5
// into "815", "0815" and "5"; the "0" at position 4 is not displayed.
std::string schreibeOberflaeche(std::string_view wert, const ISteuernummerFormat& format) {
    const auto abBezirk = wert.substr(BEZIRK_POSITION);
    const auto bezirk = abBezirk.substr(0, format.getBezirkLaenge());
    const auto unterscheidungsnummer = abBezirk.substr(bezirk.size(), format.getUnterscheidungsnummerLaenge());
    std::string text = format.getPraefix();
    text.append(angezeigteFinanzamtsziffern(wert, format.getFinanzamtStellen())).append(format.getTrenner1());
    text.append(bezirk).append(format.getTrenner2());
    text.append(unterscheidungsnummer).append(format.getTrenner3());
    text.append(abBezirk.substr(bezirk.size() + unterscheidungsnummer.size()));
    text.append(1, LAND_TRENNER).append(wert.substr(0, LANDNUMMER_LAENGE));
    return text;
}

}  // namespace

// The pattern is tested before the office is read, because `leseFinanzamtsnummer` needs four
// leading digits. Without definition data `bufaBekannt` is false, which does no harm:
// `pruefeSteuernummer` returns before it looks at it.
int SteuernummerVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    if (!steuernummerMuster().passtGanz(wert)) {
        return Fehler::STEUERNUMMER_AUFBAU;
    }
    const bool bufaBekannt =
        defdaten != nullptr && defdaten->isBundesfinanzamtsnummerGueltig(leseFinanzamtsnummer(wert));
    return pruefeSteuernummer(wert, defdaten, steuernummerMuster(), bufaBekannt);
}

int SteuernummerVerifier::pruefeSteuernummer(std::string_view wert, const IDefdatenSteuernummer* defdaten,
                                             const Regex& muster, bool bufaBekannt) const {
    if (defdaten == nullptr) {
        return Fehler::KEIN_FEHLER;
    }
    // Matched here even after `verify` has done so, since other callers bring their own pattern
    // and the groups are needed below.
    RegexMatcher matcher(muster, wert);
    if (!matcher.passtGanz()) {
        return Fehler::STEUERNUMMER_AUFBAU;
    }
    // A value that matches `muster` but fails the digit test gets the same code as an unknown
    // office.
    if (!bufaBekannt || !Zeichen::isDigits(wert, STEUERNUMMER_LAENGE)) {
        return Fehler::STEUERNUMMER_FINANZAMT;
    }
    const int land = leseLandnummer(wert);
    const int bezirk = leseBezirksnummer(wert, defdaten->getSteuernummerFormat(land).getBezirkLaenge());
    if (bezirk == 0) {
        return Fehler::STEUERNUMMER_BEZIRK;
    }
    // The excluded patterns come before the check digit, so a number that fails both is reported
    // as `STEUERNUMMER_NEGATIVMUSTER`.
    if (negativmuster_.passt(wert, land, defdaten->getNegativmuster(land))) {
        return Fehler::STEUERNUMMER_NEGATIVMUSTER;
    }
    // The groups "91" and "81" are joined to 9181. If they give no number, the procedure is looked
    // up with -1.
    const int finanzamt = Zeichen::toNumber(matcher.gruppeText(1) + matcher.gruppeText(2)).value_or(-1);
    return pruefeVerfahren(wert, defdaten->getPruefziffernverfahren(land, finanzamt, bezirk))
               ? Fehler::KEIN_FEHLER
               : Fehler::STEUERNUMMER_PRUEFZIFFER;
}

std::string SteuernummerVerifier::getFehlermeldung(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    return verify(wert, defdaten) == Fehler::KEIN_FEHLER ? "" : STEUERNUMMER_FEHLERTEXT;
}

// With no prefix, lengths 3, 3 and 4 and the separators "/", "/" and "", the pattern is
// `([0-9]{3})/([0-9]{3})/([0-9]{4})([0-9]{1})@([0-9]{2})`.
const Regex& SteuernummerVerifier::getOberflaechenMuster(const ISteuernummerFormat& format) const {
    return muster_.get(format.getPraefix() + zifferngruppe(format.getFinanzamtStellen()) + format.getTrenner1() +
                       zifferngruppe(format.getBezirkLaenge()) + format.getTrenner2() +
                       zifferngruppe(format.getUnterscheidungsnummerLaenge()) + format.getTrenner3() +
                       "([0-9]{1})@([0-9]{2})");
}

// A missing "@" throws, but a wrong number does not: it comes back unchanged together with the
// error text. On success the error text is empty.
ConvertResult SteuernummerVerifier::convertFromOberflaeche(std::string_view wert,
                                                           const IDefdatenSteuernummer* defdaten) const {
    requireDefdaten(defdaten);
    const auto trenner = wert.find(LAND_TRENNER);
    if (trenner == std::string_view::npos) {
        throw std::runtime_error("Der uebergebene String \"" + std::string(wert) +
                                 "\" muss neben der Steuernummer in Oberflaechendarstellung, "
                                 "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten.");
    }
    if (const auto intern = leseOberflaeche(wert, wert.substr(trenner + 1), *defdaten)) {
        return {*intern, {}};
    }
    return {std::string(wert), STEUERNUMMER_FEHLERTEXT};
}

std::optional<std::string> SteuernummerVerifier::leseOberflaeche(std::string_view wert, std::string_view landText,
                                                                 const IDefdatenSteuernummer& defdaten) const {
    const auto land = Zeichen::toNumber(landText);
    if (!land) {
        return std::nullopt;
    }
    // The `try` spans the whole block, so a `std::runtime_error` from any step in it ends as "no
    // result" and the caller reports an invalid number.
    try {
        const ISteuernummerFormat& format = defdaten.getSteuernummerFormat(*land);
        RegexMatcher matcher(getOberflaechenMuster(format), wert);
        if (!matcher.passtGanz()) {
            return std::nullopt;
        }
        // For Land 91 and "181" this gives "9181".
        const auto finanzamt = bildeBundesfinanzamtsnummer(*land, matcher.gruppeText(1), format.getFinanzamtStellen());
        // The shown digits may contradict the Land: "281" with Land 91 becomes "9281", which does
        // not begin with "91".
        if (landText.size() != LANDNUMMER_LAENGE || !finanzamt.starts_with(landText)) {
            return std::nullopt;
        }
        // Puts back the "0" that the display form leaves out: "9181" + "0" + "815" + "0815" + "5".
        return finanzamt + '0' + matcher.gruppeText(2) + matcher.gruppeText(3) + matcher.gruppeText(4);
    } catch (const std::runtime_error&) {
        // The user named a Land for which the definition data have no usable format.
        return std::nullopt;
    }
}

ConvertResult SteuernummerVerifier::convertToOberflaeche(std::string_view wert,
                                                         const IDefdatenSteuernummer* defdaten) const {
    // Must come first: without definition data `verify` would accept any well-formed number, and
    // the format lookup below would go through a null pointer.
    requireDefdaten(defdaten);
    if (!getFehlermeldung(wert, defdaten).empty()) {
        return {std::string(wert), "Konvertiere nur gültige Steuernummmern."};
    }
    // The check above has already fetched the format for this Land and made sure of 13 digits, so
    // the cuts in `schreibeOberflaeche` stay in range.
    return {schreibeOberflaeche(wert, defdaten->getSteuernummerFormat(leseLandnummer(wert))), {}};
}

}  // namespace sorvikrules_51_0
