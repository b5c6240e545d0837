/*
 * Exercises three helpers of a rule check: the store of input values, the collector of results and
 * the logger. Values are set and looked up by identifier and walked with an iterator, while
 * results come back in the order of their calls, whatever their kind. Log lines go to a recording
 * sink that the logger reaches through a pointer, so the sink has to outlive it and can be
 * switched off between two runs.
 */
#include <memory>

#include <gmock/gmock.h>

#include "rules/evaluation/check/DatenImpl.h"
#include "rules/evaluation/check/ErgebnisFacade.h"
#include "rules/evaluation/check/ValidationLogger.h"
#include "tests/support/rules/RecordingLogger.h"

namespace sorvikrules_51_0 {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::MatchesRegex;

TEST(DatenImpl, KeepsTheFirstValueAndWalksInIdentifierOrder) {
    const RtExternalIdentifier a("A", {2}, 1);
    const RtExternalIdentifier b("B", {1}, 1);
    const RtExternalIdentifier otherUsb("A", {2}, 2);
    DatenImpl daten;
    daten.setWert(&b, "b");
    daten.setWert(&a, "first");
    daten.setWert(&a, "second");
    EXPECT_EQ(daten.getWert(&a), "first");
    EXPECT_EQ(daten.getWert(&otherUsb), "");

    std::vector<std::string> walked;
    const std::unique_ptr<IDatenIterator> it(daten.getIterator());
    for (; it->hasNext(); it->next()) {
        walked.push_back(it->getIdentifier()->getName() + "=" + it->getWert());
    }
    EXPECT_THAT(walked, ElementsAre("A=first", "B=b"));
    // Stepping past the end is allowed and leaves the iterator without an identifier.
    it->next();
    EXPECT_EQ(it->getIdentifier(), nullptr);
}

// The last segment takes the last index and segments without one get empty brackets: `A/B/C` with
// {1, 2} gives `A[1]/B[]/C[2]`. A leading slash counts as a nameless segment with an index of its
// own, and a surplus index is dropped. A USB of -2 leaves its brackets empty, whereas 0 is
// printed.
TEST(DatenImpl, WritesTheIndicesIntoThePath) {
    const struct {
        RtExternalIdentifier identifier;
        const char* pfad;
    } cases[] = {
        {{"A/B/C", {1, 2, 3}, 4}, "/[4]/A[1]/B[2]/C[3]"},
        {{"A/B/C", {1, 2}, 1}, "/[1]/A[1]/B[]/C[2]"},
        {{"/A/F", {5, 6}, -2}, "/[]/[5]/A[]/F[6]"},
        {{"F", {1, 2}, -2}, "/[]/F[1]"},
        {{"A/F", {}, 0}, "/[0]/A[]/F[]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DatenImpl().getPfad(&c.identifier), c.pfad);
    }
}

TEST(ErgebnisFacade, RecordsEveryKindInOrder) {
    using Kind = ErgebnisRecord::Kind;
    const RtExternalIdentifier identifier("/A/F", 1, 2, 3);
    ErgebnisFacade ergebnis;
    ergebnis.addErgebnisArt1("r1", "k1", &identifier, "t1");
    ergebnis.addFehler("r0", "k0", &identifier, "t0");
    ergebnis.addErgebnisArt2("r2", "k2", &identifier, "t2");

    const RtInternalIdentifier copy("/A/F", {1, 2}, 3);
    EXPECT_THAT(ergebnis.getErgebnisse(), ElementsAre(FieldsAre("k1", Kind::ART1, "r1", "t1", copy),
                                                      FieldsAre("k0", Kind::FEHLER, "r0", "t0", copy),
                                                      FieldsAre("k2", Kind::ART2, "r2", "t2", copy)));
    EXPECT_EQ(ergebnis.getAnzahl(), 3);
    EXPECT_EQ(ergebnis.getAnzahl("r1"), 3);
}

void logOneRule(const ValidationLogger& logger) {
    const RtExternalIdentifier identifier("F", {1}, 2);
    const DatenImpl daten;
    const ValidationLogger::TimePoint start = logger.startTime();
    logger.logRuleChecked("R");
    logger.logRuleFires("R", &identifier, &daten);
    logger.logRuleNotEvaluated("R", "Grund");
    logger.logElapsed("R", start);
    logger.logElapsed("R", 3, start);
    logger.warn("w");
}

TEST(ValidationLogger, WritesRuleLinesOnlyWhileTracing) {
    test::RecordingLogger sink;
    const ValidationLogger logger(&sink);
    logOneRule(logger);
    // The elapsed times differ from run to run, so only their shape is matched; seven digits leave
    // room for just under ten seconds.
    EXPECT_THAT(sink.lines, ElementsAre("trace: Regel 'R' wird geprueft.", "info: Regel 'R' feuert fuer '/[2]/F[1]'",
                                        "info: Regel <R> wird nicht ausgewertet. Grund",
                                        MatchesRegex("trace: R: [0-9]{1,7} microsec"),
                                        MatchesRegex("trace: R\\(3\\): [0-9]{1,7} microsec"), "warn: w"));
    sink.lines.clear();
    // The logger asks the sink anew on each call: the same instance now passes on just the
    // warning, and `startTime` answers zero.
    sink.enabled = false;
    logOneRule(logger);
    EXPECT_THAT(sink.lines, ElementsAre("warn: w"));
    EXPECT_EQ(logger.startTime().count(), 0);
}

}  // namespace
}  // namespace sorvikrules_51_0
