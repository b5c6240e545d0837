/*
 * Turns a broken number rule into a finished error report. The failure and the traits of the
 * format select an error key and a text id; the text of that id is fetched, its placeholders are
 * filled from the rules, and key and text go to the formal error reporting, whose result is
 * returned. The wording depends on whether the format is a plain number or money with or without
 * cents, and for some failures also on whether negative values are allowed.
 */
#include "rules/meta/formats/ZahlMeldung.h"

#include <utility>

#include "rules/meta/check/Fehlermeldung.h"
#include "rules/meta/errors/DefaultFehlerLookup.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {

namespace {

// A monetary format with exactly this many decimal places gets the wording with cents; any other
// count, 0 or 3 for example, gets the one without.
constexpr int CENT_STELLEN = 2;

// The key is a view, so the characters behind it have to outlive this pair.
struct Meldung {
    std::string_view fehlerKey;
    int fehlerId;
};

// Picks one of three ids for the same failure. A plain number takes `zahl` whatever its decimal
// places are, because these are looked at only for money.
int nachArt(const ZahlRegeln& regeln, int zahl, int ohneCent, int mitCent) {
    if (!regeln.geldbetrag) {
        return zahl;
    }
    return regeln.nachkommastellen == CENT_STELLEN ? mitCent : ohneCent;
}

/// The wording for a format that allows negative values has the next id.
int nachVorzeichen(const ZahlRegeln& regeln, int fehlerId) {
    // The shift relies on the two wordings having neighbouring ids. Moving one of them without the
    // other, or passing an id that has no such neighbour, selects an unrelated text.
    return regeln.negativErlaubt ? fehlerId + 1 : fehlerId;
}

/// The text that describes how a value is written.
int schreibweise(const ZahlRegeln& regeln) {
    if (regeln.geldbetrag) {
        return nachVorzeichen(regeln, nachArt(regeln, ZAHL_FORMAT, BETRAG_OHNE_CENT_FORMAT, BETRAG_MIT_CENT_FORMAT));
    }
    // These tests go from the strictest format to the loosest. Exactly 2 places give the wording
    // for a fixed count, 2 to 4 places the one for a range, and a format that states neither falls
    // through to the general wording.
    if (regeln.nurGanzeZahlen()) {
        return ZAHL_FORMAT_GANZZAHL;
    }
    if (regeln.hatFesteNachkommastellen()) {
        return nachVorzeichen(regeln, ZAHL_FORMAT_GENAUE_STELLEN);
    }
    return regeln.nachkommastellenBis > 0 ? ZAHL_FORMAT_STELLEN_VON_BIS : ZAHL_FORMAT;
}

// Pairs each failure with its key and text id. The key depends on the failure alone, while the id
// also depends on the format, so one key can appear with several wordings.
Meldung waehleMeldung(ZahlFehler fehler, const ZahlRegeln& regeln) {
    using Key = IFormaleFehlerConstants;
    const int vorzeichen = nachArt(regeln, ZAHL_VORZEICHEN, BETRAG_OHNE_CENT_VORZEICHEN, BETRAG_MIT_CENT_VORZEICHEN);
    switch (fehler) {
        case ZahlFehler::MIT_PLUS:
            // `vorzeichen` already fits the kind of number; the shift on top selects the neighbour
            // that suits formats with negative values. `MIT_VORZEICHEN` below uses the unshifted
            // id, as it is found only where negative values are forbidden.
            return {Key::zahlMitPlus, nachVorzeichen(regeln, vorzeichen)};
        case ZahlFehler::UNGUELTIGE_ZEICHEN:
            return {Key::zahlHatUngueltigeZeichen, schreibweise(regeln)};
        case ZahlFehler::STELLIGKEIT_ZU_LANG:
            return {Key::stelligkeitZuLang, ZAHL_STELLIGKEIT};
        case ZahlFehler::NULL_MIT_VORZEICHEN:
            return {Key::zahlNullEnthaeltVorzeichen,
                    nachArt(regeln, ZAHL_NULL_MIT_VORZEICHEN, BETRAG_OHNE_CENT_NULL_MIT_VORZEICHEN,
                            BETRAG_MIT_CENT_NULL_MIT_VORZEICHEN)};
        case ZahlFehler::MIT_VORZEICHEN:
            return {Key::zahlMitVorzeichen, vorzeichen};
        case ZahlFehler::HAT_DEZIMALTRENNER:
            // Money is answered with the full description of how an amount is written, a plain
            // number with a text about the separator itself.
            return {Key::zahlHatDezimalTrenner, regeln.geldbetrag ? schreibweise(regeln) : ZAHL_DEZIMALTRENNER};
        case ZahlFehler::OHNE_DEZIMALTRENNER:
            return {Key::zahlOhneDezimalTrenner, schreibweise(regeln)};
        case ZahlFehler::FALSCHE_NACHKOMMASTELLEN:
            return {Key::zahlFalscheAnzahlNachkommastellen, schreibweise(regeln)};
        case ZahlFehler::ZUVIELE_VORKOMMASTELLEN:
            // Without decimal places there is nothing to tell apart, so the text speaks of digits;
            // otherwise it names the digits before the separator.
            return {
                Key::zahlZuvieleVorkommastellen,
                nachVorzeichen(regeln, nachArt(regeln, regeln.nurGanzeZahlen() ? ZAHL_STELLEN : ZAHL_VORKOMMASTELLEN,
                                               BETRAG_OHNE_CENT_VORKOMMASTELLEN, BETRAG_MIT_CENT_VORKOMMASTELLEN))};
        case ZahlFehler::IST_NULL:
            return {Key::zahlIstNull, nachVorzeichen(regeln, ZAHL_IST_NULL)};
        case ZahlFehler::FUEHRENDE_NULLEN:
            return {Key::zahlHatFuehrendeNullen,
                    nachArt(regeln, ZAHL_FUEHRENDE_NULLEN, BETRAG_OHNE_CENT_FUEHRENDE_NULLEN,
                            BETRAG_MIT_CENT_FUEHRENDE_NULLEN)};
        case ZahlFehler::ZU_KURZ:
            return {Key::zahlZuKurz, nachArt(regeln, ZAHL_ZU_KURZ, BETRAG_OHNE_CENT_ZU_KURZ, BETRAG_MIT_CENT_ZU_KURZ)};
        case ZahlFehler::ZU_LANG:
            return {Key::zahlZuLang, nachArt(regeln, ZAHL_ZU_LANG, BETRAG_OHNE_CENT_ZU_LANG, BETRAG_MIT_CENT_ZU_LANG)};
        case ZahlFehler::ZU_KLEIN:
            return {Key::zahlZuKlein,
                    nachArt(regeln, ZAHL_ZU_KLEIN, BETRAG_OHNE_CENT_ZU_KLEIN, BETRAG_MIT_CENT_ZU_KLEIN)};
        case ZahlFehler::ZU_GROSS:
            // Leaves the switch for the return below, so the function ends with a value on every
            // path. A new failure without a case of its own would be reported as too large.
            break;
    }
    return {Key::zahlZuGross, nachArt(regeln, ZAHL_ZU_GROSS, BETRAG_OHNE_CENT_ZU_GROSS, BETRAG_MIT_CENT_ZU_GROSS)};
}

// The limit is shown with the separator the user writes: "0.5" becomes "0,5" when `trenner` is a
// comma. A missing limit yields an empty text.
std::string grenzText(const std::optional<ZahlRegeln::Grenze>& grenze, char trenner) {
    return grenze ? StringUtil::replaceChar(grenze->text, '.', trenner) : std::string();
}

}  // namespace

