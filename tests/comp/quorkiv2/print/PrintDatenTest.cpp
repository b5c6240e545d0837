/*
 * Checks PrintDaten, the view of one block through which printing reads values, field properties
 * and texts. Values come from the block, which is shared and not copied, while everything about a
 * field comes from the provider's meta data. Without a provider the getters answer with defaults,
 * but looking up a value by name throws. With one, constructing the view may also move values
 * within the block.
 */
#include <gmock/gmock.h>

#include "comp/quorkiv2/print/AbortPrintException.h"
#include "comp/quorkiv2/print/PrintDaten.h"
#include "quorapi/print/DataSetServiceQuorDataImpl.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/rules/Beispiel.h"

namespace quor::kiv2 {
namespace {

using testing::ElementsAre;

/// The example data type. Its values have no USB numbers, so they stay where the tests put them.
class Provider final : public IMetaDatenProvider {
public:
    explicit Provider(bool a12dv) : datenart_(records(a12dv)) {}
    const rules::IMetaDatenartVZApp* getMetaDatenartVZApp() const override { return &datenart_.app(); }

private:
    // Works on a copy of the example's records, so that each Provider can have its own A12DV flag.
    static rules::test::Records records(bool a12dv) {
        rules::test::Records records = rules::test::beispielRecords();
        records.deskriptor.a12dv = a12dv;
        for (rules::MetaFeldDefinition& feld : records.felder) {
            feld.hierarchyLevel4UsbMapping = -1;
        }
        return records;
    }

    rules::test::TestDatenart datenart_;
};

class PrintDatenTest : public testing::Test {
protected:
    void set(const KivIdentifier& identifier, const char* wert) { block.setWert(&identifier, wert); }
    PrintDaten printDaten(const IMetaDatenProvider* meta) { return {&block, 0, 1, meta, nullptr, "p.pdf", nullptr}; }

