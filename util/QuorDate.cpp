#include "util/QuorDate.h"

#include <algorithm>
#include <chrono>

#include <boost/numeric/conversion/cast.hpp>

#include "util/Calendar.h"
#include "util/CurrentTime.h"
#include "util/LeadingInteger.h"
#include "util/StringParts.h"
#include "util/StringReplace.h"

namespace quor::util {

QuorDate::QuorDate() : QuorDate(currentLocalTime()) {}

QuorDate::QuorDate(std::string_view text) : SimpleDate(0, 0, 0), SimpleTime(0, 0, 0, 0) {
    std::string date;
    std::string time;
    splitAtFirst(" ", text, date, time);
    SimpleDate::parse(date);
    if (!time.empty()) {
        SimpleTime::parse(time);
    }
}

QuorDate::Difference QuorDate::difference(const QuorDate& other) const {
    // Unsigned, as the distance of two 64-bit values may need all 64 bits.
    const std::uint64_t distance = static_cast<std::uint64_t>(std::max(*this, other).toMillis()) -
                                   static_cast<std::uint64_t>(std::min(*this, other).toMillis());
    SimpleTime rest(0, 0, 0, 0);
    rest.setFromMillisOfDay(static_cast<std::int64_t>(distance % MILLIS_PER_DAY));
    return {
        .positive = *this >= other,
        .days = boost::numeric_cast<int>(distance / MILLIS_PER_DAY),
        .hours = rest.getHour(),
        .seconds = rest.getSecond(),
        .minutes = rest.getMinute(),
        .milliseconds = rest.getMillisecond(),
    };
}

QuorDate& QuorDate::operator+=(int days) {
    addDays(days);
    return *this;
}

QuorDate& QuorDate::operator-=(int days) {
    subDays(days);
    return *this;
}

void QuorDate::add(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    shift(toDayNumber(year, month, day), SimpleTime(hour, minute, second, millisecond).toMillisOfDay());
}

void QuorDate::subtract(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    shift(-toDayNumber(year, month, day), -SimpleTime(hour, minute, second, millisecond).toMillisOfDay());
}

void QuorDate::shift(std::int64_t days, std::int64_t millis) {
    const std::chrono::milliseconds time(toMillisOfDay() + millis);
    const auto carried = std::chrono::floor<std::chrono::days>(time);
    setFromMillisOfDay((time - carried).count());
    moveBy(days + carried.count());
}

std::string QuorDate::format(std::string_view pattern) const {
    return SimpleDate::format(SimpleTime::format(replaceAll(pattern, "%c", "%T %F")));
}

std::string QuorDate::toString() const {
    return format("%c");
}

bool QuorDate::parseCompact(std::string_view text) {
    constexpr std::size_t YEAR_WIDTH = 4;
    constexpr std::size_t FIELD_WIDTH = 2;

    const auto year = takeLeadingInteger(text, DECIMAL, YEAR_WIDTH);
    if (!year) {
        return false;
    }
    // What cannot be read stays in the text, so all later fields become 0 as well.
    const auto nextField = [&] { return static_cast<int>(takeLeadingInteger(text, DECIMAL, FIELD_WIDTH).value_or(0)); };
    setYear(static_cast<int>(*year));
    setMonth(nextField());
    setDay(nextField());
    setHour(nextField());
    setMinute(nextField());
    setSecond(nextField());
    setMillisecond(0);
    return true;
}

}  // namespace quor::util
