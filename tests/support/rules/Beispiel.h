#pragma once

#include "tests/support/rules/TestDatenart.h"

namespace sorvikrules_51_0::test {

// Format records for the example below, and for any data type that a test declares itself.

inline constexpr ZahlFormatRecord GANZZAHL{.nachkommastellen = 0};
inline constexpr ZahlFormatRecord DEZIMALZAHL{.nachkommastellenBis = 4};
inline constexpr ZahlFormatRecord CENT{.nachkommastellen = 2, .art = ZahlArt::GELDBETRAG};
inline constexpr ZahlFormatRecord EURO_OHNE_MINUS{
    .negativErlaubt = false, .nachkommastellen = 0, .art = ZahlArt::GELDBETRAG};

inline constexpr StringFormatRecord TEXT{.maxLaenge = 40, .metaMinLaenge = 1, .metaMaxLaenge = 40};
inline constexpr StringFormatRecord PLZ{.metaMinLaenge = 5,
                                        .metaMaxLaenge = 5,
                                        .muster = "[0-9]{5}",
                                        .fehlertext = "$Feld$: '$Feld.Wert$' ist keine Postleitzahl."};

inline constexpr DatumFormatRecord DATUM{};
inline constexpr DatumFormatRecord TEILDATUM{.teilbekanntheit = 3};
inline constexpr DatumFormatRecord TAG_UND_MONAT{.muster = "dd.MM"};
inline constexpr DatumFormatRecord ZEITPUNKT{.muster = "yyyy-MM-dd'T'HH:mm:ss"};
inline constexpr DatumBereichFormatRecord ZEITRAUM{};
inline constexpr DatumBereichFormatRecord SAISON{.muster = "dd.MM", .bereichsOption = 1};

inline constexpr JaFormatRecord KREUZ{.wertWahr = "X"};
inline constexpr JaNeinFormatRecord JA_NEIN{.wertWahr = "J", .wertFalsch = "Nein"};
inline constexpr VordefiniertFormatRecord IBAN_FORMAT{-1, -1, "IBAN"};
inline constexpr VordefiniertFormatRecord STEUERNUMMER_FORMAT{-1, -1, "Steuernummer"};

inline constexpr const char* PERSON_WERTE[] = {"B", "A", nullptr};
inline constexpr const char* PERSON_TEXTE[] = {"Person B", "Person A", nullptr};
inline constexpr const char* PERSON_KATEGORIEN[] = {"Rolle", nullptr};
inline constexpr const char* PERSON_ROLLEN[] = {"Partner", "Antragsteller", nullptr};
inline constexpr EnumerationFormatRecord PERSON{.werte = PERSON_WERTE,
                                                .oberflaechenwerte = PERSON_TEXTE,
                                                .kategorieSpalten = PERSON_KATEGORIEN,
                                                .kategorieWerte = PERSON_ROLLEN,
                                                .sValue = "A"};

inline constexpr const char* TITEL_WERTE[] = {"Dr.", "Prof.", nullptr};
inline constexpr OffeneEnumerationFormatRecord TITEL{.maxLaenge = 10, .werte = TITEL_WERTE};

/// The table "Staaten", which `STAAT` needs.
inline constexpr const char* STAATEN =
    "Staat;Staat_Display;Staat.Waehrung;Erdteil;EU\n"
    "DE;Deutschland;EUR;Europa;ja\n"
    "AT;Österreich;EUR;Europa;ja\n"
    "CH;Schweiz;CHF;Europa;nein\n"
    "TR;Türkei;TRY;Europa;nein\n"
    "TR;Türkei;TRY;Asien;nein\n";
inline constexpr const char* STAAT_KATEGORIEN[] = {"Erdteil", "EU", nullptr};
inline constexpr TabellenEnumerationFormatRecord STAAT{
    .tabellenName = "Staaten", .spaltenName = "Staat", .kategorieSpalten = STAAT_KATEGORIEN};

/// The records of the example, for a test that wants to change some. A field's unique name is its last segment.
///
///     /Haupt                       once; one field of every format
///     /Anlage                      2 times, for up to 3 USB numbers; USB index field "Inhaber"
///     /Anlage/Konto                3 times; index field "Person"
///     /Anlage/Konto/Buchung        4 times; index field "Nummer"
///     /Gross/Aussen/Innen          99,999 times 99,999
Records beispielRecords();
/// Built once from `beispielRecords`; any thread may read it.
const TestDatenart& beispiel();

}  // namespace sorvikrules_51_0::test
