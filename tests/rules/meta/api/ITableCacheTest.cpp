/*
 * Follows a table from its packed bytes to named columns. A descriptor gives the name, the
 * unpacked length and the packed data; unpacking insists on exactly that length, the CSV text is
 * then split into columns, and the cache serves the result by name.
 */
#include <gmock/gmock.h>

#include "rules/meta/api/ITableCache.h"
#include "tests/support/rules/TestDatenart.h"

namespace sorvikrules_51_0 {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

// The descriptor points into the vector and does not own the bytes, so the vector must outlive it;
// a temporary would leave it dangling.
TabellenDeskriptor beschreibe(const std::vector<unsigned char>& daten, std::uint32_t laenge) {
    return {"T", laenge, static_cast<std::uint32_t>(daten.size()), daten.data()};
}

// Blank lines are skipped and an empty last cell is kept. Columns of the same name are merged row
// by row, so A;A over 1;2 and 3;4 gives 1, 2, 3, 4. A header without rows yields no columns at
// all.
TEST(ITableCache, ReadsColumnsOfTrimmedCells) {
    const std::pair<const char*, Tabelle> cases[] = {
        {"NAME;WERT\nA; 1\n\nB;2", {{"NAME", {"A", "B"}}, {"WERT", {"1", "2"}}}},
        {"A;B\r\n1;\r\n", {{"A", {"1"}}, {"B", {""}}}},
        {"A;A\n1;2\n3;4", {{"A", {"1", "2", "3", "4"}}}},
        {"A;B\n", {}},
        {"", {}},
    };
    for (const auto& [text, tabelle] : cases) {
        EXPECT_EQ(leseCsvTabelle("T", text), tabelle) << text;
    }
    EXPECT_THAT(
        [] { leseCsvTabelle("T", "A;B\n1;2;3"); },
        ThrowsMessage<std::runtime_error>("Erroneous csv-file T values 1;2;3 do not correspond to header size 2"));
}

TEST(ITableCache, KeepsTheFirstTableOfAName) {
    const auto erste = test::packe("A\n1");
    const auto zweite = test::packe("A\n2");
    // The two tables share the name T and differ in their value, which shows the first one
    // winning. An empty descriptor closes the list.
    const TabellenDeskriptor deskriptoren[] = {beschreibe(erste, 3), beschreibe(zweite, 3), {}};
    const ITableCache cache(deskriptoren);
    EXPECT_EQ(cache.getTabelle("T"), (Tabelle{{"A", {"1"}}}));
    EXPECT_THAT([&] { cache.getTabelle("U"); }, ThrowsMessage<std::out_of_range>("invalid map<K, T> key"));
}

TEST(ITableCache, RefusesDamagedDataAndWrongLengths) {
    auto daten = test::packe("A\n1");
    // Unpacking itself succeeds with status 0 here, but 3 bytes came out where 4 were announced.
    EXPECT_THAT([&] { entpackeTabelle(beschreibe(daten, 4)); },
                ThrowsMessage<std::runtime_error>("0 != Z_OK || 3 != static_cast<uLongf>(4)"));
    // Two bytes cannot hold the text, so zlib reports -5, its code for a buffer that is too small.
    EXPECT_THAT([&] { entpackeTabelle(beschreibe(daten, 2)); }, ThrowsMessage<std::runtime_error>(StartsWith("-5 ")));
    // Spoils the first byte of the zlib header; the result is -3 for damaged data, and nothing is
    // unpacked.
    daten[0] = 0xFF;
    EXPECT_THAT([&] { entpackeTabelle(beschreibe(daten, 120)); },
                ThrowsMessage<std::runtime_error>("-3 != Z_OK || 0 != static_cast<uLongf>(120)"));
}

}  // namespace
}  // namespace sorvikrules_51_0
