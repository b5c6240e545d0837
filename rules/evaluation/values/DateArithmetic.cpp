/*
 * Shifts dates by units of time, measures the units between them and reads single fields. The
 * functions on rule values settle the flags and leave the calculation to those on plain times.
 * There, years and months go through a running month number, while the other units are a fixed
 * count of microseconds. Shift and difference lean on each other: the fixed shift takes its limits
 * from differences, and the difference in years or months tests its result with a shift.
 */
#include "rules/evaluation/values/DateArithmetic.h"

#include <algorithm>

#include "rules/meta/dates/Kalender.h"

namespace sorvikrules_51_0 {
namespace {

using boost::gregorian::gregorian_calendar;
using boost::posix_time::ptime;

constexpr std::int64_t MICROSECONDS_PER_SECOND = 1'000'000;
constexpr std::int64_t MICROSECONDS_PER_MINUTE = 60 * MICROSECONDS_PER_SECOND;
constexpr std::int64_t MICROSECONDS_PER_HOUR = 60 * MICROSECONDS_PER_MINUTE;
constexpr std::int64_t MICROSECONDS_PER_DAY = 24 * MICROSECONDS_PER_HOUR;

/// For the units of fixed length.
std::int64_t microsecondsPer(Zeiteinheit unit) {
    // Years and months must be handled before, as they would end up as seconds here.
    switch (unit) {
        case Zeiteinheit::TAG:
            return MICROSECONDS_PER_DAY;
        case Zeiteinheit::STUNDE:
            return MICROSECONDS_PER_HOUR;
        case Zeiteinheit::MINUTE:
            return MICROSECONDS_PER_MINUTE;
        default:
            return MICROSECONDS_PER_SECOND;
    }
}

/// Checked before any multiplication, so that no count can wrap back into the calendar.
void requireShiftWithin(std::int64_t n, std::int64_t lowest, std::int64_t highest) {
    if (n < lowest || n > highest) {
        throw boost::gregorian::bad_year();
    }
}

/// Months since January of the year 0.
std::int64_t monthNumber(std::int64_t year, int month) {
    // March 2020 is 2020 * 12 + 2 = 24242; inMonth gets back 24242 / 12 = 2020 and 24242 % 12 + 1
    // = 3.
    return year * MONATE_IM_JAHR + month - 1;
}

std::int64_t monthNumber(const ptime& time) {
    return monthNumber(time.date().year(), time.date().month());
}

ptime inMonth(const ptime& time, std::int64_t number, bool onLastDay) {
    // The number must lie within the calendar already, since the cast would cut off a year that
    // does not fit. Both callers check their shift first.
    const auto year = static_cast<unsigned short>(number / MONATE_IM_JAHR);
    const auto month = static_cast<unsigned short>(number % MONATE_IM_JAHR + 1);
    const unsigned short lastDay = gregorian_calendar::end_of_month_day(year, month);
    const unsigned short day = onLastDay ? lastDay : std::min<unsigned short>(time.date().day(), lastDay);
    return {boost::gregorian::date(year, month, day), time.time_of_day()};
}

ptime addFixedUnits(const ptime& time, std::int64_t n, Zeiteinheit unit) {
    if (time.is_special()) {
        return time;
    }
    // The differences are truncated toward zero, so the limits stay inside the calendar: from noon
    // on 2 January 1400 the lowest shift is -1 day, not -1.5. Within them the product below cannot
    // overflow either.
    requireShiftWithin(n, unitDifference(time, ptime(boost::date_time::min_date_time), unit),
                       unitDifference(time, ptime(boost::date_time::max_date_time), unit));
    return time + boost::posix_time::microseconds(n * microsecondsPer(unit));
}

std::int64_t fieldOf(const ptime& time, Zeiteinheit unit) {
    switch (unit) {
        case Zeiteinheit::JAHR:
            return time.date().year();
        case Zeiteinheit::MONAT:
            return time.date().month();
        case Zeiteinheit::TAG:
            return time.date().day();
        case Zeiteinheit::STUNDE:
            return time.time_of_day().hours();
        case Zeiteinheit::MINUTE:
            return time.time_of_day().minutes();
        default:
            return time.time_of_day().seconds();
    }
}

KivRationalNumber wholeNumber(std::int64_t value, bool uncertain) {
    // An uncertain result may be off in both directions, and it does not count as empty even when
    // a date was missing.
    return {RationalNumber(value), false, uncertain, uncertain, false};
}

}  // namespace

KivDate addDateUnits(const KivDate& date, const KivRationalNumber& count, Zeiteinheit unit) {
    if (date.isInvalid() || count.isInvalid()) {
        return KivDate::INVALID;
    }
    // An undefined count yields no date but not an invalid one; the incomplete flags are still
    // passed on.
    const ptime time = count.isUndefined() ? ptime() : addUnitsToTime(date.getValue(), count.ganzzahl(), unit);
    return {time, date.isIncomplete() || count.isIncomplete(), false};
}

KivRationalNumber dateDifference(const KivDate& first, const KivDate& second, Zeiteinheit unit) {
    if (first.isInvalid() || second.isInvalid()) {
        return KivRationalNumber::INVALID;
    }
    return wholeNumber(unitDifference(first.getValue(), second.getValue(), unit),
                       first.isIncomplete() || second.isIncomplete());
}

KivRationalNumber datePart(const KivDate& date, Zeiteinheit unit) {
    if (date.isInvalid()) {
        return KivRationalNumber::INVALID;
    }
    // Special times have no fields to read, so they are sorted out before.
    return wholeNumber(date.getValue().is_special() ? 0 : fieldOf(date.getValue(), unit), date.isIncomplete());
}

ptime addUnitsToTime(const ptime& time, std::int64_t n, Zeiteinheit unit) {
    if (unit == Zeiteinheit::JAHR) {
        return addYears(time, n);
    }
    return unit == Zeiteinheit::MONAT ? addMonths(time, n) : addFixedUnits(time, n, unit);
}

ptime addYears(const ptime& time, std::int64_t n) {
    if (time.is_special()) {
        return time;
    }
    const boost::gregorian::date date = time.date();
    // For a date in 2020 the shift may run from -620 to 7979 years, which also keeps the
    // multiplication by twelve small.
    requireShiftWithin(n, ERSTES_JAHR - date.year(), LETZTES_JAHR - date.year());
    return inMonth(time, monthNumber(time) + n * MONATE_IM_JAHR, date == date.end_of_month());
}

ptime addMonths(const ptime& time, std::int64_t n) {
    if (time.is_special()) {
        return time;
    }
    const std::int64_t month = monthNumber(time);
    // The limits are whole months, January of the first year to December of the last; inMonth then
    // fits the day, so 31 January 2019 plus one month is 28 February.
    requireShiftWithin(n, monthNumber(ERSTES_JAHR, 1) - month, monthNumber(LETZTES_JAHR, MONATE_IM_JAHR) - month);
    return inMonth(time, month + n, false);
}

std::int64_t unitDifference(const ptime& first, const ptime& second, Zeiteinheit unit) {
    if (first.is_special() || second.is_special()) {
        return 0;
    }
    if (unit != Zeiteinheit::JAHR && unit != Zeiteinheit::MONAT) {
        // Integer division drops the begun unit on either side of zero: 36 hours are 1 day, and
        // -36 hours are -1.
        return (second - first).total_microseconds() / microsecondsPer(unit);
    }
    // Counting from the earlier time makes the result symmetric, which clipped month ends would
    // otherwise upset.
    if (second < first) {
        return -unitDifference(second, first, unit);
    }
    // This many units lead into the year or month of `second`; the last one counts only when it is complete.
    const std::int64_t begun = unit == Zeiteinheit::JAHR ? fieldOf(second, unit) - fieldOf(first, unit)
                                                         : monthNumber(second) - monthNumber(first);
    // From 15 January 10:00 to 15 March 9:00 two months are begun, but the shift ends at 10:00,
    // after `second`, so 1 is left. By the rule of addYears, 28 February 2019 to 28 February 2020
    // is 0 years.
    return second < addUnitsToTime(first, begun, unit) ? begun - 1 : begun;
}

}  // namespace sorvikrules_51_0
