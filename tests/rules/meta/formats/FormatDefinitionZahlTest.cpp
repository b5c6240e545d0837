/*
 * Pins down the rules for numbers, the order in which they apply and the texts that report a
 * breach. A ZahlFormatRecord sets the limits, Pruefstand runs the check, and the first broken rule
 * decides the Befund. The decimal separator comes from the display and affects checking,
 * conversion, the zero value and the wording of messages, but not the record's own limits, which
 * are written with a dot. Comparison works on the numeric value, not on the text.
 */
#include <gmock/gmock.h>

#include "rules/meta/formats/FormatDefinitionZahl.h"
#include "tests/support/rules/Beispiel.h"
#include "tests/support/rules/Pruefstand.h"

namespace sorvikrules_51_0 {
namespace {

using namespace test;
using testing::HasSubstr;

constexpr ZahlFormatRecord ZWEI_STELLEN{.nachkommastellen = 2};
// Length and value are limited independently. Lengths count the separator, so "100,0" has 5
// characters and fits, while "100,00" has 6 and fails although its value is within maxWert.
constexpr ZahlFormatRecord BEGRENZT{.minLaenge = 2, .maxLaenge = 5, .minWert = "1.5", .maxWert = "100"};

// The record is taken by value, so the shared constants stay as they are and one record can serve
// both as a plain number and as an amount of money.
constexpr ZahlFormatRecord alsBetrag(ZahlFormatRecord record, int nachkommastellen) {
    record.art = ZahlArt::GELDBETRAG;
    record.nachkommastellen = nachkommastellen;
    return record;
}

TEST(FormatDefinitionZahl, ReportsTheFirstBrokenRuleInTheWordingOfTheFormat) {
    // With several rules violated at once, this record reveals their order. "-0" breaks the sign
    // rule and the zero rule: a plain number reports the sign, an amount without decimals reports
    // the zero.
    constexpr ZahlFormatRecord POSITIV{.negativErlaubt = false, .nullErlaubt = false, .nachkommastellen = 0};
    // The sign and the decimals do not count towards the places before the separator, so "-123,5"
    // fits 3. With a limit of 0, the lone zero in "0,5" is still accepted, but "1,5" is not.
    constexpr ZahlFormatRecord DREI_VORKOMMA{.vorkommastellen = 3};
    // At most 15 digits are allowed in total, not counting sign and separator: 13 before and 2
    // after pass, 14 and 2 fail. With nachkommastellen 2 and nachkommastellenBis 3, "5,1" has too
    // few decimals.
    const struct {
        ZahlFormatRecord record;
        const char* wert;
        const char* fehlerKey = "";
        // One key can stand for several texts: zahlMitPlus leads to text 8 for a number with two
        // decimals, 7 for POSITIV and 37 for CENT. Both key and text must therefore be compared.
        int fehlerId = 0;
    } cases[] = {
        {ZWEI_STELLEN, "1,50"},
        {ZWEI_STELLEN, "-0,50"},
        {ZWEI_STELLEN, "-1234567890123,45"},
        {ZWEI_STELLEN, "12345678901234,56", "stelligkeitZuLang", 6},
        {ZWEI_STELLEN, "1,5", "zahlFalscheAnzahlNachkommastellen", 3},
        {ZWEI_STELLEN, "1,500", "zahlFalscheAnzahlNachkommastellen", 3},
        {ZWEI_STELLEN, "150", "zahlOhneDezimalTrenner", 3},
        {ZWEI_STELLEN, "+1,50", "zahlMitPlus", 8},
        {ZWEI_STELLEN, "-0,00", "zahlNullEnthaeltVorzeichen", 10},
        {ZWEI_STELLEN, "-01,50", "zahlHatFuehrendeNullen", 17},
        {{.fuehrendeNullenErlaubt = true}, "007"},
        {{.negativErlaubt = false, .nachkommastellen = 2}, "1", "zahlOhneDezimalTrenner", 2},
        {{.nullErlaubt = false}, "-0", "zahlIstNull", 16},
        {{}, "x", "zahlHatUngueltigeZeichen", 5},

        {POSITIV, "x", "zahlHatUngueltigeZeichen", 1},
        {POSITIV, "+1", "zahlMitPlus", 7},
        {POSITIV, "-0", "zahlMitVorzeichen", 7},
        {POSITIV, "1,0", "zahlHatDezimalTrenner", 9},
        {POSITIV, "00", "zahlIstNull", 15},
        {alsBetrag(POSITIV, 0), "100"},
        {alsBetrag(POSITIV, 0), "100,5", "zahlHatDezimalTrenner", 22},
        {alsBetrag(POSITIV, 0), "-5", "zahlMitVorzeichen", 24},
        {alsBetrag(POSITIV, 0), "-0", "zahlIstNull", 15},
        {alsBetrag(POSITIV, 2), "-5,00", "zahlMitVorzeichen", 36},
        {alsBetrag({}, 0), "-0", "zahlNullEnthaeltVorzeichen", 26},
        {alsBetrag({}, 0), "01", "zahlHatFuehrendeNullen", 29},
        {alsBetrag({}, 3), "1,00", "zahlFalscheAnzahlNachkommastellen", 23},
        {CENT, "1", "zahlOhneDezimalTrenner", 35},
        {CENT, "+1,00", "zahlMitPlus", 37},
        {CENT, "-0,00", "zahlNullEnthaeltVorzeichen", 38},
        {CENT, "01,00", "zahlHatFuehrendeNullen", 41},

        {DEZIMALZAHL, "5"},
        {DEZIMALZAHL, "5,1234"},
        {DEZIMALZAHL, "5,12345", "zahlFalscheAnzahlNachkommastellen", 4},
        {{.nachkommastellen = 2, .nachkommastellenBis = 3}, "5,1", "zahlFalscheAnzahlNachkommastellen", 4},
        {{.nachkommastellen = 2, .nachkommastellenBis = 0}, "5,1"},

        {DREI_VORKOMMA, "-123,5"},
        {DREI_VORKOMMA, "1234,5", "zahlZuvieleVorkommastellen", 12},
        {{.vorkommastellen = 3, .nachkommastellen = 0}, "1234", "zahlZuvieleVorkommastellen", 14},
        {alsBetrag(DREI_VORKOMMA, 0), "1234", "zahlZuvieleVorkommastellen", 28},
        {alsBetrag(DREI_VORKOMMA, 2), "1234,00", "zahlZuvieleVorkommastellen", 40},
        {{.vorkommastellen = 0}, "0,5"},
        {{.vorkommastellen = 0}, "1,5", "zahlZuvieleVorkommastellen", 12},

        {BEGRENZT, "1,5"},
        {BEGRENZT, "100,0"},
        {BEGRENZT, "5", "zahlZuKurz", 18},
        {BEGRENZT, "100,00", "zahlZuLang", 19},
        {BEGRENZT, "1,499", "zahlZuKlein", 20},
        {BEGRENZT, "100,1", "zahlZuGross", 21},
        {alsBetrag(BEGRENZT, 0), "-5", "zahlZuKlein", 32},
        {alsBetrag(BEGRENZT, 2), "100,00", "zahlZuLang", 43},
    };
    for (const auto& c : cases) {
        const Befund befund = Pruefstand().pruefe(FormatDefinitionZahl(c.record), c.wert);
        EXPECT_EQ(befund.fehlerKey, c.fehlerKey) << c.wert;
        EXPECT_TRUE(befund.hatText(c.fehlerId)) << c.wert << ": " << befund.text;
    }
}

// Digits are required on both sides of a separator, with at most one minus directly in front.
// Blanks, exponents and even a trailing line break count as invalid characters, as does a dot
// while the comma is in force.
TEST(FormatDefinitionZahl, RefusesWhatIsNoNumber) {
    for (const char* wert :
         {"", "-", "+", ",5", "5,", "1,2,3", "1.5", "--1", "+-1", "1-", " 1", "1\n", "1e3", "\xC3"}) {
        EXPECT_EQ(Pruefstand().pruefe(FormatDefinitionZahl({}), wert).fehlerKey, "zahlHatUngueltigeZeichen") << wert;
    }
}

TEST(FormatDefinitionZahl, FillsItsLimitsIntoTheTexts) {
    // The sample '0,000' is built from the 3 required decimals.
    EXPECT_EQ(Pruefstand().pruefe(FormatDefinitionZahl({.negativErlaubt = false, .nachkommastellen = 3}), "1").text,
              "Das Feld '$/[]/F[1]$' muss vom Format '0,000' mit genau 3 Nachkommastellen sein. "
              "Leerzeichen oder Punkte sind nicht zulässig.");
    EXPECT_THAT(Pruefstand().pruefe(FormatDefinitionZahl(DEZIMALZAHL), "x").text, HasSubstr("mit 0 bis 4 Nachkomma"));
    const FormatDefinitionZahl begrenzt(BEGRENZT);
    // The limit was recorded as "1.5" and is shown with the separator that the user types.
    EXPECT_THAT(Pruefstand().pruefe(begrenzt, "1,4").text, HasSubstr(" 1,5 "));
    EXPECT_THAT(Pruefstand().pruefe(begrenzt, "100,00").text, HasSubstr("maximal 5 "));
    // Sixteen digits also exceed maxLaenge 5, but the text names 15, so the limit on digits is
    // checked before the length.
    EXPECT_THAT(Pruefstand().pruefe(begrenzt, "1234567890123456").text, HasSubstr(" 15 "));
}

TEST(FormatDefinitionZahl, FollowsTheDecimalSeparatorOfTheDisplay) {
    const FormatDefinitionZahl format(CENT);
    const DarstellungsInformation punkt = darstellung({{"DezimalTrenner", "."}});
    Pruefstand stand(punkt);
    EXPECT_EQ(stand.pruefe(format, "1.50").fehlerKey, "");
    // The text adapts in two places: the sample uses the dot, and the character warned against
    // becomes the comma.
    EXPECT_THAT(stand.pruefe(format, "1,50").text, testing::AllOf(HasSubstr("'0.00'"), HasSubstr("Kommata")));
    EXPECT_EQ(format.convert("1,50", stand.darstellungsKontext, true, nullptr), "1.50");
    // Stored values keep the comma whatever the display uses, so the way back has to restore it.
    EXPECT_EQ(format.convert("1.50", stand.darstellungsKontext, false, nullptr), "1,50");
    EXPECT_EQ(format.getNullWert(&beispiel().meta(), punkt), "0.00");
    EXPECT_EQ(format.getNullWert(&beispiel().meta(), {}), "0,00");
    // Zero is written with the fewest decimals the format allows, which is none for DEZIMALZAHL
    // and two for CENT.
    EXPECT_EQ(FormatDefinitionZahl(DEZIMALZAHL).getNullWert(&beispiel().meta(), {}), "0");
}

TEST(FormatDefinitionZahl, NamesTheSeparatorItReadsWhereTheDataTypeHasAnother) {
    // The data type declares ';' but the display sets no separator. Input is then read with a
    // comma, and the messages must say so, or they would ask for a spelling the check refuses.
    Pruefstand stand({}, ';');
    const FormatDefinitionZahl format(alsBetrag(BEGRENZT, 2));
    EXPECT_EQ(stand.pruefe(format, "1,50").fehlerKey, "");
    EXPECT_EQ(stand.pruefe(format, "1;50").fehlerKey, "zahlHatUngueltigeZeichen");
    const std::string ohneTrenner = stand.pruefe(format, "2").text;
    EXPECT_THAT(ohneTrenner, testing::AllOf(HasSubstr("'0,00'"), HasSubstr("Punkte")));
    EXPECT_THAT(ohneTrenner, testing::Not(HasSubstr(";")));
    EXPECT_THAT(stand.pruefe(format, "1,40").text, HasSubstr(" 1,5 "));
}

TEST(FormatDefinitionZahl, ComparesAsNumbers) {
    const FormatDefinitionZahl format({});
    // Comparison reads comma and dot alike and ignores trailing zeros.
    EXPECT_EQ(format.vergleiche("2,50", "2.5"), 0);
    EXPECT_EQ(format.vergleiche("-1", "0"), -1);
    // As text, "10" would sort before "9".
    EXPECT_EQ(format.vergleiche("10", "9"), 1);
}

}  // namespace
}  // namespace sorvikrules_51_0
