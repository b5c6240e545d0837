#pragma once

#include <string>
#include <string_view>

#include "rules/meta/formats/FormatDefinitionBasis.h"
#include "rules/meta/formats/FormatRecords.h"
#include "rules/meta/formats/ZahlRegeln.h"

namespace sorvikrules_51_0 {

/// The format of numbers and money amounts. Ownership and threads: see `IFormatDefinition`.
class FormatDefinitionZahl : public FormatDefinitionBasis {
public:
    explicit FormatDefinitionZahl(const ZahlFormatRecord& record);

    int pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* metaDaten) const override;
    /// "0", with the decimal places that every value must have.
    std::string getNullWert(const IMetaDataValidierung* metaDaten, const DarstellungsInformation& info) const override;
    int getTyp() const override { return FORMAT_ZAHL; }
    /// Exchanges the decimal separator.
    std::string convert(std::string_view wert, const DarstellungsKontext& kontext, bool zurDarstellung,
                        const IDefdatenSteuernummer* defdaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;

    bool isNegativErlaubt() const { return regeln_.negativErlaubt; }

private:
    ZahlRegeln regeln_;
};

}  // namespace sorvikrules_51_0
