/*
 * Prints the example request with the built host, plug-in and template, and checks the resulting
 * sheet. quorhost() runs the program and returns its result, while print() also insists on a run
 * without warnings and returns the text of the PDF. Some tests compare the text, others check with
 * expectOnThePaperAndApart() that no word leaves the page or covers another. Tests with a changed
 * template write it to the scratch directory and pass it by --template.
 */
#include <map>

#include <gmock/gmock.h>

#include "platform/Files.h"
#include "tests/host/print/PdfReader.h"
#include "tests/support/platform/ScratchDirectory.h"
#include "util/StringReplace.h"

namespace quor::host {
namespace {

using namespace test;
using testing::HasSubstr;

const std::string PDF = "Zahlstellenblatt.pdf";

/// Prints with the built host and plug-in.
class Protocol : public testing::Test {
protected:
    static CommandResult quorhost(std::vector<std::string> arguments) {
        // Program and request go in front, so a case lists only its options.
        arguments.insert(arguments.begin(), {QUOR_HOST_FILE, QUOR_EXAMPLE_REQUEST});
        return runCommand(arguments);
    }

    /// Expects a run without a warning.
    static std::string print(const std::vector<std::string>& arguments) {
        // The whole output is compared, so one additional line, such as a note about shortened
        // text, fails the test.
        EXPECT_EQ(quorhost(arguments).output, "receiver: CS (id L)\nwrote: " + PDF + "\nresult: 0\n");
        return readPdfText(PDF);
    }

    // A Word does not know its page, so words at the same place on two pages would count as
    // overlapping. The check therefore suits sheets of one page.
    static void expectOnThePaperAndApart(const std::vector<Word>& words) {
        for (auto a = words.begin(); a != words.end(); ++a) {
            EXPECT_TRUE(a->topLeft.x > 3 && a->topLeft.y > 3 && a->bottomRight.x < 201 && a->bottomRight.y < 273)
                << a->text;
            // Running only up to a compares each pair once and no word with itself.
            for (auto b = words.begin(); b != a; ++b) {
                // Two boxes overlap when their ranges meet both across and down. The strict
                // comparison lets boxes touch: 10 to 20 and 20 to 30 are apart.
                EXPECT_FALSE(a->topLeft.x < b->bottomRight.x && b->topLeft.x < a->bottomRight.x &&
                             a->topLeft.y < b->bottomRight.y && b->topLeft.y < a->bottomRight.y)
                    << a->text << " overlaps " << b->text;
            }
        }
    }

