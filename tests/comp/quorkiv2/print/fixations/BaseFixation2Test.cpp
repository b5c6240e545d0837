/*
 * Runs BaseFixation2 against a PrintScene, partly through evaluate as a whole and partly through
 * its single exports. The signed flag and the operating mode are written to the global variables,
 * where a value already present wins; the other results go to the exports. Most tests also compare
 * the host's lines, each a level and a text, since unusable input is often logged instead of
 * thrown. A missing service, request or mandatory field, however, ends evaluate with a
 * PrintException.
 */
#include "comp/quorkiv2/print/fixations/BaseFixation2.h"
#include "tests/comp/quorkiv2/print/PrintScene.h"

namespace quor::print2::businesslogic {
namespace {

using namespace print2::test;
using testing::Contains;
using testing::Pair;

void evaluate(PrintScene& scene) {
    BaseFixation2().evaluate(&scene.state, {}, &scene.parameters, &scene.exports);
}

TEST(BaseFixation2, NamesWhatItLacks) {
    PrintScene scene;
    // Returns a callable for failsWith. The captured state is const inside the lambda, while
    // evaluate takes a pointer it may write through, hence the copy for each run.
    const auto evaluating = [&scene](FormatState state) {
        return [&scene, state] {
            FormatState own = state;
            BaseFixation2().evaluate(&own, {}, &scene.parameters, &scene.exports);
        };
    };
    // The states lack one thing less each time, in the order of the checks: first the service,
    // then the print data behind it, then the global variables.
    EXPECT_THAT(evaluating({}), failsWith("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", ":99"));
    EXPECT_THAT(evaluating(stateWithoutGlobals(nullptr)),
                failsWith("Keine Steuerfalldaten vorhanden. Besteht eine QuorData Anbindung? Klasse nicht "
                          "funktionsfaehig - BaseFixation wird abgebrochen",
                          ":104"));
    EXPECT_THAT(evaluating(stateWithoutGlobals(&scene.printDaten)),
                failsWith("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", ":111"));
    EXPECT_THAT([] { BaseFixation2().isSigned(nullptr); }, failsWith("Kein Steuerfall übergeben! - Abbruch.", ":653"));

    scene.request.hasSteuerfall = false;
    EXPECT_THAT(evaluating(scene.state), failsWith("Kein Steuerfall vorhanden - Druck wird abgebrochen", ""));
    // Assigned in place on purpose: the service in scene.state holds the address of printDaten and
    // so sees the new content. hasSteuerfall is still false, but without a request the missing
    // context is reported.
    scene.printDaten = kiv2::PrintDaten(&scene.block, 0, 1, nullptr, nullptr, "", nullptr);
    EXPECT_THAT(evaluating(scene.state), failsWith("Kein Anfragekontext vorhanden - Druck wird abgebrochen", ""));
    EXPECT_THAT(scene.exported(), testing::IsEmpty());
}

TEST(BaseFixation2, LeavesGlobalsThatAreAlreadySet) {
    PrintScene scene;
    scene.request.signiert = true;
    scene.request.versandart = "Zertifikat";
    // Both values contradict what would be exported otherwise: the request is signed, and without
    // "quor.betriebsmodus" the mode would become "client". Comparing the whole map shows that
    // nothing was changed or added.
    const Texts preset = {{"export.steuerfall.istSigniert", "nein"}, {"export.quorprint.betriebsmodus", "server"}};
    for (const auto& [name, value] : preset) {
        scene.globals.setStringVariable(name, value);
    }
    BaseFixation2().exportSignedFlag(scene.globals, &scene.printDaten);
    BaseFixation2().exportOperatingMode(&scene.state, scene.globals);
    EXPECT_EQ(scene.globals.getStringVariables(), preset);
    EXPECT_EQ(scene.host.lines(),
              (Lines{"1: Steuerfall Versandart: Zertifikat", "1: Ausdruck gilt bereits als signiert: nein"}));
}

TEST(BaseFixation2, KnowsATestCaseByItsTestmerker) {
    // The mark is compared as text, not as a number: empty, "0" and exactly nine zeros mean no
    // test case, while "00" and " 0" do mean one. The mark itself is exported unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"", "nein"}, {"0", "nein"}, {"000000000", "nein"}, {"00", "ja"}, {" 0", "ja"}, {"700000004", "ja"},
    };
    for (const auto& [testmerker, testfall] : cases) {
        PrintScene scene;
        scene.request.testmerker = testmerker;
        BaseFixation2().exportTestCaseFlag(scene.service, &scene.exports);
        EXPECT_EQ(scene.exported(),
                  (Texts{{"datensatz.testmerker", testmerker}, {"export.steuerfall.istTestfall", testfall}}));
    }
}

TEST(BaseFixation2, SetsTheOperatingModeBeforeItCallsItsHook) {
    // Each hook records the mode it finds in the globals at the time of the call. "C:client" thus
    // proves that the variable was set first; a hook called too early would give "C:".
    struct Hooked : BaseFixation2 {
        void onClientMode(FormatStateVariables& globals) override { calls += "C:" + modeOf(globals); }
        void onServerMode(FormatStateVariables& globals) override { calls += "S:" + modeOf(globals); }
        static std::string modeOf(const FormatStateVariables& globals) {
            return globals.getStringOrEmpty("export.quorprint.betriebsmodus");
        }
        std::string calls;
    };
    const std::string unknown = "1: QuorPrint Betriebsmodus: unbekannt";
    // An unknown mode is stored as "unbekannt" and calls no hook. " 1" is not trimmed and counts
    // as 0, as its error line shows. Without the variable, client mode is assumed with a warning,
    // and its hook is called too.
    const struct {
        const char* given;
        const char* mode;
        const char* calls;
        Lines lines;
    } cases[] = {
        {"1", "server", "S:server", {"1: QuorPrint Betriebsmodus: server"}},
        {"2", "client", "C:client", {"1: QuorPrint Betriebsmodus: client"}},
        {" 1", "unbekannt", "", {"4: Unbekannter Betriebsmodus von quorprint: 0", unknown}},
        {"7", "unbekannt", "", {"4: Unbekannter Betriebsmodus von quorprint: 7", unknown}},
        {nullptr,
         "client",
         "C:client",
         {"3: Betriebsmodus per Variable quor.betriebsmodus NICHT angegeben - Annahme: Client - Betrieb"}},
    };
    for (const auto& c : cases) {
        PrintScene scene;
        if (c.given != nullptr) {
            scene.globals.setStringVariable("quor.betriebsmodus", c.given);
        }
        Hooked fixation;
        fixation.exportOperatingMode(&scene.state, scene.globals);
        EXPECT_EQ(Hooked::modeOf(scene.globals), c.mode);
        EXPECT_EQ(fixation.calls, c.calls);
        EXPECT_EQ(scene.host.lines(), c.lines);
    }
}

TEST(BaseFixation2, ExportsNoTimeOfSendingThatItCannotRead) {
    // A time must have the form of 14 digits, year to second, and must exist. 20230229 fails as
    // 2023 has no 29 February, and the last four fail by hour 24, minute 60, and seconds 60 and
    // 61. None of them throws, and neither date nor time is exported alone.
    for (const char* sent : {"", "   ", "gestern", "0", "05.03.2024", "20230229090507", "20240305240507",
                             "20240305096007", "20240305090560", "20240305090561"}) {
        PrintScene scene;
        scene.request.uebermittlungszeitpunkt = sent;
        BaseFixation2().exportTransmissionTime(&scene.printDaten, &scene.exports);
        EXPECT_THAT(scene.exported(), testing::IsEmpty()) << sent;
        EXPECT_EQ(scene.host.lines(), Lines{"1: Uebermittlungszeitpunkt nicht gesetzt!"});
    }
}

TEST(BaseFixation2, ExportsTheLastSecondOfALeapDay) {
    PrintScene scene;
    // The upper limits that are still valid: 20240229 becomes "29.02.2024" and 235959 becomes
    // "23:59:59".
    scene.request.uebermittlungszeitpunkt = "20240229235959";
    BaseFixation2().exportTransmissionTime(&scene.printDaten, &scene.exports);
    EXPECT_EQ(scene.exported(), (Texts{{"export.meta.datenuebermittlung.datum", "29.02.2024"},
                                       {"export.meta.datenuebermittlung.zeit", "23:59:59"}}));
}

TEST(BaseFixation2, NamesThePrintMode) {
    // Both variables are exported even for a mode that is not known, together with an error line.
    // The hint for LIVE is a single blank, not an empty text.
    const struct {
        int mode;
        const char* name;
        const char* hint;
        Lines lines;
    } cases[] = {
        {0, "UNKNOWN", "Unbekannter Druckmodus", {"4: Unbekannter Druckmodus"}},
        {1, "PREVIEW", "*** Vorschau ***", {}},
        {2, "LIVE", " ", {}},
        {3, "DEBUG", "*** Debugversion ***", {}},
        {5, "UNGUELTIG", "Ungueltiger Druckmodus", {"4: Ungueltiger Druckmodus"}},
    };
    for (const auto& c : cases) {
        PrintScene scene;
        BaseFixation2().exportPrintMode(c.mode, &scene.exports);
        EXPECT_EQ(scene.exported(), (Texts{{"export.druckmodus", c.name}, {"export.druckmodus.hinweis", c.hint}}));
        EXPECT_EQ(scene.host.lines(), c.lines);
    }
}

TEST(BaseFixation2, ExportsTheListedFieldsAndInsistsOnTheMandatoryOnes) {
    PrintScene scene({{"86", "a"}, {"87", "b"}, {"88", "c"}});
    // The empty entry in "86,,87" is skipped, and so is the missing optional field "fehlt". Each
    // name is exported with the prefix in front, so 86 becomes "feld.86".
    scene.parameters = SimplyTypedMap({{"feldvariablen.feldids", "86,,87"},
                                       {"feldvariablen.feldids.optional", "fehlt,88"},
                                       {"prefix.feldvariablen", "feld."}});
    evaluate(scene);
    EXPECT_THAT(scene.exported(), testing::IsSupersetOf(Texts{{"feld.86", "a"}, {"feld.87", "b"}, {"feld.88", "c"}}));
    EXPECT_FALSE(scene.exported().contains("feld.fehlt"));

    // Entries are not trimmed: the blank after the comma makes the name " 87", which no field has.
    // As the list is mandatory, this throws.
    scene.parameters.setStringVariable("feldvariablen.feldids", "86, 87");
    EXPECT_THAT([&] { evaluate(scene); }, failsWith("Das Pflichtfeld \" 87\" ist in den Daten nicht vorhanden", ""));
}

TEST(BaseFixation2, ExportsDebugFieldsInDebugModeUpToTheFirstGap) {
    // Fields are read by number from 1. Field 1 has no DataItem and field 2 lacks the property
    // that names the export; each costs one error line, and the search goes on. Field 3 is
    // exported as "drei". Number 4 does not exist, which ends the search, so 5 is not reached.
    PrintScene scene(Texts{{"QuorPrintDebugVariable.1", "ohne Item"}});
    const auto addField = [&](const std::string& number, const Texts& properties) {
        scene.service->fields["QuorPrintDebugVariable." + number] =
            makeObject<DataItemDataField>("Wert " + number, makeObject<DataItem>(number, SimplyTypedMap(properties)));
    };
    addField("2", {});
    addField("3", {{"QuorPrintDebugVariable", "drei"}});
    addField("5", {{"QuorPrintDebugVariable", "fuenf"}});
    // Given explicitly, so that the warning about an assumed client mode cannot appear among the
    // lines compared at the end.
    scene.globals.setStringVariable("quor.betriebsmodus", "2");

    scene.setPrintMode(PRINT_MODE_LIVE);
    evaluate(scene);
    EXPECT_FALSE(scene.exported().contains("drei"));

    scene.setPrintMode(PRINT_MODE_DEBUG);
    evaluate(scene);
    EXPECT_THAT(scene.exported(), Contains(Pair("drei", "Wert 3")));
    EXPECT_FALSE(scene.exported().contains("fuenf"));
    // The host has collected the lines of both runs, yet each error occurs once, so the live run
    // did not complain about these fields.
    EXPECT_EQ(scene.host.lines(iface::LOGLEVEL_WARNING),
              (Lines{"4: Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen "
                     "Data API benutzt werden!",
                     "4: Bei Feld mit ID >2< ist die Eigenschaft >QuorPrintDebugVariable< nicht gesetzt.Konnte Wert "
                     "nicht laden - Feld wird ignoriert"}));
}

}  // namespace
}  // namespace quor::print2::businesslogic
