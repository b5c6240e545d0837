#include "comp/plugins/checkLumo/print/LumoVorbereitung.h"
#include "tests/comp/quorkiv2/print/PrintScene.h"

namespace quor::lumo {
namespace {

using namespace print2::test;

const std::string ENTRY = "0: {{ Einstieg >>quor::lumo::LumoVorbereitung::evaluate<<";
const std::string EXIT = "0: }} Ausstieg >>quor::lumo::LumoVorbereitung::evaluate<<";

TEST(LumoVorbereitung, WritesAllVariablesOfASentDocument) {
    PrintScene scene;
    scene.request.signiert = true;
    scene.request.versandart = "Zertifikat";
    scene.request.hersteller = "74931";
    scene.request.uebermittlungszeitpunkt = "20240305090507";
    scene.request.hashcode = "ABC";
    scene.request.fusstext = "Kanzlei";
    scene.globals.setStringVariable("quor.betriebsmodus", "2");
    scene.globals.setStringVariable("quor.print.quorPrintVersion", "7, 1, 3, 9");
    scene.setPrintMode(print2::PRINT_MODE_LIVE);

    LumoVorbereitung().evaluate(&scene.state, {}, &scene.parameters, &scene.exports);

    EXPECT_EQ(scene.exported(),
              (Texts{
                  {"datensatz.testmerker", ""},
                  {"export.druckmodus", "LIVE"},
                  {"export.druckmodus.hinweis", " "},
                  {"export.hashcode", "ABC"},
                  {"export.meta.copyright", ""},
                  {"export.meta.datenuebermittlung.datum", "05.03.2024"},
                  {"export.meta.datenuebermittlung.zeit", "09:05:07"},
                  {"export.meta.fusstext", "Kanzlei"},
                  {"export.meta.programmversion", "gedruckt mit Quor-Print 7.1.3/Zahlstellenblatt 41.2.4"},
                  {"export.meta.unterfallart", "Zahlstellenblatt"},
                  {"export.steuerfall.istTestfall", "nein"},
                  {"quorprint.output.filename", "Zahlstellenblatt.pdf"},
              }));
    EXPECT_THAT(scene.globals.getStringVariables(), testing::IsSupersetOf(Texts{
                                                        {"export.quorprint.betriebsmodus", "client"},
                                                        {"export.steuerfall.istSigniert", "ja"},
                                                        {"quor.print.PluginName", "checkZahlstellenblatt"},
                                                        {"quor.print.PluginVersion", "41, 2, 4, 0"},
                                                    }));
    EXPECT_EQ(
        scene.host.lines(),
        (Lines{
            ENTRY, "1: Steuerfall Versandart: Zertifikat", "1: Steuerfall Versandart: Zertifikat",
            "1: Ausdruck gilt als signiert", "1: Testmerker: ", "1: Hersteller: 74931",
            "1: Steuerfall ist kein Testfall", "1: QuorPrint Betriebsmodus: client",
            "1: Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< moeglich ist!",
            EXIT}));
}

TEST(LumoVorbereitung, LeavesUnsetWhatAPreviewDoesNotHave) {
    PrintScene scene;
    scene.request.vorschau = true;
    LumoVorbereitung().evaluate(&scene.state, {}, &scene.parameters, &scene.exports);
    EXPECT_EQ(scene.exports.getStringOrEmpty("quorprint.output.filename"), "Zahlstellenblatt_Preview.pdf");
    EXPECT_EQ(scene.globals.getStringOrEmpty("export.steuerfall.istSigniert"), "nein");
    EXPECT_FALSE(scene.exported().contains("export.hashcode"));
    EXPECT_FALSE(scene.exported().contains("export.meta.fusstext"));
}

TEST(LumoVorbereitung, NamesWhatItLacksBetweenItsTraceLines) {
    PrintScene scene;
    print2::FormatState state;
    const auto evaluate = [&] { LumoVorbereitung().evaluate(&state, {}, &scene.parameters, &scene.exports); };
    EXPECT_THAT(evaluate, failsWith("DataSetService nicht vorhanden - LumoVorbereitung wird abgebrochen",
                                    "comp/plugins/checkLumo/print/LumoVorbereitung:46"));
    EXPECT_EQ(scene.host.lines(), (Lines{ENTRY, EXIT}));

    state = stateWithoutGlobals(nullptr);
    EXPECT_THAT(evaluate, failsWith("Keine Steuerfalldaten vorhanden. Besteht eine QuorData Anbindung? Klasse nicht "
                                    "funktionsfaehig - LumoVorbereitung wird abgebrochen",
                                    ":57"));
    state = stateWithoutGlobals(&scene.printDaten);
    EXPECT_THAT(evaluate, failsWith("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", ":111"));
    EXPECT_EQ(scene.exported(), (Texts{{"export.meta.unterfallart", "Zahlstellenblatt"}}));

    scene.request.hasSteuerfall = false;
    EXPECT_THROW(evaluate(), print2::PrintException);
}

}  // namespace
}  // namespace quor::lumo
