#pragma once

#include <string>
#include <string_view>

#include "rules/meta/formats/FormatDefinitionDatum.h"

namespace sorvikrules_51_0 {

/// The format of two fully known dates around a separator. Ownership and threads: see `IFormatDefinition`.
class FormatDefinitionDatumBereich : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const DatumBereichFormatRecord& record);

    int pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* metaDaten) const override;
    int getTyp() const override { return FORMAT_DATUM_BEREICH; }
    std::string convert(std::string_view wert, const DarstellungsKontext& kontext, bool zurDarstellung,
                        const IDefdatenSteuernummer* defdaten) const override;
    /// Only the start dates count.
    int vergleiche(std::string_view a, std::string_view b) const override;
    const char* getFormatPlatzhalter() const override { return "<timeIntervalFormat>"; }

    const std::string& getBereichsTrenner() const { return trenner_; }
    /// A `BereichsOption`.
    int getBereichsOption() const { return bereichsOption_; }

private:
    FormatDefinitionDatumBereich(const DatumBereichFormatRecord& record, const std::string& gesamtMuster);

    std::string getDarstellungsMuster(const DarstellungsKontext& darstellung) const override;
    int meldeTrennerFehlt(const FormatPruefKontext& kontext) const;
    int meldeFormatFalsch(const FormatPruefKontext& kontext) const;
    int pruefeJahr1900(const boost::posix_time::ptime& anfang, const FormatPruefKontext& kontext) const;
    /// The end need not be held against the limits, since it does not lie before the start.
    int pruefeAnfang(const boost::posix_time::ptime& anfang, const FormatPruefKontext& kontext) const;

    std::string trenner_;
    int bereichsOption_;
};

}  // namespace sorvikrules_51_0
