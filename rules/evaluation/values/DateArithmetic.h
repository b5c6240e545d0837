#pragma once

#include <cstdint>

#include "rules/evaluation/values/KivDate.h"
#include "rules/evaluation/values/KivRationalNumber.h"

namespace sorvikrules_51_0 {

/// The codes that the code generator writes for units of time. Any other code means seconds.
enum class Zeiteinheit : std::int32_t { JAHR = 1, MONAT = 2, TAG = 5, STUNDE = 11, MINUTE = 12, SEKUNDE = 13 };

// The functions keep no state. A shift that leaves the years 1400 to 9999 throws `boost::gregorian::bad_year`.

/// The count is truncated toward zero; an uncertain one makes the result incomplete.
KivDate addDateUnits(const KivDate& date, const KivRationalNumber& count, Zeiteinheit unit);
/// The whole units from `first` to `second`; 0 when either has no date.
KivRationalNumber dateDifference(const KivDate& first, const KivDate& second, Zeiteinheit unit);
/// One field of the date; 0 when there is no date.
KivRationalNumber datePart(const KivDate& date, Zeiteinheit unit);

// On plain times. Not-a-date-time stays what it is, and is 0 units away from any time.

boost::posix_time::ptime addUnitsToTime(const boost::posix_time::ptime& time, std::int64_t n, Zeiteinheit unit);
/// The last day of a month stays the last: 28 February 2019 plus one year is 29 February 2020.
boost::posix_time::ptime addYears(const boost::posix_time::ptime& time, std::int64_t n);
/// The day is only clipped: 28 February 2019 plus twelve months is 28 February 2020.
boost::posix_time::ptime addMonths(const boost::posix_time::ptime& time, std::int64_t n);
/// Positive when `second` is later. A day is 24 hours, not a change of the date.
std::int64_t unitDifference(const boost::posix_time::ptime& first, const boost::posix_time::ptime& second,
                            Zeiteinheit unit);

}  // namespace sorvikrules_51_0
