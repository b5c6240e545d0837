#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules/meta/api/ITableCache.h"
#include "rules/meta/formats/FormatDefinitionVordefiniert.h"
#include "rules/meta/formats/FormatRecords.h"
#include "rules/meta/model/MetaDatenartVZApp.h"
#include "rules/meta/model/MetaFeld.h"

namespace sorvikrules_51_0::test {

/// Based on the year 2024, with a decimal comma, and not A12DV.
inline constexpr DatenartDeskriptor DESKRIPTOR{.kennung = "7",
                                               .datenart = "Probe",
                                               .vz = 2024,
                                               .jahr = 2024,
                                               .anwendung = "Test",
                                               .version = "1",
                                               .vzBasiert = true};

/// The records of a data type, without the closing ones. What they point to must outlive the data type.
struct Records {
    DatenartDeskriptor deskriptor = DESKRIPTOR;
    std::vector<MetaContainerDefinition> container = {};
    std::vector<MetaFeldDefinition> felder = {};
    std::map<std::string, std::string> tabellen = {};  ///< Plain texts by name; the data type gets them compressed.
};

// clang-format off
constexpr FeldtypNummer feldtypVon(const ZahlFormatRecord*) { return FeldtypNummer::ZAHL; }
constexpr FeldtypNummer feldtypVon(const StringFormatRecord*) { return FeldtypNummer::STRING; }
constexpr FeldtypNummer feldtypVon(const DatumFormatRecord*) { return FeldtypNummer::DATUM; }
constexpr FeldtypNummer feldtypVon(const DatumBereichFormatRecord*) { return FeldtypNummer::DATUM_BEREICH; }
constexpr FeldtypNummer feldtypVon(const JaFormatRecord*) { return FeldtypNummer::JA; }
constexpr FeldtypNummer feldtypVon(const JaNeinFormatRecord*) { return FeldtypNummer::JA_NEIN; }
constexpr FeldtypNummer feldtypVon(const VordefiniertFormatRecord*) { return FeldtypNummer::VORDEFINIERT; }
constexpr FeldtypNummer feldtypVon(const EnumerationFormatRecord*) { return FeldtypNummer::ENUMERATION; }
constexpr FeldtypNummer feldtypVon(const OffeneEnumerationFormatRecord*) { return FeldtypNummer::OFFENE_ENUMERATION; }
constexpr FeldtypNummer feldtypVon(const TabellenEnumerationFormatRecord*) { return FeldtypNummer::TABELLEN_ENUMERATION; }
// clang-format on

/// A field record. Unless `sonst` gives one, its unique name is the last segment of its path.
template <typename FormatRecord>
constexpr MetaFeldDefinition feld(const char* pfad, const FormatRecord* format, MetaFeldDefinition sonst = {}) {
    sonst.pfad = pfad;
    sonst.feldtyp = feldtypVon(format);
    sonst.format = format;
    if (*sonst.uniqueName == '\0') {
        sonst.uniqueName = pfad + (std::string_view(pfad).rfind('/') + 1);
    }
    return sonst;
}

/// A text as one zlib stream.
std::vector<unsigned char> packe(std::string_view text);

/// Real meta data, built from records as generated code does it:
///
///     const TestDatenart datenart({
///         .container = {{.pfad = "/F"}, {.pfad = "/F/Kind", .maxIndex = 3, .indexFelder = "Name"}},
///         .felder = {feld("/F/Kind/Name", &TEXT, {.indexField = true}), feld("/F/Kind/Geld", &CENT, {.maxZeile = 2})},
///     });
class TestDatenart {
public:
    explicit TestDatenart(Records records);

    const MetaDatenartVZApp& app() const { return *app_; }
    MetaDatenartVZApp& app() { return *app_; }
    const IMetaDataValidierung& meta() const { return *app_->getMetaDataValidierung(); }
    /// By path or unique name. Each throws when there is no such field.
    const MetaFeld& metaFeld(std::string_view name) const;
    const IFormatDefinition& format(std::string_view name) const { return *metaFeld(name).getFormatDefinition(); }

private:
    Records records_;
    std::unique_ptr<ITableCache> tabellen_;
    std::unique_ptr<MetaDatenartVZApp> app_;
};

}  // namespace sorvikrules_51_0::test
