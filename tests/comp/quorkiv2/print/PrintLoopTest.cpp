/*
 * Checks printNutzdatenbloecke(), which calls the print engine once for each block of a request.
 * Index, count and file name reach the engine through the IPrintDaten of the block. The loop stops
 * at the first failure and logs a closing line in either case. The fixture takes the engine's
 * place, so the tests see exactly what would be printed.
 */
#include <functional>
#include <stdexcept>

#include <gmock/gmock.h>

#include "comp/quorkiv2/KivNutzdatenListe.h"
#include "comp/quorkiv2/print/PrintLoop.h"
#include "quorapi/plugin/IPrintDaten.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/host/FakeRequest.h"

namespace quor::kiv2 {
namespace {

using testing::ElementsAre;

/// It is its own engine, and notes each call as "<index>/<count> <file>", with a "+" for several blocks.
class PrintLoopTest : public testing::Test, iface::IPrintEngine {
protected:
    // The blocks share one name and differ in their file name part, which is what ends up in the
    // file names.
    int printBlocks(std::initializer_list<const char*> names, bool onlyFirst = false) {
        auto liste = std::make_unique<KivNutzdatenListe>();
        for (const char* name : names) {
            liste->add(std::make_unique<KivDaten>("Block"));
            liste->at(liste->size() - 1)->setFileNamePart(name);
        }
        request.nutzdaten = std::move(liste);
        return printRequest(onlyFirst);
    }

    int printRequest(bool onlyFirst = false) {
        // Set before each run, so that no run depends on what an earlier one left. The engine is a
        // private base, so "this" can be passed as one only from within this class.
        request.pdfDateiname = "p.pdf";
        return printNutzdatenbloecke(nullptr, &request, this, nullptr, nullptr, {}, "", nullptr, onlyFirst, false);
    }

    test::FakeHost host;
    test::FakeRequest request;
    std::vector<std::string> calls;
    std::function<int()> secondCall = [] { return 0; };

private:
    int print(iface::IProcessingRequest*, iface::IPrintDaten* daten, print2::ObjectFactory*,
              const iface::ProcessingInfos&, const std::string&, bool severalBlocks, void*, bool) override {
        calls.push_back(std::to_string(daten->getIndex()) + '/' + std::to_string(daten->getAnzahl()) + ' ' +
                        daten->getDateiname() + (severalBlocks ? "+" : ""));
        // The call has been noted already, so size 2 means the second block. The first succeeds,
        // which lets a test see that the loop had started before it failed.
        return calls.size() == 2 ? secondCall() : 0;
    }
};

TEST_F(PrintLoopTest, PrintsEveryBlockToAFileOfItsOwn) {
    EXPECT_EQ(printBlocks({"A", "B"}), 0);
    EXPECT_THAT(calls, ElementsAre("0/2 p_A.pdf+", "1/2 p_B.pdf+"));
    EXPECT_THAT(host.lines(), ElementsAre("2: Beginne PDF-Erstellung von 2 Nutzdatenbloecken",
                                          "1: Beginn PDF-Erstellung des 0-ten Nutzdatenblocks",
                                          "1: Beende PDF-Erstellung des 0-ten Nutzdatenblocks: Keine Fehler",
                                          "1: Beginn PDF-Erstellung des 1-ten Nutzdatenblocks",
                                          "1: Beende PDF-Erstellung des 1-ten Nutzdatenblocks: Keine Fehler",
                                          "2: Beende PDF-Erstellung: Keine Fehler"));
}

TEST_F(PrintLoopTest, PrintsOnlyTheFirstBlockOnRequest) {
    // With this naming the file is called after the block alone, without the template. Index and
    // count are those of the single block printed, so the engine sees 0/1 and no sign of the other
    // two.
    request.pdfBlockNaming = 2;
    EXPECT_EQ(printBlocks({"A", "B", "C"}, true), 0);
    EXPECT_THAT(calls, ElementsAre("0/1 A"));
    EXPECT_EQ(host.lines().front(), "2: Druck erfolgt nur fuer den ersten von 3 Nutzdatenbloecken");
}

TEST_F(PrintLoopTest, NeedsAListButNoBlocksAndNoContext) {
    // A request without a list is an error, while an empty list is a success that never reaches
    // the engine.
    EXPECT_EQ(printRequest(), 610001001);
    EXPECT_THAT(host.lines(), ElementsAre("4: Keine Nutzdaten vorhanden"));
    EXPECT_EQ(printBlocks({}), 0);
    // Printing goes on without a context, but the file name is empty although the request has one.
    request.hasRequestContext = false;
    printBlocks({"A"});
    EXPECT_THAT(calls, ElementsAre("0/1 "));
}

TEST_F(PrintLoopTest, TheFirstFailureEndsIt) {
    // A code from the engine is returned unchanged. An exception does not leave the loop: it
    // becomes 610001001, and its text goes into the log.
    const struct {
        std::function<int()> engine;
        int code;
        const char* line;
    } cases[] = {
        {[] { return -5; }, -5, "4: Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = -5"},
        {[]() -> int { throw std::logic_error("kaputt"); }, 610001001,
         "4: Es wurde eine Ausnahme beim Druck erzeugt und gefangen: kaputt"},
    };
    for (const auto& [engine, code, line] : cases) {
        // The engine finds the second call by counting, so the calls of the previous case have to
        // go.
        calls.clear();
        host.clearLines();
        secondCall = engine;
        EXPECT_EQ(printBlocks({"A", "B", "C"}), code);
        // The third block is not tried any more.
        EXPECT_EQ(calls.size(), 2);
        // At this level the lines about single blocks are left out, which leaves the start, the
        // failure and the end.
        EXPECT_THAT(host.lines(iface::LOGLEVEL_SUMMARY),
                    ElementsAre(testing::_, line, "2: Beende PDF-Erstellung: Fehler sind aufgetreten"));
    }
}

}  // namespace
}  // namespace quor::kiv2
