#include <string_view>
#include <vector>

#include "rules/evaluation/functions/RuleFunctions.h"
#include "tests/rules/evaluation/controller/RuleCases.h"

namespace sorvikrules_51_0 {
namespace {

using namespace test;

/// The functions that do without the prefix registry, because they must see what is absent or not applicable.
std::string walkWithoutRegistry(const TestController& c, const IndexTemplates& t) {
    const TextSet five = {"5"};
    return textsOf(hoechsterGefuellterIndex(c, {}, t), zeilenLueckenlos(c, {}, t), anzahlGleich(c, "5", {}, t),
                   ersterWert<KivRationalNumber>(c, {}, t), alleLeer(c, {}, t), mehrAlsEinerGefuellt(c, {}, t),
                   keinWertInListe(c, {}, t, five), keinWertInListe(c, {}, {}, t), einWertNichtInListe(c, {}, t, five));
}

TEST(Walks, CrossHugeGapsAtOnceAndStillSeeThem) {
    constexpr std::string_view ALL = "Wert@-2@1@1-99999@1-99999@1";
    expectCases(walkWithoutRegistry,
                {
                    {"", ALL, "0G I 0G 0GS U I U U I"},
                    {"Wert@-2@1@1@1@1=3 Wert@-2@1@2@99999@1=4", ALL, "1 U 0G 3S I V U U V"},
                    {"Wert@-2@1@99999@99999@1=5", ALL, "1 I 1G 5S I I I U I"},
                    {"Wert@-2@1@99999@99999@1=5 Wert@-2@1@500@700@1=!", ALL, "0I I 0I 0I I I I I I"},
                    // Beyond the last value only the two functions that never narrow look.
                    {"Wert@-2@1@1@1@1=3 Wert@-2@1@500@700@1=!", ALL, "0I I 0G 3S I I U U V"},
                    // Nothing is cut off here: only the gap in the middle makes the results uncertain.
                    {"Euro@-2@1@1=3 Euro@-2@1@2147483647=4", "Euro:1-2147483647", "2147483647 I 0G 3 I V U U V"},
                    {"Euro=3", "Euro:1-2147483647", "1G U 0G 3S I I U U V"},
                });
}

/// The functions that answer for any occurrence that is not applicable, whether they use the registry or not.
std::string walkToTheNotApplicable(const TestController& c, const IndexTemplates& t, const IndexTemplate& container) {
    return textsOf(summe(c, {}, t), maxWert(c, {}, t), minWert(c, {}, t),
                   anzahlVerschiedenerWerte<KivRationalNumber>(c, {}, t), ersterWert<KivRationalNumber>(c, {}, t),
                   summeProdukte(c, {}, {t[0], t[0]}), anzahlGefuellt(c, {}, t),
                   anzahlGefuellteWiederholungen(c, {}, {{container, t}}), anzahlGleich(c, "3", {}, t),
                   hoechsterGefuellterIndex(c, {}, t), alleLeer(c, {}, t));
}

TEST(Walks, MeetWhatIsNotApplicableInRangesOfAnySize) {
    struct Case {
        std::string_view data;
        std::string_view container;
        std::vector<std::string_view> ranges;
        std::string_view expected;
    };
    const Case cases[] = {
        // The count of filled repetitions stops at the first value, before it meets what is not applicable.
        {"Euro@-2@1@1=3 Euro@-2@1@2=! Euro@-2@1@101=4",
         "/Haupt@-2@1",
         {"Euro:1-100", "Euro:1-101", "Euro@-2@1-99999@1-99999"},
         "0I 0I 0I 0I 0I 0I 0I 1 0I 0I I"},
        // The last two fields raise the store's maxima, so that the store narrows no range.
        {"Wert@-2@1@1@2@1=! Wert@-2@1@1@101@1=4 Kennung@-2@1@99999@1=x Marke@-2@1@99999@99999@1=x",
         "/Gross@-2@1",
         {"Wert@-2@1@1@1-100@1", "Wert@-2@1@1@1-101@1", "Wert@-2@1@1-99999@1-99999@1"},
         "0I 0I 0I 0I 0I 0I 0I 0I 0I 0I I"},
    };
    for (const Case& c : cases) {
        const TestController controller(c.data);
        for (const std::string_view range : c.ranges) {
            EXPECT_EQ(walkToTheNotApplicable(controller, templatesOf(range), templateOf(c.container)), c.expected)
                << range;
        }
    }
}

}  // namespace
}  // namespace sorvikrules_51_0
