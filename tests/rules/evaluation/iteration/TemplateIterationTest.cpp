/*
 * Follows templates through to the identifiers they yield. A TemplateIteration combines one
 * template with a state and hands out an iterator over its identifiers, and a
 * MultiTemplateIteration runs several inner templates below each combination of an outer one. Both
 * can be narrowed by a store: clampToStore lowers the ends of ranges, and useStoreRegistry lets a
 * large walk skip unknown prefixes. The walk helpers collect the results as texts, and a TestStore
 * is filled from texts of the form identifier=value.
 */
#include <memory>

#include <gmock/gmock.h>

#include "rules/evaluation/identifiers/IndexTemplateBuilder.h"
#include "rules/evaluation/identifiers/IndexTemplateParser.h"
#include "rules/evaluation/iteration/MultiTemplateIteration.h"
#include "tests/support/rules/IdentifierText.h"
#include "tests/support/rules/TestStore.h"

namespace sorvikrules_51_0 {
namespace {

using test::TestStore;
using test::textOf;
using testing::ElementsAre;

// Returns the builder, so that a caller can add a filter, a nested template or the parent flag
// before build.
IndexTemplateBuilder field(const char* text) {
    return IndexTemplateBuilder().initFrom(parseIndexTemplate(text)).setIsField(true);
}

// Takes the iterator by value, so the caller's own one does not advance and may be const.
std::vector<std::string> walk(IdentifierIterator iterator) {
    std::vector<std::string> texts;
    while (iterator.hasNext()) {
        texts.push_back(textOf(iterator.next()));
    }
    return texts;
}

// The iteration reports its end through an identifier with an empty name, not through an
// exception. The text "end" makes that visible to the callers.
std::string nextOf(MultiTemplateIteration& iteration) {
    RtInternalIdentifier identifier;
    iteration.next(identifier);
    return identifier.getName().empty() ? "end" : textOf(identifier);
}

// Walks a copy, so the caller's iteration stays where it was and can be advanced afterwards.
std::vector<std::string> walk(MultiTemplateIteration iteration) {
    std::vector<std::string> texts;
    for (std::string text = nextOf(iteration); text != "end"; text = nextOf(iteration)) {
        texts.push_back(text);
    }
    return texts;
}

/// Rejects the last index that the grandparent of the candidate has.
struct OtherThanGrandparent final : IIterationFilter {
    // Needs a candidate with two ancestors; requireParent is called on the candidate and then on
    // its parent.
    bool accepts(const IterationState& candidate) const override {
        return candidate.getLastIndex() != candidate.requireParent().requireParent().getLastIndex();
    }
};

TEST(TemplateIteration, YieldsTheIdentifiersOfItsRanges) {
    const IterationState state({3, 7}, "K");
    const auto identifiersOf = [&](const auto& subject) {
        return walk(TemplateIteration(subject, state).identifiers());
    };
    EXPECT_THAT(identifiersOf(parseIndexTemplate("F@e@e@1-2->S")), ElementsAre("F@3@7@1->S", "F@3@7@2->S"));
    // A -6 layer takes the state's key and is written as -4, but a nested template of its own
    // comes before that key. A plain -4 stays without a key here, unlike in
    // identifierFromTemplate.
    EXPECT_THAT(identifiersOf(parseIndexTemplate("F@1@-6@1")), ElementsAre("F@1@-4@1#\"K\""));
    EXPECT_THAT(identifiersOf(parseIndexTemplate("F@1-2@-6#G@e")), ElementsAre("F@1@-4#G@3", "F@2@-4#G@3"));
    EXPECT_THAT(identifiersOf(parseIndexTemplate("F@1@-4")), ElementsAre("F@1@-4"));
    // An identifier can be iterated like a template: INDEX_CURRENT at the first index reads 7 from
    // the state, and its own key "L" is kept.
    EXPECT_THAT(identifiersOf(RtInternalIdentifier("F", {INDEX_CURRENT, INDEX_ALL}, 1, "S", SemanticIndexSpec("L"))),
                ElementsAre("F@1@7@-4->S#\"L\""));
    EXPECT_THAT(walk(TemplateIteration(IndexTemplate()).identifiers()), ElementsAre("@0"));

    EXPECT_THROW(identifiersOf(parseIndexTemplate("F@e@e@e")), std::invalid_argument);
    EXPECT_THROW(identifiersOf(field("F@1").setRelativeToParent(true).build()), std::invalid_argument);
    // The range from 2 to 1 is empty, so there is no identifier to return.
    EXPECT_THROW(TemplateIteration(parseIndexTemplate("F@2-1")).firstIdentifier(), std::runtime_error);
}

TEST(TemplateIteration, OnlyTheFirstIdentifierTakesItsKeyFromTheParent) {
    const IterationState parent({2, 5}, "");
    const TemplateIteration iteration(
        field("F@e@-4").setSubTemplate(parseIndexTemplate("G@e@e")).setRelativeToParent(true).build(),
        IterationState({8, 9}, "", &parent));
    // The nested template is not marked as relative itself. firstIdentifier still resolves it with
    // the parent's 2 and 5, while the iterator uses the state's own 8 and 9. The outer e is 2 in
    // both cases.
    EXPECT_EQ(textOf(iteration.firstIdentifier()), "F@2@-4#G@2@5");
    EXPECT_THAT(walk(iteration.identifiers()), ElementsAre("F@2@-4#G@8@9"));
}

TEST(TemplateIteration, AnIteratorOutlivesItsIterationTemplateAndStates) {
    // The template holds just the filter's address, so the filter has to outlive the walk; it is
    // declared before everything that uses it.
    const OtherThanGrandparent filter;
    auto parent = std::make_unique<IterationState>(std::vector{1, 2}, "");
    // The template, the iteration and the state {7} are temporaries that end with this statement,
    // and the parent is destroyed next. The iterator must therefore own what it still needs from
    // them.
    const IdentifierIterator iterator =
        TemplateIteration(field("F@1@-4@1-3")
                              .setFilter(&filter)
                              .setSubTemplate(field("G@e@e").setRelativeToParent(true).build())
                              .build(),
                          IterationState({7}, "", parent.get()))
            .identifiers();
    parent.reset();
    // The candidate's parent is {7} and its grandparent {1, 2}, so the filter drops the row 2. The
    // relative nested template reads 1 and 2 from that same state.
    EXPECT_THAT(walk(iterator), ElementsAre("F@1@-4@1#G@1@2", "F@1@-4@3#G@1@2"));
}

TEST(TemplateIteration, ClampsTheRowOfAFieldByItself) {
    const TestStore daten({"Saldo@2@1@3@5=1"});
    // The last layer of a field is its row and is limited by the stored row 5; for a non-field it
    // is an ordinary layer, limited by 3. The row is clamped even when fromLayer lies behind it,
    // as in the third case. In the last one, 7 is already the start of its layer and the row
    // already ends at 5, so nothing changes.
    const struct {
        IndexTemplate indexTemplate;
        int fromLayer;
        bool clamped;
        int count;
    } cases[] = {
        {field("F@1-9@1-9@1-9").build(), 0, true, 2 * 1 * 5},
        {parseIndexTemplate("F@1-9@1-9@1-9"), 0, true, 2 * 1 * 3},
        {field("F@1-9@1-9@1-9").build(), 3, true, 9 * 9 * 5},
        {field("F@1-9@7@1-5").build(), 1, false, 9 * 1 * 5},
    };
    for (const auto& c : cases) {
        TemplateIteration iteration(c.indexTemplate);
        EXPECT_EQ(iteration.clampToStore(daten.store, c.fromLayer), c.clamped) << &c - cases;
        EXPECT_EQ(iteration.getCombinationCount(), c.count) << &c - cases;
    }
}

TEST(TemplateIteration, OnlyALargeIterationSkipsWhatTheStoreDoesNotHold) {
    const TestStore daten({"Kennung@-2@1@40@1=x"});
    // Up to 100 combinations are all visited, stored or not. With 101 the registry is used, and
    // what remains is the start value 1, which is not looked up, and the stored 40.
    for (const auto& [text, count] : {std::pair("F@-2@1@1-100@1", 100U), std::pair("F@-2@1@1-101@1", 2U)}) {
        TemplateIteration iteration(parseIndexTemplate(text));
        iteration.useStoreRegistry(daten.store);
        EXPECT_EQ(walk(iteration.identifiers()).size(), count);
    }
}

TEST(TemplateIteration, ALargeIterationFindsTheValuesBelowASemanticKey) {
    const TestStore daten({"Person@1@1@2@1=A", "Umsatz@1@1@2@3@1=5"});
    // The store holds the value below index 2, while the template names that layer by the key "A".
    // The 101 combinations are enough for skipping, so the walk yields the start 1 and the stored
    // 3.
    TemplateIteration iteration(parseIndexTemplate("Umsatz@1@1@-4@1-101@1#\"A\""));
    iteration.useStoreRegistry(daten.store);
    EXPECT_THAT(walk(iteration.identifiers()), ElementsAre("Umsatz@1@1@-4@1@1#\"A\"", "Umsatz@1@1@-4@3@1#\"A\""));
}

TEST(IterationCursor, RunsOverTheStoresKeysEvenAnEmptyOne) {
    const TestStore daten({"Person@1@1@1@1=B", "Person@1@1@2@1=", "Person@1@3@1@1=A", "Saldo@1@3@2@3=1"});
    // Keys are visited in their own order, so the empty key at index 2 comes before "B" at index
    // 1. Layer value 2 has no keys and is left out. The 3 below "A" stems from the Saldo entry,
    // which lies under index 2 although "A" lies under 1, so the registry is asked without regard
    // to the container's own number.
    IterationCursor cursor(IterationRange({1, 1, INDEX_ALL_IN_CONTAINER, 1}, {1, 3, INDEX_ALL_IN_CONTAINER, 3},
                                          &daten.store.getPrefixRegistry(), {"/Anlage/Konto"}, &daten.store));
    std::vector<std::string> visited;
    // The limit of ten makes a cursor that does not end fail the comparison instead of hanging.
    for (IterationState state; cursor.hasNext() && visited.size() < 10;) {
        cursor.next(state);
        visited.push_back(std::to_string(state.getIndex(1)) + "/" + state.getName() + "/" +
                          std::to_string(state.getLastIndex()));
    }
    EXPECT_THAT(visited, ElementsAre("1//1", "1/B/1", "3/A/1", "3/A/3"));
}

TEST(MultiTemplateIteration, WalksTheInnerTemplatesBelowEachOuterCombination) {
    // The outer combination replaces the leading layers of each inner template: below {4, 1},
    // A@9@9@1-2 gives A@4@1@1. B has just those two layers, so its range 1-9 is overwritten and
    // yields one identifier. An inner template with an empty range is passed over.
    const std::vector inner{parseIndexTemplate("A@9@9@1-2"), parseIndexTemplate("Leer@1@1@2-1"),
                            parseIndexTemplate("B@1@1-9")};
    auto iteration =
        std::make_unique<MultiTemplateIteration>(parseIndexTemplate("/C@e@1-3"), inner, IterationState({4}, ""));
    EXPECT_EQ(nextOf(*iteration), "A@4@1@1");
    // Moving the outer combination on discards what is left of the inner ones, so A@4@1@2 and
    // B@4@1 do not appear.
    EXPECT_TRUE(iteration->advanceOuter());
    EXPECT_EQ(nextOf(*iteration), "A@4@2@1");

    // The copy has to carry on from the same position after the original has been destroyed.
    MultiTemplateIteration copy = *iteration;
    iteration.reset();
    EXPECT_THAT(walk(copy), ElementsAre("A@4@2@2", "B@4@2", "A@4@3@1", "A@4@3@2", "B@4@3"));
    // The walk above ran on a copy, so this one is still at the outer value 2. It can move on
    // once, to 3; the failed second attempt ends the iteration, although nothing below 3 was
    // visited.
    EXPECT_TRUE(copy.advanceOuter());
    EXPECT_FALSE(copy.advanceOuter());
    EXPECT_EQ(nextOf(copy) + nextOf(copy), "endend");

    // The outer template has three layers, more than the two of B, so there is no room to insert
    // its combination.
    EXPECT_THROW(MultiTemplateIteration(parseIndexTemplate("/C@1@1@1"), inner, {}), std::out_of_range);
    EXPECT_THROW(MultiTemplateIteration(parseIndexTemplate("/C@2-1"), inner, {}), std::runtime_error);
}

TEST(MultiTemplateIteration, StartsOverWithinWhatTheStoreHolds) {
    const TestStore daten({"Wert@-2@1@500@2@1=1"});
    MultiTemplateIteration iteration(parseIndexTemplate("/Gross/Aussen@-2@1@1-99999"),
                                     {field("Wert@-2@1@1-99999@1-99999@1-9").build()}, {});
    // Moves the iteration off its start, so that the walk below shows that clamping starts over.
    nextOf(iteration);
    iteration.clampToStore(daten.store);
    // Counts the outer combinations alone. The walk visits just four identifiers, because each of
    // the two large layers yields its start value and the stored one: 1 and 500 outside, 1 and 2
    // inside.
    EXPECT_EQ(iteration.getCombinationCount(), 500);
    EXPECT_THAT(walk(iteration),
                ElementsAre("Wert@-2@1@1@1@1", "Wert@-2@1@1@2@1", "Wert@-2@1@500@1@1", "Wert@-2@1@500@2@1"));
}

}  // namespace
}  // namespace sorvikrules_51_0
