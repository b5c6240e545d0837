#pragma once

#include <cstdint>

namespace quor::util {

// Units of time and the proleptic Gregorian calendar. Months count from 1. No state is kept.

inline constexpr int HOURS_PER_DAY = 24;
inline constexpr int MINUTES_PER_HOUR = 60;
inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int MILLIS_PER_SECOND = 1000;
inline constexpr std::int64_t MILLIS_PER_DAY = 86'400'000;

/// No year below 1 is a leap year.
bool isLeapYear(int year);
/// 0 for a month below 2; the length of the year for one above 12.
int daysBeforeMonth(int month, int year);
/// `dayOfYear` is 1 on 1 January. Beyond the end of the year the answer is 12.
int monthFromDayOfYear(int dayOfYear, int year);

}  // namespace quor::util
