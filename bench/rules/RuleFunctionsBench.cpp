// The rule functions over many values of one repeated container.

#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/Targets.h"
#include "rules/evaluation/functions/RuleFunctions.h"
#include "tests/support/rules/TestController.h"

namespace sorvikrules_51_0 {
namespace {

using namespace test;

constexpr int SIZES[] = {1'000, 10'000, 100'000};

/// All different.
std::string amountText(int i) {
    return std::to_string(i) + ",25";
}

void storeAmount(TestController& controller, int outer, int inner, const std::string& text) {
    controller.store.setWert({"Wert", {1, outer, inner, 1}, INDEX_NONE}, text, text);
}

/// Times one call of `rule` over as many repetitions as the benchmark's argument says.
template <typename Rule>
void overRepetitions(benchmark::State& state, const Rule& rule) {
    const int size = static_cast<int>(state.range(0));
    TestController controller;
    for (int i = 1; i <= size; ++i) {
        // Not in the order of the values, which would flatter whatever sorts them.
        storeAmount(controller, 1, i, amountText(i * 7919 % size));
    }
    const IndexTemplates templates = templatesOf("Wert@-2@1@1@1-" + std::to_string(size) + "@1");
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(rule(controller, templates));
    }
}

void atAllSizes(benchmark::internal::Benchmark* benchmark) {
    for (const int size : SIZES) {
        benchmark->Arg(size);
    }
}

void ruleSumme(benchmark::State& state) {
    overRepetitions(state,
                    [](const auto& controller, const auto& templates) { return summe(controller, {}, templates); });
}
BENCHMARK(ruleSumme)->Apply(atAllSizes);

void ruleAnzahlGefuellt(benchmark::State& state) {
    overRepetitions(
        state, [](const auto& controller, const auto& templates) { return anzahlGefuellt(controller, {}, templates); });
}
BENCHMARK(ruleAnzahlGefuellt)->Apply(atAllSizes);

void ruleKeinWertInListe(benchmark::State& state) {
    const TextSet list = {"1,50", "20,50", "300,50", "4000,50", "50000,50"};
    overRepetitions(state, [&](const auto& controller, const auto& templates) {
        return keinWertInListe(controller, {}, templates, list);
    });
}
BENCHMARK(ruleKeinWertInListe)->Apply(atAllSizes);

void ruleWiederholungNichtEindeutig(benchmark::State& state) {
    const IterationState first({INDEX_NONE, 1, 1, 1, 1}, "");
    const IndexTemplates key = templatesOf("Wert@e@e@e@e@e");
    overRepetitions(state, [&](const auto& controller, const auto& /*templates*/) {
        RepetitionNotUniqueErrorCache cache;
        return wiederholungNichtEindeutig(controller, first, key, {3}, cache, -1);
    });
}
BENCHMARK(ruleWiederholungNichtEindeutig)->Apply(atAllSizes);

/// The least that a sum must do for each value.
void lookUpAndParse(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    std::vector<std::string> keys;
    std::unordered_map<std::string, std::string> values;
    for (int i = 1; i <= size; ++i) {
        values.emplace(keys.emplace_back("Wert" + std::to_string(i)), amountText(i));
    }
    for ([[maybe_unused]] auto _ : state) {
        for (const std::string& key : keys) {
            benchmark::DoNotOptimize(parseRationalNumber(values.find(key)->second));
        }
    }
}
BENCHMARK(lookUpAndParse)->Apply(atAllSizes);

void summeOfTen(benchmark::State& state, const char* text) {
    TestController controller;
    for (int i = 0; i < 10; ++i) {
        storeAmount(controller, 1 + i / 5, 1 + i % 5, amountText(i));
    }
    const IndexTemplates templates = templatesOf(text);
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(summe(controller, {}, templates));
    }
}
BENCHMARK_CAPTURE(summeOfTen, tight, "Wert@-2@1@1-2@1-5@1");
BENCHMARK_CAPTURE(summeOfTen, sparse, "Wert@-2@1@1-99999@1-99999@1");

/// Times `rule` over ten values at low indices, while other fields in the last repetitions raise the store's maxima to
/// those, so that no range is narrowed.
template <typename Rule>
void ofTenBelowTheCorners(benchmark::State& state, const char* text, const Rule& rule) {
    TestController controller("Kennung@-2@1@99999@1=x Marke@-2@1@99999@99999@1=x");
    for (int i = 0; i < 10; ++i) {
        storeAmount(controller, 1 + i / 5, 1 + i % 5, amountText(i));
    }
    const IndexTemplates templates = templatesOf(text);
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(rule(controller, templates));
    }
}

void summeProdukteOfTen(benchmark::State& state, const char* text) {
    ofTenBelowTheCorners(state, text, [](const auto& c, const auto& t) { return summeProdukte(c, {}, t); });
}
BENCHMARK_CAPTURE(summeProdukteOfTen, tight, "Wert@-2@1@1-2@1-5@1 Wert@-2@1@1-2@1-5@1");
BENCHMARK_CAPTURE(summeProdukteOfTen, sparse, "Wert@-2@1@1-99999@1-99999@1 Wert@-2@1@1-99999@1-99999@1");

/// With a filter that accepts every combination.
void hoechsterGefuellterIndexOfTen(benchmark::State& state, const char* text) {
    ofTenBelowTheCorners(state, text, [](const auto& c, const auto& t) { return hoechsterGefuellterIndex(c, {}, t); });
}
BENCHMARK_CAPTURE(hoechsterGefuellterIndexOfTen, tight, "Wert@-2@1@1-2@1-5@1?");
BENCHMARK_CAPTURE(hoechsterGefuellterIndexOfTen, sparse, "Wert@-2@1@1-99999@1-99999@1?");

bool registerTargets() {
    const auto at = [](const std::string& name, int size) { return name + '/' + std::to_string(size); };
    const std::pair<std::string, const char*> rules[] = {
        {"summe", "ruleSumme"},
        {"anzahlGefuellt", "ruleAnzahlGefuellt"},
        {"keinWertInListe", "ruleKeinWertInListe"},
        {"wiederholungNichtEindeutig", "ruleWiederholungNichtEindeutig"},
    };
    for (const auto& [title, name] : rules) {
        for (const int size : {SIZES[1], SIZES[2]}) {
            quor::bench::ratioAtMost(title + ", " + std::to_string(size) + " values to a tenth", at(name, size),
                                     at(name, size / 10), 20);
        }
    }
    for (const int size : SIZES) {
        quor::bench::ratioAtMost("summe to look-up and parse, " + std::to_string(size) + " values",
                                 at("ruleSumme", size), at("lookUpAndParse", size), 8);
    }
    quor::bench::ratioAtMost("summe of ten values, sparse to tight template", "summeOfTen/sparse", "summeOfTen/tight",
                             10);
    quor::bench::ratioAtMost("summeProdukte of ten values, sparse to tight templates", "summeProdukteOfTen/sparse",
                             "summeProdukteOfTen/tight", 10);
    quor::bench::ratioAtMost("hoechsterGefuellterIndex of ten values with a filter, sparse to tight template",
                             "hoechsterGefuellterIndexOfTen/sparse", "hoechsterGefuellterIndexOfTen/tight", 10);
    return true;
}
const bool TARGETS = registerTargets();

}  // namespace
}  // namespace sorvikrules_51_0