    test::FakeHost host;
    const Provider provider{false};
    KivDaten block{"B"};
    const KivIdentifier betrag{"/Haupt/Betrag", {1, 2}};
};

TEST_F(PrintDatenTest, WithoutMetaDataItServesValuesAndAnswersDefaults) {
    set(betrag, "1,50");
    set({"/Haupt/Name", {1, 1}}, "Max");
    // An attribute alone does not count as Tuli data; it takes a value, which the existing view
    // then sees at once.
    block.getTuliDaten().setAttribut1("a");
    const PrintDaten daten = printDaten(nullptr);
    EXPECT_FALSE(daten.hasTuliDaten());
    block.getTuliDaten().setWert(&betrag, "2,00");
    EXPECT_TRUE(daten.hasTuliDaten());
    EXPECT_EQ(daten.getWert(betrag), "1,50");
    EXPECT_EQ(daten.getTuliWert(betrag), "2,00");
    // Each index goes behind the path element of its level, so {1, 2} gives Haupt[1] and
    // Betrag[2], with the block's name in front.
    EXPECT_EQ(daten.getPfad(betrag), "B/Haupt[1]/Betrag[2]");

    // Joined, so that a single comparison shows whether any of the five is not empty.
    EXPECT_EQ(daten.getFeldtyp(betrag) + daten.getSonderdruck(betrag) + daten.getFormat(betrag) +
                  daten.getSbKzErsterText(betrag) + daten.getSbKzZweiterText(betrag),
              "");
    EXPECT_EQ(daten.getNachkommastellen(betrag), 0);
    EXPECT_EQ(daten.getOberflaechenwert("Person", "A"), "A");
    EXPECT_FALSE(daten.isA12DV() || daten.existiertFeld("/Haupt/Name"));
    // The block does have this value, but finding a field by name takes meta data.
    EXPECT_THROW(daten.getWertByName("/Haupt/Name"), print2::AbortPrintException);
    EXPECT_THAT(host.lines(), ElementsAre());
}

TEST_F(PrintDatenTest, AnswersFromTheMetaDataOfAField) {
    const PrintDaten daten = printDaten(&provider);
    const KivIdentifier datum("/Haupt/Datum", true);
    EXPECT_EQ(daten.getFeldtyp(datum), "Datum");
    EXPECT_EQ(daten.getFormat(datum), "TT.MM.JJJJ");
    EXPECT_EQ(daten.getNachkommastellen(datum), -1);
    EXPECT_EQ(daten.getSonderdruck(betrag), "S");
    EXPECT_EQ(daten.getFormat(betrag), "");
    EXPECT_EQ(daten.getNachkommastellen(betrag), 2);
    EXPECT_EQ(daten.getOberflaechenwert("Person", "A"), "Person A");
    EXPECT_THAT(host.lines(), ElementsAre());

    // If there is no display text, the key itself is returned. An unknown key of a field with
    // display texts is a warning, a field without such texts only a piece of information.
    EXPECT_EQ(daten.getOberflaechenwert("Person", "Z"), "Z");
    EXPECT_EQ(daten.getOberflaechenwert("Name", "Max"), "Max");
    EXPECT_EQ(daten.getNachkommastellen(KivIdentifier("/A/B", true)), 0);
    // Unlike /A/B, this unknown field is not logged.
    EXPECT_EQ(daten.getFeldtyp(KivIdentifier("/_A/B", true)), "");
    EXPECT_THAT(host.lines(), ElementsAre("3: Schluesselwert 'Z' ist fuer Person nicht definiert",
                                          "2: Oberflaechenwert konnte nicht bestimmt werden, Feldname: Name",
                                          "3: Meta-Informationen zum Feld /A/B nicht gefunden"));
}

TEST_F(PrintDatenTest, SbKzTextsGoByTheLineOrByTheValueOfTheIndexField) {
    PrintDaten daten = printDaten(&provider);
    set({"/Anlage/Konto/Person", {2, 3, 1}}, "B");
    // Betrag goes by the line: index 2 in {1, 2} leads to "102". Saldo goes by the value B that
    // Person has at the same indices, which leads to "201".
    EXPECT_EQ(daten.getSbKzErsterText(betrag), "10");
    EXPECT_EQ(daten.getSbKzZweiterText(betrag), "102");
    EXPECT_EQ(daten.getSbKzZweiterText(KivIdentifier("/Anlage/Konto/Saldo", {2, 3, 1})), "201");
    // A single index does not lead to the value of Person, so there is no text.
    EXPECT_EQ(daten.getSbKzZweiterText(KivIdentifier("/Anlage/Konto/Saldo", {2})), "");
    daten.setSbKzUnterdrueckt(true);
    EXPECT_EQ(daten.getSbKzErsterText(betrag) + daten.getSbKzZweiterText(betrag), "");
}

TEST_F(PrintDatenTest, FindsTheFirstOccurrenceOfAFieldByName) {
    set({"/Gross/Aussen/Kennung", {1, 1, 1}}, "one per level");
    set({"/Gross/Aussen/Innen/Wert", {1, 1}}, "two");
    const Provider a12dv(true);
    // With A12DV a field is looked for with one index per level: /Gross/Aussen/Kennung has three
    // of each and is found, while /Gross/Aussen/Innen/Wert has four levels but two indices. A name
    // without its path is not found this way.
    EXPECT_TRUE(printDaten(&a12dv).existiertFeld("/Gross/Aussen/Kennung"));
    EXPECT_FALSE(printDaten(&a12dv).existiertFeld("/Gross/Aussen/Innen/Wert"));
    EXPECT_FALSE(printDaten(&a12dv).existiertFeld("Kennung"));

    const PrintDaten daten = printDaten(&provider);
    std::shared_ptr<iface::IPrintDatenIterator> it;
    // Without A12DV it is the other way round: the value with two indices is found and the one
    // with three is not.
    ASSERT_TRUE(daten.findFirst("/Gross/Aussen/Innen/Wert", it));
    EXPECT_FALSE(daten.findFirst("/Gross/Aussen/Kennung", it));
    // The failed search left the iterator on the field found before.
    EXPECT_EQ(it->getWert(), "two");
    // The iterator is not tied to the field searched for and goes on to the next value in the
    // block.
    it->next();
    EXPECT_EQ(daten.getIdentifierName(*it->getIdentifier()), "/Gross/Aussen/Kennung");

    EXPECT_EQ(daten.getWertByName("Kennung"), "one per level");
    EXPECT_THAT([&] { daten.getWertByName("X"); },
                testing::ThrowsMessage<print2::AbortPrintException>(
                    "Feld \"X\" ist nicht in Daten vorhanden oder ist nicht eindeutig."));
}

TEST_F(PrintDatenTest, GivesTheEnginesDataSetServiceTheFieldsThatHaveAValue) {
    set({"/Haupt/Betrag", {1, 1}}, "1,50");
    PrintDaten daten = printDaten(&provider);
    const print2::DataSetServiceQuorDataImpl service(&daten);
    print2::BaseIntrusivePtr<print2::DataField> field;
    EXPECT_FALSE(service.getDataField("X", field));
    // Datum is known to the meta data but has no value in the block, which counts as not found,
    // just like the unknown X.
    EXPECT_FALSE(service.getDataField("/Haupt/Datum", field));
    ASSERT_TRUE(service.getDataField("/Haupt/Betrag", field));
    EXPECT_EQ(field->getText(), "1,50");
}

TEST_F(PrintDatenTest, ReindexesTheBlockOnlyWithMetaData) {
    const KivIdentifier first("/Anlage/Konto/Person", {1, 1, 1});
    set(first, "A");
    // Has to come first, since the view with meta data changes the shared block.
    EXPECT_EQ(printDaten(nullptr).getWert(first), "A");
    // Building this view moved the value from {1, 1, 1} to {1, 2, 1}.
    EXPECT_EQ(printDaten(&provider).getWert(KivIdentifier(first.getName(), {1, 2, 1})), "A");
}

}  // namespace
}  // namespace quor::kiv2
