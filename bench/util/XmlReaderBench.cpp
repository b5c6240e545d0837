/*
 * Times the reader against a bare Xerces-C pass over the same generated request, at two sizes, and
 * measures how much heap a read holds at its end. The timed pairs share their case names, so that
 * the limits at the bottom can set a read against the bare pass of equal size. Each benchmark
 * opens its own Xerces scope first, since parsing needs the library initialised. A read that fails
 * marks its run as an error and ends the loop.
 */
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/Heap.h"
#include "bench/support/Targets.h"
#include "bench/support/xml/BarePass.h"
#include "util/xml/XercesScope.h"
#include "util/xml/XmlReader.h"

namespace quor::util::xml {
namespace {

constexpr double MEGABYTE = 1e6;

XmlQuery headerQueries() {
    XmlQuery root = XmlQuery::root();
    root.addQuery({"/Sorvik[1]/DatenTeil[1]/Nutzdatenblock[2]/NutzdatenHeader[1]/NutzdatenTicket[1]", 1});
    // With neither an index on Nutzdatenblock nor a limit, this query can match in every block;
    // the others are bound to one place and one hit.
    root.addQuery({"/Sorvik[1]/DatenTeil[1]/Nutzdatenblock/NutzdatenHeader[1]/Zusatz[1]/Info", XmlQuery::UNLIMITED});
    root.addQuery({"/Sorvik[1]/DatenTeil[1]/Nutzdatenblock[1]/NutzdatenHeader[1]/Empfaenger[1]", 1});
    root.addQuery({"/Sorvik[1]/DatenTeil[1]/Nutzdatenblock[1]/NutzdatenHeader[1]/Empfaenger[1]/@id", 1});
    return root;
}

void barePass(benchmark::State& state, std::size_t bytes) {
    const XercesScope xerces;
    bench::runBarePass(state, bench::makeRequest(bytes));
}

void read(benchmark::State& state, std::size_t bytes) {
    const XercesScope xerces;
    // Document and queries are built ahead of the loop, so only the parsing is timed.
    const std::string document = bench::makeRequest(bytes);
    const XmlQuery root = headerQueries();
    for ([[maybe_unused]] auto _ : state) {
        if (readXml(document.data(), document.size(), root, "", nullptr, "UTF-8").hasError()) {
            state.SkipWithError("the document was refused");
            break;
        }
    }
}

void readMemory(benchmark::State& state) {
    const XercesScope xerces;
    std::string document = bench::makeRequest(10 * bench::LARGE_REQUEST_BYTES);
    // Searching from the back puts the one marker behind the whole filling, so a read that stops
    // there has already passed about 100 MB.
    document.insert(document.rfind("</Nutzdaten>"), "<Ende/>");
    for ([[maybe_unused]] auto _ : state) {
        // Stopping at the last element keeps all that the parser and the reader have gathered alive in the state.
        const double before = bench::heapInUse();
        const auto parser = createParserState();
        const XmlResultSet result =
            readXml(document.data(), document.size(), headerQueries(), "//Ende", parser.get(), "UTF-8");
        // The parser state and the result must still be alive here, or their memory would be
        // missing from the difference. The document was built before the first measurement and
        // does not count.
        state.counters["MB"] = (bench::heapInUse() - before) / MEGABYTE;
        if (result.hasError() || !parser->moreToParse) {
            state.SkipWithError("the read did not stop at the last element");
            break;
        }
    }
}

BENCHMARK_CAPTURE(barePass, large, bench::LARGE_REQUEST_BYTES);
BENCHMARK_CAPTURE(read, large, bench::LARGE_REQUEST_BYTES);
BENCHMARK_CAPTURE(barePass, small, bench::SMALL_REQUEST_BYTES);
BENCHMARK_CAPTURE(read, small, bench::SMALL_REQUEST_BYTES);
BENCHMARK(readMemory);

// The names must equal the registered ones, function and case joined by a slash. With a limit of
// 1.3, a bare pass of 100 ms allows a read of 130 ms.
const auto LARGE = bench::ratioAtMost("readXml of 10 MB, in bare Xerces-C passes", "read/large", "barePass/large", 1.3);
const auto SMALL =
    bench::ratioAtMost("readXml of 500 bytes, in bare Xerces-C passes", "read/small", "barePass/small", 2);
const auto MEMORY = bench::counterAtMost("readXml of 100 MB, MB beyond the buffer", "readMemory", "MB", 10);

}  // namespace
}  // namespace quor::util::xml
