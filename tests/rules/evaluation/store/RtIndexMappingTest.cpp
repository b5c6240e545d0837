#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "rules/evaluation/store/RtIndexMapping.h"
#include "rules/evaluation/store/RtIndexPrefixRegistry.h"
#include "tests/support/rules/Beispiel.h"
#include "tests/support/rules/IdentifierText.h"

namespace sorvikrules_51_0 {
namespace {

using test::identifierOf;

TEST(RtIndexMapping, NumbersUsbsAcrossFormsInOrderOfAppearance) {
    const test::TestDatenart datenart({
        .container = {{.pfad = "/A", .maxUsb = 9}, {.pfad = "/B", .maxUsb = 9}, {.pfad = "/C"}},
        .felder = {test::feld("/A/a", &test::TEXT), test::feld("/B/b", &test::TEXT), test::feld("/C/c", &test::TEXT)},
    });
    RtIndexMapping mapping(&datenart.meta());
    mapping.registerUsbIndexField(identifierOf("a@7@1@1"), "not read");
    const std::pair<const char*, int> cases[] = {{"a@3@1@1", 2}, {"b@7@1@1", 1},   {"a@3@1@1", 2}, {"b@5@1@1", 3},
                                                 {"a@0@1@1", 0}, {"a@-2@1@1", -2}, {"c@8@1@1", 8}};
    for (const auto& [identifier, internal] : cases) {
        EXPECT_EQ(mapping.toInternalUsb(identifierOf(identifier)), internal) << identifier;
    }
    EXPECT_EQ(mapping.toExternalUsb(identifierOf("b@2@1@1")), 3);
    EXPECT_EQ(mapping.externalOf("A", 4), 1);
    EXPECT_EQ(mapping.externalOf("A", INDEX_NONE), INDEX_NONE);
    EXPECT_EQ(mapping.valueText(3) + " " + mapping.valueText(4), "5 0");
    EXPECT_FALSE(mapping.isUsbIndexFieldsIncorrect());

    std::set<RtInternalIdentifier> internal;
    mapping.toInternalIdentifiers({RtExternalIdentifier("a", 1, 1, 5)}, internal);
    EXPECT_THAT(internal, testing::ElementsAre(identifierOf("a@3@1@1")));
}

TEST(RtIndexMapping, EqualIndexValuesShareANumberAcrossFormInstances) {
    RtIndexMapping mapping(&test::beispiel().meta());
    mapping.registerUsbIndexField(identifierOf("Inhaber@4@1@1"), "20");
    mapping.registerUsbIndexField(identifierOf("Inhaber@5@1@1"), "10");
    mapping.registerUsbIndexField(identifierOf("Inhaber@6@2@1"), "10");
    mapping.registerUsbIndexField(identifierOf("Summe@9@2@1"), "not read");
    EXPECT_THROW(mapping.registerUsbIndexField(identifierOf("Inhaber@7@2@1"), "1,0"), boost::bad_lexical_cast);

    EXPECT_EQ(mapping.getInternToValue(), (std::map<int, int>{{1, 20}, {2, 10}}));
    EXPECT_EQ(mapping.toInternalUsb(identifierOf("Summe@6@2@1")), 2);
    EXPECT_EQ(mapping.toInternalUsb(identifierOf("Summe@5@0@1")), 2);
    EXPECT_EQ(mapping.toExternalUsb(identifierOf("Summe@2@1@1")), 5);
    EXPECT_EQ(mapping.toExternalUsb(identifierOf("Summe@2@2@1")), 6);
    EXPECT_EQ(mapping.toExternalUsb(identifierOf("Summe@2@0@1")), 1);
    EXPECT_FALSE(mapping.isUsbIndexFieldsIncorrect());

    RtIndexMapping repeated = mapping;
    repeated.registerUsbIndexField(identifierOf("Inhaber@7@2@1"), "10");
    EXPECT_TRUE(repeated.isUsbIndexFieldsIncorrect());

    EXPECT_EQ(mapping.toInternalUsb(identifierOf("Summe@4@2@1")), 3);
    EXPECT_EQ(mapping.toInternalUsb(identifierOf("Summe@4@2@1")), 3);
    EXPECT_TRUE(mapping.isUsbIndexFieldsIncorrect());
}

TEST(RtIndexPrefixRegistry, WildcardVariantsAppearWithTheFirstQueryThatNamesTheirLayer) {
    RtIndexPrefixRegistry registry;
    registry.addIdentifier(identifierOf("F@1@2@5"));
    EXPECT_TRUE(registry.contains({1, 2}, -1));
    EXPECT_FALSE(registry.contains({1, 2, 5, 1}, -1));
    EXPECT_FALSE(registry.contains({1, 2, INDEX_ALL}, -1));
    EXPECT_TRUE(registry.contains({1, 2, INDEX_ALL}, 1));
    EXPECT_TRUE(registry.contains({1, 2, INDEX_ALL}, -1));

    EXPECT_TRUE(registry.contains({1, 9, 5}, 0));
    EXPECT_FALSE(registry.contains({1, 9}, 0));
    EXPECT_FALSE(registry.contains({1, 9, 6}, 0));
    registry.addIdentifier(identifierOf("F@1@3@6"));
    EXPECT_TRUE(registry.contains({1, 9, 6}, 0));
}

}  // namespace
}  // namespace sorvikrules_51_0
