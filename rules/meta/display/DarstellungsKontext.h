#pragma once

#include <string>
#include <string_view>

#include "rules/meta/display/DarstellungsInformation.h"
#include "rules/meta/display/DatumDarstellung.h"
#include "rules/meta/display/UngueltigeDarstellungsInformationException.h"

namespace sorvikrules_51_0 {

/// The validated display settings under which a field value is checked or converted.
/// It owns a copy of the settings and never changes; any thread may ask it.
class DarstellungsKontext {
public:
    /// `standardDezimalTrenner` and `bezugsjahr` are the data type's.
    /// Throws `UngueltigeDarstellungsInformationException`.
    DarstellungsKontext(char standardDezimalTrenner, const DarstellungsInformation& info, int bezugsjahr);

    bool isKonvertiereSteuernummer() const { return konvertiereSteuernummer_; }
    bool isKonvertiereEnumerationen() const { return konvertiereEnumerationen_; }

    /// Each of the three is `DarstellungsInformation::NICHT_GESETZT` when it was not given.
    const std::string& getWertWahr() const;
    const std::string& getWertFalsch() const;
    const std::string& getDarstellungsWert(std::string_view name) const;

    bool isDezimalTrennerAngegeben() const { return dezimalTrennerAngegeben_; }
    /// The separator in effect: that of the settings, else the data type's.
    char getDezimalTrenner() const { return dezimalTrenner_; }
    char getStandardDezimalTrenner() const { return standardDezimalTrenner_; }
    bool isDezimalTrennerKomma() const { return dezimalTrenner_ != '.'; }
    /// The regular expression of a point for the index 0, else of a comma.
    static std::string getDezimalTrennerRegex(int index);

    /// See `DatumDarstellung` for the operations on dates.
    std::string getDarstellungsFormat(std::string_view muster) const;
    std::string getDatumBereichTrenner(std::string_view trenner) const;
    bool pruefeDatumTrennerPunkt(std::string_view muster) const;

    /// Without any setting at all, the four conversions do not even read the value.
    std::string datumDarstellung(std::string_view wert, std::string_view muster, bool teilbekannt) const;
    std::string datumIntern(std::string_view wert, std::string_view muster, bool teilbekannt) const;
    std::string datumBereichDarstellung(std::string_view wert, std::string_view muster, std::string_view trenner,
                                        int option) const;
    std::string datumBereichIntern(std::string_view wert, std::string_view muster, std::string_view trenner,
                                   int option) const;

    int getMaxLaengeDatum(std::string_view muster) const;
    int getMinLaengeDatum(std::string_view muster) const;
    int getMaxLaengeDatumBereich(std::string_view muster, std::string_view trenner) const;
    int getMinLaengeDatumBereich(std::string_view muster, std::string_view trenner) const;

private:
    DarstellungsInformation darstellungsInformation_;
    DatumDarstellung datumDarstellung_;
    bool konvertiereSteuernummer_;
    bool konvertiereEnumerationen_;
    bool dezimalTrennerAngegeben_;
    char standardDezimalTrenner_;
    char dezimalTrenner_;
};

}  // namespace sorvikrules_51_0
