#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rules/evaluation/identifiers/IterationState.h"
#include "rules/evaluation/identifiers/RtExternalIdentifier.h"
#include "rules/evaluation/identifiers/RtInternalIdentifier.h"

namespace sorvikrules_51_0 {

class IMetaDataValidierung;

// Making and testing identifiers. The functions keep no state, and throw `std::out_of_range` for an index that they
// need and do not find.

/// A copy with one index replaced and without a semantic spec.
RtInternalIdentifier withIndex(const RtInternalIdentifier& identifier, int position, int value);
/// The occurrence of `name` at a position. The first `INDEX_ALL_IN_CONTAINER` becomes `INDEX_ALL`, selected by the
/// state's key unless a spec is given.
RtInternalIdentifier fromIterationState(std::string name, const IterationState& state, std::string target = {},
                                        SemanticIndexSpec spec = {});
/// The same occurrence under its unique name. Throws as `IMetaDataValidierung::getUniqueName`.
RtInternalIdentifier fromIIdentifier(const IIdentifier& identifier, const IMetaDataValidierung& meta);
std::unique_ptr<RtInternalIdentifier> cloneToHeap(const RtInternalIdentifier& identifier);

/// The enclosing container of the occurrence whose field or container has this path; none at the top.
std::optional<RtInternalIdentifier> parentIdentifier(const RtInternalIdentifier& identifier, std::string_view path);
/// `a` with its unspecified USB number and indices taken from `b`; none when they contradict or `b` is shorter.
std::optional<RtInternalIdentifier> fillUnspecified(const RtInternalIdentifier& a, const RtInternalIdentifier& b);

/// Whether both are equal wherever the pattern is not `INDEX_UNSPECIFIED`.
bool matches(const RtExternalIdentifier& pattern, const RtInternalIdentifier& identifier);
/// As `matches`, but on a layer without repetition the pattern's 1 also matches a 0.
bool matchesWithMaxIndices(const RtExternalIdentifier& pattern, const RtInternalIdentifier& identifier,
                           const IMetaDataValidierung& meta);
/// Whether it refers to a repetition that no semantic key selected.
bool containsUnresolved(const RtInternalIdentifier& identifier);

}  // namespace sorvikrules_51_0
