/*
 * Tests exports of BaseFixation2 that turn raw data into printed text: tax number, names of the
 * taxpayers, period, document blocks and tax office. Each is called directly with the parameters
 * it needs, and the local structs stand in for the host's converter and directory. Where a value
 * cannot be resolved, the tests pin down what happens instead: no export, a fallback text or an
 * exception, often with an error line.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "comp/quorkiv2/print/fixations/BaseFixation2.h"
#include "tests/comp/quorkiv2/print/PrintScene.h"

namespace quor::print2::businesslogic {
namespace {

using namespace print2::test;

TEST(FurtherExports, TaxNumber) {
    struct : iface::ISteuernummerKonverter {
        int konvertiere(const std::string& steuernummer, std::string& landesformat) const override {
            // Written even when the conversion fails, so that the test notices if the text is used
            // without looking at the return value, where 0 means success.
            landesformat = "12/345/67890";
            return steuernummer == "2812034567890" ? 0 : 1;
        }
    } converter;
    PrintScene scene;
    scene.parameters.setStringVariable("prefix.steuernummer", "St.-Nr. ");
    BaseFixation2 fixation;
    EXPECT_TRUE(fixation.exportTaxNumber(&converter, "2812034567890", &scene.parameters, &scene.exports, "gut"));
    EXPECT_FALSE(fixation.exportTaxNumber(&converter, "1", &scene.parameters, &scene.exports, "falsch"));
    EXPECT_FALSE(fixation.exportTaxNumber(nullptr, "2812034567890", &scene.parameters, &scene.exports, "ohne"));
    EXPECT_EQ(scene.exported(), (Texts{{"gut", "St.-Nr. 12/345/67890"}}));
    // Two equal lines: a failed conversion and a missing converter are reported alike, and neither
    // exports anything.
    EXPECT_EQ(scene.host.lines(), Lines(2, "4: Kann Steuernummer nicht in das laenderspezifische Format konvertieren"));
}

TEST(FurtherExports, TaxpayerNames) {
    const std::string name = "export.steuernamen";
    // Surname comes before first name, and the second person follows after "und" with whatever is
    // filled in. Texts are trimmed: "Erika " loses its blank, and a name of " " counts as missing.
    // If the first person has no name, the second is not exported either: "ja" then gives an empty
    // text, while "Ja" is not accepted as "ja" and leads to the error.
    const struct {
        Texts fields;
        const char* optional;
        Texts exported;
        Lines lines;
    } cases[] = {
        {{{"n1", "Muster"}, {"v1", "Max"}, {"v2", "Erika"}}, "", {{name, "Muster Max und Erika"}}, {}},
        {{{"v1", "Max"}, {"n2", "Berg"}, {"v2", "Erika "}}, "", {{name, "Max und Berg Erika"}}, {}},
        {{{"n1", "Muster"}}, "", {{name, "Muster"}}, {}},
        {{{"n2", "Berg"}}, "ja", {{name, ""}}, {}},
        {{{"n1", " "}},
         "Ja",
         {},
         {"4: Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >n1< oder >v1< muss im Nutzdatensatz "
          "vorhanden sein."}},
    };
    for (const auto& c : cases) {
        PrintScene scene(c.fields);
        scene.parameters.setStringVariable("stpfl.name.optional", c.optional);
        BaseFixation2().exportTaxpayerNames(scene.service, &scene.parameters, &scene.exports);
        // Without the "feldid" parameters nothing is exported, and no line is logged either, as
        // the comparison after the second call also covers this one.
        EXPECT_THAT(scene.exported(), testing::IsEmpty()) << "no field is named yet";

        for (const std::string n : {"1", "2"}) {
            scene.parameters.setStringVariable("feldid.stpfl" + n + ".nachname", "n" + n);
            scene.parameters.setStringVariable("feldid.stpfl" + n + ".vorname", "v" + n);
        }
        BaseFixation2().exportTaxpayerNames(scene.service, &scene.parameters, &scene.exports);
        EXPECT_EQ(scene.exported(), c.exported);
        EXPECT_EQ(scene.host.lines(), c.lines);
    }
}

TEST(FurtherExports, PeriodText) {
    PrintScene scene;
    // A code that is not a number throws before anything is exported, unlike a number without a
    // meaning, which is logged and accepted.
    EXPECT_THROW(BaseFixation2().exportPeriodText(&scene.exports, "zeitraum", "2024", "Q1"), boost::bad_lexical_cast);
    EXPECT_THAT(scene.exported(), testing::IsEmpty());

    // The code is read as a number, so "03" is March. Empty and 19 stand for the whole year, 1 to
    // 12 for the months, and 41 and 44 for the first and fourth quarter. For 0 and 13 the name
    // stays empty, which leaves a blank before the year, and the result is still true.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Kalenderjahr 2024"},
        {"19", "Kalenderjahr 2024"},
        {"1", "Januar 2024"},
        {"03", "März 2024"},
        {"12", "Dezember 2024"},
        {"41", "1. Kalendervierteljahr 2024"},
        {"44", "4. Kalendervierteljahr 2024"},
        {"0", " 2024"},
        {"13", " 2024"},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_TRUE(BaseFixation2().exportPeriodText(&scene.exports, "zeitraum", "2024", code));
        EXPECT_EQ(scene.exports.getStringOrEmpty("zeitraum"), text);
    }
    const std::string error = "4: Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: ";
    EXPECT_EQ(scene.host.lines(), (Lines{error + "0 - wird ignoriert", error + "13 - wird ignoriert"}));
}

TEST(FurtherExports, DocumentBlocks) {
    const std::string text = "export.block103031.beschreibung";
    const std::string line = "export.block1030.unterschriftlinie";
    // With a description, A or B is exported, depending on first, and no signature line. The FZD
    // types split it after each point followed by a blank: "z.B. drei." is cut before "drei.", but
    // not inside "z.B.". The blank at the end of "Ende. " yields an empty last part. Without a
    // description, C or D stays whole for FZD too, and E is added as the line.
    const struct {
        const char* typ;
        bool description;
        bool first;
        Texts exported;
    } cases[] = {
        {"KE", true, true, {{text, "Eins. Zwei z.B. drei."}}},
        {"FZD", true, true, {{text, "-"}, {text + ".1", "Eins."}, {text + ".2", "Zwei z.B."}, {text + ".3", "drei."}}},
        {"FZDoMStB", true, false, {{text, "-"}, {text + ".1", "Ende."}, {text + ".2", ""}}},
        {"FZD", false, true, {{text, "c. c"}, {line, "e"}}},
        {"", false, false, {{text, "d"}, {line, "e"}}},
    };
    SimplyTypedMap parameters({{"A", "Eins. Zwei z.B. drei."}, {"B", "Ende. "}, {"C", "c. c"}, {"D", "d"}, {"E", "e"}});
    for (const auto& c : cases) {
        // The document type is read from the exports here, not from the global variables. It is
        // erased below so that only new entries are compared.
        SimplyTypedMap exports(Texts{{"export.dokument.typ", c.typ}});
        BaseFixation2().exportDocumentBlocks(c.description, c.first, "A", "B", "C", "D", "E", &parameters, &exports);
        Texts exported = exports.getStringVariables();
        exported.erase("export.dokument.typ");
        EXPECT_EQ(exported, c.exported);
    }
}

TEST(FurtherExports, TaxOfficeName) {
    struct : iface::IFinanzamtAuskunft {
        int getFinanzamtDaten(const std::string& nummer, std::string& first, std::string& second, std::string&,
                              std::string&, std::string&, bool) const override {
            // Filled in before success is known: for 7701 the name is there, but the return value
            // 1 must still lead to the number.
            first = "München";
            second = nummer == "9143" ? "Körperschaften" : "";
            return nummer.starts_with("91") ? 0 : 1;
        }
    } auskunft;
    // The two parts of the name are joined by a blank, which is dropped when the second is empty.
    // With "L" as receiver id the number is exported although the directory knows 9198, and the
    // same happens without a directory.
    const struct {
        const char* id;
        std::string nummer;
        iface::IFinanzamtAuskunft* hostObject;
        std::string name;
    } cases[] = {
        {"F", "9143", &auskunft, "München Körperschaften"},
        {"F", "9198", &auskunft, "München"},
        {"F", "7701", &auskunft, "7701"},
        {"L", "9198", &auskunft, "9198"},
        {"F", "9198", nullptr, "9198"},
    };
    for (const auto& c : cases) {
        PrintScene scene;
        scene.block.setEmpfaengerId(c.id);
        scene.block.setEmpfaenger(c.nummer);
        kiv2::PrintDaten printDaten(&scene.block, 0, 1, nullptr, nullptr, "", c.hostObject);
        BaseFixation2().exportTaxOfficeName(&printDaten, &scene.exports);
        EXPECT_EQ(scene.exported(), (Texts{{"export.meta.finanzamtname", c.name}}));
        const Lines error = {"4: Kann Namen fuer Finanzamt mit Nr=" + c.nummer + " nicht ermitteln - vermerke Nummer"};
        // A name equal to the number marks the fallback rows, and exactly these must log the
        // error.
        EXPECT_EQ(scene.host.lines(), c.name == c.nummer ? error : Lines{});
    }
}

}  // namespace
}  // namespace quor::print2::businesslogic
