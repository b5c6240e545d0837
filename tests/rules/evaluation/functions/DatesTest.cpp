/*
 * Checks the date functions of the rules against fixed expected texts. The tests build a
 * TestController, call the functions through it and largely compare printed results, so value and
 * flags are checked together: ~ marks an incomplete date, ! an invalid one, and an empty text an
 * empty date. Numbers carry flags as a suffix such as G or I, and ? gives an undefined quotient.
 * The overlap of ranges is checked on field data reached through index templates.
 */
#include "rules/evaluation/functions/DateRanges.h"
#include "rules/evaluation/functions/Dates.h"
#include "tests/rules/evaluation/controller/RuleCases.h"

namespace sorvikrules_51_0 {
namespace {

using namespace test;

TEST(Dates, EachFunctionHasItsUnit) {
    const TestController c;
    const KivDate start(timeOf(2023, 8, 15, 10, 20, 30), false, false);
    const struct {
        // The types come from the year functions, so the table compiles only while the other units
        // keep the same signatures.
        decltype(&plusJahre) plus;
        decltype(&differenzJahre) differenz;
        decltype(&jahr) part;
        const char* expected;
    } cases[] = {
        {plusJahre, differenzJahre, jahr, "15.08.2025 10:20:30 2 2023"},
        {plusMonate, differenzMonate, monat, "15.10.2023 10:20:30 2 8"},
        {plusTage, differenzTage, tag, "17.08.2023 10:20:30 2 15"},
        {plusStunden, differenzStunden, stunde, "15.08.2023 12:20:30 2 10"},
        {plusMinuten, differenzMinuten, minute, "15.08.2023 10:22:30 2 20"},
        {plusSekunden, differenzSekunden, sekunde, "15.08.2023 10:20:32 2 30"},
    };
    for (const auto& [plus, differenz, part, expected] : cases) {
        const KivDate later = plus(c, start, numberOf("2"));
        EXPECT_EQ(textsOf(later, differenz(c, start, later), part(c, start)), expected);
        // 1099511627777 is 2^40 + 1, whose low 32 bits are 1. Without a range check before
        // narrowing, the call could quietly add one unit.
        EXPECT_THROW(plus(c, start, numberOf("1099511627777")), std::out_of_range) << expected;
    }
}

TEST(Dates, Quarters) {
    const TestController c;
    EXPECT_EQ(textsOf(quartal(c, dateOf(2024, 1, 1)), quartal(c, dateOf(2024, 3, 31)), quartal(c, dateOf(2024, 4, 1)),
                      quartal(c, dateOf(2024, 12, 31).asIncomplete()), quartal(c, KivDate::EMPTY),
                      quartal(c, KivDate::INVALID)),
              "1 1 2 4GS 0 0I");
}

TEST(Dates, NowIsFixedAtConstruction) {
    TestController c;
    // The controller has already taken its time, so this later change must not reach heute or
    // jetzt.
    c.context.evaluationTime = timeOf(2030, 1, 1);
    EXPECT_EQ(textsOf(heute(c), jetzt(c)), "03.03.2025 03.03.2025 14:30:00");
}

TEST(Dates, SplitAndJoinDateAndTime) {
    const TestController c;
    const KivDate moment(timeOf(2025, 3, 3, 14, 30, 15) + boost::posix_time::milliseconds(250), true, false);
    EXPECT_EQ(textOf(datumAnteil(c, moment)), "03.03.2025~");
    // The 250 milliseconds are dropped and the time is placed on 01.01.1970.
    EXPECT_EQ(zeitAnteil(c, moment), KivDate(timeOf(1970, 1, 1, 14, 30, 15), true, false));
    EXPECT_EQ(textsOf(datumAnteil(c, KivDate::INVALID), zeitAnteil(c, KivDate::INCOMPLETE)), "! ~");
    // The day comes from the first argument and the time from the second, whose incomplete flag
    // carries over to the result.
    EXPECT_EQ(textsOf(datumUndZeit(c, dateOf(2024, 2, 1), moment), datumUndZeit(c, moment, KivDate::EMPTY),
                      datumUndZeit(c, moment, KivDate::INVALID)),
              "01.02.2024 14:30:15~ ~ !");
}

TEST(Dates, FromNumbers) {
    const TestController c;
    const auto date = [&](const auto... parts) { return textOf(datum(c, numberOf(parts)...)); };
    // The fraction is cut off, not rounded: day 30 would not exist in February.
    EXPECT_EQ(date("29,9", "2", "2024"), "29.02.2024");
    EXPECT_EQ(date("29", "2", "2024G"), "29.02.2024~");
    EXPECT_EQ(date("29", "2I", "2024G"), "!");
    EXPECT_EQ(date("29", "2", "2025"), "");
    EXPECT_EQ(date("0", "5", "2024"), "");
    // 4294967297 is 2^32 + 1 and would pass as day 1 if it were cut to 32 bits.
    EXPECT_EQ(date("4294967297", "5", "2024"), "");
    EXPECT_THROW(date("1", "?", "2024"), DivisionByZero);

    // With four numbers, the last two are the century and the year within it, so 20 and 0 give
    // 2000.
    EXPECT_EQ(date("2", "1", "20", "0"), "02.01.2000");
    EXPECT_EQ(date("2", "1", "20S", "24"), "02.01.2024~");
    EXPECT_EQ(date("2", "1", "20", "0G"), "~");
    EXPECT_EQ(date("2", "1", "20", "0I"), "!");
    // 0 * 100 + 2024 would be a plausible year, so the parts must be checked before they are
    // combined.
    EXPECT_EQ(date("2", "1", "0", "2024"), "");
    // The century is 2^62 + 20. Times 100 it wraps in 64 bits to 2000, and adding 24 would give
    // 2024.
    EXPECT_EQ(date("2", "1", "4611686018427387924", "24"), "");
    // 4294969300 - 4294967296 is 2004, so only a check of the single parts rejects this.
    EXPECT_EQ(date("2", "1", "42949693", "-4294967296"), "");

    const auto time = [&](const auto... parts) { return textOf(zeit(c, numberOf(parts)...)); };
    EXPECT_EQ(time("23", "58", "59"), "01.01.1970 23:58:59");
    EXPECT_EQ(time("24", "0", "0"), "");
    EXPECT_EQ(time("4294967297", "0", "0"), "");
    EXPECT_EQ(time("10", "5G", "0"), "~");
    EXPECT_EQ(time("10", "5G", "0I"), "!");

    // Absent fields easily make a quotient undefined; that must not fail a rule that has no date to build anyway.
    EXPECT_EQ(time("0G", "?", "0"), "~");
    EXPECT_EQ(date("0G", "1", "20", "?"), "~");
    EXPECT_THROW(time("10", "?", "0"), DivisionByZero);
}

TEST(Dates, FromTexts) {
    const TestController c("Name=00.2024");
    EXPECT_EQ(
        textsOf(datumAusText(c, "29.02", "dd.MM"), datumAusText(c, "", "dd.MM"), datumAusText(c, "bald", "dd.MM")),
        "29.02.2024  ");

    const auto period = [&](std::string_view text) {
        return textsOf(teilDatumAusText(c, stringOf(text), true, "dd.MM.yyyy"),
                       teilDatumAusText(c, stringOf(text), false, "dd.MM.yyyy"));
    };
    // A part of 00 is open: true picks the first day of the period, false the last, here 29
    // because 2024 is a leap year.
    EXPECT_EQ(period("00.02.2024"), "01.02.2024 29.02.2024");
    EXPECT_EQ(period("00.00.0000"), "! !");
    EXPECT_EQ(period("01.02.2024~"), "~ ~");
    EXPECT_EQ(period("bald"), " ");
    EXPECT_THROW(period("31.02.2024"), std::out_of_range);
    // The open month becomes December, but the day stays 1 because the pattern has no day to leave
    // open.
    EXPECT_EQ(textOf(teilDatumAusText(c, occurrenceOf("Name:1"), false, "MM.yyyy")), "01.12.2024");
}

TEST(DateRanges, Overlap) {
    const auto rule = [](const TestController& c, const IndexTemplates& t) {
        // The first function compares all ranges with each other, the second only the first
        // template with the rest. That is why a row can read V I: ranges 2 and 5 overlap, but
        // neither touches range 1. Both ends belong to a range, so a shared 31.01 is enough.
        return textsOf(datumBereicheUeberlappen(c, {}, t),
                       datumBereichUeberlappt(c, {}, t[0], {t.begin() + 1, t.end()}));
    };
    expectCases(rule, {
                          {"Saison=01.01-31.01|31.01-28.02", "Saison:1 Saison:2-9", "V V"},
                          {"Saison=01.01-31.01|01.02-28.02", "Saison:1 Saison:2-9", "I I"},
                          {"Saison=01.01-31.01|01.02-28.02|_|!|15.02-15.03", "Saison:1 Saison:2-9", "V I"},
                          {"Saison=01.01-31.01 Zeitraum=20.01.2024-10.01.2024", "Saison:1 Zeitraum:1", "I I"},
                          {"Saison=01.03-31.03|01.05-31.05|01.01-31.01|01.02-31.12", "Saison:1 Saison:2-9", "V V"},
                          {"Zeitraum=01.01.2024-31.01.2024|10.01.2024-05.01.2024|20.01.2024-21.01.2024",
                           "Zeitraum:1 Zeitraum:2-3", "V V"},
                          {"Saison=01.01-31.01|15.01-15.02", "Saison:1 Saison:2?", "U U"},
                          {"Saison=01.01-31.01|15.01-15.02", "Saison:1? Saison:2", "U V"},
                          {"Saison=_|01.01-31.01|15.01-15.02", "Saison:1? Saison:2-3", "V I"},
                      });
    const TestController c("Saison=bald");
    EXPECT_THROW(datumBereicheUeberlappen(c, {}, templatesOf("Saison:1")), std::runtime_error);
    // The range 2-1 holds no occurrence, so there is no first range to compare, and the call
    // throws even with no others given.
    EXPECT_THAT([&] { datumBereichUeberlappt(c, {}, templateOf("Saison:2-1"), {}); },
                testing::ThrowsMessage<std::runtime_error>("NoSuchElement"));
}

}  // namespace
}  // namespace sorvikrules_51_0
