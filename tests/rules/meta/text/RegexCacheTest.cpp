/*
 * Eight threads ask one `RegexCache` for the same fifty patterns and note the address of each
 * answer. Equal lists of addresses show that each pattern exists as a single object, whichever
 * thread asked first. A broken pattern asked for in between has to throw every time.
 */
#include <array>
#include <functional>
#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "rules/meta/text/RegexCache.h"

namespace sorvikrules_51_0 {

namespace {

TEST(RegexCacheThreads, EightThatAskAtOnceShareOneCompiledPatternEach) {
    constexpr std::size_t THREADS = 8;
    RegexCache cache;
    std::latch start(THREADS);
    const auto ask = [&](std::vector<const Regex*>& answers) {
        start.arrive_and_wait();
        for (std::size_t length = 0; length < 50; ++length) {
            // Pattern "a{3}" has to match "aaa": this shows that the shared object is ready for
            // use when it is handed out.
            answers.push_back(&cache.get("a{" + std::to_string(length) + "}"));
            EXPECT_TRUE(answers.back()->passtGanz(std::string(length, 'a')));
            EXPECT_THROW(cache.get("a("), std::runtime_error);
        }
    };
    std::array<std::vector<const Regex*>, THREADS> answers;
    {
        // The inner block ends the life of the threads; `jthread` joins there, so the lists are
        // complete before they are compared.
        std::vector<std::jthread> threads;
        for (auto& own : answers) {
            // A thread copies its arguments; `std::ref` makes it fill the list in the array.
            threads.emplace_back(ask, std::ref(own));
        }
    }
    EXPECT_THAT(answers, testing::Each(answers.front()));
}

}  // namespace

}  // namespace sorvikrules_51_0
