#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace sorvikrules_51_0 {

// Date patterns such as "dd.MM.yyyy" or "yyyy-MM-dd'T'HH:mm:ss". The functions keep no state.
//
// The elements are "dd", "MM", "yyyy", "HH", "mm" and "ss", and "d" and "M", which read one digit or two.
// "'T'" stands for a T; everything else stands for itself.

inline constexpr std::string_view MUSTER_JAHR = "yyyy";

/// The numbers of a date text, not yet held against the calendar. What the pattern lacks is empty.
struct DatumsWerte {
    std::optional<int> tag;
    std::optional<int> monat;
    std::optional<int> jahr;
    std::optional<int> stunde;
    std::optional<int> minute;
    std::optional<int> sekunde;
};

/// Empty when the value does not fit. Nothing fits a pattern that has no element, or one element twice.
std::optional<DatumsWerte> leseDatumsWerte(std::string_view wert, std::string_view muster);

/// Writes two digits for "d" and "M" too. A pattern without elements gets day, month and year without leading zeros.
/// Throws `std::out_of_range` for not-a-date-time.
std::string formatiereDatum(const boost::posix_time::ptime& zeitpunkt, std::string_view muster);

/// The first character that is none of d, M and y, as a view into the pattern; empty when there is none.
std::string_view ersterTrenner(std::string_view muster);
bool hatTagUndMonatOhneJahr(std::string_view muster);
/// The apostrophes of "'T'" take no room in a value.
int laengeOhneApostrophe(std::string_view muster);

}  // namespace sorvikrules_51_0
