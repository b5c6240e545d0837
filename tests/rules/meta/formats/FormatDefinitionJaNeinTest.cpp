/*
 * Checks two yes/no formats through a Pruefstand, which supplies the display context and returns a
 * Befund with the error key and text. A value has a stored spelling and a display spelling, and
 * the display can replace the stored one through WertWahr and WertFalsch. pruefe judges input by
 * the spelling in force for the display, while convert goes from stored to display with true and
 * back with false.
 */
#include <gmock/gmock.h>

#include "rules/meta/formats/FormatDefinitionJa.h"
#include "rules/meta/formats/FormatDefinitionJaNein.h"
#include "tests/support/rules/Beispiel.h"
#include "tests/support/rules/Pruefstand.h"

namespace sorvikrules_51_0 {
namespace {

using namespace test;
using testing::HasSubstr;

TEST(FormatDefinitionJa, TakesOnlyTheYesTextInForce) {
    const FormatDefinitionJa format(KREUZ);
    Pruefstand intern;
    EXPECT_EQ(intern.pruefe(format, "X").fehlerKey, "");
    EXPECT_EQ(intern.pruefe(format, "x").fehlerKey, "feldJaFalsch");
    // Conversion does not judge its input: the text the check has just refused comes back
    // unchanged.
    EXPECT_EQ(format.convert("x", intern.darstellungsKontext, true, nullptr), "x");

    Pruefstand anzeige(darstellung({{"WertWahr", "jawohl"}}));
    EXPECT_EQ(anzeige.pruefe(format, "jawohl").fehlerKey, "");
    // The error text quotes the display's yes, so users read the spelling they have to enter.
    EXPECT_THAT(anzeige.pruefe(format, "X").text, HasSubstr("jawohl"));
    EXPECT_EQ(format.convert("X", anzeige.darstellungsKontext, true, nullptr), "jawohl");
    EXPECT_EQ(format.convert("jawohl", anzeige.darstellungsKontext, false, nullptr), "X");
    EXPECT_EQ(format.convert("", anzeige.darstellungsKontext, true, nullptr), "");
}

TEST(FormatDefinitionJaNein, TakesEachTextFromTheDisplayOrElseFromTheField) {
    const FormatDefinitionJaNein format(JA_NEIN);
    // With WertFalsch alone replaced, the yes stays the field's J and the no becomes '-', which is
    // why the stored Nein is refused below.
    Pruefstand stand(darstellung({{"WertFalsch", "-"}}));
    EXPECT_EQ(stand.pruefe(format, "J").fehlerKey, "");
    EXPECT_EQ(stand.pruefe(format, "-").fehlerKey, "");
    const Befund befund = stand.pruefe(format, "Nein");
    EXPECT_EQ(befund.fehlerKey, "feldJaNeinFalsch");
    EXPECT_THAT(befund.text, HasSubstr("'J' (für Ja) oder '-' (für Nein)"));
    EXPECT_EQ(Pruefstand().pruefe(FormatDefinitionJaNein({.wertWahr = "X"}), "").fehlerKey, "");
}

TEST(FormatDefinitionJaNein, ConvertsBothWaysAndSortsYesFirst) {
    const FormatDefinitionJaNein format(JA_NEIN);
    // The display's no is the field's yes, which must not be exchanged twice.
    const Pruefstand stand(darstellung({{"WertWahr", "+"}, {"WertFalsch", "J"}}));
    // Stored Nein becomes J and must stop there; a second replacement would carry it on to '+'.
    // Unknown and empty texts survive both directions.
    for (const auto& [intern, anzeige] : {std::pair("J", "+"), {"Nein", "J"}, {"?", "?"}, {"", ""}}) {
        EXPECT_EQ(format.convert(intern, stand.darstellungsKontext, true, nullptr), anzeige);
        EXPECT_EQ(format.convert(anzeige, stand.darstellungsKontext, false, nullptr), intern);
    }
    EXPECT_EQ(format.convert("J", Pruefstand().darstellungsKontext, true, nullptr), "J");

    EXPECT_EQ(format.vergleiche("J", ""), -1);
    EXPECT_EQ(format.vergleiche("Nein", "J"), 1);
    // Neither text is the yes, so they tie: the order knows yes and everything else.
    EXPECT_EQ(format.vergleiche("Nein", "?"), 0);
}

}  // namespace
}  // namespace sorvikrules_51_0
