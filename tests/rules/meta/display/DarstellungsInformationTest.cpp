#include <gmock/gmock.h>

#include "rules/meta/display/DarstellungsInformation.h"

namespace sorvikrules_51_0 {
namespace {

TEST(DarstellungsInformation, KeepsTheLastValueOfEachNameAndQualifier) {
    DarstellungsInformation info;
    info.setWert("WertWahr", "a", "A");
    EXPECT_EQ(info.getWert("WertWahr"), "null");

    info.setWert("WertWahr", "J");
    info.setWert("WertWahr", "X");
    EXPECT_EQ(info.getWert("WertWahr"), "X");
    EXPECT_EQ(info.getWert("WertWahr", "a"), "A");
}

TEST(DarstellungsInformation, RefusesAnEmptyName) {
    DarstellungsInformation info;
    EXPECT_THAT([&] { info.setWert("", "x"); },
                testing::ThrowsMessage<std::runtime_error>(
                    "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = 'x')"));
    EXPECT_TRUE(info.isLeer());
}

}  // namespace
}  // namespace sorvikrules_51_0
