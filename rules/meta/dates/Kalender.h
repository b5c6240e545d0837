#pragma once

#include <cstdint>
#include <string_view>

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace sorvikrules_51_0 {

// The Gregorian calendar. The functions keep no state and never throw.

/// The years of a point in time.
inline constexpr int ERSTES_JAHR = 1400;
inline constexpr int LETZTES_JAHR = 9999;
/// The year of a date that names none; it is no leap year.
inline constexpr int STANDARDJAHR = 1970;
inline constexpr int MONATE_IM_JAHR = 12;

constexpr bool istSchaltjahr(int jahr) {
    return jahr % 400 == 0 || (jahr % 4 == 0 && jahr % 100 != 0);
}

/// 0 for a month that does not exist.
int tageImMonat(int monat, int jahr);
bool gibtEsDatum(std::int64_t tag, std::int64_t monat, std::int64_t jahr);
bool gibtEsZeit(std::int64_t stunde, std::int64_t minute, std::int64_t sekunde);

/// Each answers not-a-date-time when there is no such day or time. A time alone lies on 1 January 1970.
boost::posix_time::ptime erzeugeDatum(std::int64_t tag, std::int64_t monat, std::int64_t jahr);
boost::posix_time::ptime erzeugeZeit(std::int64_t stunde, std::int64_t minute, std::int64_t sekunde);
boost::posix_time::ptime erzeugeDatumZeit(const boost::posix_time::ptime& datum, const boost::posix_time::ptime& zeit);

/// The latest year with these last two digits, 0 to 99, that is not after the current one in Germany.
int ergaenzeJahrhundert(int jahr);

/// Whether the digits at the places of "dd", "MM" and "yyyy" or "yy" make a date; other characters are not looked at.
/// Value and pattern must be equally long, and a day needs a month.
bool istGueltigesDatum(std::string_view wert, std::string_view muster);

}  // namespace sorvikrules_51_0
