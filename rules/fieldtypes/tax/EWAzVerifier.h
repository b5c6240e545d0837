#pragma once

#include <string_view>

#include "rules/fieldtypes/api/VerifierBase.h"
#include "rules/fieldtypes/tax/EWAzLand.h"

namespace sorvikrules_51_0 {

/// The type "EinheitswertAktenzeichen": the file number under which a tax office keeps a unit value.
/// The internal form is the tax office, the Land's Kennziffer, the file number and a check digit. The display form
/// has the last digits of the office, no Kennziffer, optional separators, "@" and the abbreviation of the Land.
/// Without definition data the check and both conversions throw `std::invalid_argument`.
class EWAzVerifier final : public VerifierBase<EWAzVerifier> {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
    /// The result is not verified.
    ConvertResult convertFromOberflaeche(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
    /// Converts valid values only, and writes no separators.
    ConvertResult convertToOberflaeche(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;

    /// The first digit of a value when it is 5 or 9, else its first two; 0 when it begins with no number.
    static int getLandnummer(std::string_view wert);
    /// A constant text; empty when no Land has the number.
    static std::string_view getLaenderkuerzel(int landnummer);

private:
    static int pruefeAktenzeichen(std::string_view wert, const EWAzLand& land, const IDefdatenSteuernummer& defdaten);
    /// `wert` has the form and length of its Land.
    static bool pruefePruefziffer(std::string_view wert, EWAzVerfahren verfahren,
                                  const IDefdatenSteuernummer& defdaten);
};

}  // namespace sorvikrules_51_0
