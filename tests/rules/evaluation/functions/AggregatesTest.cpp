/*
 * Folds the occurrences that index templates select into sums, extremes, first values, counts of
 * different values and sums of products. Each case runs the functions over the same data, so that
 * the effect of gaps, filters and occurrences that are not applicable can be compared across them.
 * Doubt ends up in flags: `G` for may be greater, `S` for may be smaller, `~` for an incomplete
 * date or text. Large ranges with few values check that the result stays exact where the number of
 * combinations exceeds an int.
 */
#include "rules/evaluation/functions/Aggregates.h"
#include "tests/rules/evaluation/controller/RuleCases.h"

namespace sorvikrules_51_0 {
namespace {

using namespace test;

TEST(Aggregates, FoldNumbers) {
    expectCases(
        [](const TestController& c, const IndexTemplates& t) {
            // The columns are sum, maximum, minimum, first value and count of different values.
            // For `3|-1|3,00|5` the sum is 10 and the count 3, as 3 and 3,00 are the same number.
            // In `3|_|4` the gap may still add to the sum, raise the maximum or lower the minimum,
            // but the first value stands before it and stays without a flag.
            return textsOf(summe(c, {}, t), maxWert(c, {}, t), minWert(c, {}, t),
                           ersterWert<KivRationalNumber>(c, {}, t),
                           anzahlVerschiedenerWerte<KivRationalNumber>(c, {}, t));
        },
        {
            {"", "", "0 0 0 0 0"},
            {"Betrag=3|-1|3,00|5", "Betrag:1-4", "10 5 -1 3 3"},
            {"Betrag=-3|-4", "Betrag:1 Betrag:2", "-7 -3 -4 -3 2"},
            {"Euro=0|4", "Euro:1-2", "4 4 0 0 2"},
            // Only a field that allows a sign lets a sum fall.
            {"Euro=3|_|4", "Euro:1-3", "7G 4G 3S 3 2G"},
            {"Betrag=3|_|4", "Betrag:1-3", "7GS 4G 3S 3 2G"},
            {"Name=3|_|4", "Name:1-3", "7GS 4G 3S 3 2G"},
            // A gap before the first value marks that as "may be smaller" only.
            {"Euro=_|3", "Euro:1-2", "3G 3G 3S 3S 1G"},
            {"", "Euro:1-2", "0GS 0GS 0GS 0GS 0G"},
            // What is cut off counts as missing before the first value is seen.
            {"Euro=3|4", "Euro:1-9", "7G 4G 3S 3S 2G"},
            {"Summe@1@1@1=3 Summe@2@1@1=4", "Summe@1-3@1@1", "7GS 4G 3S 3S 2G"},
            {"Euro=3|4", "Euro:1-2?", "7GS 4GS 3GS 3GS 2GS"},
            {"Euro=3|4", "Euro:1? Euro:2", "7GS 4GS 3GS 3GS 2GS"},
            {"Euro=3|!|4", "Euro:1 Euro:2-3", "0I 0I 0I 0I 0I"},
            // The row beyond the last value is never looked at.
            {"Euro=3|!", "Euro:1-2", "3G 3G 3S 3S 1G"},
            {"Euro=99999999999999999999|1|2", "Euro:1-3", "? ? ? ? 2G"},
        });
}

TEST(Aggregates, LargeRangesSkipWhatHoldsNoValue) {
    // The range spans about ten billion combinations, of which three hold a value: 3 + 4 + 5 = 12.
    // Visiting each of them would take far too long, so the gaps have to be skipped.
    expectCases([](const TestController& c, const IndexTemplates& t) { return textOf(summe(c, {}, t)); },
                {
                    // More combinations than an int holds; nothing is cut off and no absent value is met.
                    {"Wert@-2@1@1@1@1=3 Wert@-2@1@99999@1@1=4 Wert@-2@1@99999@99999@1=5", "Wert@-2@1@1-99999@1-99999@1",
                     "12GS"},
                });
}

TEST(Aggregates, FollowThePositionAndItsSemanticKey) {
    const TestController controller(
        "Person@1@1@1@1=A Person@1@1@2@1=B Umsatz@1@1@1@1@1=1 Umsatz@1@1@2@1@1=10 Umsatz@1@1@2@2@1=20");
    // An `e` takes its index from the state, here the second container with 10 + 20. The next call
    // has no third index but the key B, which stands in the same container. The third carries the
    // key A in the template, finds the first container, and is flagged because its second row is
    // absent.
    EXPECT_EQ(textOf(summe(controller, {{1, 1, 2}, ""}, templatesOf("Umsatz@e@e@e@1-2@1"))), "30");
    EXPECT_EQ(textOf(summe(controller, {{1, 1}, "B"}, templatesOf("Umsatz@e@e@-6@1-2@1"))), "30");
    EXPECT_EQ(textOf(summe(controller, {}, templatesOf("Umsatz@1@1@-4@1-2@1#\"A\""))), "1GS");
    // The state supplies one index where three are asked for, which is an error and not an empty
    // range.
    EXPECT_THROW(summe(controller, {{1}, ""}, templatesOf("Umsatz@e@e@e@1-2@1")), std::invalid_argument);
}

TEST(Aggregates, FoldDates) {
    expectCases(
        [](const TestController& c, const IndexTemplates& t) {
            // A date has a single flag for doubt, so a gap marks the maximum and the minimum
            // alike. The first date is marked only when the gap comes before it: `_|02.01.2024`
            // gives `02.01.2024~`, while a gap behind the value leaves it plain. An unreadable
            // date alone gives no value and no flag on the dates, yet its count may be greater.
            return textsOf(maxDatum(c, {}, t), minDatum(c, {}, t), ersterWert<KivDate>(c, {}, t),
                           anzahlVerschiedenerWerte<KivDate>(c, {}, t));
        },
        {
            {"", "", "   0"},
            {"Datum=02.01.2024|03.01.2024|01.01.2024|02.01.2024", "Datum:1-4", "03.01.2024 01.01.2024 02.01.2024 3"},
            {"Datum=_|02.01.2024", "Datum:1-2", "02.01.2024~ 02.01.2024~ 02.01.2024~ 1G"},
            {"Datum=02.01.2024", "Datum:1-2", "02.01.2024~ 02.01.2024~ 02.01.2024 1G"},
            {"Datum=02.01.2024", "Datum:1?", "02.01.2024~ 02.01.2024~ 02.01.2024~ 1GS"},
            {"Datum=bald", "Datum:1", "   0G"},
            {"Datum=bald", "Datum:1-2", "~ ~ ~ 0G"},
            {"Datum=02.01.2024|!", "Datum:1 Datum:2", "! ! ! 0I"},
        });
}

TEST(Aggregates, FoldTexts) {
    expectCases(
        [](const TestController& c, const IndexTemplates& t) {
            // Unlike a first date, a first text stays without a flag when gaps precede it: `_||a`
            // gives a plain `a`. The empty text in between is not counted as a value of its own.
            return textsOf(ersterWert<KivString>(c, {}, t), anzahlVerschiedenerWerte<KivString>(c, {}, t));
        },
        {
            {"", "", "~ 0"},
            {"Name=b|b|a", "Name:1-3", "b 2"},
            {"Name=_||a", "Name:1-9?", "a 1GS"},
            {"Name=a|!|b", "Name:1-3", "! 0I"},
        });
}

TEST(Aggregates, InExplicitListsNothingCountsAsMissing) {
    const TestController c;
    const NumberSet numbers = {numberOf("-2"), numberOf("0S")};
    // The flagged zero takes part as a value: it wins the maximum over -2 and passes its `S` on to
    // the minimum. An empty list gives 0 for numbers and an empty date for dates, and `EMPTY`
    // among other dates is passed over without a flag.
    EXPECT_EQ(textsOf(maxWert(c, numbers), minWert(c, numbers), maxWert(c, {})), "0S -2S 0");
    const std::vector<KivDate> dates = {dateOf(2024, 2, 1), KivDate::EMPTY, dateOf(2024, 1, 1)};
    EXPECT_EQ(textsOf(maxDatum(c, dates), minDatum(c, dates), minDatum(c, {})), "01.02.2024 01.01.2024 ");
}

TEST(Aggregates, SumProducts) {
    // Two templates are multiplied place by place, 2 * 5 + 3 * 7 = 31, until the shorter one ends,
    // which leaves 10 for a single `Anzahl`. With three templates `Euro` is still paired with
    // `Anzahl`: the `Betrag` between them adds no factor, and even its `!` does no harm, though
    // its filter brings in doubt. One template pairs its own neighbours: 2 * 3 + 4 * 5 = 26.
    const auto rule = [](const TestController& c, const IndexTemplates& t) { return textOf(summeProdukte(c, {}, t)); };
    expectCases(rule, {
                          {"Euro=2|3 Anzahl=5|7", "Euro:1-2 Anzahl:1-2", "31"},
                          {"Euro=2|3 Anzahl=5|7", "Euro:1-2 Anzahl:1", "10"},
                          {"Euro=2|3 Anzahl=5|7 Betrag=!", "Euro:1-2 Betrag:1 Anzahl:1-2", "31"},
                          {"Euro=2|3 Anzahl=5|7", "Euro:1-2 Betrag:1? Anzahl:1-2", "31GS"},
                          {"Euro=2|3 Anzahl=5|7", "Euro:1-3 Anzahl:1-3", "31GS"},
                          {"Euro=2|_ Anzahl=5|7", "Euro:1-2 Anzahl:1-2", "10G"},
                          {"Euro=2|3 Anzahl=5|!", "Euro:1-2 Anzahl:1-2", "0I"},
                          {"Euro=2|3|4|5", "Euro:1-4", "26"},
                      });
    EXPECT_THROW(rule(TestController(), {}), std::invalid_argument);
    // Of a single template the last occurrence is left over, even when it is not applicable or alone.
    for (const auto& [data, text] : {std::pair("Euro=2|3|4", "Euro:1-3"), std::pair("Euro=2|3|4", "Euro:1-3?"),
                                     std::pair("Euro=2|3|!|4", "Euro:1-3"), std::pair("Euro@-2@1@4=1", "Euro@-2@1@4"),
                                     std::pair("Euro@-2@1@2=3 Anzahl@-2@1@500=1", "Euro:2-500")}) {
        EXPECT_THAT([&] { rule(TestController(data), templatesOf(text)); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Index-Template <Euro> findet eine "
                                                                                  "ungerade Anzahl von Vorkommen")))
            << text;
    }
}

TEST(Aggregates, SumProductsPairOccurrencesByTheirPlaceInTheWalk) {
    // Paired with itself the range gives 4 + 9 + 25 + 16 = 54. Shifted by one place, or paired
    // with its neighbours, only 2 and 3 meet, which gives 6. The `Anzahl` in row 500 keeps the
    // highest row of the store at the end of the ranges.
    constexpr std::string_view EURO = "Euro@-2@1@1=2 Euro@-2@1@2=3 Euro@-2@1@7=5 Euro@-2@1@400=4 Anzahl@-2@1@500=1";
    // Places 200 and 300 of the first template hold (1, 201) and (2, 1), those of the second (2, 1) and (2, 101).
    constexpr std::string_view WERT =
        "Wert@-2@1@1@201@1=3 Wert@-2@1@2@1@1=5 Wert@-2@1@2@101@1=7 "
        "Kennung@-2@1@3@1=x Marke@-2@1@1@300@1=x";
    // Both templates have 600 combinations, as 2 * 300 and 3 * 200, so equal places mean different
    // indices. The places named above give 3 * 5 + 5 * 7 = 50, in either order of the templates.
    constexpr std::string_view TWO_SHAPES = "Wert@-2@1@1-2@1-300@1 Wert@-2@1@1-3@1-200@1";
    // The last two fields raise the store's maxima to the corners.
    constexpr std::string_view CORNERS =
        "Wert@-2@1@1@1@1=2 Wert@-2@1@1@2@1=3 Wert@-2@1@2@1@1=5 Kennung@-2@1@99999@1=x Marke@-2@1@99999@99999@1=x";
    // Paired with itself this gives 4 + 9 + 25 = 38. The case with a single template stops at
    // 99998, an even length, so that no occurrence is left over and each line starts a new pair: 2
    // * 3 = 6, while the 5 meets a gap.
    constexpr std::string_view ALL = "Wert@-2@1@1-99999@1-99999@1";
    const auto rule = [](const TestController& c, const IndexTemplates& t) { return textOf(summeProdukte(c, {}, t)); };
    // In the last case the key A stands in the second container, so 5 * 5 + 2 * 2 = 29 and the 1
    // in the first container stays out.
    expectCases(rule, {
                          // What is absent only makes the sum may be greater, once or many times.
                          {EURO, "Euro:1-500 Euro:1-500", "54G"},
                          {EURO, "Euro:1-500 Euro:2-500", "6G"},
                          {EURO, "Euro:1-500", "6G"},
                          // A filter decides which occurrences take part, so it is asked about each.
                          {EURO, "Euro:1-500? Euro:1-500", "54GS"},
                          {std::string(EURO) + " Euro@-2@1@300=!", "Euro:1-500 Euro:1-500", "0I"},
                          {std::string(EURO) + " Euro@-2@1@301=!", "Euro:1-500 Euro:2-500", "0I"},
                          {WERT, TWO_SHAPES, "50GS"},
                          {WERT, "Wert@-2@1@1-3@1-200@1 Wert@-2@1@1-2@1-300@1", "50GS"},
                          {CORNERS, std::string(ALL) + " " + std::string(ALL), "38GS"},
                          {CORNERS, "Wert@-2@1@1-99999@1-99998@1", "6GS"},
                          {"Person@1@1@2@1=A Umsatz@1@1@2@3@1=5 Umsatz@1@1@2@120@1=2 Umsatz@1@1@1@150@1=1",
                           "Umsatz@1@1@-4@1-150@1#\"A\" Umsatz@1@1@-4@1-150@1#\"A\"", "29GS"},
                      });
}

}  // namespace
}  // namespace sorvikrules_51_0
