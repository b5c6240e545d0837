/*
 * Exercises the walk over combinations of indices. An IterationRange holds a start and an end for
 * each layer, an IterationCursor steps through the combinations with the last layer running
 * fastest, and IterationPlaces maps between a combination and its number in that walk. A range can
 * also carry a filter, a key or a registry of known prefixes that lets the cursor jump. The
 * expectations compare whole walks, in the last test against a simple model that tries every
 * value.
 */
#include <climits>
#include <functional>
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "rules/evaluation/iteration/IterationCursor.h"
#include "rules/evaluation/iteration/IterationPlaces.h"
#include "rules/evaluation/store/RtIndexPrefixRegistry.h"

namespace sorvikrules_51_0 {
namespace {

using Indices = std::vector<int>;
using testing::ElementsAre;

// Accepts a candidate whose first and last index add up to an odd number. The remainder of a
// negative odd sum is -1, so the filter suits the positive ranges used here.
struct OddSumFilter final : IIterationFilter {
    bool accepts(const IterationState& candidate) const override {
        return (candidate.getIndex(0) + candidate.getLastIndex()) % 2 == 1;
    }
};

// Reuses one state for all steps and stores a copy of its indices each time, since next overwrites
// the state.
std::vector<Indices> walk(const IterationRange& range) {
    std::vector<Indices> combinations;
    IterationState state;
    for (IterationCursor cursor(range); cursor.hasNext();) {
        cursor.next(state);
        combinations.push_back(state.getIndices());
    }
    return combinations;
}

TEST(IterationRange, CountsSaturate) {
    // The count is the product of end - start + 1 over the layers. A layer from 3 to 1 contributes
    // -1, hence -110, and one from 2 to 1 contributes 0. Products beyond int stop at INT_MAX. In
    // the last row the zero makes the count 0, yet the range still reports that it exceeds the
    // limit.
    const struct {
        Indices starts;
        Indices ends;
        int count;
        bool exceedsLimit;
    } cases[] = {
        {{1, 1}, {10, 10}, 100, false},
        {{1, 1}, {10, 11}, 110, true},
        {{3, 1, 1}, {1, 10, 11}, -110, true},
        {{1, 1}, {99999, 99999}, INT_MAX, true},
        {{INT_MIN, INT_MIN, INT_MIN}, {INT_MAX, INT_MAX, INT_MAX}, INT_MAX, true},
        {{1, 1, 2}, {INT_MAX, INT_MAX, 1}, 0, true},
    };
    for (const auto& c : cases) {
        const IterationRange range(c.starts, c.ends);
        EXPECT_EQ(range.getCombinationCount(), c.count) << &c - cases;
        EXPECT_EQ(range.exceedsCombinationLimit(), c.exceedsLimit) << &c - cases;
    }
    EXPECT_THROW(IterationRange({1, 1}, {1}), std::invalid_argument);
}

TEST(IterationRange, ClampsNoFurtherThanTheStart) {
    // The result tells whether the end has changed. Layer 2 starts at 4, so a limit of 2 lowers
    // its end to 4 and no further; a clamp thus does not empty a layer. Layer 3 already ends at
    // its start.
    IterationRange range({1, 1, 4, 7}, {9, 5, 9, 7});
    EXPECT_TRUE(range.clampEnd(0, 5));
    EXPECT_FALSE(range.clampEnd(1, 5));
    EXPECT_TRUE(range.clampEnd(2, 2));
    EXPECT_FALSE(range.clampEnd(3, 2));
    EXPECT_THAT(range.getEnds(), ElementsAre(5, 5, 4, 7));
    EXPECT_THROW(range.clampEnd(4, 1), std::out_of_range);
}

TEST(IterationRange, RestrictsUntilAValueLiesOutside) {
    IterationRange range({1, 1, 1, 1, 1}, {2, 3, 3, 3, 3});
    // The pattern begins at layer 1, and a zero leaves its layer alone: {0, 2} fixes layer 2 to
    // the value 2.
    EXPECT_TRUE(range.restrictToPattern({0, 2}));
    // Layer 1 becomes 3 and the zero skips layer 2. The 4 lies outside 1 to 3, so the method stops
    // there: layer 1 stays changed and layer 4 is not reached.
    EXPECT_FALSE(range.restrictToPattern({3, 0, 4, 1}));
    EXPECT_THAT(range.getStarts(), ElementsAre(1, 3, 2, 1, 1));
    EXPECT_THAT(range.getEnds(), ElementsAre(2, 3, 2, 3, 3));
}

TEST(IterationPlaces, NumberTheCombinationsInTheOrderOfTheWalk) {
    // The middle layer has the single value INDEX_ALL, so there are 2 * 1 * 3 = 6 places. {2,
    // INDEX_ALL, 1} is number 3, the first after the three combinations that start with 1.
    const IterationRange range({1, INDEX_ALL, 1}, {2, INDEX_ALL, 3});
    const std::optional<IterationPlaces> places = IterationPlaces::of(range);
    ASSERT_TRUE(places);
    EXPECT_TRUE(places->getCount() == 6);
    const std::vector<Indices> combinations = walk(range);
    for (std::size_t place = 0; place < combinations.size(); ++place) {
        EXPECT_TRUE(places->placeOf(combinations[place]) == place) << place;
        EXPECT_EQ(places->combinationAt(place), combinations[place]);
    }

    // The last layer runs from 2 to 1 and is empty. The result is a numbering with no places, not
    // a missing one.
    EXPECT_TRUE(IterationPlaces::of(IterationRange({1, 1, 2}, {9, 9, 1}))->getCount() == 0);
    // Three layers of every int fit, four do not.
    const IterationRange widest(Indices(3, INT_MIN), Indices(3, INT_MAX));
    // Each layer has 2^32 values, so the highest place is 2^96 - 1 and must lead back to the ends.
    // A fourth layer would make 2^128 places.
    EXPECT_EQ(IterationPlaces::of(widest)->combinationAt(IterationPlaces::of(widest)->getCount() - 1),
              widest.getEnds());
    EXPECT_FALSE(IterationPlaces::of(IterationRange(Indices(4, INT_MIN), Indices(4, INT_MAX))));
    // There the cursor leaves out what a place would count.
    const OddSumFilter filter;
    EXPECT_FALSE(IterationPlaces::of(IterationRange({1, 1}, {2, 2}, &filter, nullptr)));
    EXPECT_FALSE(IterationPlaces::of(IterationRange({1, INDEX_ALL_IN_CONTAINER}, {1, INDEX_ALL_IN_CONTAINER})));
}

TEST(IterationCursor, VariesTheLastLayerFastestAndEnds) {
    const OddSumFilter filter;
    EXPECT_THAT(walk({{1, 2}, {2, 3}}), ElementsAre(Indices{1, 2}, Indices{1, 3}, Indices{2, 2}, Indices{2, 3}));
    EXPECT_THAT(walk({{1, 1}, {3, 2}, &filter, nullptr}), ElementsAre(Indices{1, 2}, Indices{2, 1}, Indices{3, 2}));
    // The end is INT_MAX itself, so the cursor has to compare before it increments; a step past
    // the end would overflow.
    EXPECT_THAT(walk({{INT_MAX, INT_MAX - 1}, {INT_MAX, INT_MAX}}),
                ElementsAre(Indices{INT_MAX, INT_MAX - 1}, Indices{INT_MAX, INT_MAX}));
    // The empty last layer has to be noticed up front, for trying the outer combinations one by
    // one would practically not finish.
    EXPECT_THAT(walk({{1, 1, 2}, {INT_MAX, INT_MAX, 1}}), ElementsAre());

    IterationState state;
    EXPECT_THAT(
        [&] {
            // The single combination {1, 1} has an even sum and is rejected, so the very first
            // call finds nothing.
            IterationCursor({{1, 1}, {1, 1}, &filter, nullptr}).next(state);
        },
        testing::ThrowsMessage<std::runtime_error>("NoSuchElement"));
}

TEST(IterationCursor, FindsTheLastStateFromTheEnd) {
    const OddSumFilter filter;
    // An empty vector stands for a range without a last state, which matches what walked gives for
    // an empty walk.
    const auto last = [](const IterationRange& range) {
        IterationState state;
        return IterationCursor::lastState(range, state) ? state.getIndices() : Indices{};
    };
    // With the filter, the end itself may be rejected: in {1, 1} to {2, 2} the last accepted state
    // is {2, 1}. The fourth range is empty by its bounds, and the fifth because its only
    // combination is rejected.
    for (const IterationRange& range :
         {IterationRange({1, 1}, {2, 2}, &filter, nullptr), IterationRange({1, 1}, {3, 3}, &filter, nullptr),
          IterationRange({1, 2}, {2, 3}), IterationRange({1, 1, 2}, {2, 2, 1}),
          IterationRange({2, 2}, {2, 2}, &filter, nullptr)}) {
        const std::vector<Indices> walked = walk(range);
        EXPECT_EQ(last(range), walked.empty() ? Indices{} : walked.back());
    }
    IterationState state;
    EXPECT_THROW(IterationCursor::lastState({{1, INDEX_ALL_IN_CONTAINER}, {1, INDEX_ALL_IN_CONTAINER}}, state),
                 std::invalid_argument);
}

TEST(IterationCursor, AKeyLayerNeedsAKey) {
    IterationRange range({1, INDEX_ALL_IN_CONTAINER, 2}, {1, INDEX_ALL_IN_CONTAINER, 3});
    EXPECT_THROW(walk(range), std::invalid_argument);

    // The key goes into the state's name, while the layer itself keeps its special index.
    range.setKey("K");
    IterationState state;
    IterationCursor::firstStateOrDefault(range, state);
    EXPECT_THAT(state.getIndices(), ElementsAre(1, INDEX_ALL_IN_CONTAINER, 2));
    EXPECT_EQ(state.getName(), "K");
    EXPECT_EQ(walk(range).size(), 2U);

    // The last layer now runs from 2 to 1, so there is no first state. The default takes the
    // starts, replaces the container layer by 1 and clears the name that the reused state still
    // holds.
    range.setEnd(2, 1);
    IterationCursor::firstStateOrDefault(range, state);
    EXPECT_THAT(state.getIndices(), ElementsAre(1, 1, 2));
    EXPECT_EQ(state.getName(), "");
}

TEST(IterationCursor, JumpsOverWhatTheRegistryDoesNotKnow) {
    RtIndexPrefixRegistry registry;
    // Registers usb 1 with the indices 7 and INT_MAX. The start value of a layer is tried without
    // asking the registry, which explains {1, 1, 1} and {1, 7, 1}; moving on from it jumps
    // straight to the next known value, so the walk has three steps.
    registry.addIdentifier({"F", {7, INT_MAX}, 1});
    EXPECT_THAT(walk({{1, 1, 1}, {1, INT_MAX, INT_MAX}, &registry, IterationRange::NO_LAYER}),
                ElementsAre(Indices{1, 1, 1}, Indices{1, 7, 1}, Indices{1, 7, INT_MAX}));
}

/// Trying every value against a plain set of prefixes is slow, but evidently right.
TEST(IterationCursor, SkipsExactlyTheUnknownPrefixesThatALayerMovesOnTo) {
    const OddSumFilter filter;
    // The seed is fixed, and the standard defines the sequence of this generator, so a failing
    // round can be repeated.
    std::mt19937 random(1);
    const auto upTo = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)) + 1; };
    for (int round = 0; round < 200; ++round) {
        const int wildcard = upTo(3) - 1;  // A position in the prefix; 0 for none.
        const bool filtered = wildcard == 0 && round % 2 == 0;
        // Replaces the wildcard position just when something follows it. With wildcard 1, {2, 3}
        // stays as it is but {2, 3, 4} becomes {2, INDEX_ALL, 4}: the layer itself is checked by
        // value, the layers below it under any value.
        const auto masked = [&](Indices prefix) {
            if (wildcard > 0 && wildcard + 1 < indexCount(prefix)) {
                indexAt(prefix, wildcard) = INDEX_ALL;
            }
            return prefix;
        };
        RtIndexPrefixRegistry registry;
        std::set<Indices> known;
        for (int i = upTo(30); i > 0; --i) {
            // Values go up to 5 while the range ends at 4, so the registry also knows prefixes
            // that the walk must not reach.
            const RtInternalIdentifier identifier("F", {upTo(5), upTo(5), upTo(5)}, upTo(5));
            registry.addIdentifier(identifier);
            for (int length = 1; length <= 4; ++length) {
                known.insert(masked(subVector(identifier.getUsbAndIndices(), 0, length)));
            }
        }

        std::vector<Indices> expected;
        // A layer is tested once it has led to a combination.
        const std::function<bool(const Indices&)> descend = [&](const Indices& prefix) {
            if (prefix.size() == 4) {
                const bool accepted = !filtered || filter.accepts(IterationState(prefix, ""));
                // The bool serves as the number of copies, so a rejected prefix inserts nothing.
                expected.insert(expected.end(), accepted, prefix);
                return accepted;
            }
            bool found = false;
            for (int index = 1; index <= 4; ++index) {
                Indices longer = prefix;
                longer.push_back(index);
                // Until a value has led to a combination, the next one is tried whether known or
                // not. After that a value must be known, and the && keeps descend from running for
                // the others.
                found |= (!found || known.contains(masked(longer))) && descend(longer);
            }
            return found;
        };
        descend({});

        // The prefix counts the usb as position 0 but the range counts from the first index, hence
        // wildcard - 1. The registry has to be attached before the walk.
        IterationRange range = filtered ? IterationRange({1, 1, 1, 1}, {4, 4, 4, 4}, &filter, nullptr)
                                        : IterationRange({1, 1, 1, 1}, {4, 4, 4, 4}, nullptr, wildcard - 1);
        ASSERT_TRUE(range.useRegistry(registry));
        ASSERT_EQ(walk(range), expected) << "round " << round;
    }
}

}  // namespace
}  // namespace sorvikrules_51_0
