#pragma once

#include <cstddef>
#include <cstdint>

#include "rules/evaluation/identifiers/RtInternalIdentifier.h"

namespace sorvikrules_51_0 {

// Hashes that agree with the equality operators. They are the same on every machine and in every run. No state is kept.

std::uint64_t hashRtInternalIdentifier(const RtInternalIdentifier& identifier);
std::uint64_t hashSemanticIndexSpec(const SemanticIndexSpec& spec);

/// For the standard library's hash containers.
struct RtInternalIdentifierHash {
    std::size_t operator()(const RtInternalIdentifier& identifier) const {
        return hashRtInternalIdentifier(identifier);
    }
};

}  // namespace sorvikrules_51_0
