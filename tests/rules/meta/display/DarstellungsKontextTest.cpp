#include <gmock/gmock.h>

#include "rules/meta/dates/BereichsText.h"
#include "rules/meta/display/DarstellungsKontext.h"

namespace sorvikrules_51_0 {
namespace {

using Settings = std::vector<std::pair<const char*, const char*>>;

DarstellungsKontext kontext(const Settings& settings) {
    DarstellungsInformation info;
    for (const auto& [name, value] : settings) {
        info.setWert(name, value);
    }
    return {',', info, 2023};
}

Settings dates(const char* order, const char* separator, const char* rangeSeparator, const char* zerosOptional = "n") {
    return {{"DatumReihenfolge", order},
            {"DatumTrenner", separator},
            {"DatumBereichTrenner", rangeSeparator},
            {"DatumNullenOptional", zerosOptional}};
}

TEST(DarstellungsKontext, WithoutSettingsNothingChanges) {
    const auto plain = kontext({});
    EXPECT_FALSE(plain.isDezimalTrennerAngegeben());
    EXPECT_EQ(plain.getDezimalTrenner(), ',');
    EXPECT_EQ(plain.getWertWahr(), "null");
    EXPECT_EQ(plain.getDarstellungsFormat("yyyyMMdd"), "yyyyMMdd");
    EXPECT_EQ(plain.datumDarstellung("5.1.2024", "d.M.yyyy", false), "5.1.2024");
    EXPECT_EQ(plain.datumIntern("31.2.2024", "d.M.yyyy", false), "31.2.2024");
    EXPECT_EQ(plain.datumBereichDarstellung("1.1-2.1", "d.M", "-", 0), "1.1-2.1");
    EXPECT_EQ(plain.datumBereichIntern("1.1-2.1", "d.M", "-", 0), "1.1-2.1");
}

TEST(DarstellungsKontext, ResolvesTheSettings) {
    const auto set = kontext({{"DezimalTrenner", "."},
                              {"WertWahr", "Ja"},
                              {"WertFalsch", "Nein"},
                              {"KonvertiereSteuernummer", "j"},
                              {"KonvertiereEnumerationen", "J"}});
    EXPECT_TRUE(set.isDezimalTrennerAngegeben());
    EXPECT_FALSE(set.isDezimalTrennerKomma());
    EXPECT_EQ(set.getStandardDezimalTrenner(), ',');
    EXPECT_EQ(set.getWertWahr(), "Ja");
    EXPECT_EQ(set.getWertFalsch(), "Nein");
    EXPECT_TRUE(set.isKonvertiereSteuernummer());
    EXPECT_FALSE(set.isKonvertiereEnumerationen());
    // Any setting at all makes dates go through the conversion.
    EXPECT_EQ(set.datumDarstellung("5.1.2024", "d.M.yyyy", false), "05.01.2024");
}

TEST(DarstellungsKontext, RefusesBadSettingsWithTheFirstFault) {
    const std::pair<Settings, const char*> cases[] = {
        {{{"DezimalTrenner", ""}}, "Ungueltiger Dezimaltrenner '' in Darstellungsinformation."},
        {{{"DezimalTrenner", "null"}}, "Ungueltiger Dezimaltrenner 'null'"},
        {{{"DezimalTrenner", ";"}, {"DatumReihenfolge", "TM"}}, "Ungueltige Reihenfolge 'TM' fuer Datumsbestandteile."},
        {dates("TTM", " ", "-", "x"), "Ungueltige Reihenfolge 'TTM'"},
        {dates("TMJ", " ", "-", "x"), "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'x'"},
        {dates("TMJ", " ", ""), "Datumstrenner darf nicht das Leerzeichen sein"},
        {dates("TMJ", "..", ""), "Datumstrenner darf nur ein Zeichen umfassen ('..')"},
        {dates("null", ".", ""), "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        {dates("null", ".", "-"), "Wenn fuer einen der Schluessel"},
        {dates("TMJ", "null", "-"), "Wenn fuer einen der Schluessel"},
        {dates("TMJ", ".", "null"), "Wenn fuer einen der Schluessel"},
        {dates("TMJ", "", "-", "j"), "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
        {{{"DatumNullenOptional", "j"}}, "DatumNullenOptional gewaehlt"},
        {dates("TMJ", "-", "-"), "DatumTrenner und DatumBereichTrenner muessen verschieden sein."},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { kontext(c.first); },
                    testing::ThrowsMessage<UngueltigeDarstellungsInformationException>(testing::StartsWith(c.second)));
    }
}

TEST(DarstellungsKontext, DerivesTheDisplayedPatternAndItsLengths) {
    const struct {
        Settings settings;
        const char* pattern;
        const char* displayed;
        int minLength;
        int maxLength;
    } cases[] = {
        {dates("TMJ", ".", "-"), "yyyyMMdd", "dd.MM.yyyy", 10, 10},
        {dates("TMJ", ".", "-", "j"), "dd.MM.yyyy", "d.M.yyyy", 8, 10},
        {dates("JMT", "", "-"), "MM.yy", "yyyyMM", 6, 6},
        {dates("TMJ", ".", "-"), "dd.MM", "dd.MM", 5, 6},
        {dates("JTM", ".", "-"), "dd.MM", "dd.MM", 5, 6},
        {dates("MTJ", ".", "-"), "dd.MM", "MM.dd", 5, 5},
        {dates("TMJ", "/", "-"), "dd.MM", "dd/MM", 5, 5},
        {dates("TMJ", ".", "-"), "yyyy-MM-dd'T'HH:mm", "yyyy-MM-dd'T'HH:mm", 16, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.displayed);
        const auto display = kontext(c.settings);
        EXPECT_EQ(display.getDarstellungsFormat(c.pattern), c.displayed);
        EXPECT_EQ(display.getMinLaengeDatum(c.pattern), c.minLength);
        EXPECT_EQ(display.getMaxLaengeDatum(c.pattern), c.maxLength);
        EXPECT_EQ(display.getMinLaengeDatumBereich(c.pattern, " bis "), 2 * c.minLength + 1);
        EXPECT_EQ(display.getMaxLaengeDatumBereich(c.pattern, " bis "), 2 * c.maxLength + 1);
    }
}

TEST(DarstellungsKontext, ConvertsDatesBothWays) {
    const struct {
        const char* pattern;
        bool partial;
        const char* internal;
        const char* displayed;
    } cases[] = {
        {"dd.MM.yyyy", false, "24.12.2023", "2023/12/24"},
        {"dd.MM.", false, "24.12.", "12/24"},
        {"dd.MM.yyyy", true, "00.12.2023", "2023/12/00"},
        {"ddMMyyyy", true, "00000000", "0000/00/00"},
        {"HH:mm", false, "10:30", "10:30"},
        {"dd.MM.yyyy", false, "junk", "junk"},
        {"dd.MM.yyyy", true, "00.00", "00.00"},
    };
    const auto display = kontext(dates("JMT", "/", "-"));
    for (const auto& c : cases) {
        EXPECT_EQ(display.datumDarstellung(c.internal, c.pattern, c.partial), c.displayed);
        EXPECT_EQ(display.datumIntern(c.displayed, c.pattern, c.partial), c.internal);
    }
    EXPECT_THROW(display.datumDarstellung("29.02", "dd.MM", false), std::out_of_range);
}

TEST(DarstellungsKontext, AcceptsMissingZerosAndAClosingFullStop) {
    const auto display = kontext(dates("TMJ", ".", "-", "j"));
    EXPECT_EQ(display.datumIntern("5.1.2024", "yyyy-MM-dd", false), "2024-01-05");
    EXPECT_EQ(display.datumIntern("24.12.", "dd.MM", false), "24.12");
    EXPECT_EQ(display.datumBereichIntern("1.3.-29.2.", "dd.MM", "/", ENDE_IM_FOLGEJAHR), "01.03/29.02");
}

TEST(DarstellungsKontext, ConvertsARangeWholeOrNotAtAll) {
    const auto display = kontext(dates("MTJ", "-", "/"));
    // 29 February exists only because the range ends in 2024.
    EXPECT_EQ(display.datumBereichDarstellung("01.10-29.02", "dd.MM", "-", ENDE_IM_FOLGEJAHR), "10-01/02-29");
    EXPECT_EQ(display.datumBereichIntern("10-01/02-29", "dd.MM", "-", ENDE_IM_FOLGEJAHR), "01.10-29.02");
    EXPECT_EQ(display.datumBereichDarstellung("01.10-junk", "dd.MM", "-", KEIN_JAHRESWECHSEL), "01.10-junk");
    EXPECT_EQ(display.datumBereichIntern("junk", "dd.MM", "-", KEIN_JAHRESWECHSEL), "junk");
}

}  // namespace
}  // namespace sorvikrules_51_0
