#include "platform/TimeZone.h"

#include <chrono>
#include <mutex>

#include "platform/Clock.h"

namespace quor::platform {

std::tm toLocalCalendar(std::time_t seconds) {
    // The C library locks too, but where the thread sanitizer cannot see it.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    // Without this, localtime_r need not notice that the zone has changed.
    tzset();
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    return calendar;
}

TimeZone localTimeZone() {
    using namespace std::chrono;
    // The C library's variables for this cannot be read while another thread converts a time.
    const year thisYear = year_month_day(floor<days>(now())).year();
    const std::tm january = toLocalCalendar(system_clock::to_time_t(sys_days(thisYear / January / 1)));
    const std::tm july = toLocalCalendar(system_clock::to_time_t(sys_days(thisYear / July / 1)));
    const seconds standardOffset((january.tm_isdst > 0 ? july : january).tm_gmtoff);
    return {static_cast<int>(-duration_cast<minutes>(standardOffset).count()),
            january.tm_isdst > 0 || july.tm_isdst > 0};
}

}  // namespace quor::platform
