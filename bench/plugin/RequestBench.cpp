#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/Targets.h"
#include "bench/support/xml/BarePass.h"
#include "host/LoadedPlugin.h"
#include "quorapi/plugin/ISorvikDataProcessingService.h"
#include "quorapi/plugin/ResultCodes.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/host/FakeRequest.h"
#include "util/xml/XercesScope.h"

namespace quor::zahlstellenblatt {
namespace {

using namespace plugin2::iface;

/// The deepest that the reader accepts, in chains of about 2 kB side by side, so that most elements lie deep.
constexpr std::size_t DEEPEST = 256;
constexpr std::size_t DEEP_CHAINS = 5000;
constexpr std::size_t TOO_DEEP = 1'000'000;

void barePass(benchmark::State& state, std::size_t bytes) {
    const util::xml::XercesScope xerces;
    bench::runBarePass(state, bench::makeRequest(bytes));
}

void processAndCheck(benchmark::State& state, std::size_t bytes, std::size_t depth, std::size_t chains) {
    const util::xml::XercesScope xerces;
    const test::FakeHost host;
    const host::LoadedPlugin plugin(QUOR_PLUGIN_FILE);
    const auto service = plugin.createService<ISorvikDataProcessingService>(SERVICE_KIND_DATAPROCESSING);
    const test::FakeEmpfaengerKontext kontext;
    test::FakeRequest request(bench::makeRequest(bytes, depth, chains));
    for ([[maybe_unused]] auto _ : state) {
        request.headerWrites.clear();
        if (service->process(&request) != 0 || service->checkEmpfaenger(&request, &kontext) != 0) {
            state.SkipWithError("the request was refused");
            break;
        }
    }
}

/// The parser's cost grows with the square of the depth; the reader must give up before it is paid.
void refuseTooDeep(benchmark::State& state) {
    const util::xml::XercesScope xerces;
    const test::FakeHost host;
    const host::LoadedPlugin plugin(QUOR_PLUGIN_FILE);
    const auto service = plugin.createService<ISorvikDataProcessingService>(SERVICE_KIND_DATAPROCESSING);
    test::FakeRequest request(bench::makeRequest(bench::LARGE_REQUEST_BYTES, TOO_DEEP));
    for ([[maybe_unused]] auto _ : state) {
        if (service->process(&request) != RESULT_INVALID_DOCUMENT) {
            state.SkipWithError("the request was not refused");
            break;
        }
    }
}

BENCHMARK_CAPTURE(barePass, large, bench::LARGE_REQUEST_BYTES);
BENCHMARK_CAPTURE(processAndCheck, large, bench::LARGE_REQUEST_BYTES, bench::FLAT_REQUEST_DEPTH, 1);
BENCHMARK_CAPTURE(processAndCheck, largeAndDeepest, bench::LARGE_REQUEST_BYTES, DEEPEST, DEEP_CHAINS);
BENCHMARK(refuseTooDeep);
BENCHMARK_CAPTURE(barePass, small, bench::SMALL_REQUEST_BYTES);
BENCHMARK_CAPTURE(processAndCheck, small, bench::SMALL_REQUEST_BYTES, bench::FLAT_REQUEST_DEPTH, 1);

const auto LARGE = bench::ratioAtMost("process and checkEmpfaenger of 10 MB, in bare Xerces-C passes",
                                      "processAndCheck/large", "barePass/large", 1.3);
const auto DEEP = bench::ratioAtMost("process and checkEmpfaenger of 10 MB 256 levels deep, in flat ones",
                                     "processAndCheck/largeAndDeepest", "processAndCheck/large", 3);
const auto REFUSED = bench::ratioAtMost("process of 10 MB 1,000,000 levels deep, in flat ones", "refuseTooDeep",
                                        "processAndCheck/large", 1);
const auto SMALL = bench::ratioAtMost("process and checkEmpfaenger of 500 bytes, in bare Xerces-C passes",
                                      "processAndCheck/small", "barePass/small", 2);

}  // namespace
}  // namespace quor::zahlstellenblatt
