/*
 * Checks date and time arithmetic, formatting and parsing against fixed results, and the
 * conversion of day numbers against the calendar of the standard library. Dates are moved by way
 * of a day count, times by way of milliseconds within a day. Several tests keep changing one
 * object, so their expectations build on the lines before.
 */
#include <chrono>
#include <climits>

#include <gtest/gtest.h>

#include "util/Calendar.h"
#include "util/Conversions.h"
#include "util/SimpleDate.h"
#include "util/SimpleTime.h"

namespace quor::util {
namespace {

std::string withMillis(const SimpleTime& time) {
    return time.format("%T.%X");
}

TEST(SimpleDate, AgreesWithTheStandardCalendarOnEveryDay) {
    using namespace std::chrono;
    SimpleDate date(0, 0, 0);
    // Day number 1 is 1 January of year 1, the day on which the loop starts.
    std::int64_t dayNumber = 1;
    for (sys_days day = 1y / 1 / 1; day < 2500y / 1 / 1; day += days(1), ++dayNumber) {
        // The last millisecond of the day must still give the same day, which catches rounding up.
        date.setFromDayMillis(dayNumber * MILLIS_PER_DAY + MILLIS_PER_DAY - 1);
        ASSERT_EQ(year(date.getYear()) / date.getMonth() / date.getDay(), year_month_day(day)) << dayNumber;
        ASSERT_EQ(date.toDayNumber(), dayNumber);
    }
}

TEST(SimpleDate, MovesByDaysAndByDayNumbers) {
    SimpleDate date(2024, 12, 31);
    EXPECT_EQ(date.dayOfYear(), 366);
    EXPECT_EQ((date + 1).toString(), "01.01.2025");
    // 31 December is day 366, and 366 - 306 = 60 is 29 February, since January and February have
    // 31 + 29 days.
    EXPECT_EQ((date - 306).toString(), "29.02.2024");
    // A date used as a summand counts by its day number: 1 February of year 1 is 32, which leads
    // to 1 February 2025.
    EXPECT_EQ((date + SimpleDate(1, 2, 1)).toString(), "01.02.2025");
    EXPECT_EQ((date - SimpleDate(1, 1, 31)).toString(), "30.11.2024");
    date.addDate(1, 1, 3);
    date.subDate(1, 1, 1);
    // Adding 3 days and taking 1 away leaves day 31 + 2 = 33 of December, which compares as 2
    // January 2025.
    EXPECT_EQ(date, SimpleDate(2024, 12, 33));
    EXPECT_LT(date, SimpleDate(2025, 1, 3));
}

TEST(SimpleDate, StaysDefinedForAnyFields) {
    EXPECT_FALSE(isLeapYear(0) || isLeapYear(-4));
    for (const int extreme : {INT_MIN, -1, 0, INT_MAX}) {
        SimpleDate date(extreme, extreme, extreme);
        EXPECT_EQ(date.toDayMillis() > 0, extreme > 0);
        date += date;
        date -= extreme;
        EXPECT_TRUE(date.getMonth() >= 1 && date.getMonth() <= 12 && date.getDay() >= 1 && date.getDay() <= 32)
            << date.toString();
    }
}

TEST(SimpleDate, FormatsAndParses) {
    SimpleDate date(0, 0, 0);
    date.parse("5.3.2024");
    // A placeholder unknown to dates, such as %H, stays as it is. In %%d the first percent sign is
    // kept and %d is still replaced.
    EXPECT_EQ(date.format("%C|%d|%D|%e|%F|%m|%y|%Y|%H|%%d"), "20|05|05.03.24|3|05.03.2024|03|24|2024|%H|%05");
    for (const char* text : {"", "1.2", "1.x.3", "1.2.3.4"}) {
        EXPECT_THROW(date.parse(text), boost::bad_lexical_cast) << text;
    }
    // The failed calls above must leave the date that was parsed before them.
    EXPECT_EQ(date.toString(), "05.03.2024");
    // Parsing does not check ranges, so a day of 123 and a month of -4 are stored and written
    // back.
    date.parse("123.-4.7");
    EXPECT_EQ(date.toString(), "123.-04.0007");
}

TEST(SimpleTime, CountsAFieldOutOfRangeAsZero) {
    // Hour 24 and second -1 count as zero, but 1500 milliseconds are taken in full: 600,000 +
    // 1,500.
    EXPECT_EQ(SimpleTime(24, 10, -1, 1500).toMillisOfDay(), 601'500);
    EXPECT_EQ(SimpleTime(1, 60, 60, 0), SimpleTime(1, 0, 0, 0));
    SimpleTime time(0, 0, 0, 5);
    const std::pair<int, const char*> cases[] = {
        {86'399, "23:59:59.000"}, {86'400, "00:00:00.000"}, {-1, "00:00:00.000"}, {INT_MAX, "00:00:00.000"}};
    for (const auto& [seconds, text] : cases) {
        time.setFromSecondsOfDay(seconds);
        EXPECT_EQ(withMillis(time), text);
    }
}

TEST(SimpleTime, AddsAroundMidnightAndSubtractsToTheDistance) {
    SimpleTime time(23, 59, 59, 500);
    EXPECT_EQ(withMillis(time - SimpleTime(1, 2, 3, 600)), "22:57:55.900");
    EXPECT_EQ(time.add(0, 0, 1, 0), 1);
    EXPECT_EQ(withMillis(time), "00:00:00.500");
    time += SimpleTime(0, 59, 59, 500);
    // Subtracting 2 hours from 1 hour leaves the distance of 1 hour instead of wrapping to 23:00,
    // and no day is counted.
    EXPECT_EQ(time.subtract(2, 0, 0, 0), 0);
    EXPECT_EQ(withMillis(time), "01:00:00.000");
    EXPECT_EQ(time.subtract(2, 0, 0, MILLIS_PER_DAY), -1);
    EXPECT_GT(time + SimpleTime(0, 0, 0, 1), time);
}

TEST(SimpleTime, FormatsAndParses) {
    EXPECT_EQ(SimpleTime(13, 5, 7, 42).format("%H|%I|%M|%p|%r|%R|%S|%T|%X|%d"),
              "13|01|05|pm|01:05:07 pm|13:05|07|13:05:07|042|%d");
    EXPECT_EQ(SimpleTime(0, 0, 0, 0).format("%I%p"), "12am");
    SimpleTime time(0, 0, 0, 5);
    time.parse("123:5:09");
    EXPECT_THROW(time.parse("12:30"), boost::bad_lexical_cast);
    // The hour comes from the first two digits of 123, the old 5 milliseconds are cleared, and the
    // failed call changed nothing.
    EXPECT_EQ(withMillis(time), "12:05:09.000");
    EXPECT_EQ(time.format("%I%p"), "12pm");
}

}  // namespace
}  // namespace quor::util
