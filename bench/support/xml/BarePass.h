#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

namespace quor::bench {

inline constexpr std::size_t SMALL_REQUEST_BYTES = 500;
inline constexpr std::size_t LARGE_REQUEST_BYTES = 10'000'000;

/// A request that passes the header step, filled with small elements up to about the given size.
std::string makeRequest(std::size_t bytes);

/// The unit of the XML targets: a progressive SAX2 pass with the reader's features and an empty handler.
/// Xerces-C must be initialised.
void runBarePass(benchmark::State& state, std::string_view document);

}  // namespace quor::bench
