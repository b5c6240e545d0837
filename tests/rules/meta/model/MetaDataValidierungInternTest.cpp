/*
 * Questions the metadata interface that validation code uses, mostly against the shared example
 * data type. Names may be paths or unique names, and the tests fix which of the two each query
 * accepts and returns. They also separate queries that answer an unknown name with a default from
 * those that throw. Where an answer depends on the descriptor or on values set afterwards, a test
 * builds its own TestDatenart.
 */
#include <boost/date_time/posix_time/ptime.hpp>
#include <gmock/gmock.h>

#include "rules/meta/api/TrieNode.h"
#include "rules/meta/errors/DefaultFehlerLookup.h"
#include "tests/support/rules/Beispiel.h"

namespace sorvikrules_51_0 {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::ThrowsMessage;

const IMetaDataValidierung& meta() {
    return beispiel().meta();
}

TEST(MetaDataValidierungIntern, HasAnAssessmentYearOnlyWhenBasedOnOne) {
    EXPECT_EQ(meta().getVZJahr(), 2024);
    // The example is based on a year and has no version; the getter casts an empty value and
    // throws instead of returning empty text.
    EXPECT_THROW(meta().getAppVersion(), boost::bad_any_cast);

    const TestDatenart datenart({.deskriptor = {.vz = 2024, .jahr = 2021, .appVersion = "3.1"}});
    // Once a version is set, 2000 is answered in place of the assessment year, although VZ still
    // reads 2024. The start of the year follows jahr, here 2021.
    EXPECT_EQ(datenart.meta().getVZJahr(), 2000);
    EXPECT_EQ(datenart.meta().getVZ(), "2024");
    EXPECT_TRUE(datenart.meta().getJahresbeginn() == boost::posix_time::ptime({2021, 1, 1}));
}

TEST(MetaDataValidierungIntern, TranslatesBetweenPathsAndUniqueNames) {
    EXPECT_EQ(meta().getPfadName("Saldo"), "/Anlage/Konto/Saldo");
    // A container path is its own answer, so callers need not know beforehand which kind of name
    // they hold.
    EXPECT_EQ(meta().getPfadName("/Anlage/Konto"), "/Anlage/Konto");
    EXPECT_EQ(meta().getUniqueName("/Anlage/Konto/Saldo"), "Saldo");
    // The answer for a container outlives the argument.
    const std::string& pfad = meta().getUniqueName(std::string("/Anlage/Konto/Buchung"));
    EXPECT_EQ(pfad, "/Anlage/Konto/Buchung");

    EXPECT_TRUE(meta().existiertFeld("/Anlage/Summe"));
    // The plain query accepts a field's path; the other wants the unique name, which is "Summe".
    EXPECT_FALSE(meta().existiertFeldEindeutig("/Anlage/Summe"));
    EXPECT_FALSE(meta().existiertContainer("/Anlage/Summe"));
    // Direct children alone are listed, containers by path and fields by unique name; Buchung, one
    // level deeper, is missing.
    EXPECT_THAT(meta().getAlleNamen("/Anlage"), ElementsAre("/Anlage/Konto", "Inhaber", "Summe"));
}

TEST(MetaDataValidierungIntern, KnowsHowOftenThingsRepeat) {
    // There is one entry per level from the outside in, the last being the field's own repetition.
    EXPECT_THAT(meta().getMaxIndicesFeld("Wert"), ElementsAre(1, 99'999, 99'999, 1));
    EXPECT_THAT(meta().getMaxIndicesContainer("/Anlage/Konto"), ElementsAre(2, 3));
    // The position is zero-based and checked at both ends: Betrag has two levels, so 1 is its
    // last.
    EXPECT_EQ(getMaxIndexFeld("Betrag", 1, meta()), 5);
    EXPECT_THROW(getMaxIndexFeld("Betrag", 2, meta()), std::out_of_range);
    EXPECT_THROW(getMaxIndexFeld("Betrag", -1, meta()), std::out_of_range);

    EXPECT_EQ(meta().getMaxUSB("/Anlage/Konto/Buchung"), 3);
    // -2 is the answer for a name that is no container, be it a unique name or a path.
    // getMaxUSBFuerName below finds 3 for the same field path.
    EXPECT_EQ(meta().getMaxUSB("Betrag"), -2);
    EXPECT_EQ(meta().getMaxUSB("/Anlage/Konto/Saldo"), -2);
    EXPECT_EQ(getMaxUSBFuerName("/Anlage/Konto/Saldo", meta()), 3);
    EXPECT_THAT(meta().getUSBIndexFeldNamen(), ElementsAre("Inhaber"));
    EXPECT_THAT(*meta().getIndexFelder("/Anlage/Konto"), ElementsAre(meta().getMetaFeld("Person")));
    EXPECT_TRUE(meta().isIndexFeld("Person"));
}

TEST(MetaDataValidierungIntern, WordsAMissingField) {
    EXPECT_TRUE(meta().isExplicitlyMandatory("/Haupt/Plz"));
    EXPECT_EQ(meta().getPflichtfeldFehlertext("Plz"), "Die Postleitzahl fehlt.");
    // Person has no wording of its own and falls back to general text 85. Betrag offers no text at
    // all, so the cast fails.
    EXPECT_EQ(meta().getPflichtfeldFehlertext("Person"), getFehlertext(85));
    EXPECT_THROW(meta().getPflichtfeldFehlertext("Betrag"), boost::bad_any_cast);
}

TEST(MetaDataValidierungIntern, AnswersADefaultOrThrowsForAnUnknownName) {
    // These four queries treat an unknown name as a field or container without the property, so
    // callers cannot tell the two situations apart.
    EXPECT_FALSE(meta().isIndexFeld("X"));
    EXPECT_EQ(meta().getMaxZeile("X"), 0);
    EXPECT_EQ(meta().getFormatDefinition("X"), nullptr);
    EXPECT_THAT(meta().getAlleNamen("X"), testing::IsEmpty());

    const auto keinFeld = ThrowsMessage<std::invalid_argument>("Feld <X> in Regelmenge nicht definiert");
    const auto keinContainer = ThrowsMessage<std::invalid_argument>("Container <X> in Regelmenge nicht definiert");
    EXPECT_THAT([] { meta().getUniqueName("X"); }, keinFeld);
    EXPECT_THAT([] { meta().getValidierung("X"); }, keinFeld);
    EXPECT_THAT([] { meta().isExplicitlyMandatory("X"); }, keinFeld);
    // getPfadName also translates field names, yet an unknown one is reported as a missing
    // container.
    EXPECT_THAT([] { meta().getPfadName("X"); }, keinContainer);
    EXPECT_THAT([] { meta().getIndexFelder("X"); }, keinContainer);
    EXPECT_THAT([] { meta().getMetaFeld("X"); },
                ThrowsMessage<std::invalid_argument>("The set of fields does not contain <X>."));
}

TEST(MetaDataValidierungIntern, KeepsCopiesForTheGeneratedCode) {
    TestDatenart datenart({});
    // The setters belong to the concrete object owned by the data type; the values are then read
    // back through the interface.
    datenart.app().getMetaDataValidierung()->setIntMap({{1, 2}});
    datenart.app().getMetaDataValidierung()->setTrie(TrieNode({{7, TrieNode({}, true)}}, false));
    EXPECT_EQ(datenart.meta().getIntMap().at(1), 2);
    EXPECT_TRUE(datenart.meta().getTrie().getKind(7)->isTerminal());
}

}  // namespace
}  // namespace sorvikrules_51_0
