#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/Targets.h"
#include "bench/support/xml/BarePass.h"
#include "host/LoadedPlugin.h"
#include "quorapi/plugin/ISorvikDataProcessingService.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/host/FakeRequest.h"
#include "util/xml/XercesScope.h"

namespace quor::zahlstellenblatt {
namespace {

using namespace plugin2::iface;

void barePass(benchmark::State& state, std::size_t bytes) {
    const util::xml::XercesScope xerces;
    bench::runBarePass(state, bench::makeRequest(bytes));
}

void processAndCheck(benchmark::State& state, std::size_t bytes) {
    const util::xml::XercesScope xerces;
    const test::FakeHost host;
    const host::LoadedPlugin plugin(QUOR_PLUGIN_FILE);
    const auto service = plugin.createService<ISorvikDataProcessingService>(SERVICE_KIND_DATAPROCESSING);
    const test::FakeEmpfaengerKontext kontext;
    test::FakeRequest request(bench::makeRequest(bytes));
    for ([[maybe_unused]] auto _ : state) {
        request.headerWrites.clear();
        if (service->process(&request) != 0 || service->checkEmpfaenger(&request, &kontext) != 0) {
            state.SkipWithError("the request was refused");
            break;
        }
    }
}

BENCHMARK_CAPTURE(barePass, large, bench::LARGE_REQUEST_BYTES);
BENCHMARK_CAPTURE(processAndCheck, large, bench::LARGE_REQUEST_BYTES);
BENCHMARK_CAPTURE(barePass, small, bench::SMALL_REQUEST_BYTES);
BENCHMARK_CAPTURE(processAndCheck, small, bench::SMALL_REQUEST_BYTES);

const auto LARGE = bench::ratioAtMost("process and checkEmpfaenger of 10 MB, in bare Xerces-C passes",
                                      "processAndCheck/large", "barePass/large", 1.3);
const auto SMALL = bench::ratioAtMost("process and checkEmpfaenger of 500 bytes, in bare Xerces-C passes",
                                      "processAndCheck/small", "barePass/small", 2);

}  // namespace
}  // namespace quor::zahlstellenblatt
