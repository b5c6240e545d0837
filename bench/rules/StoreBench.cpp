// Filling the data store: how its time grows with the data, and what it holds per value.

#include <benchmark/benchmark.h>

#include "bench/support/Heap.h"
#include "bench/support/Targets.h"
#include "tests/support/rules/TestStore.h"

namespace sorvikrules_51_0 {
namespace {

namespace bench = quor::bench;

void fillStore(benchmark::State& state) {
    bench::keepFreedMemory();
    for ([[maybe_unused]] auto _ : state) {
        test::TestStore daten;
        daten.addWerte(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(daten.store.getMaxRow());
    }
}
BENCHMARK(fillStore)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
const auto FILL_10K = bench::ratioAtMost("Filling the store, 10,000 to 1,000", "fillStore/10000", "fillStore/1000", 20);
const auto FILL_100K =
    bench::ratioAtMost("Filling the store, 100,000 to 10,000", "fillStore/100000", "fillStore/10000", 20);

void storeMemory(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        test::TestStore daten;
        const double before = bench::heapInUse();
        daten.addWerte(count);
        state.counters["bytesPerValue"] = (bench::heapInUse() - before) / count;
    }
}
BENCHMARK(storeMemory)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
const auto MEMORY_1K = bench::counterAtMost("Bytes per value, of 1,000", "storeMemory/1000", "bytesPerValue", 1024);
const auto MEMORY_10K = bench::counterAtMost("Bytes per value, of 10,000", "storeMemory/10000", "bytesPerValue", 1024);
const auto MEMORY_100K =
    bench::counterAtMost("Bytes per value, of 100,000", "storeMemory/100000", "bytesPerValue", 1024);

}  // namespace
}  // namespace sorvikrules_51_0
