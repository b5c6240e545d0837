#include <limits>

#include <gmock/gmock.h>

#include "rules/evaluation/check/LoggerImpl.h"
#include "rules/evaluation/values/DateArithmetic.h"
#include "rules/evaluation/values/DatumBereich.h"
#include "tests/rules/evaluation/values/ValueText.h"

namespace sorvikrules_51_0 {
namespace {

using boost::posix_time::ptime;
using test::dateOf;
using test::numberOf;
using test::textOf;
using test::timeOf;
using enum Zeiteinheit;

constexpr auto NO_UNIT = static_cast<Zeiteinheit>(7);

TEST(DateArithmetic, YearsKeepTheEndOfTheMonthAndMonthsKeepTheDay) {
    const struct {
        ptime from;
        int n;
        Zeiteinheit unit;
        ptime to;
    } cases[] = {
        {timeOf(2023, 2, 28, 7), 1, JAHR, timeOf(2024, 2, 29, 7)},
        {timeOf(2024, 2, 29), -1, JAHR, timeOf(2023, 2, 28)},
        {timeOf(2024, 2, 28), 4, JAHR, timeOf(2028, 2, 28)},
        {timeOf(2023, 2, 28), 12, MONAT, timeOf(2024, 2, 28)},
        {timeOf(2024, 1, 31, 7), 1, MONAT, timeOf(2024, 2, 29, 7)},
        {timeOf(2024, 4, 30), -4, MONAT, timeOf(2023, 12, 30)},
        {timeOf(1400, 1, 1), 103199, MONAT, timeOf(9999, 12, 1)},
        {timeOf(2024, 2, 28), 2, TAG, timeOf(2024, 3, 1)},
        {timeOf(1400, 1, 1, 5), -5, STUNDE, timeOf(1400, 1, 1)},
        {timeOf(2024, 1, 1), -1, MINUTE, timeOf(2023, 12, 31, 23, 59)},
        {timeOf(9999, 12, 31), 86399, NO_UNIT, timeOf(9999, 12, 31, 23, 59, 59)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(addUnitsToTime(c.from, c.n, c.unit) == c.to) << &c - cases;
    }
}

TEST(DateArithmetic, AShiftOutOfTheCalendarThrowsInEveryUnit) {
    using Limits = std::numeric_limits<std::int64_t>;
    using boost::gregorian::bad_year;
    for (const Zeiteinheit unit : {JAHR, MONAT, TAG, STUNDE, MINUTE, SEKUNDE}) {
        EXPECT_THROW(addUnitsToTime(timeOf(9999, 12, 31, 23, 59, 59), 1, unit), bad_year);
        EXPECT_THAT([&] { addUnitsToTime(timeOf(1400, 1, 1), -1, unit); },
                    testing::ThrowsMessage<bad_year>("Year is out of valid range: 1400..9999"));
        EXPECT_THROW(addUnitsToTime(timeOf(2024, 1, 1), Limits::max(), unit), bad_year);
        EXPECT_THROW(addUnitsToTime(timeOf(2024, 1, 1), Limits::min(), unit), bad_year);
    }
    EXPECT_THROW(addDateUnits(dateOf(2024, 1, 1), numberOf("4294967297"), TAG), bad_year);
    EXPECT_TRUE(addDateUnits(dateOf(2000, 1, 1), numberOf("4294967297"), SEKUNDE).getValue() ==
                timeOf(2136, 2, 7, 6, 28, 17));
}

TEST(DateArithmetic, CountsOnlyWholeUnits) {
    const struct {
        ptime first;
        ptime second;
        Zeiteinheit unit;
        std::int64_t difference;
    } cases[] = {
        {timeOf(2023, 2, 28), timeOf(2024, 2, 28), JAHR, 0},
        {timeOf(2023, 3, 1), timeOf(2024, 3, 1), JAHR, 1},
        {timeOf(2023, 2, 28), timeOf(2024, 2, 28), MONAT, 12},
        {timeOf(2023, 1, 31), timeOf(2023, 2, 28), MONAT, 1},
        {timeOf(2023, 3, 15, 1), timeOf(2023, 4, 15), MONAT, 0},
        {timeOf(9998, 12, 1), timeOf(9999, 12, 31), MONAT, 12},
        {timeOf(2023, 1, 1, 23), timeOf(2023, 1, 2, 1), TAG, 0},
        {timeOf(2023, 1, 1, 23), timeOf(2023, 1, 2, 1, 59), STUNDE, 2},
        {timeOf(1900, 1, 1), timeOf(2000, 1, 1), SEKUNDE, 3155673600},
        {timeOf(2000, 1, 1), ptime(), JAHR, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unitDifference(c.first, c.second, c.unit), c.difference) << &c - cases;
        EXPECT_EQ(unitDifference(c.second, c.first, c.unit), -c.difference) << &c - cases;
    }
}

TEST(DateArithmetic, TheFlagsTravelWithTheResult) {
    const KivDate date = dateOf(2024, 3, 10);
    EXPECT_EQ(addDateUnits(date, numberOf("-2,9"), TAG), dateOf(2024, 3, 8));
    EXPECT_EQ(addDateUnits(date, numberOf("0SE"), TAG), date.asIncomplete());
    EXPECT_EQ(addDateUnits(date, numberOf("?"), TAG), KivDate::EMPTY);
    EXPECT_EQ(addDateUnits(KivDate::INCOMPLETE, numberOf("1"), MONAT), KivDate::INCOMPLETE);
    EXPECT_EQ(addDateUnits(date, numberOf("1IG"), TAG), KivDate::INVALID);

    EXPECT_EQ(textOf(dateDifference(date, dateOf(2024, 3, 12).asIncomplete(), TAG)), "2GS");
    EXPECT_EQ(textOf(dateDifference(KivDate::EMPTY, date, TAG)), "0");
    EXPECT_EQ(textOf(dateDifference(date, KivDate::INVALID, TAG)), "0I");
    EXPECT_EQ(textOf(datePart(KivDate::INCOMPLETE, JAHR)), "0GS");
    EXPECT_EQ(textOf(datePart(KivDate::INVALID, JAHR)), "0I");
}

TEST(DateArithmetic, TakesADateApart) {
    std::string parts;
    for (const Zeiteinheit unit : {JAHR, MONAT, TAG, STUNDE, MINUTE, SEKUNDE, NO_UNIT}) {
        parts += textOf(datePart(KivDate(timeOf(2024, 3, 10, 12, 34, 56), false, false), unit)) + " ";
    }
    EXPECT_EQ(parts, "2024 3 10 12 34 56 56 ");
}

TEST(DatumBereich, TouchingRangesOverlapAndReversedOnesDoNot) {
    LoggerImpl sink;
    const ValidationLogger logger(&sink);
    const auto march = [&](int von, int bis) {
        return DatumBereich(timeOf(2024, 3, von), timeOf(2024, 3, bis), logger);
    };
    EXPECT_TRUE(march(1, 10).ueberlappt(march(10, 20)));
    EXPECT_TRUE(march(10, 10).ueberlapptMitEinem({march(11, 20), march(1, 10)}));
    EXPECT_FALSE(march(5, 10).ueberlapptMitEinem({march(11, 20), march(1, 4), march(8, 7)}));
    EXPECT_FALSE(march(10, 5).ueberlappt(march(1, 20)));
    EXPECT_THROW(DatumBereich(timeOf(2024, 3, 1), ptime(), logger), std::runtime_error);
}

}  // namespace
}  // namespace sorvikrules_51_0
