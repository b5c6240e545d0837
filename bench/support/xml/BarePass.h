#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

namespace quor::bench {

inline constexpr std::size_t SMALL_REQUEST_BYTES = 500;
inline constexpr std::size_t LARGE_REQUEST_BYTES = 10'000'000;

/// How many levels below the document the elements of a flat request lie.
inline constexpr std::size_t FLAT_REQUEST_DEPTH = 6;

/// A request that passes the header step, filled with small elements up to about the given size. A greater `depth`
/// puts them at the bottom of `chains` chains of elements side by side, the deepest that many levels below the
/// document.
std::string makeRequest(std::size_t bytes, std::size_t depth = FLAT_REQUEST_DEPTH, std::size_t chains = 1);

/// The unit of the XML targets: a progressive SAX2 pass with the reader's features and an empty handler.
/// Xerces-C must be initialised.
void runBarePass(benchmark::State& state, std::string_view document);

}  // namespace quor::bench
