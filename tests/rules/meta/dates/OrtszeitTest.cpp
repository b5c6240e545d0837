#include <gmock/gmock.h>

#include "platform/Clock.h"
#include "rules/meta/dates/Ortszeit.h"
#include "tests/rules/meta/dates/IsoText.h"

namespace sorvikrules_51_0 {
namespace {

using namespace std::chrono_literals;
using boost::posix_time::ptime;
using test::isoText;

TEST(Ortszeit, ChangesOnTheLastSundaysOfMarchAndOctober) {
    const std::pair<ptime, const char*> cases[] = {
        {{{2024, 3, 31}, {0, 59, 59}}, "2024-03-31 01:59:59"},  {{{2024, 3, 31}, {1, 0, 0}}, "2024-03-31 03:00:00"},
        {{{2024, 10, 27}, {0, 59, 59}}, "2024-10-27 02:59:59"}, {{{2024, 10, 27}, {1, 0, 0}}, "2024-10-27 02:00:00"},
        {{{2023, 3, 26}, {1, 0, 0}}, "2023-03-26 03:00:00"},    {ptime(), test::NO_DATE},
    };
    for (const auto& [utc, local] : cases) {
        EXPECT_EQ(isoText(zuDeutscherOrtszeit(utc)), local);
    }
}

TEST(Ortszeit, TheNewYearBeginsBeforeThatOfUtc) {
    const quor::platform::PinnedClock clock(std::chrono::sys_days{2023y / 12 / 31} + 23h + 30min + 999ms);
    const boost::gregorian::date newYear(2024, 1, 1);
    EXPECT_TRUE(jetztLokal() == ptime(newYear, {0, 30, 0}));
    EXPECT_TRUE(heuteLokal() == newYear);
    EXPECT_TRUE(datumInDeutscherOrtszeit({{2023, 12, 31}, {23, 0, 0}}) == newYear);
}

}  // namespace
}  // namespace sorvikrules_51_0
