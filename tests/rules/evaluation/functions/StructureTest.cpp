/*
 * Checks the functions that ask which forms, repetitions and rows exist and whether their
 * numbering has gaps. The data is a handful of occurrences whose indices decide the answer, and
 * the functions look them up by form name or by index template. Where a form is missing or a gap
 * is found, the expected answer is U, not V.
 */
#include "rules/evaluation/functions/Structure.h"
#include "tests/rules/evaluation/controller/RuleCases.h"

namespace sorvikrules_51_0 {
namespace {

using namespace test;

TEST(Structure, WhetherAFormIsThere) {
    const TestController c("Summe@1@1@1=1 Summe@2@2@1=1 Summe@3@1@1=!", a12dv());
    const struct {
        const char* form;
        int index;
        int usb;
        const char* existsAndLacks;
    } cases[] = {
        {"Anlage", 0, 0, "V I"}, {"Haupt", 0, 0, "I U"},   {"Anlage", 2, 0, "V I"}, {"Anlage", 3, 0, "I U"},
        {"Anlage", 0, 2, "V I"}, {"Anlage", 0, 3, "I U"},  {"Anlage", 1, 1, "V I"}, {"Anlage", 2, 1, "I U"},
        {"Anlage", 1, 3, "I I"}, {"Anlage", -6, 1, "I U"},
    };
    for (const auto& [form, index, usb, expected] : cases) {
        // Index 0 and usb 0 leave that position open, but two given numbers must meet in one
        // occurrence: repetition 2 exists only under usb 2, so 2 with usb 1 is missing. Repetition
        // 1 of usb 3 is not applicable and therefore neither exists nor is missing.
        EXPECT_EQ(textsOf(formularExistiert(c, form, index, usb), formularFehlt(c, form, index, usb, {})), expected)
            << form << ' ' << index << ' ' << usb;
    }
}

TEST(Structure, AMissingFormMayBeNamedByItsKey) {
    const TestDatenart datenart({.container = {{.pfad = "/F", .maxIndex = 3, .indexFelder = "Art"}},
                                 .felder = {feld("/F/Art", &TEXT, {.indexField = true})}});
    const TestController c("Art@-2@2@1=K", datenart);
    // The key is matched against the index field Art. K leads to the stored repetition 2, while L
    // matches none and the form counts as missing.
    EXPECT_EQ(textsOf(formularFehlt(c, "F", INDEX_ALL, INDEX_NONE, templateOf("/F@-2@-4#\"K\"")),
                      formularFehlt(c, "F", INDEX_ALL, INDEX_NONE, templateOf("/F@-2@-4#\"L\""))),
              "I U");
}

TEST(Structure, GapsInTheNumbersOfUsbs) {
    const auto ask = [](std::initializer_list<const char*> numbers) {
        TestController c("Summe@1@1@1=1 Summe@2@1@1=1 Summe@3@1@1=1");
        int usb = 0;
        for (const char* number : numbers) {
            // Numbers are assigned to usb 1, 2, 3 and so on in the order given, so their order in
            // the list matters.
            c.store.getIndexMapping().registerUsbIndexField({"Inhaber", {1, 1}, ++usb}, number);
        }
        return textsOf(usbNummernLueckenhaft(c, "Anlage"), usbNummernLueckenhaft(c, "Haupt"));
    };
    EXPECT_EQ(ask({"3", "1", "2"}), "I I");
    EXPECT_EQ(ask({"3", "1"}), "U I");
    // The fourth usb gets number 3 but has no data for the form. Only 1, 2 and 4 count, which
    // leaves a gap.
    EXPECT_EQ(ask({"1", "2", "4", "3"}), "U I");
    EXPECT_EQ(ask({}), "I I");
}

TEST(Structure, GapsBetweenRepetitions) {
    const TestController c("Summe@1@1@1=1 Summe@1@2@1=1 Summe@2@2@1=1");
    // Usb 2 has repetition 2 without repetition 1, which is a gap. Usb 3 has no repetitions and so
    // no gap.
    EXPECT_EQ(textsOf(wiederholungenLueckenhaft(c, "Anlage", 0, 1), wiederholungenLueckenhaft(c, "Anlage", 0, 2),
                      wiederholungenLueckenhaft(c, "Anlage", 0, 3), wiederholungenLueckenhaft(c, "Haupt", 0, 1)),
              "I U I I");
}

TEST(Structure, RowsWithoutGaps) {
    // A row counts as filled if one of its fields is: Euro fills row 2 between the two names.
    // Empty rows after the last filled one do no harm.
    expectCases([](const TestController& c, const IndexTemplates& t) { return textOf(zeilenLueckenlos(c, {}, t)); },
                {
                    {"Name=a|_|c Euro=_|2", "Name:1-5 Euro:1-5", "U"},
                    {"Name=a|_|c", "Name:1-5", "I"},
                    {"", "Name:1-5", "I"},
                    {"Name=a|!", "Name:1-5", "I"},
                });
}

TEST(Structure, ARowBelowAnEmptyOne) {
    const IndexTemplates templates = templatesOf("Name:e Euro:e");
    const struct {
        const char* data;
        int row;
        const char* expected;
    } cases[] = {
        {"Name=a", 1, "I"},     {"Name=a|_|c", 3, "U"},   {"Name=a|_|c Euro=_|2", 3, "I"},
        {"Name=a|!|c", 3, "I"}, {"Name=a|_|_|d", 3, "I"},
    };
    for (const auto& [data, row, expected] : cases) {
        const TestController c(data);
        // Only the given row and the rows before it matter. The answer is U when the row is filled
        // and the one above is empty in all fields, so an empty row 3 gives I.
        EXPECT_EQ(textOf(zeilenNichtAufsteigend(c, {{INDEX_NONE, 1, row}, ""}, templates)), expected) << data;
        EXPECT_THAT(c.log.lines, testing::ElementsAre("debug: zeilenNichtAufsteigend"));
    }
    EXPECT_THROW(zeilenNichtAufsteigend(TestController(), {{INDEX_NONE, 1}, ""}, templates), std::out_of_range);
}

}  // namespace
}  // namespace sorvikrules_51_0
