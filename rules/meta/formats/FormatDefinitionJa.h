#pragma once

#include <string>
#include <string_view>

#include "rules/meta/formats/FormatDefinitionBasis.h"
#include "rules/meta/formats/FormatRecords.h"

namespace sorvikrules_51_0 {

/// The format of a check box that can only be ticked. Ownership and threads: see `IFormatDefinition`.
class FormatDefinitionJa : public FormatDefinitionBasis {
public:
    explicit FormatDefinitionJa(const JaFormatRecord& record);

    int pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* metaDaten) const override;
    int getTyp() const override { return FORMAT_JA; }
    /// Where the display has a text for yes, any value but the empty one is a yes.
    std::string convert(std::string_view wert, const DarstellungsKontext& kontext, bool zurDarstellung,
                        const IDefdatenSteuernummer* defdaten) const override;
    int vergleiche(std::string_view /*a*/, std::string_view /*b*/) const override { return 0; }

private:
    std::string wertWahr_;
};

}  // namespace sorvikrules_51_0
