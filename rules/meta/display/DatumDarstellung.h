#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/meta/dates/DatumsTeil.h"

namespace sorvikrules_51_0 {

class DarstellungsInformation;

/// The display settings of dates, and the conversions between a field's own pattern and the displayed one.
/// A value that never changes; any thread may ask it. `muster` and `trenner` are always the field's own.
///
/// A conversion hands back unchanged what does not fit its pattern. A date that fits but does not exist, such as
/// 31 February, throws `std::out_of_range`.
class DatumDarstellung {
public:
    /// `vzJahr` is the year of dates whose pattern has none. Throws `UngueltigeDarstellungsInformationException`.
    DatumDarstellung(int vzJahr, const DarstellungsInformation& info);

    /// The displayed pattern. One with a time of day is never changed.
    std::string getDarstellungsFormat(std::string_view muster) const;
    std::string getBereichTrenner(std::string_view trenner) const;
    /// Whether a displayed day and month may end with a full stop, as in "24.12.".
    bool mitPunktAmEnde(std::string_view muster) const;

    std::string zuDarstellung(std::string_view wert, std::string_view muster, bool teilbekannt) const;
    std::string zuDarstellung(std::string_view wert, std::string_view muster, bool teilbekannt, int jahr) const;
    std::string zuIntern(std::string_view wert, std::string_view muster, bool teilbekannt) const;
    std::string zuIntern(std::string_view wert, std::string_view muster, bool teilbekannt, int jahr) const;

    /// `option` is a `BereichsOption`.
    std::string bereichZuDarstellung(std::string_view wert, std::string_view muster, std::string_view trenner,
                                     int option) const;
    std::string bereichZuIntern(std::string_view wert, std::string_view muster, std::string_view trenner,
                                int option) const;

    /// The lengths of displayed values.
    int getMaxLaenge(std::string_view muster) const;
    int getMinLaenge(std::string_view muster) const;
    int getMaxBereichLaenge(std::string_view muster, std::string_view trenner) const;
    int getMinBereichLaenge(std::string_view muster, std::string_view trenner) const;

private:
    /// How a range is written.
    struct BereichsForm {
        std::string_view muster;
        std::string_view trenner;
    };

    void pruefeTrenner() const;
    std::string konvertiereBereich(std::string_view wert, BereichsForm von, BereichsForm nach, int option) const;

    std::optional<std::string> datumTrenner_;
    std::optional<std::string> bereichTrenner_;
    std::vector<DatumsTeil> reihenfolge_;
    bool nullenOptional_;
    int vzJahr_;
};

}  // namespace sorvikrules_51_0
