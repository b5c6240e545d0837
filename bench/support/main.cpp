#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/Targets.h"

namespace quor::bench {
namespace {

/// Prints as usual, and remembers the best repetition of each benchmark.
class Recorder final : public benchmark::ConsoleReporter {
public:
    Recorder() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            failed_ = failed_ || run.error_occurred;
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                Run& best = best_.try_emplace(run.benchmark_name(), run).first->second;
                if (costOf(run) < costOf(best)) {
                    best = run;
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    bool hasFailed() const { return failed_; }

    /// Nothing when a benchmark that the target needs has not run.
    std::optional<double> figureOf(const Target& target) const {
        const auto run = best_.find(target.benchmark);
        if (run == best_.end()) {
            return std::nullopt;
        }
        if (!target.counter.empty()) {
            return run->second.counters.at(target.counter).value;
        }
        const auto unit = best_.find(target.unit);
        return unit == best_.end() ? std::nullopt : std::optional(costOf(run->second) / costOf(unit->second));
    }

private:
    static double costOf(const Run& run) {
        const auto items = run.counters.find("items_per_second");
        return items != run.counters.end() ? 1 / items->second.value
                                           : run.real_accumulated_time / static_cast<double>(run.iterations);
    }

    std::map<std::string, Run> best_;
    bool failed_ = false;
};

void printTarget(const Target& target, std::optional<double> figure) {
    const bool atMost = target.bound == Target::Bound::AT_MOST;
    std::printf("target | %-66s | %s %-6g | ", target.title.c_str(), atMost ? "<=" : ">=", target.limit);
    if (figure) {
        const bool met = atMost ? *figure <= target.limit : *figure >= target.limit;
        std::printf("%8.2f | %s\n", *figure, met ? "met" : "MISSED");
    } else {
        std::printf("%8s | not run\n", "");
    }
}

}  // namespace
}  // namespace quor::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    quor::bench::Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    for (const auto& target : quor::bench::registeredTargets()) {
        quor::bench::printTarget(target, recorder.figureOf(target));
    }
    return recorder.hasFailed() ? 1 : 0;
}
