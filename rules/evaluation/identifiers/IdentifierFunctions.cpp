/*
 * Builds identifiers from positions, paths and other identifiers, and tests them against patterns.
 * The functions return new objects and leave their arguments unchanged. The two matching functions
 * share a helper for name, USB number and number of layers, which has to succeed before the
 * indices are compared pairwise.
 */
#include "rules/evaluation/identifiers/IdentifierFunctions.h"

#include <algorithm>
#include <utility>

#include "rules/evaluation/identifiers/IndexVectors.h"
#include "rules/meta/api/IMetaDataValidierung.h"
#include "rules/meta/text/PfadText.h"

namespace sorvikrules_51_0 {
namespace {

// Only an unspecified pattern matches freely, so the order of the arguments matters: an
// unspecified index does not match a pattern of 2.
bool indexMatches(int pattern, int index) {
    return pattern == INDEX_UNSPECIFIED || pattern == index;
}

bool matchesApartFromIndices(const RtExternalIdentifier& pattern, const RtInternalIdentifier& identifier) {
    return indexMatches(pattern.getUsb(), identifier.getUsb()) && pattern.getName() == identifier.getName() &&
           pattern.getIndices().size() == identifier.getIndices().size();
}

}  // namespace

RtInternalIdentifier withIndex(const RtInternalIdentifier& identifier, int position, int value) {
    std::vector<int> indices = identifier.getIndices();
    indexAt(indices, position) = value;
    return {identifier.getName(), std::move(indices), identifier.getUsb(), identifier.getTarget(), {}};
}

RtInternalIdentifier fromIterationState(std::string name, const IterationState& state, std::string target,
                                        SemanticIndexSpec spec) {
    // Position 0 of a state is the USB number, so 2, 1, 5 becomes the USB number 2 with the
    // indices 1 and 5.
    const int usb = state.getIndex(0);
    std::vector<int> indices(state.getIndices().begin() + 1, state.getIndices().end());
    const auto keyed = std::find(indices.begin(), indices.end(), INDEX_ALL_IN_CONTAINER);
    if (keyed != indices.end()) {
        *keyed = INDEX_ALL;
        if (spec.isEmpty()) {
            spec = SemanticIndexSpec(state.getName());
        }
    }
    return {std::move(name), std::move(indices), usb, std::move(target), std::move(spec)};
}

RtInternalIdentifier fromIIdentifier(const IIdentifier& identifier, const IMetaDataValidierung& meta) {
    return {meta.getUniqueName(identifier.getName()), identifier.getIndices(), identifier.getUsb()};
}

std::unique_ptr<RtInternalIdentifier> cloneToHeap(const RtInternalIdentifier& identifier) {
    return std::make_unique<RtInternalIdentifier>(identifier);
}

std::optional<RtInternalIdentifier> parentIdentifier(const RtInternalIdentifier& identifier, std::string_view path) {
    std::string parentPath = getElternPfad(path);
    if (parentPath.empty()) {
        return std::nullopt;
    }
    const std::vector<int>& indices = identifier.getIndices();
    // Drops the innermost index but keeps at least one: 3, 2 becomes 3, and a lone 3 stays as it
    // is.
    return RtInternalIdentifier(std::move(parentPath), subVector(indices, 0, std::max(indexCount(indices) - 1, 1)),
                                identifier.getUsb());
}

// The USB number is compared and filled as position 0. Unspecified, 3 filled from 1, 3, 2 gives 1,
// 3; the surplus 2 is ignored, and so is the name of `b`.
std::optional<RtInternalIdentifier> fillUnspecified(const RtInternalIdentifier& a, const RtInternalIdentifier& b) {
    std::vector<int> filled = a.getUsbAndIndices();
    const std::vector<int> offered = b.getUsbAndIndices();
    if (offered.size() < filled.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < filled.size(); ++i) {
        if (filled[i] == INDEX_UNSPECIFIED) {
            filled[i] = offered[i];
        } else if (!indexMatches(offered[i], filled[i])) {
            // Reached only when `b` has a fixed index that differs. An unspecified one in `b`
            // contradicts nothing, as it is passed in the role of the pattern.
            return std::nullopt;
        }
    }
    return RtInternalIdentifier(a.getName(), filled, a.getTarget(), a.getSemanticIndexSpec());
}

bool matches(const RtExternalIdentifier& pattern, const RtInternalIdentifier& identifier) {
    // `std::equal` takes the length from the pattern alone, so the equal number of indices must be
    // established first, on the left of `&&`.
    return matchesApartFromIndices(pattern, identifier) &&
           std::equal(pattern.getIndices().begin(), pattern.getIndices().end(), identifier.getIndices().begin(),
                      indexMatches);
}

bool matchesWithMaxIndices(const RtExternalIdentifier& pattern, const RtInternalIdentifier& identifier,
                           const IMetaDataValidierung& meta) {
    if (!matchesApartFromIndices(pattern, identifier)) {
        return false;
    }
    const auto& maxIndices = meta.getMaxIndicesFeld(pattern.getName());
    for (std::size_t i = 0; i < pattern.getIndices().size(); ++i) {
        const int wanted = pattern.getIndices()[i];
        const int index = identifier.getIndices()[i];
        // A layer beyond the end of `maxIndices` counts as repeated. With a maximum of 1, a wanted
        // 1 accepts an unspecified index; with a maximum of 3 it does not.
        const bool unrepeated = i < maxIndices.size() && maxIndices[i] == 1;
        if (!indexMatches(wanted, index) && !(unrepeated && wanted == 1 && index == INDEX_UNSPECIFIED)) {
            return false;
        }
    }
    return true;
}

bool containsUnresolved(const RtInternalIdentifier& identifier) {
    return positionOf(identifier.getIndices(), INDEX_UNRESOLVED) >= 0;
}

}  // namespace sorvikrules_51_0
