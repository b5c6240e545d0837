#include <array>

#include <gmock/gmock.h>

#include "rules/meta/dates/TeilbekanntesDatum.h"

namespace sorvikrules_51_0 {
namespace {

using testing::ThrowsMessage;

TEST(TeilbekanntesDatum, ReportsTheFirstBrokenRuleOfEachKind) {
    const std::pair<const char*, std::array<int, 4>> cases[] = {
        {"15.12.2023", {0, 0, 0, 0}},    {"00.12.2023", {0, 0, 0, 0}},    {"00.00.2023", {0, 54, 0, 0}},
        {"00.00.0000", {0, 54, 56, 0}},  {"15.00.2023", {0, 54, 57, 57}}, {"15.12.0000", {0, 56, 56, 59}},
        {"00.12.0000", {0, 56, 56, 59}}, {"15.00.0000", {0, 54, 57, 59}}, {"0.12.2023", {0, 61, 61, 61}},
        {"0.00.2023", {0, 61, 62, 62}},  {"0.0.2023", {0, 61, 61, 62}},   {"0.0.0000", {0, 61, 61, 62}},
        {"15.0.2023", {0, 55, 58, 58}},  {"00.0.2023", {0, 55, 60, 60}},  {"00.0.0000", {0, 55, 60, 63}},
    };
    for (const auto& [value, ids] : cases) {
        for (const int kind : {BEKANNT, TAG_OPTIONAL, MONAT_OPTIONAL, JAHR_OPTIONAL}) {
            EXPECT_EQ(pruefeTeilbekanntesDatum({value, "d.M.yyyy"}, kind), ids[kind]) << value << " of kind " << kind;
        }
    }
    EXPECT_THAT(
        [] {
            pruefeTeilbekanntesDatum({"2023", "yyyy"}, 4);
        },
        ThrowsMessage<std::runtime_error>("Unbekannte Art der Teilbekanntheit: '4"));
}

TEST(TeilbekanntesDatum, ReadsAndWritesPartsWithoutLeavingTheValue) {
    const struct {
        DatumText text;
        const char* month;
        const char* withMonth07;
    } cases[] = {
        {{"2023-12-00", "yyyy-MM-dd"}, "12", "2023-07-00"},
        {{"5.1.2023", "d.M.yyyy"}, "1", "5.07.2023"},
        {{"20231200", "yyyyMMdd"}, "12", "20230700"},
        {{"2023/07", "yyyy/MM"}, "07", "2023/07"},
        {{"2023", "yyyy-MM-dd"}, "", "2023"},
        {{"20231", "yyyyMMdd"}, "", "20231"},
    };
    for (const auto& c : cases) {
        DatumText text = c.text;
        EXPECT_EQ(text.getTeil(DatumsTeil::MONAT), c.month);
        EXPECT_EQ(text.setzeTeil(DatumsTeil::MONAT, "07"), c.text.getWert() != c.withMonth07);
        EXPECT_EQ(text.getWert(), c.withMonth07);
    }
}

TEST(TeilbekanntesDatum, KnowsOnlyThePartsOfItsPattern) {
    DatumText text("12.2023", "MM.yyyy");
    EXPECT_EQ(text.getTeil(DatumsTeil::TAG), "");
    EXPECT_THAT([&] { text.setzeTeil(DatumsTeil::TAG, "01"); },
                ThrowsMessage<std::runtime_error>("Illegales TeilbekanntesDatum MM.yyyy, ."));
    EXPECT_THAT([] { DatumsTeil::ausBuchstabe('d'); }, ThrowsMessage<std::runtime_error>("Unerlaubte Eingabe d"));
}

TEST(TeilbekanntesDatum, FillsOpenPartsAndOpensThemAgain) {
    DatumText text("0000-00-00", "yyyy-MM-dd");
    EXPECT_TRUE(text.istJahrUnbekannt());
    const auto open = text.ersetzeUnbekannteTeile();
    EXPECT_EQ(text.getWert(), "2000-01-01");
    EXPECT_FALSE(text.istJahrUnbekannt());
    text.setzeUnbekannteTeileZurueck(open);
    EXPECT_EQ(text.getWert(), "0000-00-00");
}

TEST(TeilbekanntesDatum, CompletesToTheStartOrEndOfItsPeriod) {
    const auto completed = [](const char* value, TeilDatumModus mode) {
        DatumText text(value, "dd.MM.yyyy");
        text.ergaenzeUnbekannteTeile(mode);
        return text.getWert();
    };
    EXPECT_EQ(completed("00.00.2023", TeilDatumModus::ANFANG), "01.01.2023");
    EXPECT_EQ(completed("00.00.2023", TeilDatumModus::ENDE), "31.12.2023");
    EXPECT_EQ(completed("00.02.2024", TeilDatumModus::ENDE), "29.02.2024");
    EXPECT_EQ(completed("15.02.2024", TeilDatumModus::ENDE), "15.02.2024");
}

TEST(TeilbekanntesDatum, SortsAtTheEndOfItsPeriod) {
    using boost::posix_time::ptime;
    const auto at = [](const char* value) { return DatumText(value, "dd.MM.yyyy").alsVergleichsZeitpunkt(); };
    ptime previous(boost::posix_time::min_date_time);
    for (const char* value : {"30.11.2023", "00.11.2023", "31.12.2023", "00.12.2023", "00.00.2023", "01.01.2024",
                              "00.00.0000", "00.00.9999"}) {
        EXPECT_TRUE(previous < at(value)) << value;
        previous = at(value);
    }
    EXPECT_TRUE(at("00.00.0000") == ptime({4001, 1, 1}) - boost::posix_time::milliseconds(1));
    EXPECT_TRUE(DatumText("12.2023", "MM.yyyy").alsVergleichsZeitpunkt() == at("00.12.2023"));
    EXPECT_TRUE(DatumText("10:30", "HH:mm").alsVergleichsZeitpunkt() == ptime({1970, 1, 1}, {10, 30, 0}));
    EXPECT_THROW(at("00.13.2023"), std::out_of_range);
}

}  // namespace
}  // namespace sorvikrules_51_0
