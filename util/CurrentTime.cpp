#include "util/CurrentTime.h"

#include <chrono>

#include "platform/Clock.h"

namespace quor::util {
namespace {

constexpr int MICROS_PER_MILLI = 1000;
constexpr std::uint64_t TICKS_PER_MICROSECOND = 10;
constexpr std::uint64_t TICKS_PER_SECOND = 10'000'000;
constexpr std::int64_t SECONDS_FROM_1601_TO_1970 = 11'644'473'600;

TimeValue currentTimeValue() {
    const auto sinceEpoch = std::chrono::floor<std::chrono::microseconds>(platform::now().time_since_epoch());
    const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    return {seconds.count(), static_cast<int>((sinceEpoch - seconds).count())};
}

}  // namespace

LocalTime currentLocalTime() {
    const TimeValue time = currentTimeValue();
    return {time.seconds, time.microseconds / MICROS_PER_MILLI, platform::toLocalCalendar(time.seconds)};
}

int currentMilliseconds() {
    return currentTimeValue().microseconds / MICROS_PER_MILLI;
}

int getSystemTimeOfDay(TimeValue* time, platform::TimeZone* zone) {
    if (time != nullptr) {
        *time = currentTimeValue();
    }
    if (zone != nullptr) {
        *zone = platform::localTimeZone();
    }
    return 0;
}

int fileTimeToTimeOfDay(TimeValue* time, const std::uint64_t* fileTime) {
    if (time != nullptr && fileTime != nullptr) {
        time->seconds = static_cast<std::int64_t>(*fileTime / TICKS_PER_SECOND) - SECONDS_FROM_1601_TO_1970;
        time->microseconds = static_cast<int>(*fileTime % TICKS_PER_SECOND / TICKS_PER_MICROSECOND);
    }
    return 0;
}

}  // namespace quor::util
