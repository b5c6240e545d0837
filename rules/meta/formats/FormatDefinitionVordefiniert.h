#pragma once

#include <string>
#include <string_view>

#include "rules/fieldtypes/FeldtypVordefiniert.h"
#include "rules/meta/formats/FormatDefinitionBasis.h"
#include "rules/meta/formats/FormatRecords.h"

namespace sorvikrules_51_0 {

/// The format of a field with one of the predefined types, such as "IBAN". Only "EMail" applies the length limits;
/// a limit of 0 or less is none. An unknown type name throws at the first check, not at construction.
/// What a verifier throws for wrong use or wrong definition data passes through. In particular, where the display
/// settings convert tax numbers, the caller must have appended "@" and the Land number to a "Steuernummer".
/// Ownership and threads: see `IFormatDefinition`.
class FormatDefinitionVordefiniert : public FormatDefinitionBasis {
public:
    explicit FormatDefinitionVordefiniert(const VordefiniertFormatRecord& record);
    FormatDefinitionVordefiniert(int minLaenge, int maxLaenge, std::string_view feldtypName);

    int pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* metaDaten) const override;
    int getTyp() const override { return FORMAT_VORDEFINIERT; }
    /// A value that cannot be converted comes back unchanged.
    std::string convert(std::string_view wert, const DarstellungsKontext& kontext, bool zurDarstellung,
                        const IDefdatenSteuernummer* defdaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;

    /// Only asks the verifier, and reports nothing: `PRUEFUNG_GUELTIG`, or `PRUEFUNG_FEHLER`, also for a test
    /// identification number. `defdaten` may be null.
    int pruefeWert(std::string_view wert, const IDefdatenSteuernummer* defdaten) const;

    const std::string& getFeldtypName() const { return feldtyp_.getFeldtypName(); }

private:
    int pruefeLaenge(const FormatPruefKontext& kontext) const;

    int minLaenge_;
    int maxLaenge_;
    FeldtypVordefiniert feldtyp_;
};

}  // namespace sorvikrules_51_0
