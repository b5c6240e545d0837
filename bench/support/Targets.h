#pragma once

#include <string>
#include <vector>

namespace quor::bench {

/// A speed or memory target. A benchmark program prints its targets after the run, each with the measured figure.
///
/// Benchmarks are named as Google Benchmark prints them. The cost of one is its time per item when it calls
/// `SetItemsProcessed`, else its time per iteration; of several repetitions the best counts.
///
///     BENCHMARK(checkIban);
///     const auto IBAN = bench::ratioAtMost("IBAN, in U", "checkIban", "unitU", 2);
struct Target {
    enum class Bound { AT_MOST, AT_LEAST };

    std::string title;
    std::string benchmark;
    std::string unit;     ///< The benchmark whose cost divides the cost of `benchmark`; empty for a counter.
    std::string counter;  ///< The user counter of `benchmark` that is the figure; empty for a ratio.
    Bound bound;
    double limit;
};

/// Each registers a target and returns its number, so that it can initialise a constant next to the benchmark.
std::size_t ratioAtMost(std::string title, std::string benchmark, std::string unit, double limit);
std::size_t ratioAtLeast(std::string title, std::string benchmark, std::string unit, double limit);
std::size_t counterAtMost(std::string title, std::string benchmark, std::string counter, double limit);

const std::vector<Target>& registeredTargets();

}  // namespace quor::bench
