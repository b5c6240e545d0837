/*
 * Describes a list of donations as constant tables and builds the meta data from them. Field
 * definitions point at format records, and the enumeration format refers to a packed table by
 * name. The lists end with an empty entry or a null pointer, so new entries belong before that.
 * Paths, names and limits here must agree with the index templates of the rules.
 */
#include "Metadaten.h"

#include "rules/meta/api/ITableCache.h"
#include "rules/meta/formats/FormatRecords.h"
#include "rules/meta/model/MetaDatenartVZApp.h"

namespace spendenliste {
namespace {

using namespace sorvikrules_51_0;

constexpr DatenartDeskriptor DESKRIPTOR{.kennung = "1",
                                        .datenart = "Spendenliste",
                                        .vz = 2024,
                                        .jahr = 2024,
                                        .anwendung = "Beispiel",
                                        .version = "1",
                                        .vzBasiert = true};

// One zlib stream of these 92 bytes:
//
//     Staat;Staat_Display;EU
//     DE;Deutschland;ja
//     AT;Österreich;ja
//     FR;Frankreich;ja
//     CH;Schweiz;nein
constexpr unsigned char STAATEN[] = {
    0x78, 0xDA, 0x0B, 0x2E, 0x49, 0x4C, 0x2C, 0xB1, 0x0E, 0x06, 0x91, 0xF1, 0x2E, 0x99, 0xC5, 0x05, 0x39, 0x89,
    0x95, 0xD6, 0xAE, 0xA1, 0x5C, 0x2E, 0xAE, 0xD6, 0x2E, 0xA9, 0xA5, 0x25, 0xC5, 0xC9, 0x19, 0x39, 0x89, 0x79,
    0x29, 0xD6, 0x59, 0x89, 0x5C, 0x8E, 0x21, 0xD6, 0x87, 0xA7, 0x15, 0x97, 0xA4, 0x16, 0x15, 0xA5, 0x66, 0x26,
    0x67, 0x80, 0x44, 0xDC, 0x82, 0xAC, 0xDD, 0x8A, 0x12, 0xF3, 0xB2, 0xE1, 0x02, 0xCE, 0x1E, 0xD6, 0xC1, 0xC9,
    0x19, 0xE5, 0xA9, 0x99, 0x55, 0xD6, 0x79, 0xA9, 0x99, 0x79, 0x5C, 0x00, 0x10, 0xDC, 0x21, 0x01};
// The unpacked length counts the line feeds and takes the Ö as two bytes: 23 + 18 + 18 + 17 + 16 =
// 92. It must change together with the bytes.
constexpr TabellenDeskriptor TABELLEN[] = {
    {.name = "Staaten", .laenge = 92, .gepackteLaenge = sizeof(STAATEN), .daten = STAATEN},
    {},
};

constexpr VordefiniertFormatRecord IBAN{.feldtypName = "IBAN"};
// Shared by the total and the single amounts, so a change here affects both fields.
constexpr ZahlFormatRecord BETRAG{.negativErlaubt = false, .nachkommastellen = 2, .art = ZahlArt::GELDBETRAG};
// "B012" fits the pattern, "B12" lacks a digit.
constexpr StringFormatRecord BELEG{.muster = "B[0-9]{3}",
                                   .fehlertext = "'$Feld.Wert$' ist keine Belegnummer aus 'B' und drei Ziffern."};
constexpr DatumFormatRecord DATUM{.muster = "dd.MM.yyyy"};
constexpr const char* STAAT_KATEGORIEN[] = {"EU", nullptr};
// These names must match the table's name and its header row. The column "EU" supplies the "ja" or
// "nein" that a rule asks for.
constexpr TabellenEnumerationFormatRecord STAAT{
    .tabellenName = "Staaten", .spaltenName = "Staat", .kategorieSpalten = STAAT_KATEGORIEN};

// The limit of 99 donations recurs as the range "1-99" in the template that sums the amounts.
constexpr MetaContainerDefinition CONTAINER[] = {
    {.pfad = "/Spenden"},
    {.pfad = "/Spenden/Spende", .maxIndex = 99},
    {},
};

// The rules find a field by its unique name, the caller's data by its path.
constexpr MetaFeldDefinition FELDER[] = {
    {.uniqueName = "Iban", .pfad = "/Spenden/Iban", .feldtyp = FeldtypNummer::VORDEFINIERT, .format = &IBAN},
    {.uniqueName = "Gesamt", .pfad = "/Spenden/Gesamt", .feldtyp = FeldtypNummer::ZAHL, .format = &BETRAG},
    {.uniqueName = "Beleg", .pfad = "/Spenden/Spende/Beleg", .feldtyp = FeldtypNummer::STRING, .format = &BELEG},
    {.uniqueName = "Datum", .pfad = "/Spenden/Spende/Datum", .feldtyp = FeldtypNummer::DATUM, .format = &DATUM},
    {.uniqueName = "Staat",
     .pfad = "/Spenden/Spende/Staat",
     .feldtyp = FeldtypNummer::TABELLEN_ENUMERATION,
     .format = &STAAT},
    {.uniqueName = "Betrag", .pfad = "/Spenden/Spende/Betrag", .feldtyp = FeldtypNummer::ZAHL, .format = &BETRAG},
    {},
};
constexpr const MetaFeldDefinition* FELDLISTEN[] = {FELDER, nullptr};

}  // namespace

const IMetaDataValidierung& metadaten() {
    // The table cache comes first because the application object receives its address. Statics are
    // destroyed in reverse order, so the cache also outlives it.
    static const ITableCache tabellen(TABELLEN);
    static const MetaDatenartVZApp app(&DESKRIPTOR, FELDLISTEN, CONTAINER, &tabellen);
    return *app.getMetaDataValidierung();
}

}  // namespace spendenliste
