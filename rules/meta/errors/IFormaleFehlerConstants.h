/*
 * Provides the error keys as compile-time texts, without any state; a class derives from it to use
 * them unqualified, as `DefaultFehlerLookup` does. `FehlertextTabelle` finds a text by comparing
 * the whole key, case included, with the `errorKey` of its entries. A key passed to that look-up
 * must therefore be spelled exactly as in the table, or the look-up throws. The views point to
 * string literals, so they stay valid for the whole run and can be kept without a copy.
 */
#pragma once

#include <string_view>

namespace sorvikrules_51_0 {

/// The error keys under which formal errors are reported. Each is spelled like its text.
class IFormaleFehlerConstants {
public:
    // Lets an object of a derived class be deleted through a pointer to this class. The destructor
    // of `DefaultFehlerLookup` overrides this one and that of its other base.
    virtual ~IFormaleFehlerConstants() = default;

    /// The rule name under which every formal check records its errors.
    static constexpr std::string_view REGEL_FORMALE_PRUEFUNG = "formalePruefung";

    // Dates.
    static constexpr std::string_view datumFalsch = "datumFalsch";
    // A shared beginning means nothing to a look-up, since only the whole text counts: this key
    // never leads to an entry of `datumFalsch`.
    static constexpr std::string_view datumFormatFalsch = "datumFormatFalsch";

    // Date ranges.
    static constexpr std::string_view datumBereichDatumFalsch = "datumBereichDatumFalsch";
    // The beginning `datumBereich` does not mark this group alone. Four more keys with it stand
    // further down, among those for a data type's own checks.
    static constexpr std::string_view datumBereichFormatFalsch = "datumBereichFormatFalsch";
    static constexpr std::string_view datumBereichNichtGueltig = "datumBereichNichtGueltig";
    static constexpr std::string_view datumBereichTrennerFehlt = "datumBereichTrennerFehlt";

    // Yes and yes/no values.
    static constexpr std::string_view feldJaFalsch = "feldJaFalsch";
    // Kept apart from the key for fields that take only a yes, so that each text can name the
    // answers its field permits.
    static constexpr std::string_view feldJaNeinFalsch = "feldJaNeinFalsch";

    // Strings.
    static constexpr std::string_view stringFalschesMuster = "stringFalschesMuster";
    static constexpr std::string_view stringMitNewline = "stringMitNewline";
    static constexpr std::string_view stringZuKurz = "stringZuKurz";
    // Strings and numbers have separate keys for their length, this one and `zahlZuLang`, so a
    // check must report the one of its own kind.
    static constexpr std::string_view stringZuLang = "stringZuLang";

    // Numbers and amounts of money.
    static constexpr std::string_view zahlMitPlus = "zahlMitPlus";
    static constexpr std::string_view zahlMitVorzeichen = "zahlMitVorzeichen";
    static constexpr std::string_view zahlFalscheAnzahlNachkommastellen = "zahlFalscheAnzahlNachkommastellen";
    static constexpr std::string_view zahlHatDezimalTrenner = "zahlHatDezimalTrenner";
    static constexpr std::string_view zahlHatFuehrendeNullen = "zahlHatFuehrendeNullen";
    static constexpr std::string_view zahlIstNull = "zahlIstNull";
    static constexpr std::string_view zahlHatUngueltigeZeichen = "zahlHatUngueltigeZeichen";
    static constexpr std::string_view zahlOhneDezimalTrenner = "zahlOhneDezimalTrenner";
    static constexpr std::string_view zahlZuvieleVorkommastellen = "zahlZuvieleVorkommastellen";
    static constexpr std::string_view zahlZuGross = "zahlZuGross";
    static constexpr std::string_view zahlZuKlein = "zahlZuKlein";
    // Too short and too long are reported apart from too small and too large, so a text can say
    // whether the length or the amount is wrong.
    static constexpr std::string_view zahlZuKurz = "zahlZuKurz";
    static constexpr std::string_view zahlZuLang = "zahlZuLang";
    static constexpr std::string_view zahlNullEnthaeltVorzeichen = "zahlNullEnthaeltVorzeichen";
    // The only key of this group that does not begin with `zahl`.
    static constexpr std::string_view stelligkeitZuLang = "stelligkeitZuLang";

