/*
 * Resolves templates and identifiers against an iteration state into a range, and narrows that
 * range layer by layer. `useRegistry` and `shortenGaps` judge the range by its size at the moment
 * of the call, so they belong after the narrowing. A cursor walks a copy, so a change made here
 * reaches only cursors built afterwards.
 */
#include "rules/evaluation/iteration/IterationRange.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "rules/evaluation/identifiers/IndexTemplate.h"

namespace sorvikrules_51_0 {
namespace {

/// Not positive when the end lies below the start.
std::int64_t countBetween(int start, int end) {
    // From 3 to 5 this is 3, from 5 to 3 it is -1. The 64-bit start of the sum keeps extreme
    // bounds from overflowing.
    return std::int64_t{end} - start + 1;
}

}  // namespace

// The key layer is searched in the member `starts_`, because the parameter has been moved from by
// then; this relies on `starts_` being declared before `keyLayer_`. It is determined once, and
// `setStart` does not update it.
IterationRange::IterationRange(std::vector<int> starts, std::vector<int> ends)
    : starts_(std::move(starts)), ends_(std::move(ends)), keyLayer_(positionOf(starts_, INDEX_ALL_IN_CONTAINER)) {
    if (starts_.size() != ends_.size()) {
        throw std::invalid_argument(
            "Fehlerhafter Aufruf: Anfang und Ende einer Iteration haben verschieden viele Ebenen.");
    }
}

IterationRange::IterationRange(std::vector<int> starts, std::vector<int> ends,
                               const RtIndexPrefixRegistry* prefixRegistry, int registryLayer)
    : IterationRange(std::move(starts), std::move(ends)) {
    prefixRegistry_ = prefixRegistry;
    registryLayer_ = registryLayer;
}

IterationRange::IterationRange(std::vector<int> starts, std::vector<int> ends,
                               const RtIndexPrefixRegistry* prefixRegistry, std::vector<std::string> keyContainers,
                               const RtDataStore* store)
    : IterationRange(std::move(starts), std::move(ends), prefixRegistry, NO_LAYER) {
    keyContainers_ = std::move(keyContainers);
    store_ = store;
}

IterationRange::IterationRange(std::vector<int> starts, std::vector<int> ends, const IIterationFilter* filter,
                               const IterationState* parentState)
    : IterationRange(std::move(starts), std::move(ends)) {
    filter_ = filter;
    if (filter != nullptr && parentState != nullptr) {
        // A snapshot, because the caller's state may be overwritten by the next step of its own
        // iteration while this range is still in use. Without a filter nothing reads the parent,
        // so the copy is saved.
        parentState_ = parentState->snapshot();
    }
}

IterationRange::IterationRange(std::vector<int> starts, std::vector<int> ends, std::vector<std::string> keyContainers,
                               const RtDataStore* store)
    : IterationRange(std::move(starts), std::move(ends), nullptr, std::move(keyContainers), store) {}

int IterationRange::getCombinationCount() const {
    std::int64_t product = 1;
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        // Clamping after each factor keeps the product within 64 bits: at most 2^31 in magnitude,
        // times a count of at most 2^32.
        product = std::clamp<std::int64_t>(product * countBetween(starts_[i], ends_[i]),
                                           std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
    return static_cast<int>(product);
}

bool IterationRange::exceedsCombinationLimit() const {
    std::int64_t product = 1;
    // Stops at the first product above the limit, so later factors cannot overflow it. Layers of 5
    // and 20 give 100, which does not exceed the limit; a further layer of 2 gives 200, which
    // does.
    for (std::size_t i = 0; i < starts_.size() && product <= COMBINATION_LIMIT; ++i) {
        // An empty layer counts as 1, so that it does not hide the size of the others.
        product *= std::max<std::int64_t>(countBetween(starts_[i], ends_[i]), 1);
    }
    return product > COMBINATION_LIMIT;
}

bool IterationRange::useRegistry(const RtIndexPrefixRegistry& registry) {
    if (!exceedsCombinationLimit()) {
        // A registry that was given to the constructor stays in place here.
        return false;
    }
    prefixRegistry_ = &registry;
    return true;
}

bool IterationRange::shortenGaps(const RtDataStore& store) {
    if (exceedsCombinationLimit() && keyLayer_ == NO_LAYER && positionOf(starts_, INDEX_ALL) == NO_LAYER) {
        gapStore_ = &store;
    }
    // Also true when an earlier call set the store, even if the range has since become small.
    return gapStore_ != nullptr;
}

bool IterationRange::clampEnd(int layer, int maximum) {
    const int start = indexAt(starts_, layer);
    int& end = indexAt(ends_, layer);
    // A layer with a single value is left alone, which also protects special negative indices such
    // as `INDEX_NONE`.
    if (start == end || maximum >= end) {
        return false;
    }
    // From 1 to 9, a maximum of 4 gives the end 4, while a maximum of 0 gives 1, so the layer
    // keeps its start.
    end = std::max(maximum, start);
    return true;
}

bool IterationRange::restrict(int layer, int value) {
    if (value == INDEX_UNSPECIFIED) {
        return true;
    }
    if (value < indexAt(starts_, layer) || value > indexAt(ends_, layer)) {
        return false;
    }
    setStart(layer, value);
    setEnd(layer, value);
    return true;
}

bool IterationRange::restrictToPattern(const std::vector<int>& pattern) {
    int layer = 0;
    // The increment comes first, so the first value applies to layer 1. The pattern {2, 0, 3}
    // fixes layers 1 and 3 and leaves layer 2 open. Layers narrowed before a failure stay
    // narrowed.
    return std::all_of(pattern.begin(), pattern.end(), [&](int value) { return restrict(++layer, value); });
}

IterationRange makeRange(const std::vector<LayerSpec>& specs, const IIterationFilter* filter,
                         const IterationState& state) {
    auto [starts, ends] = layerSpecsToStartEndIndices(specs);
    IterationRange range(std::move(starts), std::move(ends), filter, &state);
    range.setKey(state.getName());
    return range;
}

IterationRange IndexTemplate::makeRange(const IterationState& state) const {
    // The parent replaces the state throughout: it supplies the current indices, the filter's
    // parent state and the key.
    const IterationState& position = relativeToParent_ && !state.isEmpty() ? state.requireParent() : state;
    // Qualified, because the member of the same name hides the free function.
    return sorvikrules_51_0::makeRange(resolveLayerSpecs(getAllLayerSpecs(), position.getIndices()), filter_, position);
}

IterationRange RtInternalIdentifier::makeRange(const IterationState& state) const {
    const std::vector<int> indices = getUsbAndIndices();
    // The same indices serve as start and end, so each layer begins as a single value before the
    // state resolves it.
    return sorvikrules_51_0::makeRange(
        resolveLayerSpecs(startEndIndicesToLayerSpecs(indices, indices), state.getIndices()), nullptr, state);
}

}  // namespace sorvikrules_51_0
