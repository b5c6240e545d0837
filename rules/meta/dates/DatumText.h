#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/meta/dates/BereichsText.h"
#include "rules/meta/dates/DatumsTeil.h"

namespace sorvikrules_51_0 {

/// The text of a date together with the pattern it is written in (see DatumMuster.h). A value type.
///
/// Parts that the pattern lacks read as those of 1 January 1970, 00:00:00. The calendar covers the years 1400 to
/// 9999, and its errors derive from `std::out_of_range`.
class DatumText {
public:
    DatumText(std::string wert, std::string muster) : wert_(std::move(wert)), muster_(std::move(muster)) {}

    const std::string& getWert() const { return wert_; }
    const std::string& getMuster() const { return muster_; }

    /// Whether the value has the layout of its pattern; the date need not exist.
    bool passtZumFormat() const;
    /// Reads a value that does not fit as 1 January 1970, and "24:00" as the next day. Throws the calendar's errors.
    boost::posix_time::ptime parse() const;
    /// Throws `std::runtime_error` when the value does not fit or one of its parts is out of range.
    boost::posix_time::ptime parseGeprueft() const;
    /// Reads a pattern without a year in `jahr`. Not-a-date-time when the value does not fit or does not exist.
    boost::posix_time::ptime parseOderUngueltig(int jahr) const;

    /// Appends the year to both texts, unless the pattern has a year or a time of day.
    void ergaenzeJahr(int jahr);
    /// Puts a missing month and day in front of both texts, unless the pattern has a time of day.
    /// Looking for the end of a month throws the calendar's errors.
    void ergaenzeMonatUndTag(TeilDatumModus modus);
    /// Adds a closing separator that only one of the two texts has, as in "24.12.", to the other.
    void gleicheTrennerAn();
    /// `gleicheTrennerAn` where allowed; then `ergaenzeJahr` when `muster` has day and month but no year.
    void normalisiere(std::string_view muster, bool trennerAmEndeErlaubt, int jahr);
    /// The start and the end of a range, each normalised with its year of `bestimmeBereichsJahre`.
    static std::pair<DatumText, DatumText> zerlegeBereich(std::string_view wert, std::string_view trenner,
                                                          std::string_view muster, bool trennerAmEndeErlaubt, int jahr,
                                                          int option);

    // A partially known date writes its open parts as zeros: "00.12.2023" is December 2023.

    /// Empty when the pattern lacks the part or the value ends before it.
    std::string getTeil(const DatumsTeil& teil) const;
    /// Answers whether the value changed; one that ends before the part does not.
    /// Throws `std::runtime_error` when the pattern lacks the part.
    bool setzeTeil(const DatumsTeil& teil, std::string_view text);
    bool istTeilUnbekannt(const DatumsTeil& teil) const;
    bool istJahrUnbekannt() const;
    /// Fills the open parts from 1 January 2000, so that the value parses, and answers which they were.
    std::vector<DatumsTeil> ersetzeUnbekannteTeile();
    void setzeUnbekannteTeileZurueck(const std::vector<DatumsTeil>& teile);
    /// Completes an open month and day; the year stays. Looking for the end of a month throws the calendar's errors.
    void ergaenzeUnbekannteTeile(TeilDatumModus modus);
    /// Orders partially known dates: each sorts at the very end of its period, the less known the later.
    /// An open year counts as 4000. Throws the calendar's errors.
    boost::posix_time::ptime alsVergleichsZeitpunkt() const;

private:
    static constexpr std::string_view ERSTER_TAG = "01";

    std::string wert_;
    std::string muster_;
};

/// Completes the year, then month and day, and goes on like `DatumText::parseOderUngueltig`.
/// Only the errors of `DatumText::ergaenzeMonatUndTag` are thrown.
boost::posix_time::ptime parseDatum(DatumText text, TeilDatumModus modus, int jahr);

/// "28" to "31": the last day of the month that `DatumText::parse` reads, whose errors it throws.
std::string letzterTagAlsText(const DatumText& text);

}  // namespace sorvikrules_51_0
