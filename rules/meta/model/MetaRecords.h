#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace sorvikrules_51_0 {

// The generated records of a data type's meta data. Their layout is shared with the generator.
// Texts are zero-terminated UTF-8, and null only where that is the default. An array ends with a default record.
// They stay the generated code's and never change, so any thread may read them.

struct AnnotationEintrag {
    const char* schluessel = nullptr;
    const char* wert = nullptr;  ///< Null reads as the empty text.
};
static_assert(sizeof(AnnotationEintrag) == 16);

struct DatenartDeskriptor {
    const char* kennung = "";
    char dezimaltrenner = ',';
    const char* datenart = "";
    std::int32_t vz = 0;       ///< The assessment year; 0 for none.
    std::int32_t jahr = 2000;  ///< 1400 to 9999, in the low 16 bits.
    const char* appVersion = nullptr;
    const char* anwendung = "";
    const char* version = "";
    const char* branchUrsprung = "";
    bool vzBasiert = false;
    bool eXMLRootGroupLevelAsRoot = false;
    const char* eXMLRootElementName = "";
    const char* eXMLSchemaSpecificationVersion = "";
    const char* dvlNamespace = "";
    const char* anhaengeVersion = "";
    const char* anhaengeNamespace = "";
    bool a12dv = false;
    const AnnotationEintrag* annotationen = nullptr;
};
static_assert(sizeof(DatenartDeskriptor) == 128 && offsetof(DatenartDeskriptor, jahr) == 0x1C &&
              offsetof(DatenartDeskriptor, eXMLRootGroupLevelAsRoot) == 0x41 &&
              offsetof(DatenartDeskriptor, a12dv) == 0x70);

/// It stands after the record of its parent.
struct MetaContainerDefinition {
    static constexpr std::int32_t OHNE_MAX_INDEX = 0;
    static constexpr std::int32_t OHNE_MAX_USB = -1;

    const char* pfad = nullptr;
    std::int32_t maxIndex = 1;
    const char* indexFelder = nullptr;  ///< Names or paths of its own fields, with "," between them.
    std::int32_t maxUsb = OHNE_MAX_USB;
    const char* usbIndexFeld = "";  ///< A field's path. Only a top-level container has one.
    const AnnotationEintrag* annotationen = nullptr;
};
static_assert(sizeof(MetaContainerDefinition) == 48 && offsetof(MetaContainerDefinition, maxUsb) == 0x18);

/// Says which record a field's `format` points to.
enum class FeldtypNummer : std::int32_t {
    ZAHL = 0,
    STRING = 1,
    DATUM = 2,
    DATUM_BEREICH = 3,
    JA = 4,
    JA_NEIN = 5,
    VORDEFINIERT = 6,
    ENUMERATION = 7,
    OFFENE_ENUMERATION = 8,
    TABELLEN_ENUMERATION = 9,
};

/// The two texts that are printed with one occurrence of a field.
struct SbKzEintrag {
    std::int32_t indices[5] = {};  ///< One for each repeated level, outermost first.
    const char* ersterText = "";
    const char* zweiterText = "";
};
static_assert(sizeof(SbKzEintrag) == 40 && offsetof(SbKzEintrag, ersterText) == 0x18);

struct MetaFeldDefinition {
    std::int32_t validierung = 0;
    const char* uniqueName = "";
    const char* pfad = nullptr;
    std::int32_t maxZeile = 1;
    FeldtypNummer feldtyp = FeldtypNummer::STRING;
    const void* format = nullptr;
    const char* formatKennzeichen = "";
    const char* sonderdruck = "";
    const char* eingefuegtKennzeichen = "";
    const char* vordruckZeilennummer = "";
    bool transientField = false;
    bool explicitlyMandatory = false;
    const char* indexFieldRequired4SbKzQuery = nullptr;  ///< The field whose value selects the SbKz entry.
    bool indexField = false;
    std::int32_t hierarchyLevel4UsbMapping = 0;
    std::uint64_t anzahlSbKzRepetition1 = 0;
    const std::int32_t* sbKzRepetition1 = nullptr;  ///< The levels, from 0, whose repetitions share one SbKz entry.
    std::uint64_t anzahlSbKz = 0;
    const SbKzEintrag* sbKz = nullptr;
    const char* customErrorMessageForRequired = "";
    const AnnotationEintrag* annotationen = nullptr;
};
static_assert(sizeof(MetaFeldDefinition) == 144 && offsetof(MetaFeldDefinition, feldtyp) == 0x1C &&
              offsetof(MetaFeldDefinition, explicitlyMandatory) == 0x49 &&
              offsetof(MetaFeldDefinition, hierarchyLevel4UsbMapping) == 0x5C &&
              offsetof(MetaFeldDefinition, sbKz) == 0x78);

/// The value of the key "Annotation".
using Annotationen = std::map<std::string, std::string>;

/// The list may be null. Of a repeated key the last value counts.
Annotationen leseAnnotationen(const AnnotationEintrag* liste);

constexpr std::string_view textOderLeer(const char* text) {
    return text == nullptr ? "" : text;
}

/// Throws `std::invalid_argument` for the record with this path. `grund` continues a sentence that the path begins.
[[noreturn]] void verweigereRecord(std::string_view pfad, std::string_view grund);

}  // namespace sorvikrules_51_0
