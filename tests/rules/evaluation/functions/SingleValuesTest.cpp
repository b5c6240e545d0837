/*
 * Checks the functions that read, round, cut or locate a single occurrence. Templates are resolved
 * against an IterationState where they depend on the current row, while the rounding and cutting
 * tests name their occurrence by identifier. Absent and not applicable fields are included,
 * because their flags must survive into the result.
 */
#include "rules/evaluation/functions/SingleValues.h"
#include "tests/rules/evaluation/controller/RuleCases.h"

namespace sorvikrules_51_0 {
namespace {

using namespace test;

TEST(SingleValues, ReadTheOccurrenceAtThePosition) {
    const TestController c("Name=a|Grüße Betrag=1|-2,50 Datum=_|01.03.2024 Staat=CH");
    // The last index is the current row, so every template ending in :e reads the second value of
    // its field.
    const IterationState row({INDEX_NONE, 1, 2}, "");
    EXPECT_EQ(textsOf(stringWert(c, templateOf("Name:e"), row), laenge(c, row, templateOf("Name:e")),
                      zahlWert(c, row, templateOf("Betrag:e")), betrag(c, row, templateOf("Betrag:e")),
                      datumWert(c, row, templateOf("Datum:e")), stringWert(c, templateOf("Staat:1->Waehrung"), row),
                      stringAusText(c, "x")),
              "Grüße 5 -5/2 5/2 01.03.2024 CHF x");
    // An empty state has no row for :e to take, and the range in the next check names more than
    // one occurrence. Both throw instead of picking a value.
    EXPECT_THROW(zahlWert(c, {}, templateOf("Betrag:e")), std::logic_error);
    EXPECT_THROW(zahlWert(c, row, templateOf("Betrag:1-2")), std::invalid_argument);
}

TEST(SingleValues, RoundAFieldLikeItsNumber) {
    const struct {
        const char* data;
        const char* expected;
    } cases[] = {
        {"Anteil=1,24", "6/5 6/5 13/10 31/25"},
        {"Anteil=1,25", "13/10 6/5 13/10 5/4"},
        {"Anteil=-1,25", "-13/10 -13/10 -6/5 5/4"},
        {"Anteil=_", "0/10GS 0/10GS 0/10GS 0GE"},
    };
    const RtInternalIdentifier id = occurrenceOf("Anteil:1");
    for (const auto& [data, expected] : cases) {
        const TestController c(data);
        const KivRationalNumber n = c.getKivRationalNumber(id);
        // At -1,25 the three functions differ in direction: runden moves a half away from zero to
        // -13/10, abrunden goes down to -13/10 and aufrunden up to -6/5. The overloads for a field
        // and for its number must agree.
        EXPECT_EQ(textsOf(runden(c, id, 1), abrunden(c, id, 1), aufrunden(c, id, 1), betrag(c, id)), expected) << data;
        EXPECT_EQ(textsOf(runden(c, n, 1), abrunden(c, n, 1), aufrunden(c, n, 1), betrag(c, n)), expected) << data;
    }
}

TEST(SingleValues, CutTextsByCodePoints) {
    constexpr int MAX = std::numeric_limits<int>::max();
    const struct {
        const char* data;
        int start;
        int end;
        const char* partNumberAndLength;
    } cases[] = {
        {"Name=Grüße", 1, 3, "rü 0 5"},  {"Name=Grüße", 1, 6, " 0 5"},      {"Name=AB123", 2, 5, "123 123 5"},
        {"Name=AB123", 0, 3, "AB1 0 5"}, {"Name=-1,5", 0, 4, "-1,5 0 4"},   {"Name=AB123", 3, 2, " 0 5"},
        {"Name=AB123", -1, 2, " 0 5"},   {"Name=AB123", -MAX, MAX, " 0 5"}, {"Name=_", 0, 1, "~ 0G 0G"},
        {"Name=!", 0, 1, "! 0I 0I"},
    };
    const RtInternalIdentifier id = occurrenceOf("Name:1");
    for (const auto& [data, start, end, expected] : cases) {
        const TestController c(data);
        // Positions count from 0 and the end is exclusive, so 1 to 3 of Grüße is rü. An end beyond
        // the text gives an empty part, not a shortened one. The bounds -MAX and MAX are there
        // because their difference overflows an int.
        EXPECT_EQ(textsOf(teilstring(c, id, start, end), zahlAusTeilstring(c, id, start, end), laenge(c, id)), expected)
            << data << ' ' << start << ' ' << end;
    }
}

TEST(SingleValues, GiveTheIndicesOfAnOccurrence) {
    // ersterIndex needs stored data and gives 0I without it, while letzterIndex can answer from
    // the template alone. A key is resolved first: B stands in repetition 3, and the unknown A
    // gives 0I.
    expectCases([](const TestController& c,
                   const IndexTemplates& t) { return textsOf(ersterIndex(c, {}, t[0]), letzterIndex(c, {}, t[0])); },
                {
                    {"Umsatz@1@2@3@4@1=5", "Umsatz@1@2@3@4@1", "2 1"},
                    {"", "Umsatz@1@2@3@4@1", "0I 1"},
                    {"Person@1@2@3@1=B", "/Anlage/Konto@1@2@-4#\"B\"", "0I 3"},
                    {"Person@1@2@3@1=B", "/Anlage/Konto@1@2@-4#\"A\"", "0I 0I"},
                });
    EXPECT_TRUE(ersterIndex(TestController(), {}, templateOf("Name@1")).isInvalid());
    EXPECT_THROW(letzterIndex(TestController(), {}, templateOf("Name@1")), std::out_of_range);
}

}  // namespace
}  // namespace sorvikrules_51_0
