#pragma once

#include <string>
#include <string_view>

#include "rules/meta/formats/FormatDefinitionBasis.h"
#include "rules/meta/formats/FormatRecords.h"

namespace boost::posix_time {
class ptime;
}

namespace sorvikrules_51_0 {

class DatumText;

/// The format of dates, which may be known only in part. Ownership and threads: see `IFormatDefinition`.
class FormatDefinitionDatum : public FormatDefinitionBasis {
public:
    explicit FormatDefinitionDatum(const DatumFormatRecord& record);

    int pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* metaDaten) const override;
    int getTyp() const override { return FORMAT_DATUM; }
    std::string convert(std::string_view wert, const DarstellungsKontext& kontext, bool zurDarstellung,
                        const IDefdatenSteuernummer* defdaten) const override;
    /// Throws `std::out_of_range` for a day that the calendar does not have.
    int vergleiche(std::string_view a, std::string_view b) const override;

    /// The pattern of one date, such as "dd.MM.yyyy".
    virtual const std::string& getFormat() const { return muster_; }
    /// What stands for the pattern in this format's error texts.
    virtual const char* getFormatPlatzhalter() const { return "<dateFormat>"; }
    bool isTeilbekannt() const { return teilbekanntheit_ != 0; }

    /// A pattern as error texts show it: "TT.MM.JJJJ" for "d.M.yyyy".
    static std::string erzeugeFormatText(std::string_view muster);
    /// A date with open parts sorts at the end of the period that it stands for.
    static int vergleicheDaten(const std::string& muster, std::string_view a, std::string_view b);

protected:
    /// For a format whose values, laid out by `gesamtMuster`, hold more than one date.
    FormatDefinitionDatum(const DatumFormatRecord& record, std::string_view feldtyp, std::string_view gesamtMuster,
                          int laenge);

    /// The pattern of a whole value under the display settings.
    virtual std::string getDarstellungsMuster(const DarstellungsKontext& darstellung) const;
    /// Reports the built-in text `fehlerId` with that pattern filled in.
    int meldeDatumFehler(const FormatPruefKontext& kontext, int fehlerId, std::string_view fehlerKey) const;
    /// Not-a-date-time for a text that is no date of its pattern.
    static boost::posix_time::ptime lese(const DatumText& text);
    /// Whether the extra check applies and refuses the date.
    bool verletztJahr1900(const boost::posix_time::ptime& zeitpunkt) const;
    static bool istVorKalenderbeginn(const boost::posix_time::ptime& zeitpunkt);

private:
    int meldeFormatFalsch(const FormatPruefKontext& kontext) const;
    int pruefeTeilbekanntheit(const DatumText& text, const FormatPruefKontext& kontext) const;

    std::string muster_;
    bool zusatzPruefung_;
    int teilbekanntheit_;
};

}  // namespace sorvikrules_51_0
