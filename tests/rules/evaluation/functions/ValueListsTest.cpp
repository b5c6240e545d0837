/*
 * Checks whether field values occur in a list, which may be texts, numbers, flagged values or the
 * contents of other fields. Three related questions are asked of the same data: no value in the
 * list, some value in it, some value not in it. They are not plain opposites, since absent,
 * filtered or not applicable occurrences can weaken or block each answer separately. A last test
 * looks for duplicates among the fields themselves.
 */
#include "rules/evaluation/functions/ValueLists.h"
#include "tests/rules/evaluation/controller/RuleCases.h"

namespace sorvikrules_51_0 {
namespace {

using namespace test;

// The list type stays open so that a TextSet and the templates of other fields can share this
// helper. The expected letters follow the order of the calls.
template <typename List>
std::string noneSomeAndSomeNot(const TestController& c, const IndexTemplates& t, const List& list) {
    return textsOf(keinWertInListe(c, {}, t, list), einWertInListe(c, {}, t, list),
                   einWertNichtInListe(c, {}, t, list));
}

TEST(ValueLists, AgainstTexts) {
    expectCases(
        [](const TestController& c, const IndexTemplates& t) {
            // The first template decides how values are compared. Betrag=12,50 equals 12.5 as a
            // number, but Name=12,50 does not as a text, unless a Betrag template comes first. An
            // absent occurrence in the range turns a clear V of the first question into U.
            return noneSomeAndSomeNot(c, t, TextSet{"12.5", "4"});
        },
        {
            {"", "", "V I I"},
            {"Betrag=3|5", "Betrag:1-2", "V I V"},
            {"Betrag=3|4", "Betrag:1-2", "I V V"},
            {"Betrag=12,50", "Betrag:1", "I V I"},
            {"Name=12,50", "Name:1", "V I V"},
            {"Name=12,50 Betrag=4", "Betrag:1 Name:1", "I V I"},
            {"Betrag=99999999999999999999", "Betrag:1", "V I V"},
            {"Betrag=3", "Betrag:1-2", "U I V"},
            {"Saldo@1@1@1@1=3", "Saldo@1@1@1-2@1", "U I V"},
            {"Betrag=3|5", "Betrag:1-2?", "U I U"},
            {"Betrag=4|4", "Betrag:1-2?", "I U I"},
            {"Betrag=3|5", "Betrag:1?", "U I V"},
            {"Betrag=3|!", "Betrag:1-2", "I I V"},
        });
}

TEST(ValueLists, AgainstTheValuesOfOtherFields) {
    expectCases([](const TestController& c,
                   const IndexTemplates& list) { return noneSomeAndSomeNot(c, templatesOf("Betrag:1-2"), list); },
                {
                    {"Betrag=3|5", "", "V I V"},
                    {"Betrag=3|5 Name=4|6", "Name:1-2", "V I V"},
                    {"Betrag=3|5 Name=5,0|3", "Name:1-2", "I V I"},
                    {"Betrag=3|5 Name=4", "Name:1-2", "U I U"},
                    {"Betrag=3|5 Name=3", "Name:1-2", "I V U"},
                    {"Betrag=3|5 Name=3", "Name:1?", "I U U"},
                    {"Betrag=3|5 Name=3", "Name:1 Euro:1?", "I V U"},
                    {"Betrag=3|5 Saldo@1@1@1@1=4", "Saldo@1@1@1-2@1", "U I U"},
                    {"Betrag=3|5 Name=4|!", "Name:1-2", "I I I"},
                    {"Betrag=3|5 Name=3|!", "Name:1-2", "I V I"},
                    {"Betrag=3|5 Name=11111111111111111111111|5", "Name:1-2", "I V V"},
                    {"Name=3", "Name:1", "U I I"},
                });
}

TEST(ValueLists, AgainstAListGivenInFull) {
    const TestController c("Name=3");
    const IndexTemplates t = templatesOf("Name:1");
    const NumberSet numbers = {numberOf("3")};
    const auto results = [&](const TextSet& texts, bool unsicher, bool ungueltig, bool alsZahl) {
        // einWertInListe takes no ungueltig argument, so the flags sit at different positions in
        // the three calls.
        return textsOf(keinWertInListe(c, {}, t, numbers, texts, unsicher, ungueltig, alsZahl),
                       einWertInListe(c, {}, t, numbers, texts, unsicher, alsZahl),
                       einWertNichtInListe(c, {}, t, numbers, texts, unsicher, ungueltig, alsZahl));
    };
    // Without alsZahl the text 3 is compared with x, and with it the number 3 with the number
    // list. In these cases unsicher lowers a V to U, and ungueltig makes the two negative
    // questions answer I.
    EXPECT_EQ(results({"x"}, false, false, false), "V I V");
    EXPECT_EQ(results({"x"}, true, false, false), "U I U");
    EXPECT_EQ(results({"x"}, false, true, false), "I I I");
    EXPECT_EQ(results({"x"}, false, false, true), "I V I");
    EXPECT_EQ(results({"x"}, true, false, true), "I U I");
    // With an empty text list all three answers are I, even though the number list contains 3.
    EXPECT_EQ(results({}, false, false, true), "I I I");
}

TEST(ValueLists, OneOccurrenceAgainstValuesWithFlags) {
    const auto inAndNotIn = [](std::string_view data, const auto& list) {
        const TestController c(data);
        return textsOf(wertInListe(c, {}, templateOf("Name:1"), list),
                       wertNichtInListe(c, {}, templateOf("Name:1"), list));
    };
    EXPECT_EQ(inAndNotIn("Name=12,50", NumberSet{numberOf("1G"), numberOf("12.5")}), "V I");
    // A match on a flagged number is not enough for V, but it leaves the opposite question at U.
    EXPECT_EQ(inAndNotIn("Name=12,50", NumberSet{numberOf("12.5G")}), "I U");
    EXPECT_EQ(inAndNotIn("Name=3", NumberSet{numberOf("1"), numberOf("2")}), "I V");
    EXPECT_EQ(inAndNotIn("Name=3", NumberSet{numberOf("1S"), numberOf("2I")}), "I I");
    EXPECT_EQ(inAndNotIn("Name=99999999999999999999", NumberSet{numberOf("1")}), "I V");
    // An absent field is not treated as 0, and further down not as an empty text either.
    EXPECT_EQ(inAndNotIn("", NumberSet{numberOf("0")}), "I I");

    EXPECT_EQ(inAndNotIn("Name=a", std::set{stringOf("a!")}), "V I");
    EXPECT_EQ(inAndNotIn("Name=a", std::set{stringOf("b")}), "I V");
    // Nothing matches here, so the flags decide. With b incomplete and c invalid the second answer
    // is U; with the flags swapped, as in the next check, it is I.
    EXPECT_EQ(inAndNotIn("Name=a", std::set{stringOf("b~"), stringOf("c!")}), "I U");
    EXPECT_EQ(inAndNotIn("Name=a", std::set{stringOf("b!"), stringOf("c~")}), "I I");
    EXPECT_EQ(inAndNotIn("", std::set{stringOf("")}), "I I");
}

TEST(ValueLists, FindsAValueThatOccursTwice) {
    expectCases(
        [](const TestController& c, const IndexTemplates& t) { return textOf(enthaeltDoppelteWerte(c, {}, t)); },
        {
            {"", "", "I"},
            {"Name=x|y|x", "Name:1-3", "V"},
            {"Name=x|_|_|y", "Name:1-9", "I"},
            {"Name=x|!|x", "Name:1-3", "V"},
            {"Name=1 Betrag=1,00", "Name:1 Betrag:1", "I"},
            {"Name=1 Betrag=1,00", "Betrag:1 Name:1", "V"},
            {"Name=x|y|z|z", "Name:1-2? Name:3-4", "U"},
            {"Name=x|x", "Name:1? Name:2?", "V"},
            {"Betrag=99999999999999999999|1|2", "Betrag:1-3", "I"},
        });
}

}  // namespace
}  // namespace sorvikrules_51_0
