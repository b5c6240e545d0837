/*
 * Works with dates kept as a text and its pattern, as users enter them. There are three ways to
 * parse: a strict one that throws its own messages, a plain one that leaves invalid dates to the
 * calendar library, and one that completes missing parts and answers with no date for bad values.
 * The last tests rewrite the text itself, adding a year or splitting a range into two dates.
 */
#include <gmock/gmock.h>

#include "rules/meta/dates/DatumText.h"
#include "tests/rules/meta/dates/IsoText.h"

namespace sorvikrules_51_0 {
namespace {

using test::isoText;
using test::NO_DATE;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Joins both parts, so that one comparison notices a change in either.
std::string both(const DatumText& text) {
    return text.getWert() + " as " + text.getMuster();
}

// Missing parts come from 1 January 1970, 00:00. The year 1400 is the earliest the calendar of
// Boost accepts.
TEST(DatumText, ParsesWithDefaultsForMissingParts) {
    const std::pair<DatumText, const char*> cases[] = {
        {{"29.02.2000", "dd.MM.yyyy"}, "2000-02-29"},
        {{"5.1.1400", "d.M.yyyy"}, "1400-01-05"},
        {{"2024", "yyyy"}, "2024-01-01"},
        {{"31", "dd"}, "1970-01-31"},
        {{"23:59", "HH:mm"}, "1970-01-01 23:59:00"},
        {{"2024-01-05T10:03:07", "yyyy-MM-dd'T'HH:mm:ss"}, "2024-01-05 10:03:07"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(isoText(text.parseGeprueft()), expected);
        EXPECT_EQ(isoText(text.parse()), expected);
    }
}

// Two kinds of failure have messages of their own: a value that does not fit its pattern, and one
// that fits but names a day or time that does not exist.
TEST(DatumText, TheStrictParseSaysWhatIsWrong) {
    EXPECT_THAT(
        [] { DatumText("24-12-2023", "dd.MM.yyyy").parseGeprueft(); },
        ThrowsMessage<std::runtime_error>("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden."));
    // 29.02 is out of range because the missing year becomes 1970, which is no leap year; 2100 is
    // none either.
    const DatumText outOfRange[] = {
        {"29.02.2100", "dd.MM.yyyy"}, {"31.04.2024", "dd.MM.yyyy"}, {"00.01.2024", "dd.MM.yyyy"},
        {"01.13.2024", "dd.MM.yyyy"}, {"01.01.1399", "dd.MM.yyyy"}, {"29.02", "dd.MM"},
        {"24:00", "HH:mm"},
    };
    for (const auto& text : outOfRange) {
        EXPECT_THAT([&] { text.parseGeprueft(); }, ThrowsMessage<std::runtime_error>(HasSubstr("Die einzelnen Werte")))
            << both(text);
    }
}

TEST(DatumText, ThePlainParseLeavesTheChecksToTheCalendar) {
    // A value that does not fit leaves all parts at their defaults instead of throwing.
    EXPECT_EQ(isoText(DatumText("junk", "dd.MM.yyyy").parse()), "1970-01-01");
    // The hours are added to the date, so 24:00 becomes midnight of the following day.
    EXPECT_EQ(isoText(DatumText("24:00", "HH:mm").parse()), "1970-01-02");
    EXPECT_THROW(DatumText("01.01.1399", "dd.MM.yyyy").parse(), boost::gregorian::bad_year);
    EXPECT_THROW(DatumText("31.02.2023", "dd.MM.yyyy").parse(), boost::gregorian::bad_day_of_month);
}

TEST(DatumText, CompletingParsesAnswerNoDateForBadValues) {
    const struct {
        DatumText text;
        const char* start;
        const char* end;
    } cases[] = {
        {{"29.02", "dd.MM"}, "2024-02-29", "2024-02-29"},
        {{"2023", "yyyy"}, "2023-01-01", "2023-12-31"},
        {{"2023-02", "yyyy-MM"}, "2023-02-01", "2023-02-28"},
        {{"02", "MM"}, "2024-02-01", "2024-02-29"},
        {{"10:30", "HH:mm"}, "1970-01-01 10:30:00", "1970-01-01 10:30:00"},
        {{"30.02.2023", "dd.MM.yyyy"}, NO_DATE, NO_DATE},
        {{"junk", "MM.yyyy"}, NO_DATE, NO_DATE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(both(c.text));
        EXPECT_EQ(isoText(c.text.parseOderUngueltig(2024)), c.start);
        EXPECT_EQ(isoText(parseDatum(c.text, teilDatumModus(true), 2024)), c.start);
        EXPECT_EQ(isoText(parseDatum(c.text, teilDatumModus(false), 2024)), c.end);
    }
    // Month 13 without a day throws in end mode, where other bad values answer with no date.
    EXPECT_THROW(parseDatum({"13.2024", "MM.yyyy"}, TeilDatumModus::ENDE, 2024), std::out_of_range);
}

// The year is added to value and pattern alike, and only if there is a day, so 12 with MM stays as
// it is. If a closing separator is not allowed for, the dot of 24.12. is kept under dd.MM and the
// year follows with another: 24.12..2023.
TEST(DatumText, NormalisesClosingSeparatorAndYear) {
    const struct {
        DatumText text;
        bool closingAllowed;
        const char* expected;
    } cases[] = {
        {{"24.12", "dd.MM"}, false, "24.12.2023 as dd.MM.yyyy"},
        {{"24.12.", "dd.MM."}, false, "24.12.2023 as dd.MM.yyyy"},
        {{"24.12.", "dd.MM"}, false, "24.12..2023 as dd.MM.yyyy"},
        {{"24.12.", "dd.MM"}, true, "24.12.2023 as dd.MM.yyyy"},
        {{"24.12", "dd.MM."}, true, "24.12.2023 as dd.MM.yyyy"},
        {{"2412", "ddMM"}, true, "24122023 as ddMMyyyy"},
        {{"12", "MM"}, true, "12 as MM"},
    };
    // Taken by value, because normalisiere changes the text and the table is const.
    for (auto c : cases) {
        c.text.normalisiere(c.text.getMuster(), c.closingAllowed, 2023);
        EXPECT_EQ(both(c.text), c.expected);
    }
}

// A range runs backwards when its end lies before its start, so equal days move nothing and
// neither does the unknown option 3. 29.02 does not exist in 2023 but is found in 2024 once moved,
// while 31.02 exists in no year and stays unmoved. With an empty separator the text is cut in the
// middle, and without a second date both ends are the same.
TEST(DatumText, SplitsARangeAndMovesAYearWhenItRunsBackwards) {
    const struct {
        const char* value;
        const char* separator;
        int option;
        const char* start;
        const char* end;
    } cases[] = {
        {"01.10-31.03", "-", ENDE_IM_FOLGEJAHR, "01.10.2023", "31.03.2024"},
        {"01.10-31.03", "-", ANFANG_IM_VORJAHR, "01.10.2022", "31.03.2023"},
        {"01.10-31.03", "-", KEIN_JAHRESWECHSEL, "01.10.2023", "31.03.2023"},
        {"01.10-31.03", "-", 3, "01.10.2023", "31.03.2023"},
        {"01.10-01.10", "-", ENDE_IM_FOLGEJAHR, "01.10.2023", "01.10.2023"},
        {"01.03-29.02", "-", ENDE_IM_FOLGEJAHR, "01.03.2023", "29.02.2024"},
        {"01.10-31.02", "-", ENDE_IM_FOLGEJAHR, "01.10.2023", "31.02.2023"},
        {"01.0131.03", "", KEIN_JAHRESWECHSEL, "01.01.2023", "31.03.2023"},
        {"01.10", "-", KEIN_JAHRESWECHSEL, "01.10.2023", "01.10.2023"},
    };
    for (const auto& c : cases) {
        const auto [start, end] = DatumText::zerlegeBereich(c.value, c.separator, "dd.MM", false, 2023, c.option);
        EXPECT_EQ(start.getWert(), c.start) << c.value << " with option " << c.option;
        EXPECT_EQ(end.getWert(), c.end) << c.value << " with option " << c.option;
    }
}

}  // namespace
}  // namespace sorvikrules_51_0