int meldeZahlFehler(ZahlFehler fehler, const ZahlRegeln& regeln, char trenner, const FormatPruefKontext& kontext) {
    // The general digit limit is not part of the format, so its message shows 15 in place of the
    // format's own maximum length.
    const int maxLaenge = fehler == ZahlFehler::STELLIGKEIT_ZU_LANG ? ZahlRegeln::MAX_STELLEN : regeln.maxLaenge;
    // All values are prepared before the wording is chosen, which lets one table serve every
    // message. A new placeholder in a text needs an entry here, or it stays in the message as
    // written.
    const std::pair<std::string_view, std::string> platzhalter[] = {
        {"<decimalSeparator>", std::string(1, trenner)},
        {"<decimalSeparatorInvalid>", trenner == '.' ? "Kommata" : "Punkte"},
        {"<zeros>", regeln.getNullen()},
        {"<numberOfDecimalPlaces>", intToString(regeln.nachkommastellen)},
        {"<maxNumberOfDecimalPlaces>", intToString(regeln.nachkommastellenBis)},
        {"<numberOfDigitsBeforeDecimalPoint>", intToString(regeln.vorkommastellen)},
        {"<minLength>", intToString(regeln.minLaenge)},
        {"<maxLength>", intToString(maxLaenge)},
        {"<minValue>", grenzText(regeln.minimum, trenner)},
        {"<maxValue>", grenzText(regeln.maximum, trenner)},
    };
    const Meldung meldung = waehleMeldung(fehler, regeln);
    std::string text = getFehlertext(meldung.fehlerId);
    for (const auto& [name, ersatz] : platzhalter) {
        text = StringUtil::replaceAll(text, name, ersatz);
    }
    return meldeFormalenFehler(meldung.fehlerKey, text, kontext);
}

}  // namespace sorvikrules_51_0
