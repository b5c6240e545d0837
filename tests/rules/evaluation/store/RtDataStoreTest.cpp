#include <gmock/gmock.h>

#include "rules/evaluation/identifiers/IdentifierFunctions.h"
#include "rules/evaluation/store/Applicability.h"
#include "rules/evaluation/store/MetaQueries.h"
#include "tests/support/rules/IdentifierText.h"
#include "tests/support/rules/TestStore.h"

namespace sorvikrules_51_0 {
namespace {

using test::identifierOf;
using test::TestStore;
using test::textOf;
using testing::ElementsAre;

TEST(RtDataStore, KeepsTheFirstValueOfAnOccurrence) {
    TestStore daten;
    const RtInternalIdentifier betrag = identifierOf("Betrag@-2@1@2");
    daten.store.setWert(betrag, "1.50", "1,50");
    daten.store.setWert(betrag, "9.00", "9,00");
    EXPECT_EQ(daten.store.getWertText(betrag), "1,50");
    EXPECT_EQ(daten.store.getKonvertierterWert(betrag), "1.50");
    EXPECT_FALSE(daten.store.isRegistered(betrag, true));

    const RtInternalIdentifier absent = identifierOf("Betrag@1@1@2");
    EXPECT_FALSE(daten.store.hasWert(absent));
    EXPECT_EQ(daten.store.getWertText(absent) + daten.store.getKonvertierterWert(absent), "");
}

TEST(RtDataStore, ValuesStayInPlaceWhileItGrows) {
    constexpr int COUNT = 5000;
    TestStore daten({"Name@-2@1@1=Eva"});
    const std::string& name = daten.store.getWertText(identifierOf("Name@-2@1@1"));
    daten.addWerte(COUNT);
    EXPECT_EQ(name, "Eva");
    for (int n = 1; n <= COUNT; ++n) {
        ASSERT_EQ(daten.store.getWertText({"Wert", {1, 1, n, 1}, INDEX_NONE}), std::to_string(n) + ",25");
        ASSERT_FALSE(daten.store.hasWert({"Wert", {1, n, 1, 2}, INDEX_NONE}));
    }
}

TEST(RtDataStore, ATargetReadsAColumnOfTheValueTable) {
    const TestStore daten({"Staat@-2@1@1=CH", "Anzahl@-2@1@1=1"});
    EXPECT_EQ(daten.store.getWertText(identifierOf("Staat@-2@1@1->Waehrung")), "CHF");
    EXPECT_THROW(daten.store.getWertText(identifierOf("Anzahl@-2@1@1->Waehrung")), std::invalid_argument);
}

TEST(RtDataStore, TracksTheHighestIndicesOfItsValues) {
    TestStore daten({"Betrag@5@1@4=1", "Umsatz@9@9@9@9@9"});
    const RtDataStore& store = daten.store;
    const auto maxima = [&] {
        return std::vector{store.getMaxIndex(0), store.getMaxIndex(1), store.getMaxIndex(2),
                           store.getMaxIndex(3), store.getMaxRow(),    store.getMaxUsb()};
    };
    // A row is no layer, and a form without USBs counts none.
    EXPECT_THAT(maxima(), ElementsAre(5, 1, 1, 1, 4, 0));
    EXPECT_FALSE(store.hasForm("Anlage"));

    daten.store.getIndexMapping().registerUsbIndexField(identifierOf("Inhaber@8@1@1"), "3");
    for (const char* entry : {"Saldo@2@2@3@1=1", "Summe@2@1@1=1", "/Anlage/Konto/Buchung@1@1@1@7="}) {
        daten.add(entry);
    }
    EXPECT_THAT(maxima(), ElementsAre(5, 2, 3, 7, 4, 1));
    EXPECT_EQ(*store.getUsbIndices("Anlage"), (RtDataStore::UsbIndices{{1, {1}}, {2, {1, 2}}}));
    EXPECT_EQ(store.countFirstIndices("Anlage", 2), 2);
    EXPECT_EQ(store.countFirstIndices("Anlage", 3), 0);
    EXPECT_EQ(store.getHighestUsb({"Gross", "Anlage"}), 2);
}

TEST(RtDataStore, ResolvesSemanticKeys) {
    const TestStore daten({"Person@1@1@1@1=B", "Person@1@1@3@1=A", "Person@1@2@2@1=A", "Saldo@1@1@3@1=30,00",
                           "Nummer@1@1@3@1@1=12", "Nummer@1@1@3@2@1=7", "Nummer@1@1@3@4@1=007", "Name@-2@1@1=B"});
    const struct {
        const char* identifier;
        const char* resolved;
    } cases[] = {
        {"Saldo@1@1@-4@1#\"A\"", "Saldo@1@1@3@1"},
        {"Saldo@1@2@-4@1->S#\"A\"", "Saldo@1@2@2@1->S"},
        {"Saldo@1@2@-4@1#\"B\"", "Saldo@1@2@-5@1"},
        {"Saldo@1@1@-4@1#Name@-2@1@1", "Saldo@1@1@1@1"},
        {"/Anlage/Konto@1@1@-4#\"A\"", "/Anlage/Konto@1@1@3"},
        {"Tag@1@1@-4@2@1#\"A\"", "Tag@1@1@3@2@1"},
        {"Tag@1@1@3@-4@1#\"0012,0\"", "Tag@1@1@3@1@1"},
        {"Tag@1@1@3@-4@1#\"7\"", "Tag@1@1@3@4@1"},
        {"Tag@1@1@1@-4@1#\"7\"", "Tag@1@1@1@-5@1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textOf(daten.store.resolve(identifierOf(c.identifier))), c.resolved);
    }
    EXPECT_EQ(daten.store.getWertText(identifierOf("Saldo@1@1@-4@1#\"A\"")), "30,00");
    EXPECT_EQ(textOf(daten.store.getIndexFieldIdentifier(identifierOf("Tag@1@1@-4@2@1->S#\"A\""))),
              "Person@-2@1@-4@1#\"A\"");

    const IterationState moved =
        daten.store.createIterationStateForValue(IterationState({1, 2, 9, 4}, ""), "/Anlage/Konto", 2, "A");
    EXPECT_THAT(moved.getIndices(), ElementsAre(1, 2, 2, 4));
    EXPECT_EQ(moved.getName(), "A");
    EXPECT_THAT(daten.store.getIndexValues({"/Anlage/Konto", "/Anlage/Konto/Buchung"}, {1, 1, 3}),
                ElementsAre("12", "7", "A", "B"));
}

TEST(RtDataStore, FindsFormsByKeyAndPassesOverLayersThatCannotRepeat) {
    const test::TestDatenart datenart({
        .container = {{.pfad = "/F", .maxIndex = 3, .indexFelder = "Art"},
                      {.pfad = "/G"},
                      {.pfad = "/G/Kind", .maxIndex = 3, .indexFelder = "Name"}},
        .felder = {test::feld("/F/Art", &test::TEXT, {.indexField = true}),
                   test::feld("/G/Kind/Name", &test::TEXT, {.indexField = true})},
    });
    const TestStore daten({"Art@-2@3@1=007", "Name@-2@1@2@1=Eva"}, datenart);
    EXPECT_EQ(daten.store.findRepetition("F", "007"), 3);
    EXPECT_EQ(daten.store.findRepetition("F", "7"), INDEX_UNRESOLVED);
    EXPECT_THAT(daten.store.getIndexValues({"/G/Kind"}, {INDEX_NONE, INDEX_UNSPECIFIED}), ElementsAre("Eva"));
}

TEST(RtOccurrenceRegistry, NormalisesNumbers) {
    const RtOccurrenceRegistry registry(&test::beispiel().meta());
    const std::pair<const char*, const char*> cases[] = {
        {"007", "7"}, {"100", "100"}, {"12,300", "12,3"}, {"10,0", "10"}, {"-0,0", "0"}, {"-0,50", "-,5"}, {"", ""}};
    for (const auto& [text, normalised] : cases) {
        EXPECT_EQ(registry.normaliseIndexValue("Nummer", text), normalised);
    }
}

TEST(RtDataStore, OnlyASingleRepetitionGetsTheDefaultOfItsIndexField) {
    const struct {
        std::vector<const char*> entries;
        bool getsDefault;
    } cases[] = {
        {{"Saldo@1@1@2@1=1"}, true},
        {{"Tag@1@1@2@4@1=1", "Saldo@1@2@1@1=1"}, true},
        {{"Saldo@1@1@2@1=1", "Tag@1@1@3@1@1=1"}, false},
        {{"Person@1@1@2@1=B"}, false},
    };
    DarstellungsInformation info;
    info.setWert("KonvertiereEnumerationen", "j");
    const RtInternalIdentifier person = identifierOf("Person@-2@1@2@1");
    for (const auto& c : cases) {
        TestStore daten({}, test::beispiel(), info);
        for (const char* entry : c.entries) {
            daten.add(entry);
        }
        daten.store.setIndexFieldDefaults();
        EXPECT_EQ(daten.store.getWertText(person), c.getsDefault ? "A" : "") << c.entries.back();
        EXPECT_EQ(daten.store.getKonvertierterWert(person), c.getsDefault ? "Person A" : "");
        EXPECT_FALSE(daten.store.hasWert(identifierOf("Nummer@-2@1@2@4@1")));
    }

    test::Records records = test::beispielRecords();
    for (MetaFeldDefinition& feld : records.felder) {
        feld.explicitlyMandatory = true;
    }
    const test::TestDatenart mandatory(records);
    TestStore daten({"Saldo@1@1@2@1=1"}, mandatory);
    daten.store.setIndexFieldDefaults();
    EXPECT_FALSE(daten.store.hasWert(person));
}

TEST(RtDataStore, TranslatesBetweenExternalAndInternalIdentifiers) {
    TestStore daten;
    RtDataStore& store = daten.store;
    store.getIndexMapping().registerUsbIndexField(identifierOf("Inhaber@7@2@1"), "1");
    const RtExternalIdentifier person("/Anlage/Konto/Person", {2, 3, 1}, 7);
    store.addExternalIdentifier(person);
    store.addAllExternalIdentifiers();
    EXPECT_TRUE(store.isRegistered(identifierOf("Person@1@2@3@1"), false));
    EXPECT_TRUE(store.isIndexFieldGiven(identifierOf("Person@-2@2@1@1")));

    daten.add("Summe@1@2@1");
    std::set<RtExternalIdentifier> external;
    store.getExternalIdentifiers(external);
    EXPECT_THAT(external, ElementsAre(person, RtExternalIdentifier("/Anlage/Summe", 2, 1, 7)));

    store.addExternalIdentifierByName(person);
    store.addExternalIdentifierByName(RtExternalIdentifier(person.getName(), {1, 1, 1}, 1));
    EXPECT_THAT(store.getExternalByName(), ElementsAre(testing::Pair(person.getName(), person)));
}

TEST(RtDataStore, WrongUseThrows) {
    TestStore daten;
    for (const char* entry : {"Fremd@1@1@1=1", "Betrag@1=1", "Person@1@1=A", "Tag@1@1=1"}) {
        EXPECT_THROW(daten.add(entry), std::logic_error) << entry;
    }
    const RtDataStore& store = daten.store;
    EXPECT_EQ(store.getMaxIndex(0), 0);
    EXPECT_THROW(store.hasWert(identifierOf("Saldo@1@1@1@1#\"A\"")), std::invalid_argument);
    EXPECT_THROW(store.getIndexFieldIdentifier(identifierOf("Summe@1@-4@1#\"A\"")), std::invalid_argument);
    EXPECT_THROW(store.createIterationStateForValue(IterationState({1}, ""), "/Anlage/Konto", 2, "A"),
                 std::out_of_range);
    EXPECT_THROW(store.getIndexValues({"/Anlage/Konto"}, {1}), std::out_of_range);
}

TEST(Applicability, EndsWithARegisteredOccurrenceOrKey) {
    const struct {
        const char* registered;
        const char* identifier;
        bool applicable;
        bool applicableWithContainers;
    } cases[] = {
        {"Saldo@1@1@2@1", "Saldo@1@1@2@1", false, false},
        {"Saldo@1@1@2@1", "Saldo@1@1@1@1", true, true},
        {"Saldo@1@1@2@1", "/Anlage/Konto@1@1@2", true, false},
        {"Saldo@1@1@2@1", "/Anlage@1@1", true, false},
        {"Saldo@1@1@2@1", "/Anlage/Konto@1@1@-4#\"A\"", true, false},
        {"Saldo@1@1@2@1", "Saldo@1@1@-4@1#\"A\"", false, false},
        {"Saldo@1@1@2@1", "Saldo@1@1@-4@1#\"B\"", true, true},
        {"Name@-2@1@1", "Saldo@1@1@-4@1#Name@-2@1@1", false, false},
        {"Person@-2@1@2@1", "Saldo@1@1@-4@1#\"A\"", false, false},
        {"Person@1@1@3@1", "Saldo@1@1@-4@1#\"A\"", true, true},
        {"Person@1@1@3@1", "Saldo@1@1@-4@1#\"B\"", false, false},
        {"Person@1@2@3@1", "Saldo@1@1@-4@1#\"B\"", true, true},
    };
    for (const auto& c : cases) {
        const TestStore daten({"Person@1@1@2@1=A", c.registered});
        const RtInternalIdentifier identifier = identifierOf(c.identifier);
        EXPECT_EQ(isApplicableInStore(identifier, daten.store, false), c.applicable) << &c - cases;
        EXPECT_EQ(isApplicableInStore(identifier, daten.store, true), c.applicableWithContainers) << &c - cases;
    }
}

TEST(MetaQueries, ReadTheMetaData) {
    const test::TestDatenart& datenart = test::beispiel();
    EXPECT_TRUE(isZahlFeld("Betrag", datenart.meta()));
    EXPECT_FALSE(isZahlFeld("Name", datenart.meta()) || isZahlFeld("Fremd", datenart.meta()));
    EXPECT_TRUE(isTransientField(datenart.metaFeld("Notiz")));
    EXPECT_FALSE(isEXMLRootGroupLevelAsRoot(datenart.app()));

    // "/Haupt" cannot repeat, the rows of "Betrag" can.
    const RtExternalIdentifier pattern("Betrag", 1, 1, 0);
    EXPECT_TRUE(matchesWithMaxIndices(pattern, identifierOf("Betrag@1@0@1"), datenart.meta()));
    EXPECT_FALSE(matchesWithMaxIndices(pattern, identifierOf("Betrag@1@1@0"), datenart.meta()));
    EXPECT_FALSE(matchesWithMaxIndices(pattern, identifierOf("Betrag@1@2@1"), datenart.meta()));
}

}  // namespace
}  // namespace sorvikrules_51_0
