#pragma once

#include <ctime>

namespace quor::platform {

// The time zone of the process. Any thread may read it.

/// Seconds since 1970 as local calendar time.
std::tm toLocalCalendar(std::time_t seconds);

struct TimeZone {
    /// How far standard time lies behind UTC: -60 for Germany.
    int minutesWest = 0;
    /// Whether the zone has daylight-saving time at all, not whether it is in force.
    bool hasDaylightSaving = false;
};

/// The zone as it is in the current year.
TimeZone localTimeZone();

}  // namespace quor::platform
