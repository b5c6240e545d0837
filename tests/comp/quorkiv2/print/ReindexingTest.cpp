/*
 * Checks how reindexBlock renumbers the repetitions in a block by the values of their index
 * fields. Most tests fill the block with setRepetitions, run reindexBy with the record type that
 * decides the order of the keys, and compare the values as werteOf prints them. The letters mark
 * where a repetition stood before: "111=b" says that the second one has become the first.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "comp/quorkiv2/IdentifierText.h"
#include "comp/quorkiv2/print/Reindexing.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/rules/Beispiel.h"

namespace quor::kiv2 {
namespace {

using namespace rules::test;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class ReindexingTest : public testing::Test {
protected:
    /// "/F/K" repeats by its field "Key", and "/F/K/U" below it by the text "Name". Only "/F/K/Wert" may have a USB.
    template <class FormatRecord>
    void reindexBy(const FormatRecord* key, int usbLevel = -1) {
        constexpr rules::MetaFeldDefinition INDEX{.indexField = true, .hierarchyLevel4UsbMapping = -1};
        const TestDatenart datenart({
            .container = {{.pfad = "/F"},
                          {.pfad = "/F/K", .maxIndex = 9, .indexFelder = "Key"},
                          {.pfad = "/F/K/U", .maxIndex = 9, .indexFelder = "Name"}},
            .felder = {feld("/F/K/Key", key, INDEX), feld("/F/K/Wert", &TEXT, {.hierarchyLevel4UsbMapping = usbLevel}),
                       feld("/F/K/U/Name", &TEXT, INDEX)},
        });
        reindexBlock(block, datenart.app());
    }

    void set(const KivIdentifier& identifier, const std::string& wert) { block.setWert(&identifier, wert); }

    /// The repetitions 1, 2, ... of "/F/K" with these keys, or without one, and the values "a", "b", ...
    void setRepetitions(std::initializer_list<const char*> keys) {
        // The value is written before the step and the key after it, so both land in the same
        // repetition. A null key writes no field, while "" writes an empty one, and reindexing
        // treats the two differently.
        int index = 0;
        for (const char* key : keys) {
            set({"/F/K/Wert", {1, index + 1, 1}}, std::string(1, static_cast<char>('a' + index)));
            ++index;
            if (key != nullptr) {
                set({"/F/K/Key", {1, index, 1}}, key);
            }
        }
    }

    /// The values of a field, each as its indices, its USB number if any, and its text: "121@7=a".
    std::vector<std::string> werteOf(std::string_view name) const {
        // Indices are joined without a separator, so the texts stay unambiguous only while each
        // index has one digit. The order is that of the block's map.
        std::vector<std::string> werte;
        for (const auto& [identifier, wert] : block.getWertMap()) {
            if (lastPathSegment(identifier) == name) {
                std::string& text = werte.emplace_back();
                for (const int index : identifier.getIndices()) {
                    text += std::to_string(index);
                }
                text += identifier.getUsb() != KivIdentifier::NO_USB ? '@' + std::to_string(identifier.getUsb()) : "";
                text += '=' + wert;
            }
        }
        return werte;
    }

    KivDaten block{"B"};
};

// The enumeration puts B before A and has A as its default. Repetition 1 has no key, so it becomes
// A and moves to place 2, taking its "Name" repetitions and its TuliDaten entry along; below it,
// "x" sorts before "y".
TEST_F(ReindexingTest, AnEnumerationGivesThePositionsAndTheDefault) {
    setRepetitions({nullptr, "B"});
    set({"/F/K/U/Name", {1, 1, 1, 1}}, "y");
    set({"/F/K/U/Name", {1, 1, 2, 1}}, "x");
    const KivIdentifier before("/F/K/Wert", {1, 1, 1});
    const KivIdentifier after("/F/K/Wert", {1, 2, 1});
    block.getTuliDaten().setWert(&before, "tuli");
    block.getTuliDaten().setAttribut1("kept");

    reindexBy(&PERSON);
    EXPECT_THAT(werteOf("Key"), ElementsAre("111=B", "121=A"));
    EXPECT_THAT(werteOf("Wert"), ElementsAre("111=b", "121=a"));
    EXPECT_THAT(werteOf("Name"), ElementsAre("1211=x", "1221=y"));
    EXPECT_EQ(block.getTuliDaten().size(), 1);
    EXPECT_EQ(block.getTuliDaten().getWert(&after), "tuli");
    EXPECT_EQ(block.getTuliDaten().getAttribut1(), "kept");
}

// B takes place 1, and place 2 stays free for the absent A. The others follow from 3 on in their
// old order: Z, "", Z, Y. An empty key is kept and does not become the default.
TEST_F(ReindexingTest, RepetitionsWithoutAPositionFollowTheKnownOnesAndLoseNoValue) {
    setRepetitions({"Z", "", "B", "Z", "Y"});
    reindexBy(&PERSON);
    EXPECT_THAT(werteOf("Wert"), ElementsAre("111=c", "131=a", "141=b", "151=d", "161=e"));
    EXPECT_THAT(werteOf("Key"), ElementsAre("111=B", "131=Z", "141=", "151=Z", "161=Y"));
}

// The third repetition gets the default A, but "a" already holds place 2. It goes behind the known
// places to 3, and the second B to 4.
TEST_F(ReindexingTest, OfRepetitionsWithOneIndexValueOnlyTheFirstGetsItsPosition) {
    setRepetitions({"A", "B", nullptr, "B"});
    reindexBy(&PERSON);
    EXPECT_THAT(werteOf("Wert"), ElementsAre("111=b", "121=a", "131=c", "141=d"));
    EXPECT_THAT(werteOf("Key"), ElementsAre("111=B", "121=A", "131=A", "141=B"));
}

// The keys of both "/F" repetitions are sorted together: 9, 10, 10, 11. The second 10 uses up
// place 3, so 11 goes to 4 and the repetition without a key to 5. Unlike the enumeration, a number
// field gets no default key.
TEST_F(ReindexingTest, NumbersAreSortedAsNumbersAndARepeatedOneUsesUpAPlace) {
    setRepetitions({"10", "9", "11", nullptr});
    set({"/F/K/Key", {2, 1, 1}}, "10");
    reindexBy(&GANZZAHL);
    EXPECT_THAT(werteOf("Key"), ElementsAre("111=9", "121=10", "141=11", "221=10"));
    EXPECT_THAT(werteOf("Wert"), ElementsAre("111=b", "121=a", "141=c", "151=d"));
}

// As text, "10" sorts before "7" and "x". The keys 10 and 7 become USB numbers, "x" gives none,
// and the repetition without a key takes its new index 4. "Unbekannt" is not declared in the
// Datenart, yet it moves with its repetition.
TEST_F(ReindexingTest, TheUsbNumberIsTheIndexValueOrElseTheIndexOfItsLevel) {
    setRepetitions({"7", "x", nullptr, "10"});
    set({"/F/K/Unbekannt", {1, 1, 1}}, "u");
    reindexBy(&TEXT, 1);
    EXPECT_THAT(werteOf("Wert"), UnorderedElementsAre("111@10=d", "121@7=a", "131=b", "141@4=c"));
    EXPECT_THAT(werteOf("Unbekannt"), ElementsAre("121=u"));
}

TEST_F(ReindexingTest, WithoutIndexedContainersNothingChanges) {
    set({"/F/Wert", {3, 1}, 5}, "a");
    reindexBlock(block, TestDatenart({.container = {{.pfad = "/F"}}, .felder = {feld("/F/Wert", &TEXT)}}).app());
    EXPECT_THAT(werteOf("Wert"), ElementsAre("31@5=a"));
}

TEST_F(ReindexingTest, MissingContainersAreLoggedAndSkipped) {
    // Any lookup by path is sent to "/Fehlt", and the list itself ends in a null entry, so both
    // ways to miss a container occur in one run. The member containers is needed because getWert
    // returns a reference.
    struct Incomplete : rules::IMetaDatenartVZApp {
        const rules::IMetaDatenartVZApp& real = beispiel().app();
        boost::any containers = std::vector<const rules::IMetaContainer*>{
            boost::any_cast<const rules::IMetaContainer*>(real.getWertParams("MetaContainer", {std::string("/Haupt")})),
            nullptr};

        const rules::SchluesselMenge& getSchluessel() const override { return real.getSchluessel(); }
        const std::string& getName() const override { return real.getName(); }
        const boost::any& getWert(std::string_view) const override { return containers; }
        boost::any getWertParams(std::string_view schluessel, const std::vector<boost::any>&) const override {
            return real.getWertParams(schluessel, {std::string("/Fehlt")});
        }
    };
    const test::FakeHost host;
    reindexBlock(block, Incomplete());
    EXPECT_THAT(host.lines(), ElementsAre("4: Unerwarteter Fehler: MetaContainer für Kontext /Haupt ist NULL.",
                                          "4: Unerwarteter Fehler: MetaContainer[1] ist NULL."));
}

// A successful run by text would have swapped "a" and "b", since "1" sorts before "x". Finding
// them in place shows that the block is not left half renumbered when a key is no number or an
// identifier has too few indices.
TEST_F(ReindexingTest, DataThatCannotBePlacedThrowAndStayWhereTheyWere) {
    setRepetitions({"x", "1"});
    EXPECT_THROW(reindexBy(&GANZZAHL), boost::bad_lexical_cast);
    set({"/F/K/Wert", {1}}, "short");
    EXPECT_THROW(reindexBy(&TEXT), std::out_of_range);
    EXPECT_THAT(werteOf("Wert"), ElementsAre("1=short", "111=a", "121=b"));
}

}  // namespace
}  // namespace quor::kiv2
