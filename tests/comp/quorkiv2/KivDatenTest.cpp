#include <stdexcept>

#include <gmock/gmock.h>

#include "comp/quorkiv2/IdentifierText.h"
#include "comp/quorkiv2/KivDaten.h"
#include "comp/quorkiv2/KivNutzdatenListe.h"
#include "tests/support/host/FakeHost.h"

namespace quor::kiv2 {
namespace {

using test::FakeHost;
using testing::ElementsAre;

const KivIdentifier FELD("/A/F", {1, 2});
const KivIdentifier FELD_MIT_USB("/A/F", {1, 1}, 1);

template <class Iterator>
std::vector<std::string> walk(Iterator* owned) {
    std::vector<std::string> entries;
    for (const std::unique_ptr<Iterator> it(owned); it->hasNext(); it->next()) {
        entries.push_back(std::to_string(it->getIdentifier()->getUsb()) + '=' + it->getWert());
    }
    return entries;
}

TEST(KivDaten, KeepsOneValuePerIdentifierAndWalksThemInOrder) {
    KivDaten block("B");
    EXPECT_THAT(walk(block.getIterator()), ElementsAre());
    EXPECT_TRUE(block.insertWert(&FELD_MIT_USB, "first"));
    EXPECT_FALSE(block.insertWert(&FELD_MIT_USB, "second"));
    EXPECT_FALSE(block.hasWert(&FELD));
    block.setWert(&FELD, "old");
    block.setWert(&FELD, "new");

    EXPECT_TRUE(block.hasWert(&FELD));
    EXPECT_EQ(block.getWert(&FELD), "new");
    EXPECT_EQ(block.getPfad(&FELD), "B/A[1]/F[2]");
    EXPECT_EQ(block.getWert(nullptr) + block.getPfad(nullptr), "");
    EXPECT_THAT(walk(block.getPrintIterator()), ElementsAre("-2=new", "1=first"));
    EXPECT_THAT(walk(block.getIterator()), ElementsAre("-2=new", "1=first"));
    EXPECT_TRUE(block.containsFirstSegment("A"));
    EXPECT_FALSE(block.containsFirstSegment("F"));

    const KivIdentifier withoutIndices("F", true);
    EXPECT_THROW(block.setWert(&withoutIndices, "x"), std::invalid_argument);
}

TEST(KivDaten, ComparesValuesAndHeaderTextsOnly) {
    const KivDaten plain("B");
    for (const auto setter : {&KivDaten::setFileNamePart, &KivDaten::setText2, &KivDaten::setText3, &KivDaten::setText4,
                              &KivDaten::setEmpfaengerId, &KivDaten::setEmpfaenger, &KivDaten::setText7,
                              &KivDaten::setText8, &KivDaten::setText9}) {
        KivDaten changed = plain;
        (changed.*setter)("x");
        EXPECT_FALSE(changed == plain);
    }
    EXPECT_FALSE(KivDaten("C") == plain);

    KivDaten other = plain;
    other.setText10("x");
    other.addText("x");
    other.getTuliDaten().setWert(&FELD, "x");
    EXPECT_TRUE(other == plain);
    other.setWert(&FELD, "");
    EXPECT_FALSE(other == plain);
}

TEST(KivTuliDaten, ClearDropsTheValuesButNotTheAttributes) {
    KivTuliDaten tuli;
    EXPECT_TRUE(tuli.isEmpty());
    tuli.setWert(&FELD, "x");
    EXPECT_FALSE(tuli.isEmpty());
    EXPECT_THAT(walk(tuli.getIterator()), ElementsAre("-2=x"));
    tuli.setAttribut2("a");
    tuli.clear();
    EXPECT_EQ(tuli.getWert(&FELD), "");
    EXPECT_FALSE(tuli.isEmpty());
}

TEST(KivNutzdatenListe, LogsItsFieldsButNeverTheirValues) {
    FakeHost host;
    KivNutzdatenListe liste;
    liste.add(std::make_unique<KivDaten>("A"));
    liste.add(std::make_unique<KivDaten>("B"));
    liste.at(1)->setWert(&FELD, "secret");
    EXPECT_THAT([&] { liste.at(2); }, testing::ThrowsMessage<std::out_of_range>("invalid vector subscript"));

    const std::string heading = "2: KivNutzdatenListe  Nutzdatenliste mit 2 Nutzdatensaetzen";
    host.lowestEnabledLevel = iface::LOGLEVEL_SUMMARY;
    liste.logContent();
    liste.at(1)->logContent();
    EXPECT_THAT(host.lines(), ElementsAre(heading));

    host.clearLines();
    host.hasLogLevelQuery = false;
    liste.logContent();
    EXPECT_THAT(
        host.lines(),
        ElementsAre(heading, "1: KivNutzdatenListe  - 1. Nutzdatensatz:", "1: KivDaten  Nutzdaten mit 0 Feldern.",
                    "1: KivNutzdatenListe  - 2. Nutzdatensatz:", "1: KivDaten  Nutzdaten mit 1 Feldern.",
                    "1: KivDaten  /A/F (1, 2), Usb: -2, Index Lieferung: DEFAULT"));
}

}  // namespace
}  // namespace quor::kiv2
