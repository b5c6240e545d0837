#include <gmock/gmock.h>

#include "platform/Clock.h"
#include "rules/meta/dates/Kalender.h"
#include "tests/rules/meta/dates/IsoText.h"

namespace sorvikrules_51_0 {
namespace {

using namespace std::chrono_literals;
using test::isoText;
using test::NO_DATE;

TEST(Kalender, BuildsOnlyDaysAndTimesThatExist) {
    const std::pair<boost::posix_time::ptime, const char*> cases[] = {
        {erzeugeDatum(29, 2, 2024), "2024-02-29"},
        {erzeugeDatum(31, 12, 9999), "9999-12-31"},
        {erzeugeDatum(29, 2, 2023), NO_DATE},
        {erzeugeDatum(1, 1, 1399), NO_DATE},
        {erzeugeDatum(65537, 1, 2024), NO_DATE},
        {erzeugeDatum(1, 4294967297, 2024), NO_DATE},
        {erzeugeDatum(1, 1, 65536 + 2024), NO_DATE},
        {erzeugeZeit(23, 59, 59), "1970-01-01 23:59:59"},
        {erzeugeZeit(24, 0, 0), NO_DATE},
        {erzeugeZeit(-1, 0, 0), NO_DATE},
        {erzeugeZeit(0, 60, 0), NO_DATE},
        {erzeugeZeit(0, 0, 60), NO_DATE},
        {erzeugeDatumZeit(erzeugeDatum(5, 1, 2024), erzeugeZeit(10, 3, 7)), "2024-01-05 10:03:07"},
        {erzeugeDatumZeit({}, erzeugeZeit(10, 3, 7)), NO_DATE},
        {erzeugeDatumZeit(erzeugeDatum(5, 1, 2024), {}), NO_DATE},
    };
    int row = 0;
    for (const auto& [time, expected] : cases) {
        EXPECT_EQ(isoText(time), expected) << "row " << row++;
    }
}

TEST(Kalender, ATwoDigitYearNeverLiesInTheFuture) {
    const quor::platform::PinnedClock clock(std::chrono::sys_days{2026y / 6 / 1});
    EXPECT_EQ(ergaenzeJahrhundert(0), 2000);
    EXPECT_EQ(ergaenzeJahrhundert(26), 2026);
    EXPECT_EQ(ergaenzeJahrhundert(27), 1927);
}

TEST(Kalender, ChecksShortDates) {
    const quor::platform::PinnedClock clock(std::chrono::sys_days{2026y / 6 / 1});
    const struct {
        const char* value;
        const char* pattern;
        bool valid;
    } cases[] = {
        {"29.02.00", "dd.MM.yy", true},      {"29.02.23", "dd.MM.yy", false},
        {"240229", "yyMMdd", true},          {"29x02x2024", "dd.MM.yyyy", true},
        {"29.02.1900", "dd.MM.yyyy", false}, {"31.04.2024", "dd.MM.yyyy", false},
        {"00.04.2024", "dd.MM.yyyy", false}, {"1.3.2024", "dd.MM.yyyy", false},
        {"29.02", "dd.MM", false},           {"12.24", "MM.yy", true},
        {"13.24", "MM.yy", false},           {"12.2A", "MM.yy", false},
        {"+1.24", "MM.yy", false},           {"2024", "yyyy", true},
        {"01.24", "dd.yy", false},           {"12", "HH", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(istGueltigesDatum(c.value, c.pattern), c.valid) << c.value << " as " << c.pattern;
    }
}

}  // namespace
}  // namespace sorvikrules_51_0
