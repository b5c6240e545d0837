/*
 * Checks how EmpfaengerKontext finds the Land for an office number and which numbers and
 * abbreviations it accepts.
 */
#include <gtest/gtest.h>

#include "host/EmpfaengerKontext.h"

namespace quor::host {
namespace {

TEST(EmpfaengerKontext, KnowsTaxOfficesByThePrefixOfTheirLand) {
    const EmpfaengerKontext kontext;
    const std::pair<int, std::string> cases[] = {{1010, "SL"}, {5133, "NW"}, {9198, "BY"}, {2501, ""},
                                                 {91, ""},     {91980, ""},  {-9198, ""}};
    for (const auto& [nummer, expected] : cases) {
        // The old value shows that an unknown prefix empties land. 9198 / 100 = 91 gives BY, 91 /
        // 100 = 0 gives nothing.
        std::string land = "old";
        kontext.getLandFromBundesfinanzamtnummer(land, nummer / 100);
        EXPECT_EQ(land, expected) << nummer;
        EXPECT_EQ(kontext.isValidBundesfinanzamtnummer(nummer), !expected.empty()) << nummer;
        EXPECT_EQ(kontext.isValidLandeskuerzel(land), !expected.empty()) << nummer;
    }
}

}  // namespace
}  // namespace quor::host
