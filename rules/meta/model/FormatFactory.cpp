/*
 * Maps a field type number to the format class that belongs to it and constructs that class from
 * an untyped record. The switch is the one place where the number decides how the record's memory
 * is read, so number and record have to match. Only the enumeration backed by a table needs more
 * than its record, namely the table cache of the data type.
 */
#include "rules/meta/model/FormatFactory.h"

#include <stdexcept>

#include "rules/meta/formats/FormatDefinitionDatumBereich.h"
#include "rules/meta/formats/FormatDefinitionJa.h"
#include "rules/meta/formats/FormatDefinitionJaNein.h"
#include "rules/meta/formats/FormatDefinitionString.h"
#include "rules/meta/formats/FormatDefinitionVordefiniert.h"
#include "rules/meta/formats/FormatDefinitionZahl.h"
#include "rules/meta/model/MetaDatenartVZApp.h"

namespace sorvikrules_51_0 {

namespace {

// The caller vouches for `Record`: the cast from `void` checks nothing, and a wrong type is
// undefined behaviour. Further arguments reach the constructor as const references, so a format
// that keeps one depends on the lifetime of the original.
template <typename Format, typename Record, typename... Weitere>
std::unique_ptr<IFormatDefinition> erzeuge(const void* record, const Weitere&... weitere) {
    return std::make_unique<Format>(*static_cast<const Record*>(record), weitere...);
}

}  // namespace

std::unique_ptr<IFormatDefinition> erzeugeFormatDefinition(FeldtypNummer feldtyp, const void* formatRecord,
                                                           const MetaDatenartVZApp* app) {
    // This comes before the switch, so a null record yields null even for the enumeration with a
    // table and no `app`; nothing is thrown then.
    if (formatRecord == nullptr) {
        return nullptr;
    }
    switch (feldtyp) {
        case FeldtypNummer::ZAHL:
            return erzeuge<FormatDefinitionZahl, ZahlFormatRecord>(formatRecord);
        case FeldtypNummer::STRING:
            return erzeuge<FormatDefinitionString, StringFormatRecord>(formatRecord);
        case FeldtypNummer::DATUM:
            return erzeuge<FormatDefinitionDatum, DatumFormatRecord>(formatRecord);
        case FeldtypNummer::DATUM_BEREICH:
            return erzeuge<FormatDefinitionDatumBereich, DatumBereichFormatRecord>(formatRecord);
        case FeldtypNummer::JA:
            return erzeuge<FormatDefinitionJa, JaFormatRecord>(formatRecord);
        case FeldtypNummer::JA_NEIN:
            return erzeuge<FormatDefinitionJaNein, JaNeinFormatRecord>(formatRecord);
        case FeldtypNummer::VORDEFINIERT:
            return erzeuge<FormatDefinitionVordefiniert, VordefiniertFormatRecord>(formatRecord);
        // The enumerations share one format class with plain strings. The record type given here
        // selects the matching constructor, so it must not be swapped for a similar one.
        case FeldtypNummer::ENUMERATION:
            return erzeuge<FormatDefinitionString, EnumerationFormatRecord>(formatRecord);
        case FeldtypNummer::OFFENE_ENUMERATION:
            return erzeuge<FormatDefinitionString, OffeneEnumerationFormatRecord>(formatRecord);
        case FeldtypNummer::TABELLEN_ENUMERATION:
            // Has to precede the access to the table cache, which would otherwise go through a
            // null pointer.
            if (app == nullptr) {
                throw std::invalid_argument(
                    "Feldtyp 9 (Enumeration aus einer Tabelle) braucht eine Datenart mit Tabellen, es wurde keine "
                    "uebergeben.");
            }
            return erzeuge<FormatDefinitionString, TabellenEnumerationFormatRecord>(formatRecord,
                                                                                    *app->getTableCache());
    }
    // Reached by numbers that match no case, which is possible because an enum can hold values
    // without an enumerator.
    return nullptr;
}

}  // namespace sorvikrules_51_0
