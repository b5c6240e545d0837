/*
 * Checks dates, their texts and arithmetic, and the current time, with a pinned clock and TZ
 * variable where a result depends on them. Texts are German, day before month. Two readers are
 * covered: the constructor, which throws on a malformed text, and parseCompact, which keeps what
 * it could read and returns false if that was nothing.
 */
#include <boost/numeric/conversion/converter_policies.hpp>
#include <gmock/gmock.h>

#include "platform/Clock.h"
#include "tests/support/platform/ScopedVariable.h"
#include "util/Conversions.h"
#include "util/CurrentTime.h"
#include "util/QuorDate.h"

namespace quor::util {
namespace {

using namespace std::chrono_literals;
using platform::test::ScopedVariable;
using testing::FieldsAre;

// POSIX notation counts westwards, so CET-1 lies one hour east of UTC. Summer time runs from the
// last Sunday of March to the last Sunday of October.
constexpr const char* GERMAN_ZONE = "CET-1CEST,M3.5.0,M10.5.0/3";
// In UTC, chosen so that the German date is already 1 July. The 42,999 microseconds must be cut to
// 42 milliseconds, not rounded to 43.
constexpr auto SUMMER_NIGHT = std::chrono::sys_days(2024y / 6 / 30) + 22h + 5min + 7s + 42'999us;

std::string textOf(const QuorDate& date) {
    // The format codes are not those of strftime throughout: %F puts the day first here, and %X
    // gives the milliseconds.
    return date.format("%F %T.%X");
}

TEST(QuorDate, StartsAtTheLocalTime) {
    const ScopedVariable zone("TZ", GERMAN_ZONE);
    const platform::PinnedClock clock(SUMMER_NIGHT);
    EXPECT_EQ(textOf(QuorDate()), "01.07.2024 00:05:07.042");
    EXPECT_EQ(SimpleDate(), SimpleDate(2024, 7, 1));
    EXPECT_EQ(SimpleTime(), SimpleTime(0, 5, 7, 42));
    EXPECT_EQ(currentMilliseconds(), 42);
}

TEST(QuorDate, ReadsAndWritesGermanTexts) {
    EXPECT_EQ(QuorDate("5.3.2024 9:05:07").format("%c|%Y-%m-%dT%H:%M:%S"), "09:05:07 05.03.2024|2024-03-05T09:05:07");
    EXPECT_EQ(QuorDate("24.12.2024 ").toString(), "00:00:00 24.12.2024");
    // A trailing space is accepted above, a leading one is not. A time needs its seconds.
    EXPECT_THROW(QuorDate(" 24.12.2024"), boost::bad_lexical_cast);
    EXPECT_THROW(QuorDate("24.12.2024 7:05"), boost::bad_lexical_cast);
}

TEST(QuorDate, ReadsCompactTextsAsFarAsTheyGo) {
    constexpr std::string_view UNCHANGED = "01.02.2003 04:05:06.007";
    // Fields are read as scanf does, with a width of 4 for the year and 2 for the others.
    // "2024-03-05" gives 2024, "-0", "3", "-0" and "5", thus month 0, day 3, hour 0 and minute 5.
    // Reading ends at the x in "202413x05". Fields not reached become 0, and nothing checks the
    // month 13.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"20240305090507123", "05.03.2024 09:05:07.000"},
        {" 2024 3 5", "05.03.2024 00:00:00.000"},
        {"2024", "00.00.2024 00:00:00.000"},
        {"202413x05", "00.13.2024 00:00:00.000"},
        {"2024-03-05", "03.00.2024 00:05:00.000"},
        {"", UNCHANGED},
        {"   ", UNCHANGED},
        {"abc", UNCHANGED},
        {"-", UNCHANGED},
    };
    for (const auto& [text, expected] : cases) {
        QuorDate date("1.2.2003 4:05:06");
        // A value other than 0 shows that a successful read clears the milliseconds and a failed
        // one keeps them.
        date.setMillisecond(7);
        EXPECT_EQ(date.parseCompact(text), expected != UNCHANGED) << text;
        EXPECT_EQ(textOf(date), expected);
    }
}

TEST(QuorDate, CarriesAndBorrowsDays) {
    QuorDate date("1.3.2024 1:00:00");
    // The third argument is days, the fourth hours, the last two seconds and milliseconds. The two
    // leading ones leave no trace in these results.
    date.subtract(1, 1, 0, 2, 0, 0, 0);
    EXPECT_EQ(textOf(date), "29.02.2024 23:00:00.000");
    date.subtract(1, 1, 2, 23, 0, 0, 0);
    EXPECT_EQ(textOf(date), "27.02.2024 00:00:00.000");
    // One millisecond less gives 26.02. 23:59:59.999. Three days and one second more then carry
    // through every unit into March, past the leap day.
    date.subtract(1, 1, 0, 0, 0, 0, 1);
    date.add(1, 1, 3, 0, 0, 1, 0);
    EXPECT_EQ(textOf(date), "01.03.2024 00:00:00.999");
    EXPECT_EQ(textOf(date + 306), "01.01.2025 00:00:00.999");
    EXPECT_EQ(textOf(date - 1), "29.02.2024 00:00:00.999");
}

TEST(QuorDate, MeasuresDistancesInBothDirections) {
    const QuorDate early("31.12.2023 18:00:00");
    QuorDate late("2.1.2024 6:03:04");
    late.setMillisecond(5);
    EXPECT_LT(early, late);
    // The first field tells whether the object is at or after the argument. The others hold the
    // size of the distance and are the same in both directions.
    EXPECT_THAT(late.difference(early), FieldsAre(true, 1, 12, 4, 3, 5));
    EXPECT_THAT(early.difference(late), FieldsAre(false, 1, 12, 4, 3, 5));
    EXPECT_THAT(early.difference(early), FieldsAre(true, 0, 0, 0, 0, 0));
    EXPECT_THROW(QuorDate("1.1.-2147483648").difference(QuorDate("1.1.2147483647")), boost::numeric::positive_overflow);
}

TEST(CurrentTime, TellsUniversalTimeAndTheStandardOffset) {
    const platform::PinnedClock clock(SUMMER_NIGHT);
    // The offset is that of standard time, so Germany has -60 even in June. The flag tells that
    // the zone has summer time at all, not that it applies now: it is true for the Australian
    // zone, where June is winter.
    const struct {
        const char* name;
        int minutesWest;
        bool daylightSaving;
    } zones[] = {{GERMAN_ZONE, -60, true}, {"AEST-10AEDT,M10.1.0,M4.1.0/3", -600, true}, {"EST5", 300, false}};
    for (const auto& expected : zones) {
        const ScopedVariable variable("TZ", expected.name);
        TimeValue time;
        platform::TimeZone zone;
        // Either pointer may be null, and what is asked for through the other is still filled in.
        EXPECT_EQ(getSystemTimeOfDay(&time, nullptr) + getSystemTimeOfDay(nullptr, &zone), 0);
        EXPECT_THAT(time, FieldsAre(1'719'785'107, 42'999));
        EXPECT_THAT(zone, FieldsAre(expected.minutesWest, expected.daylightSaving));
    }
}

TEST(CurrentTime, ConvertsFileTimes) {
    // File times count steps of 100 ns from 1601, and the first number is 1970 on that scale. The
    // rest, 25,000,019 steps, is 2 s and 500,001.9 µs, of which the fraction is cut off.
    const std::uint64_t fileTime = 116'444'736'000'000'000 + 25'000'019;
    TimeValue time;
    fileTimeToTimeOfDay(&time, &fileTime);
    // A null on either side does nothing, so time keeps the result of the first call.
    fileTimeToTimeOfDay(&time, nullptr);
    fileTimeToTimeOfDay(nullptr, &fileTime);
    EXPECT_THAT(time, FieldsAre(2, 500'001));
}

}  // namespace
}  // namespace quor::util