    // Predefined field types.
    static constexpr std::string_view ungueltigesDatumMMJJ = "ungueltigesDatumMMJJ";
    // For a predefined field type the key alone does not select a text; the id from
    // `IFeldtypVordefiniertFehlerIds` goes with it. A key whose errors share one text has a single
    // entry in the table, under `ERRORKEY_VERWENDET_KEINE_FEHLERIDS`.
    static constexpr std::string_view ungueltigesDatumTTMMJJ = "ungueltigesDatumTTMMJJ";
    static constexpr std::string_view ungueltigesEinheitswertAktenzeichen = "ungueltigesEinheitswertAktenzeichen";
    static constexpr std::string_view ungueltigesLaenderkuerzel = "ungueltigesLaenderkuerzel";
    static constexpr std::string_view ungueltigesStrafAktenzeichen = "ungueltigesStrafAktenzeichen";
    static constexpr std::string_view ungueltigeBIC = "ungueltigeBIC";
    static constexpr std::string_view ungueltigeBundesfinanzamtsnummer = "ungueltigeBundesfinanzamtsnummer";
    static constexpr std::string_view ungueltigeBundessteuernummer = "ungueltigeBundessteuernummer";
    static constexpr std::string_view ungueltigeDeutscheUStIDNr = "ungueltigeDeutscheUStIDNr";
    static constexpr std::string_view ungueltigeEmail = "ungueltigeEmail";
    static constexpr std::string_view ungueltigeIBAN = "ungueltigeIBAN";
    // Begins with the whole text of `ungueltigeIBAN`, so comparing only a prefix would mix up the
    // two.
    static constexpr std::string_view ungueltigeIBANinternational = "ungueltigeIBANinternational";
    static constexpr std::string_view ungueltigeIDNummer = "ungueltigeIDNummer";
    static constexpr std::string_view ungueltigeSteuernummer = "ungueltigeSteuernummer";
    static constexpr std::string_view ungueltigeUStIDNr = "ungueltigeUStIDNr";
    static constexpr std::string_view ungueltigeWirtschaftsIdentifikationsnummer =
        "ungueltigeWirtschaftsIdentifikationsnummer";
    // Differs from the key before it only in the final "U", which has to survive any shortening or
    // change of case.
    static constexpr std::string_view ungueltigeWirtschaftsIdentifikationsnummerU =
        "ungueltigeWirtschaftsIdentifikationsnummerU";
    /// Reported like an error, but callers take the value as valid.
    static constexpr std::string_view testIDNummer = "testIDNummer";

    // For the checks that a data type brings itself.
    static constexpr std::string_view datumBereichAnfangVor1960 = "datumBereichAnfangVor1960";
    static constexpr std::string_view datumBereichEndeNachVZPlusEins = "datumBereichEndeNachVZPlusEins";
    static constexpr std::string_view datumBereichEndeVorAnfang = "datumBereichEndeVorAnfang";
    static constexpr std::string_view datumBereichUmfasstMehrAlsEinJahr = "datumBereichUmfasstMehrAlsEinJahr";
    static constexpr std::string_view falscheAnzahlIndices = "falscheAnzahlIndices";
    static constexpr std::string_view feldLeer = "feldLeer";
    static constexpr std::string_view feldUnbekannt = "feldUnbekannt";
    static constexpr std::string_view fuehrendesBlank = "fuehrendesBlank";
    static constexpr std::string_view uniqueIndex = "uniqueIndex";
    static constexpr std::string_view keinUsbAngegeben = "keinUsbAngegeben";
    // Here and for `LfdNummer`, `Usb` and `Zeile`, too large and too small have a key each, so a
    // report can say on which side the value lies.
    static constexpr std::string_view zuGrosseKontextnummer = "zuGrosseKontextnummer";
    static constexpr std::string_view zuKleineKontextnummer = "zuKleineKontextnummer";
    static constexpr std::string_view zuGrosseLfdNummer = "zuGrosseLfdNummer";
    static constexpr std::string_view zuKleineLfdNummer = "zuKleineLfdNummer";
    static constexpr std::string_view nachfolgendesBlank = "nachfolgendesBlank";
    static constexpr std::string_view mandatoryField = "mandatoryField";
    static constexpr std::string_view solitaryIndex = "solitaryIndex";
    static constexpr std::string_view usbAngegebenBeiMaxUsbNull = "usbAngegebenBeiMaxUsbNull";
    static constexpr std::string_view zuGrosserUsb = "zuGrosserUsb";
    static constexpr std::string_view zuKleinerUsb = "zuKleinerUsb";
    static constexpr std::string_view wertZuLang = "wertZuLang";
    static constexpr std::string_view zuGrosseZeile = "zuGrosseZeile";
    static constexpr std::string_view zuKleineZeile = "zuKleineZeile";
    static constexpr std::string_view pflichtFeldNichtVorhanden = "pflichtFeldNichtVorhanden";
    static constexpr std::string_view pflichtFeldPruefung = "pflichtFeldPruefung";
    static constexpr std::string_view wertNurLeerzeichen = "wertNurLeerzeichen";
    // Unlike the other keys for values, this one begins with a capital letter. Comparisons respect
    // case, so it must be written that way wherever it is used.
    static constexpr std::string_view ZeichenNichtImZeichensatz = "ZeichenNichtImZeichensatz";
};

}  // namespace sorvikrules_51_0
