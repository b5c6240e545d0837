/*
 * Tests the conditions that decide whether a part of the print appears. The two condition classes
 * are evaluated on a whole FormatState, while the static checks of Basic_Bedingung get an object,
 * a state or both. Besides the answer, the tests compare the host's log lines, because several
 * checks report why they answered as they did. Without global variables the condition classes
 * throw, whereas pruefeSachbereichswechsel logs the same line and answers false.
 */
#include <optional>

#include "comp/quorkiv2/print/expressions/Bedingung_istVorschau.h"
#include "comp/quorkiv2/print/expressions/Bedingung_nichtFuerFABestimmt.h"
#include "tests/comp/quorkiv2/print/PrintScene.h"

namespace quor::print2 {
namespace {

using namespace test;

const std::string NO_GLOBALS =
    "4: Kann auf den Variablenspeciher mit Gueltigkeitsbereich 1 nicht zugreifen - Bedingung wird ignoriert!";

struct FakeObject : DataObject {
    FakeObject(bool kennzahl, std::optional<int> mzi, bool usb) : kennzahl(kennzahl), mzi(mzi), usb(usb) {}

    bool hasKennzahl() const override { return kennzahl; }
    bool hasMzi() const override { return mzi.has_value(); }
    // Throws std::bad_optional_access when there is no value, so a check that skips hasMzi fails
    // its test.
    int getMzi() const override { return mzi.value(); }
    bool hasUsb() const override { return usb; }

    bool kennzahl;
    std::optional<int> mzi;
    bool usb;
};

/// Valid unless its name is empty.
struct FakeSachbereich : Sachbereich {
    explicit FakeSachbereich(std::string name) : name(std::move(name)) {}

    bool isValid() const override { return !name.empty(); }
    std::string getName() const override { return name; }

