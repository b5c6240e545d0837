#include "util/SimpleTime.h"

#include <cstdlib>

#include "util/Calendar.h"
#include "util/Conversions.h"
#include "util/CurrentTime.h"
#include "util/DatePattern.h"
#include "util/StringParts.h"

namespace quor::util {
namespace {

constexpr std::string_view TIME_SEPARATOR = ":";
constexpr int NOON = 12;
constexpr std::size_t HOUR_DIGITS = 2;
constexpr std::size_t MILLISECOND_DIGITS = 3;

/// The value when it lies in [0, end), else 0.
template <typename Integer>
Integer inRangeOrZero(Integer value, Integer end) {
    return value >= 0 && value < end ? value : 0;
}

int onTwelveHourClock(int hour) {
    if (hour == 0) {
        return NOON;
    }
    return hour > NOON && hour < HOURS_PER_DAY ? hour - NOON : hour;
}

}  // namespace

SimpleTime::SimpleTime() : SimpleTime(currentLocalTime()) {}

SimpleTime::SimpleTime(const LocalTime& time)
    : SimpleTime(time.calendar.tm_hour, time.calendar.tm_min, time.calendar.tm_sec, time.millisecond) {}

int SimpleTime::toSecondsOfDay() const {
    const int minutes =
        inRangeOrZero(hour_, HOURS_PER_DAY) * MINUTES_PER_HOUR + inRangeOrZero(minute_, MINUTES_PER_HOUR);
    return minutes * SECONDS_PER_MINUTE + inRangeOrZero(second_, SECONDS_PER_MINUTE);
}

std::int64_t SimpleTime::toMillisOfDay() const {
    return std::int64_t{toSecondsOfDay()} * MILLIS_PER_SECOND + millisecond_;
}

void SimpleTime::setFromMillisOfDay(std::int64_t millis) {
    const auto total = static_cast<int>(inRangeOrZero(millis, MILLIS_PER_DAY));
    const int seconds = total / MILLIS_PER_SECOND;
    const int minutes = seconds / SECONDS_PER_MINUTE;
    millisecond_ = total % MILLIS_PER_SECOND;
    second_ = seconds % SECONDS_PER_MINUTE;
    minute_ = minutes % MINUTES_PER_HOUR;
    hour_ = minutes / MINUTES_PER_HOUR;
}

void SimpleTime::setFromSecondsOfDay(int seconds) {
    setFromMillisOfDay(std::int64_t{seconds} * MILLIS_PER_SECOND);
}

int SimpleTime::add(int hour, int minute, int second, int millisecond) {
    const std::int64_t sum = toMillisOfDay() + SimpleTime(hour, minute, second, millisecond).toMillisOfDay();
    setFromMillisOfDay(sum % MILLIS_PER_DAY);
    return static_cast<int>(sum / MILLIS_PER_DAY);
}

int SimpleTime::subtract(int hour, int minute, int second, int millisecond) {
    const std::int64_t difference = toMillisOfDay() - SimpleTime(hour, minute, second, millisecond).toMillisOfDay();
    setFromMillisOfDay(std::abs(difference) % MILLIS_PER_DAY);
    return static_cast<int>(difference / MILLIS_PER_DAY);
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other) {
    add(other.hour_, other.minute_, other.second_, other.millisecond_);
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other) {
    subtract(other.hour_, other.minute_, other.second_, other.millisecond_);
    return *this;
}

std::string SimpleTime::format(std::string_view pattern) const {
    const std::string hour = fieldText(hour_);
    const std::string shortHour = fieldText(onTwelveHourClock(hour_));
    const std::string minute = fieldText(minute_);
    const std::string second = fieldText(second_);
    const std::string dayHalf = hour_ < NOON ? "am" : "pm";
    const std::string separator(TIME_SEPARATOR);
    return fillPattern(pattern, {
                                    {"%H", hour},
                                    {"%I", shortHour},
                                    {"%M", minute},
                                    {"%p", dayHalf},
                                    {"%r", shortHour + separator + minute + separator + second + ' ' + dayHalf},
                                    {"%R", hour + separator + minute},
                                    {"%S", second},
                                    {"%T", hour + separator + minute + separator + second},
                                    {"%X", fieldText(millisecond_, MILLISECOND_DIGITS)},
                                });
}

void SimpleTime::parse(std::string_view text) {
    std::string rest(text);
    const int second = toInt(cutAfterLast(rest, TIME_SEPARATOR));
    const int minute = toInt(cutAfterLast(rest, TIME_SEPARATOR));
    *this = SimpleTime(toInt(leftChars(rest, HOUR_DIGITS)), minute, second, 0);
}

}  // namespace quor::util