    const platform::test::ScratchDirectory directory_;
};

TEST_F(Protocol, ShowsWhatTheRequestSaysAndNothingElse) {
    const std::string head = "Übertragungsprotokoll Zahlstellenblatt ";
    const std::string notSent = "Sendedatum: keine Datenübermittlung ";
    const std::string version = "gedruckt mit Quor-Print 41.2.4/Zahlstellenblatt 41.2.4 ";
    const std::string page = "Seite 1 von 1";
    const std::string twoHints = "*** Vorschau *** *** Vorschau *** ";
    // Looks like references, escapes and markup, yet has to appear on the sheet letter by letter.
    const std::string footer = R"x(${k_seite} \${haru.seitennummer} (a\) ) <b> & 'c' 5 € „Maß“)x";
    const struct {
        std::vector<std::string> arguments;
        std::string text;
    } cases[] = {
        {{"--signed", "--sent", "20240305090507", "--footer", "Kanzlei Müller", "--hashcode", "9F86D081"},
         "Für Ihre Unterlagen " + head + "Sendedatum: 05.03.2024 / 09:05:07 Uhr Kanzlei Müller " + version + page +
             "9F86D081"},
        {{"--preview", "--signed"},
         "-- Vorschau - Vorschau - Vorschau -- " + head + notSent + twoHints + "*** Vorschau *** " + twoHints +
             version + page},
        {{"--testmerker", "700000004"}, head + notSent + version + "*** Testfall *** *** Testfall *** " + page},
        {{"--sent", "gestern", "--testmerker", "0"}, head + notSent + version + page},
        {{"--sent", "20240305090560"}, head + notSent + version + page},
        {{"--footer", footer, "--hashcode", "${k_leer}"}, head + notSent + footer + version + page + "${k_leer}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withoutSpace(print(c.arguments)), withoutSpace(c.text) + '\f');
    }
}

TEST_F(Protocol, KeepsVeryLongTextsWholeOnThePaperAndApart) {
    std::string footer;
    for (int i = 0; i < 600; ++i) {
        footer += "Fußtext" + std::to_string(i) + ' ';
    }
    // Digits without a space offer no place to wrap, so the line has to be broken inside the word;
    // withoutSpace() joins the parts again for the comparison.
    const std::string hashcode(512, '7');
    const std::string text = withoutSpace(print({"--testmerker", "1", "--footer", footer, "--hashcode", hashcode}));
    EXPECT_THAT(text, HasSubstr(withoutSpace(footer)));
    EXPECT_THAT(text, HasSubstr(hashcode));

    const std::vector<Word> words = readPdfWords(PDF);
    // The footer alone has 600 words. Without this check the next one would pass on an empty list.
    ASSERT_GT(words.size(), 600U);
    expectOnThePaperAndApart(words);
}

TEST_F(Protocol, KeepsItsOrderWhenItsOwnTextsGrow) {
    std::string text = platform::readFile(QUOR_TEMPLATE_FILE);
    std::string more;
    for (int i = 0; i < 30; ++i) {
        more += " und weiter";
    }
    // Each of the template's own texts grows by 30 times " und weiter", so what stands below has
    // to give way instead of keeping a fixed place.
    for (const std::string own : {"Übertragungsprotokoll", "*** Testfall ***", "keine Datenübermittlung"}) {
        text = util::replaceAll(text, own, own + more);
    }
    platform::writeFile("eigene.xml", text);
    // Only the places are checked afterwards, but print() already makes sure that nothing was
    // shortened.
    print({"--template", "eigene.xml", "--testmerker", "1"});
    expectOnThePaperAndApart(readPdfWords(PDF));
}

TEST_F(Protocol, WarnsOfWhatItCannotPrint) {
    // Calls quorhost() because print() would not accept the warnings. The byte FF is not valid
    // UTF-8 and is reported as U+FFFD.
    const CommandResult run = quorhost({"--footer", "Łódź\x01\xFF😀.", "--hashcode", std::string(5000, 'A')});
    EXPECT_TRUE(run.succeeded);
    EXPECT_THAT(run.output, HasSubstr("ersetzt: U+0001 U+0141 U+017A U+FFFD U+1F600\n"));
    EXPECT_THAT(run.output, HasSubstr("wurde gekuerzt"));
    // Each character that cannot be printed becomes one question mark: one for Ł, then four in a
    // row for ź, the control character, the broken byte and the emoji. ó can be printed and stays.
    EXPECT_THAT(readPdfText(PDF), testing::AllOf(HasSubstr("?ód????."), HasSubstr("AAA…")));
}

TEST_F(Protocol, FollowsAnExternalTemplate) {
    // The element name Absatz is free to choose, since the template registers it for the layout
    // class itself.
    platform::writeFile("eigene.xml", R"(<quorprint>
        <registrierklasse klassenname="XMLHaruDruckText" elementname="Absatz"/>
        <fixierungen><fixierungsklasse klassenname="LumoVorbereitung"/><ausgabe vorlageRef="beleg"/></fixierungen>
        <formatvorlagen><vorlage id="beleg"><Absatz text="Beleg für ${quorprint.output.filename}"/></vorlage></formatvorlagen>
        </quorprint>)");
    // The preview changes only the name that the template sees; the file is still written as
    // Zahlstellenblatt.pdf, which print() checks.
    EXPECT_EQ(print({"--template", "eigene.xml", "--preview"}), "Beleg für Zahlstellenblatt_Preview.pdf\f");
}

TEST_F(Protocol, HasAlternativesForWhatOtherDataTypesExport) {
    const struct {
        std::map<std::string, std::string> variables;
        const char* text;
    } cases[] = {
        {{{"export.meta.testplugin", "ja"}}, "41.2.4\n*** Nur Testfälle erlaubt ***\n"},
        {{{"export.steuernummer", "12/345"}}, "12/345 Seite 1 von 1"},
        {{{"export.steuernummer", "12/345"},
          {"steuernummer_oder_ordnungsbegriff_seite1", "vorn"},
          {"steuernummer_oder_ordnungsbegriff_seite2ff", "hinten"}},
         "41.2.4\nvorn Seite"},
        {{{"k_veranlagungszeitraum_und_seite", "2024, Blatt 1"}}, "41.2.4\n2024, Blatt 1\f"},
        {{{"export.meta.unterfallart", "10"}}, "protokoll\nSendedatum: keine Datenübermittlung\ngedruckt"},
        {{{"export.meta.unterfallart", "KapEStA"},
          {"export.anmeldungszeitraum", "Mai"},
          {"export.meta.finanzamtname", "Bonn"}},
         "KapEStA\nAnmeldungszeitraum Mai\nFinanzamt Bonn\n"},
    };
    for (const auto& c : cases) {
        std::string opening = "<globalevariablen>";
        for (const auto& [name, value] : c.variables) {
            opening += "<variable varname='" + name + "' varstringwert='" + value + "'/>";
        }
        // Puts the variables right behind the opening tag of the real template, as if it had
        // defined them itself.
        const std::string text =
            util::replaceAll(platform::readFile(QUOR_TEMPLATE_FILE), "<globalevariablen>", opening);
        platform::writeFile("eigene.xml", text);
        EXPECT_THAT(print({"--template", "eigene.xml"}), HasSubstr(c.text));
    }
}

TEST_F(Protocol, AFailedPrintNamesItsCauseAndLeavesTheFilesAlone) {
    // An older PDF under the same name must survive a failed print unchanged.
    platform::writeFile(PDF, "von gestern");
    // Nothing is closed, so reading breaks off in the second line, the number that the message has
    // to name.
    platform::writeFile("kaputt.xml", "<quorprint>\n<fixierungen>");
    const struct {
        std::vector<std::string> arguments;
        const char* cause;
        const char* result;
    } cases[] = {
        {{"--template", "kaputt.xml"}, "(Druckvorlage:2)", "result: 610501001"},
        {{"--output", "fehlt/a.pdf"}, "fehlt/a.pdf", "result: 610501002"},
        {{"--output", directory_.path()}, "konnte nicht geschrieben werden", "result: 610501002"},
    };
    for (const auto& c : cases) {
        const CommandResult run = quorhost(c.arguments);
        EXPECT_FALSE(run.succeeded);
        EXPECT_THAT(run.output, testing::AllOf(HasSubstr(c.cause), HasSubstr(c.result)));
        // No temporary or partly written file may remain either.
        EXPECT_THAT(directory_.entries(), testing::UnorderedElementsAre(PDF, "kaputt.xml"));
        EXPECT_EQ(platform::readFile(PDF), "von gestern");
    }
}

}  // namespace
}  // namespace quor::host
