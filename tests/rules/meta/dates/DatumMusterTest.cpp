/*
 * Covers reading a date by a pattern and writing a point in time by one. Reading only compares the
 * value with the layout and returns the parts found, without asking the calendar.
 */
#include <gmock/gmock.h>

#include "rules/meta/dates/DatumMuster.h"

namespace sorvikrules_51_0 {
namespace {

// The first digit of a part is limited, not the date as a whole: 39.19.0000 fits, while day 40,
// month 20 and minute 60 do not. A single letter takes one or two digits. Patterns with yy, with a
// repeated part, with a digit as separator or with no part at all fit nothing.
TEST(DatumMuster, TellsWhetherAValueHasTheLayout) {
    const struct {
        const char* pattern;
        const char* value;
        bool fits;
    } cases[] = {
        {"dd.MM.yyyy", "39.19.0000", true},
        {"dd.MM.yyyy", "40.12.2023", false},
        {"dd.MM.yyyy", "24.20.2023", false},
        {"dd.MM.yyyy", "24-12-2023", false},
        {"dd.MM.yyyy", "5.1.2024", false},
        {"dd.MM.yyyy", "24.12.202", false},
        {"dd.MM.yyyy", "24.12.2023\n", false},
        {"dd.MM.yyyy", "+4.12.2023", false},
        {"dd.MM.yyyy", "", false},
        {"d.M.yyyy", "5.1.2024", true},
        {"d.M.yyyy", "05.01.2024", true},
        {"d.M.yyyy", "45.1.2024", false},
        {"HH:mm:ss", "29:59:59", true},
        {"HH:mm:ss", "12:60:00", false},
        {"dd.MM.yy", "24.12.23", false},
        {"dd.dd", "01.01", false},
        {"dd0MM", "01001", false},
        {".", ".", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leseDatumsWerte(c.value, c.pattern).has_value(), c.fits) << c.value << " as " << c.pattern;
    }
}

TEST(DatumMuster, GivesADigitBackWhenTheRestNeedsIt) {
    // The day takes 11. The month would take 12, but that leaves only 024 for the year, so it
    // falls back to 1.
    const auto greedy = leseDatumsWerte("1112024", "dMyyyy").value();
    EXPECT_EQ(greedy.tag, 11);
    EXPECT_EQ(greedy.monat, 1);
    // With day 12 the rest is 2024, too short for a month and four digits of year. The day gives
    // back the 2, which becomes the month.
    const auto tight = leseDatumsWerte("122024", "dMyyyy").value();
    EXPECT_EQ(tight.tag, 1);
    EXPECT_EQ(tight.monat, 2);
    EXPECT_EQ(tight.jahr, 2024);
    EXPECT_EQ(tight.stunde, std::nullopt);
}

// Day and month are padded to two digits even for d and M. A pattern without any part is handled
// differently: it is put after the unpadded day, month and year, so a dot gives 5.1.2024. and an
// empty pattern 512024.
TEST(DatumMuster, WritesAPointInTime) {
    const boost::posix_time::ptime time({2024, 1, 5}, {10, 3, 7});
    const std::pair<const char*, const char*> cases[] = {
        {"d.M.yyyy", "05.01.2024"},
        {"yyyy", "2024"},
        {"MM/yyyy", "01/2024"},
        {"dd.MM.", "05.01."},
        {"yyyy-MM-dd'T'HH:mm:ss", "2024-01-05T10:03:07"},
        {"dd. MM. yyyy", "05. 01. 2024"},
        {"yyyyMMdd HH", "20240105 10"},
        {".", "5.1.2024."},
        {"", "512024"},
    };
    for (const auto& [pattern, text] : cases) {
        EXPECT_EQ(formatiereDatum(time, pattern), text);
    }
    // A default ptime is not a date, so there is nothing to write.
    EXPECT_THROW(formatiereDatum({}, "yyyy"), std::out_of_range);
}

}  // namespace
}  // namespace sorvikrules_51_0
