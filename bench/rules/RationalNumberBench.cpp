// Exact sums of money, against a rational type that checks no overflow.

#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/rational.hpp>

#include "bench/support/Targets.h"
#include "rules/evaluation/numbers/RationalNumber.h"

namespace sorvikrules_51_0 {
namespace {

template <typename Number>
void sumCentAmounts(benchmark::State& state) {
    constexpr int AMOUNTS = 100'000;
    constexpr std::int64_t CENTS_PER_EURO = 100;
    std::mt19937 random;
    std::uniform_int_distribution<std::int64_t> cents(1, 100'000 * CENTS_PER_EURO);
    std::vector<Number> amounts;
    for (int i = 0; i < AMOUNTS; ++i) {
        amounts.emplace_back(cents(random), CENTS_PER_EURO);
    }
    for ([[maybe_unused]] auto _ : state) {
        Number sum;
        for (const Number& amount : amounts) {
            sum += amount;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * AMOUNTS);
}
BENCHMARK(sumCentAmounts<RationalNumber>)->Name("sumRationalNumber");
BENCHMARK(sumCentAmounts<boost::rational<std::int64_t>>)->Name("sumBoostRational");

const auto SUM = quor::bench::ratioAtMost("Sum of cent amounts, against boost::rational", "sumRationalNumber",
                                          "sumBoostRational", 1.5);

}  // namespace
}  // namespace sorvikrules_51_0
