#include "rules/evaluation/functions/Presence.h"
#include "tests/rules/evaluation/controller/RuleCases.h"

namespace sorvikrules_51_0 {
namespace {

using namespace test;

TEST(Presence, OfOccurrences) {
    expectCases(
        [](const TestController& c, const IndexTemplates& t) {
            // The expected letters follow this call order, so a new function belongs at the end or
            // every row shifts. With no templates at all, alleGefuellt holds, while alleLeer gives
            // only U.
            return textsOf(alleGefuellt(c, {}, t), mindestensEinerGefuellt(c, {}, t), mehrAlsEinerGefuellt(c, {}, t),
                           nichtGenauEinerGefuellt(c, {}, t), teilweiseGefuellt(c, {}, t),
                           mindestensEinerLeer(c, {}, t), alleLeer(c, {}, t));
        },
        {
            {"", "", "V I I U I I U"},
            {"", "Name:1-2 Euro:1", "I I I U I U U"},
            {"Name=a", "Name:1", "V V I I I I I"},
            {"Name=a", "Name:1-2", "I V I I U U I"},
            {"Name=a|b", "Name:1-2", "V V V V I I I"},
            {"Name=_|b Euro=1", "Plz:1-2 Name:1-2 Euro:1", "I V V V U U I"},
            // A filter counts on a repeatable template only, and only once that has contributed.
            {"Name=a|b", "Name:1-2?", "U U U U I I I"},
            {"Name=a|b", "Name:1? Name:2?", "V V V V I I I"},
            {"Name=a|b", "Euro:1-2? Name:1-2", "I V V V U U I"},
            {"Name=a Euro=1", "Euro:1-2? Name:1", "I U U U U U I"},
            // Not applicable is neither filled nor empty, unless it lies beyond the last value.
            {"Name=!", "Name:1", "I I I I I I I"},
            {"Name=a|!", "Name:1-2", "I V I I I I I"},
            {"Name=_|! Euro=1|2", "Name:1-2", "I I I I I U I"},
            {"Name=_|!", "Name:1-2", "I I I U I U U"},
        });
}

TEST(Presence, ABlockedContainerIsNotEmptyInAnA12dv) {
    const TestController c("Saldo@1@1@1@1=!", a12dv());
    // The only value in the container is not applicable. That alone keeps alleLeer at I, even over
    // 1-3 where repetitions 2 and 3 have no data.
    EXPECT_EQ(textsOf(alleLeer(c, {}, templatesOf("/Anlage/Konto@1@1@1")),
                      alleLeer(c, {}, templatesOf("/Anlage/Konto@1@1@1-3")),
                      mindestensEinerLeer(c, {}, templatesOf("/Anlage/Konto@1@1@1"))),
              "I I I");
}

TEST(Presence, OfRuleValues) {
    const TestController c;
    const auto both = [&](const KivValue& value) { return textsOf(istGefuellt(c, value), istLeer(c, value)); };
    // Zero is a value and counts as filled. A flagged value such as 5G is neither filled nor
    // empty, and an incomplete string without text may be empty, hence U.
    EXPECT_EQ(both(numberOf("0")), "V I");
    EXPECT_EQ(both(numberOf("5G")), "I I");
    EXPECT_EQ(both(stringOf("a!")), "I I");
    EXPECT_EQ(both(stringOf("")), "I V");
    EXPECT_EQ(both(KivString::INCOMPLETE), "I U");
    EXPECT_EQ(both(KivDate::INVALID), "I I");
}

}  // namespace
}  // namespace sorvikrules_51_0
