/*
 * Declares one example data type as constant tables: nested containers, their fields, and the SbKz
 * and annotation arrays that some fields point to. `beispielRecords` copies the tables into a
 * `Records` that the caller may change, and `beispiel` builds one shared `TestDatenart` from such
 * a copy. The copies still point to the arrays and formats here, which therefore live as long as
 * the program.
 */
#include "tests/support/rules/Beispiel.h"

#include <iterator>

namespace sorvikrules_51_0::test {

namespace {

// Ends with an empty entry because a field takes it as a bare pointer; the SbKz arrays pass their
// size along instead.
constexpr AnnotationEintrag HINWEIS[] = {{"Hinweis", "In Euro"}, {}};

/// By line.
constexpr SbKzEintrag SBKZ_BETRAG[] = {{{1}, "10", "101"}, {{2}, "10", "102"}};
/// By Anlage, of which only the first counts, and by the position of the Konto's "Person": B, then A.
constexpr SbKzEintrag SBKZ_SALDO[] = {{{1, 1}, "20", "201"}, {{1, 2}, "20", "202"}};
// Level 0 is the Anlage, which gives the first number of a key in `SBKZ_SALDO`; "Person" gives the
// second. Person "A" in the first Anlage makes {1, 2}, hence "202".
constexpr std::int32_t EBENE_DER_ANLAGE[] = {0};

// No closing entry here, since `TestDatenart` appends it. An index field may be given by its name,
// as for Konto, or by its path, as for Buchung.
constexpr MetaContainerDefinition CONTAINER[] = {
    {.pfad = "/Haupt"},
    {.pfad = "/Anlage", .maxIndex = 2, .maxUsb = 3, .usbIndexFeld = "/Anlage/Inhaber"},
    {.pfad = "/Anlage/Konto", .maxIndex = 3, .indexFelder = "Person"},
    {.pfad = "/Anlage/Konto/Buchung", .maxIndex = 4, .indexFelder = "/Anlage/Konto/Buchung/Nummer"},
    {.pfad = "/Gross"},
    {.pfad = "/Gross/Aussen", .maxIndex = 99'999},
    {.pfad = "/Gross/Aussen/Innen", .maxIndex = 99'999},
};

// Person and Nummer are marked as index fields to match `indexFelder` of their containers.
// Inhaber, the USB index field, carries no such mark.
constexpr MetaFeldDefinition FELDER[] = {
    feld("/Haupt/Name", &TEXT, {.validierung = 1, .explicitlyMandatory = true}),
    feld("/Haupt/Plz", &PLZ, {.explicitlyMandatory = true, .customErrorMessageForRequired = "Die Postleitzahl fehlt."}),
    feld("/Haupt/Anzahl", &GANZZAHL),
    feld("/Haupt/Anteil", &DEZIMALZAHL),
    feld("/Haupt/Betrag", &CENT,
         {.validierung = 2,
          .maxZeile = 5,
          .formatKennzeichen = "G",
          .sonderdruck = "S",
          .eingefuegtKennzeichen = "E",
          .vordruckZeilennummer = "12",
          .anzahlSbKz = std::size(SBKZ_BETRAG),
          .sbKz = SBKZ_BETRAG,
          .annotationen = HINWEIS}),
    feld("/Haupt/Euro", &EURO_OHNE_MINUS),
    feld("/Haupt/Datum", &DATUM),
    feld("/Haupt/Geburtstag", &TEILDATUM),
    feld("/Haupt/Stichtag", &TAG_UND_MONAT),
    feld("/Haupt/Zeitpunkt", &ZEITPUNKT),
    feld("/Haupt/Zeitraum", &ZEITRAUM),
    feld("/Haupt/Saison", &SAISON),
    feld("/Haupt/Kreuz", &KREUZ),
    feld("/Haupt/Antwort", &JA_NEIN),
    feld("/Haupt/Iban", &IBAN_FORMAT),
    feld("/Haupt/Steuernummer", &STEUERNUMMER_FORMAT),
    feld("/Haupt/Titel", &TITEL),
    feld("/Haupt/Staat", &STAAT),
    feld("/Haupt/Notiz", &TEXT, {.transientField = true}),

    feld("/Anlage/Inhaber", &TEXT),
    feld("/Anlage/Summe", &CENT),
    feld("/Anlage/Konto/Person", &PERSON, {.indexField = true}),
    feld("/Anlage/Konto/Saldo", &CENT,
         {.indexFieldRequired4SbKzQuery = "Person",
          .anzahlSbKzRepetition1 = std::size(EBENE_DER_ANLAGE),
          .sbKzRepetition1 = EBENE_DER_ANLAGE,
          .anzahlSbKz = std::size(SBKZ_SALDO),
          .sbKz = SBKZ_SALDO}),
    feld("/Anlage/Konto/Buchung/Nummer", &GANZZAHL, {.indexField = true}),
    feld("/Anlage/Konto/Buchung/Tag", &DATUM),
    feld("/Anlage/Konto/Buchung/Umsatz", &CENT, {.maxZeile = 2}),

    feld("/Gross/Aussen/Kennung", &TEXT),
    feld("/Gross/Aussen/Innen/Wert", &CENT),
    feld("/Gross/Aussen/Innen/Marke", &TEXT),
};

}  // namespace

// The key "Staaten" must equal the `tabellenName` of `STAAT`.
Records beispielRecords() {
    return {.container = {std::begin(CONTAINER), std::end(CONTAINER)},
            .felder = {std::begin(FELDER), std::end(FELDER)},
            .tabellen = {{"Staaten", STAATEN}}};
}

const TestDatenart& beispiel() {
    static const TestDatenart datenart(beispielRecords());
    return datenart;
}

}  // namespace sorvikrules_51_0::test
