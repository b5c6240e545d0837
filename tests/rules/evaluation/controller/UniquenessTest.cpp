/*
 * Checks the rule that finds repetitions with the same key, where valid means that a collision
 * exists. The first question fills a cache with the collisions of the whole range, and later ones
 * are answered from it, so the cache has to be cleared when the data changes. The result is
 * compared with a plain comparison of every pair, and the layers across which rows are compared
 * are varied.
 */
#include <array>
#include <random>

#include "rules/evaluation/functions/Structure.h"
#include "tests/rules/evaluation/controller/RuleCases.h"

namespace sorvikrules_51_0 {
namespace {

using namespace test;
using Path = RepetitionNotUniqueErrorCache::Path;
using testing::ElementsAre;

constexpr int NO_REGISTRY_LAYER = -1;

IterationState row(int number) {
    return {{INDEX_NONE, 1, number}, ""};
}

TEST(Uniqueness, ComparesTheKeysOfTwoRows) {
    expectCases(
        [](const TestController& c, const IndexTemplates& t) {
            RepetitionNotUniqueErrorCache cache;
            // The first text compares the keys of rows 1 and 2 directly; the other two ask the
            // rule about each row. Equal names with both amounts absent are undecided as a pair,
            // yet count as a collision. Keys that are wholly absent or contain a `!` do not
            // collide, and 0 differs from an absent amount. In the last case row 1 collides with
            // row 3, but the oversized number in row 2 does not match its twin in row 4.
            return textsOf(vergleicheWiederholungsSchluessel(c.repetitionKey(row(1), t), c.repetitionKey(row(2), t)),
                           wiederholungNichtEindeutig(c, row(1), t, {}, cache, NO_REGISTRY_LAYER),
                           wiederholungNichtEindeutig(c, row(2), t, {}, cache, NO_REGISTRY_LAYER));
        },
        {
            {"Name=A|A Betrag=1|1,00", "Name:e Betrag:e", "V V V"},
            {"Name=A|A", "Name:e Betrag:e", "U V V"},
            {"Name=A|A Betrag=0|_", "Name:e Betrag:e", "I I I"},
            {"Name=A|A Betrag=1|2", "Name:e Betrag:e", "I I I"},
            {"Betrag=0,50|0,25", "Betrag:e", "I I I"},
            {"Name=1|1,00", "Name:e", "I I I"},
            {"Name=_|_|A", "Name:e Betrag:e", "I I I"},
            {"Name=A|A Betrag=!|!", "Name:e Betrag:e", "I I I"},
            {"Betrag=1|99999999999999999999|1|99999999999999999999", "Betrag:e", "I V I"},
        });
}

TEST(Uniqueness, FindsTheCollisionsOfComparingEveryPair) {
    constexpr int ROWS = 60;
    // The fixed seed gives the same rows on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<std::string> names;
    std::vector<std::string> amounts;
    for (int i = 0; i < ROWS; ++i) {
        names.emplace_back(std::array{"a", "b", "c", "d", "", "_", "!"}[random() % 7]);
        amounts.emplace_back(std::array{"0", "0,00", "1,5", "1,50", "-2", "3", "_"}[random() % 7]);
    }
    const TestController controller("Name=" + StringUtil::join(names, '|') +
                                    " Betrag=" + StringUtil::join(amounts, '|'));
    const IndexTemplates templates = templatesOf("Name:e Betrag:e");

    RepetitionNotUniqueErrorCache pairwise;
    for (int a = 1; a <= ROWS; ++a) {
        for (int b = 1; b < a; ++b) {
            // Undecided pairs have to be included, as the rule counts them as collisions too.
            if (vergleicheWiederholungsSchluessel(controller.repetitionKey(row(a), templates),
                                                  controller.repetitionKey(row(b), templates)) != ValidType::INVALID) {
                pairwise.addCollision(row(a).getIndices(), row(b).getIndices());
            }
        }
    }
    RepetitionNotUniqueErrorCache grouped;
    // One call for row 1 fills the cache for all 60 rows, which the loop below relies on.
    wiederholungNichtEindeutig(controller, row(1), templates, {}, grouped, NO_REGISTRY_LAYER);
    std::size_t largestGroup = 0;
    for (int i = 1; i <= ROWS; ++i) {
        const std::set<Path> expected = pairwise.getCollisions(row(i).getIndices());
        EXPECT_EQ(grouped.getCollisions(row(i).getIndices()), expected) << i;
        largestGroup = std::max(largestGroup, expected.size());
    }
    // A set of collisions includes the row itself, so more than two entries prove that the data
    // has groups of at least three rows and not just pairs.
    EXPECT_GT(largestGroup, 2U);
}

TEST(Uniqueness, ComparesOnlyAcrossTheOpenedLayers) {
    const TestController controller("Saldo@1@1@1@1=5 Saldo@1@1@3@1=5 Saldo@1@2@2@1=5");
    const auto collisionsOver = [&](const std::vector<int>& layers) {
        RepetitionNotUniqueErrorCache cache;
        const IterationState state({1, 1, 1, 1}, "");
        wiederholungNichtEindeutig(controller, state, templatesOf("Saldo@e@e@e@e"), layers, cache, NO_REGISTRY_LAYER);
        return cache.getCollisions(state.getIndices());
    };
    // Layers are positions in the path, with the USB at 0. Opening layer 1 alone leaves the third
    // index at 1, and `1, 2, 1, 1` holds no value. Opening layer 2 reaches `1, 1, 3, 1`, and `1,
    // 2, 2, 1` needs both. Four indices end at position 3, so 4 throws.
    EXPECT_THAT(collisionsOver({1}), ElementsAre());
    EXPECT_THAT(collisionsOver({2}), ElementsAre(Path{1, 1, 1, 1}, Path{1, 1, 3, 1}));
    EXPECT_THAT(collisionsOver({1, 2}), ElementsAre(Path{1, 1, 1, 1}, Path{1, 1, 3, 1}, Path{1, 2, 2, 1}));
    EXPECT_THROW(collisionsOver({4}), std::out_of_range);
    EXPECT_THROW(collisionsOver({std::numeric_limits<int>::min()}), std::out_of_range);
    EXPECT_THROW(controller.makeUniquenessRange({}, {}, NO_REGISTRY_LAYER), std::out_of_range);
}

TEST(Uniqueness, AFilledCacheAnswersUntilItIsCleared) {
    RepetitionNotUniqueErrorCache cache;
    const auto ask = [&](std::string_view data) {
        return textOf(wiederholungNichtEindeutig(TestController(data), row(1), templatesOf("Name:e"), {}, cache,
                                                 NO_REGISTRY_LAYER));
    };
    EXPECT_EQ(ask("Name=A|B"), "I");
    // The new data would collide, but the cache still answers for the old; having found no
    // collision counts as filled as well.
    EXPECT_EQ(ask("Name=A|A"), "I");
    cache.clear();
    EXPECT_EQ(ask("Name=A|A"), "V");
    cache.clear();
    EXPECT_EQ(ask("Name=A|B"), "I");
}

}  // namespace
}  // namespace sorvikrules_51_0
