/*
 * Covers index templates from text to identifier: the parser turns a text into layer specs, the
 * builder changes a parsed template, and identifierFromTemplate resolves it against an
 * IterationState. A layer is a number, a range such as 2-5, or e, which stands for the state's
 * index at the same position. A template may carry a target after -> and, after #, a quoted key or
 * a nested template.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "rules/evaluation/identifiers/IndexTemplateBuilder.h"
#include "rules/evaluation/identifiers/IndexTemplateParser.h"
#include "tests/support/rules/IdentifierText.h"

namespace sorvikrules_51_0 {
namespace {

using test::textOf;
using testing::ElementsAre;

// Returns the builder rather than a template, so that a test can still set the flags that the text
// leaves unset, such as isField.
IndexTemplateBuilder builderFrom(const char* text) {
    return IndexTemplateBuilder().initFrom(parseIndexTemplate(text));
}

TEST(IndexTemplateParser, ReadsRanges) {
    // Blanks around the name and before the arrow are dropped, but the one after the target stays.
    // The e becomes -1, and 2-x-4 becomes 2 to 4 because just the first and last parts count. A
    // descending range such as 2-1 is kept as it stands.
    const IndexTemplate parsed = parseIndexTemplate(" F@-2@e@-4@-6@3@2-5@2-1@2-x-4 ->S ");
    EXPECT_EQ(parsed.getName(), "F");
    EXPECT_EQ(parsed.getTarget(), "S ");
    EXPECT_FALSE(parsed.isField());
    EXPECT_THAT(parsed.getAllLayerSpecs(),
                ElementsAre(LayerSpec(-2, -2), LayerSpec(-1, -1), LayerSpec(-4, -4), LayerSpec(-6, -6), LayerSpec(3, 3),
                            LayerSpec(2, 5), LayerSpec(2, 1), LayerSpec(2, 4)));
    // Eight specs were read, but the first is the usb, so the valid positions are 0 to 6 and the
    // message speaks of 7 layers.
    for (const int beyond : {7, -1}) {
        EXPECT_THAT(
            [&] { parsed.getLayerSpec(beyond); },
            testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("hat 7 Ebenen und keine an der Position")));
    }

    EXPECT_FALSE(parseIndexTemplate("F@1@e@-4").isRepeatable());
    EXPECT_TRUE(parseIndexTemplate("F@1-2@1").isRepeatable());
    // The range sits on the usb. It makes the template repeatable but does not count as a layer
    // range.
    EXPECT_FALSE(parseIndexTemplate("F@1-2@1").hasLayerRange());
}

TEST(IndexTemplateParser, RefusesMalformedTexts) {
    // Layers that are no valid numbers raise bad_lexical_cast, including -3, although -2, -4 and
    // -6 are accepted. Faults of structure, such as a missing index, raise invalid_argument
    // further down.
    for (const char* text : {"F@", "F@1@-3", "F@1@x", "F@1@ 2", "F@1@2-", "F@1@99999999999", "F@1#G@x"}) {
        EXPECT_THROW(parseIndexTemplate(text), boost::bad_lexical_cast) << text;
    }
    // Nesting 100000 levels deep has to end in an exception and must not exhaust the stack.
    std::string nested;
    for (int i = 0; i < 100000; ++i) {
        nested += "F@1#";
    }
    for (const char* text : {"", "F", "F->S@1", "F@1#G", nested.c_str()}) {
        EXPECT_THROW(parseIndexTemplate(text), std::invalid_argument);
    }
}

TEST(IndexTemplateParser, NestsSubTemplatesUpTo64Deep) {
    // Builds depth templates below F0: a depth of 2 gives F0@1#F1@1#F2@1.
    const auto nested = [](int depth) {
        std::string text = "F0@1";
        for (int i = 1; i <= depth; ++i) {
            text += "#F" + std::to_string(i) + "@1";
        }
        return text;
    };
    // The closing key does not count as a level, so 64 nested templates and a key are still
    // accepted.
    const IndexTemplate deepest = parseIndexTemplate(nested(64) + "#\"K\"");
    // Points into deepest, which therefore has to stay alive and unchanged while the loop
    // descends.
    const IndexTemplate* inner = &deepest;
    for (int i = 1; i <= 64; ++i) {
        inner = &inner->getSubTemplate()->getIndexTemplate();
    }
    EXPECT_EQ(inner->getName(), "F64");
    EXPECT_EQ(inner->getSubTemplate()->resolve(IterationState()).getText(), "K");
    EXPECT_EQ(parseSemanticIndexTemplate(nested(64)).getIndexTemplate().getName(), "F0");

    const auto tooDeep = testing::ThrowsMessage<std::invalid_argument>(
        testing::StrEq("Fehlerhafte Codeerzeugung: Das Index-Template ist zu tief geschachtelt."));
    EXPECT_THAT([&] { parseIndexTemplate(nested(65)); }, tooDeep);
    EXPECT_THAT([&] { parseSemanticIndexTemplate(nested(65)); }, tooDeep);
}

TEST(IndexTemplate, NamesOneOccurrenceAtAPosition) {
    // With the state {3, 7, 8, 9}, the last e of F@e@e@2@e reads 9, since a fixed layer uses up
    // its position too. A range on the usb yields its start. A key layer without its own key takes
    // "K", and -6 is written as -4. Inside quotes, # and -> are plain text, and a missing key
    // after # is an empty one.
    const struct {
        const char* text;
        const char* identifier;
    } cases[] = {
        {"F@e@e@2@e", "F@3@7@2@9"},
        {"F@1-2@1", "F@1@1"},
        {"F@1@e@-4", "F@1@7@-4#\"K\""},
        {"F@1@-6->S", "F@1@-4->S#\"K\""},
        {"F@1@-4#\"a#b->c\"", "F@1@-4#\"a#b->c\""},
        {"F@1@-4#", "F@1@-4#\"\""},
        {"F@1@-4#\"", "F@1@-4#\"\""},
        {"F@1@-4#G@e@-6->T#H@2@e", "F@1@-4#G@3@-4->T#H@2@7"},
    };
    const IterationState state({3, 7, 8, 9}, "K");
    for (const auto& c : cases) {
        EXPECT_EQ(textOf(identifierFromTemplate(parseIndexTemplate(c.text), state)), c.identifier);
    }
    // Without a key layer the nested template is dropped and not resolved; its e would need an
    // index that the empty state lacks.
    EXPECT_EQ(textOf(identifierFromTemplate(parseIndexTemplate("F@1@1#G@e"), IterationState())), "F@1@1");
}

TEST(IndexTemplate, MayBeRelativeToTheParent) {
    // Both the index and the key come from the parent state: e gives 2, not 9, and the key is
    // "outer". A state without a parent is refused below.
    const IndexTemplate relative = builderFrom("F@e@-6").setRelativeToParent(true).build();
    const IterationState parent({2, 5}, "outer");
    EXPECT_EQ(textOf(identifierFromTemplate(relative, IterationState({9, 9}, "inner", &parent))), "F@2@-4#\"outer\"");
    EXPECT_THROW(identifierFromTemplate(relative, parent), std::invalid_argument);
}

TEST(IndexTemplate, RefusesRangesAndShortStates) {
    const IterationState state({1}, "");
    EXPECT_THAT([&] { identifierFromTemplate(parseIndexTemplate("F@1@1-2"), state); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("repeatable templates")));
    EXPECT_THROW(identifierFromTemplate(parseIndexTemplate("F@1@e"), state), std::out_of_range);

    // The usb and the first layer are filled from the indices, while -6 is not a current index and
    // passes through. Two e layers need two indices, so {5} is too short.
    const std::vector<LayerSpec> specs = parseIndexTemplate("F@e@e@-6").getAllLayerSpecs();
    EXPECT_THAT(resolveLayerSpecs(specs, {5, 6}), ElementsAre(LayerSpec(5, 5), LayerSpec(6, 6), LayerSpec(-6, -6)));
    EXPECT_THROW(resolveLayerSpecs(specs, {5}), std::invalid_argument);
    EXPECT_THROW(startEndIndicesToLayerSpecs({1}, {1, 2}), std::invalid_argument);
}

TEST(IndexTemplate, OrdersByEveryPartInTurn) {
    // The parts count in this order: name, layers, nested template or key, target, field flag,
    // parent flag. A field sorts before a non-field, but relative templates sort after others.
    // Names compare by letters here, so AB precedes B, and a nested template sorts before a text
    // key.
    const IndexTemplate ascending[] = {
        IndexTemplate(),
        parseIndexTemplate("@0"),
        parseIndexTemplate("AB@9"),
        parseIndexTemplate("B@1@9"),
        parseIndexTemplate("B@1-2"),
        builderFrom("B@1-2@1").setIsField(true).setRelativeToParent(true).build(),
        parseIndexTemplate("B@1-2@1"),
        builderFrom("B@1-2@1").setRelativeToParent(true).build(),
        builderFrom("B@1-2@1->S").setIsField(true).build(),
        parseIndexTemplate("B@1-2@1#G@1"),
        parseIndexTemplate("B@1-2@1#G@2"),
        parseIndexTemplate("B@1-2@1#\"A\""),
        parseIndexTemplate("B@1-2@1#\"B\""),
        parseIndexTemplate("B@1-2@1-2"),
    };
    // The loops must bind references, because the expected result is the order of the elements'
    // addresses in the array.
    for (const IndexTemplate& a : ascending) {
        for (const IndexTemplate& b : ascending) {
            EXPECT_EQ(a < b, &a < &b) << &a - ascending << " < " << &b - ascending;
        }
    }
}

TEST(IndexTemplateBuilder, BindsTheCurrentLayersOfACopyWithoutItsKey) {
    // The usb keeps its e and reads 3 from the state, while the later e layers are bound to 4. The
    // state has just one index, so a layer left unbound would throw.
    const IndexTemplate bound = builderFrom("F@e@e@2@e->S#\"K\"").bindCurrentLayers(4).build();
    EXPECT_EQ(textOf(identifierFromTemplate(bound, IterationState({3}, ""))), "F@3@4@2@4->S");
}

}  // namespace
}  // namespace sorvikrules_51_0
