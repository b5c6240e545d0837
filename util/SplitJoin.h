#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quor::util {

// From a text to a list of texts and back. No state is kept.

/// The pieces between the characters of `set`, empty ones included, so there is always at least one.
/// An empty or malformed set splits nothing.
std::vector<std::string> split(std::string_view text, std::string_view set);

/// Every element followed by the terminator, the last one too.
std::string joinTerminated(const std::set<std::string>& elements, std::string_view terminator);

/// A German enumeration, "a, b oder c"; "{ leer! }" for no elements.
std::string joinAlternatives(const std::vector<std::string>& elements);

}  // namespace quor::util