    std::string name;
};

// The own-copy hint needs "client", print mode 2, a signed case and a type other than "FZD";
// "FZDoMStB" does not count as "FZD". The preview hint appears for "client" and "unbekannt" in the
// rows with a mode other than 2 or with none, but not for "server" or type "FZD". Modes are
// compared with case, so "Client" gives neither hint. No row expects both.
TEST(Bedingung, ChoosesTheDiagonalHint) {
    const struct {
        const char* modus;
        const char* typ;
        std::optional<int> druckmodus;
        const char* signiert;
        bool ownCopy;
        bool preview;
    } cases[] = {
        {"client", "", 2, "ja", true, false},     {"client", "FZDoMStB", 2, "ja", true, false},
        {"client", "", 2, "nein", false, false},  {"client", "", 1, "ja", false, true},
        {"client", "", 3, "ja", false, true},     {"client", "", {}, "ja", false, true},
        {"unbekannt", "", 1, "ja", false, true},  {"unbekannt", "", 2, "ja", false, false},
        {"server", "", 1, "ja", false, false},    {"server", "", 2, "ja", false, false},
        {"client", "FZD", 1, "ja", false, false}, {"client", "FZD", 2, "ja", false, false},
        {"Client", "", 1, "ja", false, false},
    };
    for (const auto& c : cases) {
        // Names the row by its index in a failure message, as the rows have no names of their own.
        SCOPED_TRACE(&c - cases);
        PrintScene scene;
        scene.globals.setStringVariable("export.quorprint.betriebsmodus", c.modus);
        scene.globals.setStringVariable("export.dokument.typ", c.typ);
        scene.globals.setStringVariable("export.steuerfall.istSigniert", c.signiert);
        if (c.druckmodus) {
            scene.setPrintMode(*c.druckmodus);
        }
        EXPECT_EQ(Bedingung_nichtFuerFABestimmt().evaluate(&scene.state), c.ownCopy);
        EXPECT_EQ(Bedingung_istVorschau().evaluate(&scene.state), c.preview);
    }
}

TEST(Bedingung, GivesUpWithoutGlobalVariables) {
    const quor::test::FakeHost host;
    // No scope has been opened here, in contrast to a PrintScene, whose global scope exists even
    // while it is empty. Both conditions throw with the same text, so the end of the stack is what
    // tells them apart.
    FormatState state;
    const std::string message = "Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.";
    EXPECT_THAT([&] { Bedingung_istVorschau().evaluate(&state); }, failsWith(message, "/Bedingung_istVorschau:33"));
    EXPECT_THAT([&] { Bedingung_nichtFuerFABestimmt().evaluate(&state); },
                failsWith(message, "/Bedingung_nichtFuerFABestimmt:33"));
    EXPECT_EQ(host.lines(), (Lines{NO_GLOBALS, NO_GLOBALS}));
}

// Each row lists the answers for Kennzahl, Mzi and USB in that order. In the last row all three
// are false without a log line: an Mzi of 2 is not 1, and for type "KEeU" the existing USB does
// not count. With an empty type the USB is looked at, as "hat kein USB" shows.
TEST(Bedingung, TestsTheEnginesData) {
    const std::string none = "1: keine Daten vorhanden";
    const struct {
        BaseIntrusivePtr<DataObject> object;
        const char* typ;
        std::vector<bool> answers;
        Lines lines;
    } cases[] = {
        {nullptr, "", {false, false, false}, {none, none, none}},
        {new FakeObject(true, 1, true),
         "KE",
         {true, true, true},
         {"1: eine kennzahl vorhanden ", "1: Mzi ist 1", "1: hat USB"}},
        {new FakeObject(false, {}, false), "", {false, false, false}, {"1: kein Mzi", "1: hat kein USB"}},
        {new FakeObject(false, 2, true), "KEeU", {false, false, false}, {}},
    };
    for (const auto& c : cases) {
        PrintScene scene;
        scene.globals.setStringVariable("export.dokument.typ", c.typ);
        // The braces guarantee evaluation from left to right, on which the expected order of the
        // log lines depends.
        EXPECT_EQ((std::vector{Basic_Bedingung::pruefeKennzahl(c.object), Basic_Bedingung::pruefeMziEins(c.object),
                               Basic_Bedingung::pruefeUsb(c.object, &scene.state)}),
                  c.answers);
        EXPECT_EQ(scene.host.lines(), c.lines);
    }
}

// No Sachbereich and an invalid one (empty name) both count as no change. A valid one without a
// predecessor counts as a change. With both present the names decide: "10" after "10" is no
// change, "20" after "10" is one and logs a second line.
TEST(Bedingung, NoticesANewSachbereich) {
    const struct {
        const char* current;
        const char* last;
        bool changed;
        Lines lines;
    } cases[] = {
        {nullptr, "10", false, {"1: keine Daten vorhanden"}},
        {"", "10", false, {"1: Kein aktueller Sachbereich"}},
        {"10", nullptr, true, {"1: Kein vorangangener Sachbereich"}},
        {"10", "10", false, {"1: Letzter Sachbereich ist=10"}},
        {"20", "10", true, {"1: Letzter Sachbereich ist=10", "1: Aktueller Sachbereich ist=20"}},
    };
    for (const auto& c : cases) {
        PrintScene scene;
        if (c.current != nullptr) {
            scene.service->sachbereich = makeObject<FakeSachbereich>(c.current);
        }
        if (c.last != nullptr) {
            scene.globals.setStringVariable(getContext_KEY_LETZTER_SB(), c.last);
        }
        EXPECT_EQ(Basic_Bedingung::pruefeSachbereichswechsel(&scene.state), c.changed);
        EXPECT_EQ(scene.host.lines(), c.lines);
    }
}

TEST(Bedingung, AnswersFalseWithoutItsServiceOrVariables) {
    PrintScene scene;
    // Replaces the scene's service by one of another type under the same name. It is found but
    // cannot serve as the data set service, so the check logs an error and answers false.
    scene.state.setService(FakeDataSet::getDataSetServiceName(), makeObject<util::AbstractService>());
    EXPECT_FALSE(Basic_Bedingung::pruefeUsb(new FakeObject(true, 1, true), &scene.state));
    // This state's service has no Sachbereich either, but the line logged is the one about the
    // variables, so these are checked first. The scene's host receives the line although the state
    // is not the scene's.
    FormatState bare = stateWithoutGlobals(nullptr);
    EXPECT_FALSE(Basic_Bedingung::pruefeSachbereichswechsel(&bare));
    EXPECT_EQ(
        scene.host.lines(),
        (Lines{"4: Kann Service DataSetService zum Zugriff auf QuorData nicht auffinden - Bedingung wird ignoriert",
               NO_GLOBALS}));
}

}  // namespace
}  // namespace quor::print2
