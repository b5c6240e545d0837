#pragma once

#include <string>
#include <string_view>

#include "rules/meta/formats/FormatDefinitionBasis.h"
#include "rules/meta/formats/FormatRecords.h"

namespace sorvikrules_51_0 {

/// The format of a choice between yes and no. Ownership and threads: see `IFormatDefinition`.
class FormatDefinitionJaNein : public FormatDefinitionBasis {
public:
    explicit FormatDefinitionJaNein(const JaNeinFormatRecord& record);

    int pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* metaDaten) const override;
    int getTyp() const override { return FORMAT_JA_NEIN; }
    std::string convert(std::string_view wert, const DarstellungsKontext& kontext, bool zurDarstellung,
                        const IDefdatenSteuernummer* defdaten) const override;
    /// Yes sorts first; all other values are equal.
    int vergleiche(std::string_view a, std::string_view b) const override;

private:
    std::string wertWahr_;
    std::string wertFalsch_;
};

}  // namespace sorvikrules_51_0
