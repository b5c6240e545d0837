#pragma once

#include <cstddef>
#include <cstdint>

namespace sorvikrules_51_0 {

// The generated records from which formats are built. Their layout is shared with the generator.
// Texts are zero-terminated UTF-8 and never null. A format copies what it needs. Any thread may read them.

/// Stands where a record sets no limit.
inline constexpr std::int32_t KEINE_GRENZE = -1;

/// An array of texts that ends with a null pointer. A null list is an empty one.
using TextListe = const char* const*;

enum class ZahlArt : std::uint8_t { ZAHL = 0, GELDBETRAG = 1 };

struct ZahlFormatRecord {
    bool negativErlaubt = true;
    bool nullErlaubt = true;
    bool fuehrendeNullenErlaubt = false;
    std::int32_t vorkommastellen = KEINE_GRENZE;
    std::int32_t nachkommastellen = KEINE_GRENZE;  ///< Exactly so many, or at least so many when a most is given.
    std::int32_t nachkommastellenBis = KEINE_GRENZE;
    std::int32_t minLaenge = KEINE_GRENZE;
    std::int32_t metaMinLaenge = KEINE_GRENZE;  ///< Answered for "MinLaenge", never checked.
    std::int32_t maxLaenge = KEINE_GRENZE;
    std::int32_t metaMaxLaenge = KEINE_GRENZE;
    ZahlArt art = ZahlArt::ZAHL;
    const char* minWert = "";  ///< With "." as decimal point; empty for none.
    const char* maxWert = "";
};
static_assert(sizeof(ZahlFormatRecord) == 56 && offsetof(ZahlFormatRecord, vorkommastellen) == 4 &&
              offsetof(ZahlFormatRecord, art) == 32 && offsetof(ZahlFormatRecord, minWert) == 40);

struct StringFormatRecord {
    std::int32_t minLaenge = KEINE_GRENZE;
    std::int32_t maxLaenge = KEINE_GRENZE;
    std::int32_t metaMinLaenge = KEINE_GRENZE;  ///< What the field answers for "MinLaenge"; never checked.
    std::int32_t metaMaxLaenge = KEINE_GRENZE;
    const char* muster = "";      ///< A regular expression; empty for none.
    const char* fehlertext = "";  ///< Reported when the pattern does not match.
    bool zeilenumbruchErlaubt = false;
    bool ohneKonvertierung = false;
};
static_assert(sizeof(StringFormatRecord) == 40 && offsetof(StringFormatRecord, zeilenumbruchErlaubt) == 32);

struct EnumerationFormatRecord {
    const char* fehlertext = "";
    TextListe werte = nullptr;
    TextListe oberflaechenwerte = nullptr;
    TextListe kategorieSpalten = nullptr;
    TextListe kategorieWerte = nullptr;  ///< Value by value, one entry per category.
    const char* sValue = "";             ///< The default value; empty for none.
};
static_assert(sizeof(EnumerationFormatRecord) == 48);

/// An enumeration whose values are only proposals.
struct OffeneEnumerationFormatRecord {
    std::int32_t maxLaenge = KEINE_GRENZE;
    TextListe werte = nullptr;
};
static_assert(sizeof(OffeneEnumerationFormatRecord) == 16);

/// An enumeration whose values are a column of one of the data type's tables.
struct TabellenEnumerationFormatRecord {
    const char* fehlertext = "";
    const char* tabellenName = "";
    const char* spaltenName = "";
    TextListe kategorieSpalten = nullptr;
};
static_assert(sizeof(TabellenEnumerationFormatRecord) == 32);

struct DatumFormatRecord {
    const char* muster = "dd.MM.yyyy";
    bool zusatzPruefung = false;       ///< Refuses dates before 1900.
    std::int32_t teilbekanntheit = 0;  ///< A `Teilbekanntheit`.
};
static_assert(sizeof(DatumFormatRecord) == 16 && offsetof(DatumFormatRecord, teilbekanntheit) == 12);

struct DatumBereichFormatRecord {
    const char* muster = "dd.MM.yyyy";  ///< Of each end.
    bool zusatzPruefung = false;
    const char* trenner = "-";
    std::int32_t bereichsOption = 0;  ///< A `BereichsOption`.
};
static_assert(sizeof(DatumBereichFormatRecord) == 32 && offsetof(DatumBereichFormatRecord, bereichsOption) == 24);

struct JaFormatRecord {
    const char* wertWahr = "";
};
static_assert(sizeof(JaFormatRecord) == 8);

struct JaNeinFormatRecord {
    const char* wertWahr = "";
    const char* wertFalsch = "";
};
static_assert(sizeof(JaNeinFormatRecord) == 16);

struct VordefiniertFormatRecord {
    std::int32_t minLaenge = KEINE_GRENZE;
    std::int32_t maxLaenge = KEINE_GRENZE;
    const char* feldtypName = "";  ///< One of the `FeldtypNamen`.
};
static_assert(sizeof(VordefiniertFormatRecord) == 16 && offsetof(VordefiniertFormatRecord, feldtypName) == 8);

}  // namespace sorvikrules_51_0
