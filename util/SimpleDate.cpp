#include "util/SimpleDate.h"

#include <algorithm>
#include <limits>

#include "util/Calendar.h"
#include "util/Conversions.h"
#include "util/CurrentTime.h"
#include "util/DatePattern.h"
#include "util/StringParts.h"

namespace quor::util {
namespace {

constexpr std::string_view DATE_SEPARATOR = ".";
constexpr int TM_FIRST_YEAR = 1900;
constexpr int YEARS_PER_CENTURY = 100;
constexpr std::size_t YEAR_DIGITS = 4;
constexpr std::int64_t DAYS_PER_COMMON_YEAR = 365;
constexpr std::int64_t DAYS_PER_400_YEARS = 146'097;
/// So many days, and any time of day on top, still fit 64 bits of milliseconds.
constexpr std::int64_t MAX_DAYS_IN_MILLIS = 100'000'000'000;

std::int64_t daysBeforeYear(std::int64_t year) {
    const std::int64_t past = year - 1;
    return DAYS_PER_COMMON_YEAR * past + past / 4 - past / 100 + past / 400;
}

int yearOf(std::int64_t dayNumber) {
    // The mean year length misses by two years at most.
    std::int64_t year = dayNumber * 400 / DAYS_PER_400_YEARS + 2;
    while (daysBeforeYear(year) >= dayNumber) {
        --year;
    }
    return static_cast<int>(year);
}

}  // namespace

SimpleDate::SimpleDate() : SimpleDate(currentLocalTime()) {}

SimpleDate::SimpleDate(const LocalTime& time)
    : SimpleDate(time.calendar.tm_year + TM_FIRST_YEAR, time.calendar.tm_mon + 1, time.calendar.tm_mday) {}

std::int64_t SimpleDate::toDayNumber(int year, int month, int day) {
    return daysBeforeYear(year) + daysBeforeMonth(month, year) + day;
}

std::int64_t SimpleDate::toDayMillis() const {
    return std::clamp(toDayNumber(), -MAX_DAYS_IN_MILLIS, MAX_DAYS_IN_MILLIS) * MILLIS_PER_DAY;
}

void SimpleDate::setFromDayMillis(std::int64_t millis) {
    setFromDayNumber(millis / MILLIS_PER_DAY);
}

void SimpleDate::setFromDayNumber(std::int64_t dayNumber) {
    using Years = std::numeric_limits<int>;
    dayNumber = std::clamp(dayNumber, toDayNumber(Years::min(), 1, 1), toDayNumber(Years::max(), 12, 31));
    year_ = yearOf(dayNumber);
    const auto dayInYear = static_cast<int>(dayNumber - daysBeforeYear(year_));
    month_ = monthFromDayOfYear(dayInYear, year_);
    day_ = dayInYear - daysBeforeMonth(month_, year_);
}

std::int64_t SimpleDate::dayOfYear() const {
    return toDayNumber() - daysBeforeYear(year_);
}

SimpleDate& SimpleDate::operator+=(int days) {
    addDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator-=(int days) {
    subDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator+=(const SimpleDate& other) {
    moveBy(other.toDayNumber());
    return *this;
}

SimpleDate& SimpleDate::operator-=(const SimpleDate& other) {
    moveBy(-other.toDayNumber());
    return *this;
}

std::string SimpleDate::format(std::string_view pattern) const {
    const std::string day = fieldText(day_);
    const std::string month = fieldText(month_);
    const std::string shortYear = fieldText(year_ % YEARS_PER_CENTURY);
    const std::string year = fieldText(year_, YEAR_DIGITS);
    const std::string dayAndMonth = std::string(day).append(DATE_SEPARATOR).append(month).append(DATE_SEPARATOR);
    return fillPattern(pattern, {
                                    {"%C", fieldText(year_ / YEARS_PER_CENTURY)},
                                    {"%d", day},
                                    {"%D", dayAndMonth + shortYear},
                                    {"%e", util::toString(month_)},
                                    {"%F", dayAndMonth + year},
                                    {"%m", month},
                                    {"%y", shortYear},
                                    {"%Y", year},
                                });
}

void SimpleDate::parse(std::string_view text) {
    std::string rest(text);
    const int day = toInt(cutToken(rest, DATE_SEPARATOR));
    const int month = toInt(cutToken(rest, DATE_SEPARATOR));
    *this = SimpleDate(toInt(rest), month, day);
}

}  // namespace quor::util
