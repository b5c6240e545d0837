/*
 * Reads values, dates and ranges through a controller whose store is filled from a short text, and
 * checks how it narrows iterations and resolves indices. In that text `|` separates consecutive
 * rows, `_` leaves a row absent and `!` marks it as not applicable. A read first depends on the
 * status of the occurrence, then on the format of its field, and its doubts travel along as flags
 * on the result. Tests that change the context or the index mapping need a controller that is not
 * const.
 */
#include "rules/evaluation/controller/RuntimeController.h"
#include "rules/evaluation/iteration/TemplateIteration.h"
#include "tests/rules/evaluation/controller/RuleCases.h"

namespace sorvikrules_51_0 {
namespace {

using namespace test;
using enum IdentifierStatus;
using testing::ElementsAre;

// An absent number reads as 0 that may still be greater (`G`); for `Betrag`, which allows a sign,
// it may be smaller too (`S`). An empty text, as in row 4, is present yet gives the same number as
// an absent one. Row 5 has both the value 7 and a `!`, and the `!` wins.
TEST(RuntimeController, ReadsAnOccurrenceByItsStatus) {
    const TestController controller("Euro=12|_|!||7 Euro@-2@1@5=!");
    const struct {
        const char* occurrence;
        IdentifierStatus status;
        const char* text;
        const char* stringAndNumber;
    } cases[] = {
        {"Euro:1", PRESENT, "12", "12 12"}, {"Euro:2", ABSENT, "", "~ 0GE"},
        {"Betrag:1", ABSENT, "", "~ 0GSE"}, {"Euro:3", NOT_APPLICABLE, "", "! 0IE"},
        {"Euro:4", PRESENT, "", "~ 0GE"},   {"Euro:5", NOT_APPLICABLE, "", "! 0IE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.occurrence);
        const RtInternalIdentifier id = occurrenceOf(c.occurrence);
        EXPECT_EQ(controller.getIdentifierStatus(id), c.status);
        EXPECT_EQ(controller.getWertText(id), c.text);
        EXPECT_EQ(textsOf(controller.getKivString(id), controller.getKivRationalNumber(id)), c.stringAndNumber);
    }
}

// The blocked `Saldo` lies in the second `Konto`, the container asked about. Both the A12DV and
// the `true` are needed to see the block; with either missing, the container is merely absent.
TEST(RuntimeController, ARegisteredFieldBlocksItsContainerOnlyInAnA12dvAndOnRequest) {
    const RtInternalIdentifier konto = occurrenceOf("/Anlage/Konto@1@1@2");
    const TestController controller("Saldo@1@1@2@1=!", a12dv());
    EXPECT_EQ(controller.getIdentifierStatus(konto, true), NOT_APPLICABLE);
    EXPECT_EQ(controller.getIdentifierStatus(konto, false), ABSENT);
    EXPECT_EQ(TestController("Saldo@1@1@2@1=!").getIdentifierStatus(konto, true), ABSENT);
}

TEST(RuntimeController, ReadsDatesByTheFormatOfTheirField) {
    // A text that does not fit the format gives a date with neither value nor flag, and so does
    // `Name`, even when it is not applicable. `Geburtstag` accepts zeros for day and month and
    // reads them as 1, but a year of zeros makes it invalid, while `Datum` rejects a day of zero.
    // `Stichtag` has no year in its text and takes 2024, the year of the run.
    expectCases([](const TestController& c,
                   const IndexTemplates& t) { return textOf(c.getKivDate(identifierFromTemplate(t[0], {}))); },
                {
                    {"Datum=24.12.2023", "Datum:1", "24.12.2023"},
                    {"Datum=24-12-2023", "Datum:1", ""},
                    {"Datum=30.02.2023", "Datum:1", ""},
                    {"Datum=00.12.2023", "Datum:1", ""},
                    {"Datum=_", "Datum:1", "~"},
                    {"Datum=!", "Datum:1", "!"},
                    {"Geburtstag=00.00.2023", "Geburtstag:1", "01.01.2023"},
                    {"Geburtstag=00.00.0000", "Geburtstag:1", "!"},
                    {"Stichtag=29.02", "Stichtag:1", "29.02.2024"},
                    {"Zeitpunkt=2024-01-05T10:03:07", "Zeitpunkt:1", "05.01.2024 10:03:07"},
                    {"Name=!", "Name:1", ""},
                });
}

TEST(RuntimeController, ReadsBothEndsOfADateRange) {
    expectCases(
        [](const TestController& c, const IndexTemplates& t) {
            // Each end is read on its own, so `bald` costs only the end of its range. `Saison`
            // runs from October to March without years: the start falls in 2024, and the end,
            // which would precede it there, moves to 2025.
            const RtInternalIdentifier id = identifierFromTemplate(t[0], {});
            return textsOf(c.getBereichsAnfang(id), c.getBereichsEnde(id));
        },
        {
            {"Zeitraum=01.01.2024-31.03.2024", "Zeitraum:1", "01.01.2024 31.03.2024"},
            {"Saison=01.10-31.03", "Saison:1", "01.10.2024 31.03.2025"},
            {"Zeitraum=01.01.2024-bald", "Zeitraum:1", "01.01.2024 "},
            {"Zeitraum=_", "Zeitraum:1", "~ ~"},
            {"Zeitraum=!", "Zeitraum:1", "! !"},
            {"Datum=01.01.2024", "Datum:1", " "},
        });
}

// The start of a range falls on the first day of its month and the end on the last, so `02.2024`
// ends on the 29th in a leap year. Month 13 has no last day and throws.
TEST(RuntimeController, CompletesARangeOfMonthsOutwards) {
    static constexpr DatumBereichFormatRecord MONATE{.muster = "MM.yyyy"};
    const TestDatenart datenart({.container = {{.pfad = "/Haupt"}}, .felder = {feld("/Haupt/Monate", &MONATE)}});
    TestController controller("Monate=01.2024-02.2024|01.2024-13.2024", datenart);
    const RtInternalIdentifier id = occurrenceOf("Monate:1");
    EXPECT_EQ(textsOf(controller.getBereichsAnfang(id), controller.getBereichsEnde(id)), "01.01.2024 29.02.2024");
    EXPECT_THROW(controller.getBereichsEnde(occurrenceOf("Monate:2")), std::out_of_range);

    // The presentation settings are checked when a range is read: the occurrence that gave
    // 01.01.2024 above now throws because of the decimal separator, although no number is
    // involved.
    controller.context.darstellung.setWert(DarstellungsInformation::DEZIMAL_TRENNER, ";");
    EXPECT_THROW(controller.getBereichsAnfang(id), UngueltigeDarstellungsInformationException);
}

TEST(RuntimeController, ReportsThatUsbsCouldNotBeNumbered) {
    TestController controller;
    EXPECT_TRUE(controller.checkUsbIndexFields());
    // Looking up an occurrence of USB 2 in the empty store is enough to turn the check from true
    // to false. The successful check before it leaves no reason behind, so exactly one is
    // expected.
    controller.store.getIndexMapping().toInternalUsb(occurrenceOf("Summe@2@1@1"));
    EXPECT_FALSE(controller.checkUsbIndexFields());
    EXPECT_THAT(controller.reasons,
                ElementsAre("Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind."));
}

TEST(RuntimeController, AnswersForItsRun) {
    const TestController controller("Umsatz@2@1@3@4@5=1");
    EXPECT_EQ(textOf(controller.getJahresbeginn()), "01.01.2024");
    // The numbers of `Umsatz@2@1@3@4@5` are the USB, three layers and the row. Layers count from 0
    // after the USB, so layer 1 has the 3.
    EXPECT_EQ(controller.getMaxUsbSeen(), 2);
    EXPECT_EQ(controller.getMaxIndexOfLayer(1), 3);
    EXPECT_EQ(controller.getMaxRow(), 5);
    // 1 that may be greater is not surely below 2, hence undecided.
    EXPECT_EQ(textsOf(controller.pruefeVergleich(Vergleichsoperator::KLEINER, numberOf("1G"), numberOf("2")),
                      controller.pruefeVergleich(Vergleichsoperator::GLEICH, "a", stringOf("a"))),
              "U V");
    controller.logElapsed("Regel", 3, controller.startTime());
    EXPECT_THAT(controller.log.lines, ElementsAre(testing::StartsWith("trace: Regel(3): ")));
}

// `narrowToStore` limits the USB to 2, as far as `Saldo` reaches, while `narrowAboveRow` goes up
// to 5, where `Wert` has its value. Rows are cut only by the former, from 9 to 2. A range wholly
// beyond the data, such as 7-9, shrinks to one combination, not to none.
TEST(RuntimeController, NarrowsAnIterationToWhatTheStoreHolds) {
    const TestController controller("Saldo@2@1@3@1=1 Wert@5@1@1@1@2=1");
    const struct {
        const char* text;
        int toStore;
        int aboveRow;
    } cases[] = {
        {"Saldo@1-9@1@1@1", 2, 5},   {"Saldo@1@1@1-9@1", 3, 3},       {"Saldo@1@1@1@1-9", 2, 9},
        {"Saldo@1@1@1-3@1-2", 6, 6}, {"/Anlage/Konto@1@1@1-9", 3, 3}, {"Saldo@1@1@7-9@1", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TemplateIteration toStore(templateOf(c.text));
        TemplateIteration aboveRow = toStore;
        // Both calls change the iteration in place, so the copy and the original count have to be
        // taken first. The returned flag tells whether anything was cut: 6 combinations that stay
        // 6 answer false.
        const int before = toStore.getCombinationCount();
        EXPECT_EQ(controller.narrowToStore(toStore), c.toStore < before);
        EXPECT_EQ(toStore.getCombinationCount(), c.toStore);
        EXPECT_EQ(controller.narrowAboveRow(aboveRow), c.aboveRow < before);
        EXPECT_EQ(aboveRow.getCombinationCount(), c.aboveRow);
    }
}

TEST(RuntimeController, ResolvesTheIndexOfAFormByItsKey) {
    const TestDatenart datenart({.container = {{.pfad = "/F", .maxIndex = 3, .indexFelder = "Art"}},
                                 .felder = {feld("/F/Art", &TEXT, {.indexField = true})}});
    const TestController controller("Art@-2@2@1=K Art@-2@3@1=L", datenart);
    const IterationState atK({INDEX_NONE, 1}, "K");
    const IndexTemplate withKeyL = templateOf("/F@-2@-4#\"L\"");
    // A concrete index is returned as it is, whatever the keys say. `INDEX_ALL_IN_CONTAINER`
    // follows the key of the state: K stands in form 2, the unknown X gives `INDEX_UNRESOLVED`,
    // and without a key the placeholder stays. `INDEX_ALL` follows the key of the template
    // instead: L stands in form 3.
    EXPECT_EQ(controller.resolveLayerIndex("F", 1, atK, withKeyL), 1);
    EXPECT_EQ(controller.resolveLayerIndex("F", INDEX_ALL_IN_CONTAINER, atK, withKeyL), 2);
    EXPECT_EQ(controller.resolveLayerIndex("F", INDEX_ALL_IN_CONTAINER, {{1}, "X"}, {}), INDEX_UNRESOLVED);
    EXPECT_EQ(controller.resolveLayerIndex("F", INDEX_ALL_IN_CONTAINER, {}, withKeyL), INDEX_ALL_IN_CONTAINER);
    EXPECT_EQ(controller.resolveLayerIndex("F", INDEX_ALL, atK, withKeyL), 3);
    EXPECT_EQ(controller.resolveLayerIndex("F", INDEX_ALL, atK, templateOf("/F@-2@-4")), INDEX_ALL);
    EXPECT_EQ(controller.resolveLayerIndex("F", INDEX_ALL, atK, {}), INDEX_ALL);
}

}  // namespace
}  // namespace sorvikrules_51_0
