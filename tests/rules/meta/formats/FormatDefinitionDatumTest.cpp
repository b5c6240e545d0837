#include <gmock/gmock.h>

#include "rules/meta/dates/TeilbekanntesDatum.h"
#include "rules/meta/formats/FormatDefinitionDatumBereich.h"
#include "tests/support/rules/Beispiel.h"
#include "tests/support/rules/Pruefstand.h"

namespace sorvikrules_51_0 {
namespace {

using namespace test;
using testing::HasSubstr;

template <typename Record>
struct Fall {
    Record record;
    const char* wert;
    const char* fehlerKey = "";
    int fehlerId = 0;
};

template <typename Format, typename Record>
void erwarte(std::initializer_list<Fall<Record>> cases) {
    for (const auto& c : cases) {
        const Befund befund = Pruefstand().pruefe(Format(c.record), c.wert);
        EXPECT_EQ(befund.fehlerKey, c.fehlerKey) << c.wert;
        EXPECT_TRUE(befund.hatText(c.fehlerId)) << c.wert << ": " << befund.text;
    }
}

DarstellungsInformation datumsDarstellung(const char* trenner, const char* reihenfolge) {
    return darstellung({{"DatumTrenner", trenner}, {"DatumBereichTrenner", "~"}, {"DatumReihenfolge", reihenfolge}});
}

TEST(FormatDefinitionDatum, ChecksCalendarLimitsAndOpenParts) {
    constexpr DatumFormatRecord AB_1900{.zusatzPruefung = true};
    constexpr DatumFormatRecord OHNE_TAG{.teilbekanntheit = TAG_OPTIONAL};
    erwarte<FormatDefinitionDatum, DatumFormatRecord>({
        {DATUM, "29.02.2024"},
        {DATUM, "29.02.2023", "datumFormatFalsch", 51},
        {DATUM, "junk", "datumFormatFalsch", 51},
        {DATUM, "", "datumFormatFalsch", 51},
        {DATUM, "00.12.2023", "datumFormatFalsch", 51},
        {DATUM, "16.10.1583"},
        {DATUM, "15.10.1583", "datumFalsch", 52},
        {DATUM, "31.12.1399", "datumFormatFalsch", 51},
        {AB_1900, "01.01.1900"},
        {AB_1900, "31.12.1899", "datumFalsch", 53},
        {AB_1900, "15.10.1583", "datumFalsch", 53},
        {TAG_UND_MONAT, "29.02"},
        {TAG_UND_MONAT, "24.12.", "datumFormatFalsch", 51},
        {ZEITPUNKT, "2024-01-05T23:59:59"},
        {ZEITPUNKT, "2024-01-05T24:00:00", "datumFormatFalsch", 51},
        {OHNE_TAG, "00.12.2023"},
        {OHNE_TAG, "00.00.2023", "datumFalsch", 54},
        {OHNE_TAG, "00.13.2023", "datumFormatFalsch", 51},
        {TEILDATUM, "00.00.0000"},
        {TEILDATUM, "15.00.2023", "datumFalsch", 57},
        {TEILDATUM, "15.00", "datumFormatFalsch", 51},
    });
}

TEST(FormatDefinitionDatum, ReadsAndConvertsTheDisplayForm) {
    const FormatDefinitionDatum format(TEILDATUM);
    Pruefstand stand(datumsDarstellung("/", "JMT"));
    stand.log.enabled = true;
    EXPECT_EQ(stand.pruefe(format, "2023/12/00").fehlerKey, "");
    EXPECT_THAT(stand.log.lines, testing::ElementsAre("debug: Validiere Datum <###> ."));
    EXPECT_THAT(stand.pruefe(format, "24.12.2023").text, HasSubstr("Format: JJJJ/MM/TT)"));
    EXPECT_EQ(format.convert("00.12.2023", stand.darstellungsKontext, true, nullptr), "2023/12/00");
    EXPECT_EQ(format.convert("2023/12/00", stand.darstellungsKontext, false, nullptr), "00.12.2023");
    EXPECT_EQ(format.convert("", stand.darstellungsKontext, true, nullptr), "");

    EXPECT_EQ(
        Pruefstand(datumsDarstellung(".", "TMJ")).pruefe(FormatDefinitionDatum(TAG_UND_MONAT), "24.12.").fehlerKey, "");
    EXPECT_EQ(FormatDefinitionDatum::erzeugeFormatText("d.M.yyyy a"), "TT.MM.JJJJ AM/PM");
}

TEST(FormatDefinitionDatum, SortsOpenDatesAtTheEndOfTheirPeriod) {
    const FormatDefinitionDatum format(TEILDATUM);
    EXPECT_EQ(format.vergleiche("00.12.2023", "31.12.2023"), 1);
    EXPECT_EQ(format.vergleiche("00.12.2023", "01.01.2024"), -1);
    EXPECT_EQ(format.vergleiche("00.12.2023", "00.12.2023"), 0);
    EXPECT_THROW(format.vergleiche("31.02.2023", "01.01.2024"), std::out_of_range);
}

TEST(FormatDefinitionDatumBereich, ChecksSeparatorDatesOrderAndStart) {
    constexpr DatumBereichFormatRecord AB_1900{.zusatzPruefung = true};
    erwarte<FormatDefinitionDatumBereich, DatumBereichFormatRecord>({
        {ZEITRAUM, "01.01.2024-01.01.2024"},
        {ZEITRAUM, "01.01.2024", "datumBereichTrennerFehlt", 64},
        {ZEITRAUM, "-01.01.2024", "datumBereichFormatFalsch", 64},
        {ZEITRAUM, "01.01.2024-", "datumBereichFormatFalsch", 64},
        {ZEITRAUM, "01.01.2024-31.04.2024", "datumBereichFormatFalsch", 64},
        {ZEITRAUM, "02.01.2024-01.01.2024", "datumBereichNichtGueltig", 65},
        {ZEITRAUM, "16.10.1583-01.01.2024"},
        {ZEITRAUM, "15.10.1583-01.01.2024", "datumBereichDatumFalsch", 66},
        {AB_1900, "01.01.1900-01.01.2024"},
        {AB_1900, "15.10.1583-01.01.2024", "datumBereichDatumFalsch", 67},
        {SAISON, "01.10-31.03"},
        {SAISON, "-", "datumBereichFormatFalsch", 64},
        {SAISON, "01.10-29.02", "datumBereichFormatFalsch", 64},
        {{.muster = "dd.MM", .bereichsOption = ANFANG_IM_VORJAHR}, "01.10-29.02"},
        {{.muster = "dd.MM"}, "01.10-31.03", "datumBereichNichtGueltig", 65},
        {{.muster = "ddMM", .trenner = ""}, "01013112"},
    });
}

TEST(FormatDefinitionDatumBereich, ReadsTheDisplayFormAndSortsByTheStart) {
    const FormatDefinitionDatumBereich format(ZEITRAUM);
    Pruefstand stand(datumsDarstellung("-", "JMT"));
    EXPECT_EQ(stand.pruefe(format, "2024-01-02~2024-03-04").fehlerKey, "");
    EXPECT_THAT(stand.pruefe(format, "02.01.2024-04.03.2024").text, HasSubstr("JJJJ-MM-TT~JJJJ-MM-TT"));
    EXPECT_EQ(format.convert("02.01.2024-04.03.2024", stand.darstellungsKontext, true, nullptr),
              "2024-01-02~2024-03-04");
    EXPECT_EQ(format.convert("2024-01-02~2024-03-04", stand.darstellungsKontext, false, nullptr),
              "02.01.2024-04.03.2024");

    EXPECT_EQ(format.vergleiche("02.01.2024-04.03.2024", "02.01.2024-05.03.2024"), 0);
    EXPECT_EQ(format.vergleiche("03.12.2023-31.12.2024", "02.01.2024-05.03.2024"), -1);
}

}  // namespace
}  // namespace sorvikrules_51_0
