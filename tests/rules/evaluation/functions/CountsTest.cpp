/*
 * Counts filled occurrences, matches of a value, repetitions, forms and USBs, and finds the
 * highest filled index. A count is marked `G` when something absent could still be filled in, and
 * becomes `0I` when it meets an occurrence that is not applicable. A filter that counts its calls
 * shows that the search for the highest index stays close to the data. Further cases use ranges
 * whose size does not fit into 32 bits.
 */
#include <functional>
#include <string_view>
#include <utility>

#include "rules/evaluation/functions/Counts.h"
#include "rules/evaluation/identifiers/IndexTemplateBuilder.h"
#include "tests/rules/evaluation/controller/RuleCases.h"

namespace sorvikrules_51_0 {
namespace {

using namespace test;

TEST(Counts, CountOccurrences) {
    expectCases(
        [](const TestController& c, const IndexTemplates& t) {
            // The columns are the filled occurrences, those equal to the text 1, those equal to
            // the number 1, and the highest filled index. For `1|2|1,00` the text matches once and
            // the number twice. A gap below the highest value does not cast doubt on the index,
            // but an empty row above it does. In `1|!` the counts stop before the trailing `!`,
            // whereas the highest index meets it.
            return textsOf(anzahlGefuellt(c, {}, t), anzahlGleich(c, "1", {}, t), anzahlGleich(c, numberOf("1"), {}, t),
                           hoechsterGefuellterIndex(c, {}, t));
        },
        {
            {"", "", "0 0 0 0"},
            {"Betrag=1|2|1,00", "Betrag:1-3", "3 1 2 3"},
            {"Betrag=1|_|1", "Betrag:1-3", "2G 2G 2G 3"},
            {"Betrag=1|_|1", "Betrag:1-5 Betrag:1", "3G 3G 3G 3G"},
            {"Betrag=1|2", "Betrag:1-2?", "2GS 1GS 1GS 2"},
            {"Betrag=1|2", "Betrag:1 Betrag:2?", "2GS 1G 1G 2"},
            {"Betrag=1", "Betrag:1 Betrag:2?", "1G 1G 1G 1G"},
            {"Betrag=1|!|1", "Betrag:1-3", "0I 0I 0I 0I"},
            {"Betrag=1|!", "Betrag:1-2", "1G 1G 1G 0I"},
        });
}

/// Counts how often it is asked.
struct CountingFilter final : IIterationFilter {
    explicit CountingFilter(std::function<bool(int outer, int row)> accepts) : accepts_(std::move(accepts)) {}

    /// Of the combinations [USB, Gross, Aussen, Innen, row].
    bool accepts(const IterationState& candidate) const override {
        ++asked;
        return accepts_(candidate.getIndex(2), candidate.getLastIndex());
    }

