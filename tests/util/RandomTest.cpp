/*
 * Pins random draws to the exact values of a default-constructed engine and checks which input is
 * refused. Draws on a shared engine depend on each other, so reordering or adding one changes the
 * values after it. Seeding is tested apart from this, with a pinned clock.
 */
#include <climits>

#include <gmock/gmock.h>

#include "platform/Clock.h"
#include "util/Random.h"

namespace quor::util {
namespace {

TEST(Random, DrawsAFixedSequenceFromAFixedEngine) {
    RandomEngine engine;
    EXPECT_EQ(randomText(engine, 8), "T5WU5YX8");
    // In this interval every second output of the engine is rejected.
    for (const int expected : {1357981147, 661783699, 209466415, 2132196358}) {
        EXPECT_EQ(randomInt(engine, -2, INT_MAX), expected);
    }
    EXPECT_EQ(randomInt(engine, INT_MIN, INT_MAX), 1964976870);
    EXPECT_EQ(randomNonNegativeInt(engine), 2139884402);
    EXPECT_EQ(randomInt(engine, 5, 6), 5);
}

TEST(Random, ReachesEveryTextButTheAvoidedOnes) {
    RandomEngine engine;
    std::set<std::string> texts;
    for (int i = 0; i < 500; ++i) {
        // Of the eight texts over A and B, four contain AB (AAB, ABA, ABB, BAB) and BBB is avoided
        // itself, which leaves three. The empty entry must not rule out everything.
        texts.insert(randomTextFrom(engine, 3, "AB", {"", "AB", "BBB"}));
    }
    EXPECT_THAT(texts, testing::ElementsAre("AAA", "BAA", "BBA"));
}

TEST(Random, RefusesWhatCannotBeDrawn) {
    RandomEngine engine;
    EXPECT_THROW(randomText(engine, 0), std::invalid_argument);
    EXPECT_THROW(randomTextFrom(engine, 1, "", {}), std::invalid_argument);
    EXPECT_THROW(randomTextFrom(engine, 1, "A", {"A"}), std::invalid_argument);
    EXPECT_THAT([&] { randomInt(engine, 6, 6); },
                testing::ThrowsMessage<std::range_error>(
                    "Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max"));
}

TEST(Random, SeedsDifferentlyAtDifferentTimes) {
    const auto engineAt = [](std::chrono::milliseconds time) {
        // The clock is pinned until the lambda returns, so the engine has to be made inside it to
        // see the given time.
        const platform::PinnedClock clock{std::chrono::system_clock::time_point(time)};
        return makeRandomEngine();
    };
    EXPECT_NE(engineAt(std::chrono::milliseconds(1))(), engineAt(std::chrono::milliseconds(2))());
}

}  // namespace
}  // namespace quor::util
