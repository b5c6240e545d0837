#pragma once

#include <cstdint>
#include <ctime>

#include "platform/TimeZone.h"

namespace quor::util {

// Readings of `platform::now`. Any thread may call.

/// One reading of the clock in the process's time zone.
struct LocalTime {
    /// Since 1970, in UTC.
    std::time_t seconds;
    int millisecond;
    std::tm calendar;
};

LocalTime currentLocalTime();
/// The millisecond within the current second.
int currentMilliseconds();

/// A point in time since 1970, in UTC.
struct TimeValue {
    std::int64_t seconds = 0;
    int microseconds = 0;
};

/// Fills the records that are not null with the current time and the local zone. Always answers 0.
int getSystemTimeOfDay(TimeValue* time, platform::TimeZone* zone);
/// Converts a count of 100 nanoseconds since 1601, unless an argument is null. Always answers 0.
int fileTimeToTimeOfDay(TimeValue* time, const std::uint64_t* fileTime);

}  // namespace quor::util