    std::function<bool(int outer, int row)> accepts_;
    // Mutable because `accepts` is const; the number grows over all calls on the same filter.
    mutable int asked = 0;
};

TEST(Counts, TheHighestFilledIndexFindsTheLastOccurrenceThatTheFilterAccepts) {
    const TestController controller("Wert@-2@1@1@1@1=1 Wert@-2@1@1@1@9=1 Wert@-2@1@2@1@4=! Wert@-2@1@3@1@250=1");
    // The template refers to the filter by address, so the filter must live until the call
    // returns; the temporary in the loop below does. The result gets a `G` when the filter accepts
    // an empty combination behind the last value. With rows up to 200 the third `Aussen` is empty,
    // hence `9G`; with the first `Aussen` up to row 9 the value is the last combination, hence
    // `9`.
    const auto highest = [&](std::string_view rows, const CountingFilter& filter) {
        return textOf(hoechsterGefuellterIndex(
            controller, {}, {IndexTemplateBuilder().initFrom(templateOf(rows)).setFilter(&filter).build()}));
    };
    const struct {
        std::function<bool(int, int)> accepts;
        std::string_view expected;
    } cases[] = {
        {[](int, int) { return true; }, "0I"},
        {[](int outer, int) { return outer != 2; }, "250G"},
        {[](int outer, int row) { return outer != 2 && row <= 200; }, "9G"},
        {[](int outer, int row) { return outer == 1 && row <= 9; }, "9"},
        {[](int outer, int row) { return outer == 3 && row == 250; }, "250"},
        // Far from any value, where a walk that crosses gaps does not look.
        {[](int outer, int row) { return outer == 2 && row == 150; }, "0G"},
        {[](int, int) { return false; }, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(highest("Wert@-2@1@1-300@1@1-300", CountingFilter(c.accepts)), c.expected) << &c - cases;
    }
    // A filter that accepts the last combination is asked about little more than the data.
    const CountingFilter filter([](int outer, int) { return outer != 2; });
    EXPECT_EQ(highest("Wert@-2@1@1-99999@1@1-99999", filter), "250G");
    EXPECT_LT(filter.asked, 100);
}

// An invalid number shows as `0I`, so comparing the bare values would match the 0 in `Euro` and
// count 1.
TEST(Counts, AnInvalidNumberEqualsNothing) {
    EXPECT_EQ(textOf(anzahlGleich(TestController("Euro=0"), KivRationalNumber::INVALID, {}, templatesOf("Euro:1"))),
              "0");
}

TEST(Counts, MayBeGreaterBeyondTheRangeOfInt) {
    // 65536 * 65536 is 2 to the power of 32, and 2147483647 + 2147483646 = 4294967293 would wrap
    // to -3. Either would hide that empty occurrences remain and lose the `G`.
    const TestController controller("Wert@-2@1@1@1@1=1");
    // In 32 bits the first product would be 0, and the total of the second pair negative.
    for (const char* text : {"Wert@-2@1@1-65536@1-65536@1", "Wert@-2@1@1-2147483647@1@1 Wert@-2@1@2-2147483647@1@1"}) {
        EXPECT_EQ(textOf(anzahlGefuellt(controller, {}, templatesOf(text))), "1G") << text;
    }
    EXPECT_EQ(textOf(anzahlGefuellteWiederholungen(
                  controller, {},
                  {{templateOf("/Gross/Aussen@-2@1@1-2147483647"), templatesOf("Wert@-2@1@1@1@1")},
                   {templateOf("/Gross/Aussen@-2@1@2-2147483647"), templatesOf("Wert@-2@1@1@1@1")}})),
              "1G");
}

TEST(Counts, ABlockedContainerSpoilsItsCountInAnA12dv) {
    const IndexTemplates konten = templatesOf("/Anlage/Konto@1@1@1");
    EXPECT_EQ(textOf(anzahlGefuellt(TestController("Saldo@1@1@1@1=!"), {}, konten)), "0G");
    EXPECT_EQ(textOf(anzahlGefuellt(TestController("Saldo@1@1@1@1=!", a12dv()), {}, konten)), "0I");
}

TEST(Counts, CountEachFilledRepetitionOnce) {
    expectCases(
        [](const TestController& c, const IndexTemplates& t) {
            // The inner templates name the first `Konto`, but its index is replaced by that of the
            // repetition being looked at: `Umsatz@1@1@2@4@2` fills the second one. The first
            // filled template settles a repetition, so a `!` in `Umsatz` goes unseen behind a
            // filled `Person`, while a `!` in `Person` spoils the count before `Umsatz` is
            // reached.
            return textOf(
                anzahlGefuellteWiederholungen(c, {}, {{t[0], templatesOf("Person@1@1@1@1 Umsatz@1@1@1@1-4@1-2")}}));
        },
        {
            {"Person@1@1@1@1=A Umsatz@1@1@1@1@1=5 Umsatz@1@1@2@4@2=5", "/Anlage/Konto@1@1@1-2", "2"},
            {"Person@1@1@1@1=A Umsatz@1@1@2@4@2=5", "/Anlage/Konto@1@1@1-3", "2G"},
            {"Person@1@1@3@1=A", "/Anlage/Konto@1@1@1-3", "1G"},
            {"Person@1@1@1@1=A Umsatz@1@1@1@1@1=!", "/Anlage/Konto@1@1@1", "1"},
            {"Person@1@1@1@1=! Umsatz@1@1@1@1@1=5", "/Anlage/Konto@1@1@1", "0I"},
        });
}

TEST(Counts, CountFormsAndUsbs) {
    TestController c("Summe@1@1@1=1 Summe@1@2@1=1 Summe@2@2@1=1");
    c.store.getIndexMapping().registerUsbIndexField(occurrenceOf("Inhaber@1@1@1"), "4");
    c.store.getIndexMapping().registerUsbIndexField(occurrenceOf("Inhaber@2@1@1"), "7");
    // USB 2 holds only the second form and answers 1, so the forms present are counted and not the
    // highest index taken.
    EXPECT_EQ(textsOf(anzahlWiederholungen(c, "Anlage", 1), anzahlWiederholungen(c, "Anlage", 2),
                      anzahlWiederholungen(c, "Haupt", 1), anzahlUsb(c)),
              "2G 1G 0G 2G");
}

}  // namespace
}  // namespace sorvikrules_51_0
