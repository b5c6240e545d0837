#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/evaluation/identifiers/IIterationFilter.h"
#include "rules/evaluation/identifiers/IndexVectors.h"
#include "rules/evaluation/identifiers/IterationState.h"
#include "rules/evaluation/identifiers/LayerSpec.h"

namespace sorvikrules_51_0 {

class RtDataStore;
class RtIndexPrefixRegistry;

/// The index combinations that an iteration runs through: per layer a start and an end, both included. Layer 0 is the
/// USB number. On the key layer, the first that starts with `INDEX_ALL_IN_CONTAINER`, it runs over semantic keys: its
/// own key if it has one, else those that its key containers have in the store.
///
/// A value type. Registry, store and filter may be null and must outlive it and its cursors; the parent state is
/// copied. Starts and ends of different sizes, and a layer that does not exist, throw a `std::logic_error`.
class IterationRange {
public:
    /// For a layer that the range does not have.
    static constexpr int NO_LAYER = -1;
    /// Up to this many combinations are walked faster without the prefix registry.
    static constexpr int COMBINATION_LIMIT = 100;

    IterationRange(std::vector<int> starts, std::vector<int> ends);
    /// On `registryLayer`, counted without the USB layer, any index satisfies the registry.
    IterationRange(std::vector<int> starts, std::vector<int> ends, const RtIndexPrefixRegistry* prefixRegistry,
                   int registryLayer);
    IterationRange(std::vector<int> starts, std::vector<int> ends, const RtIndexPrefixRegistry* prefixRegistry,
                   std::vector<std::string> keyContainers, const RtDataStore* store);
    IterationRange(std::vector<int> starts, std::vector<int> ends, const IIterationFilter* filter,
                   const IterationState* parentState);
    IterationRange(std::vector<int> starts, std::vector<int> ends, std::vector<std::string> keyContainers,
                   const RtDataStore* store);

    const std::vector<int>& getStarts() const { return starts_; }
    const std::vector<int>& getEnds() const { return ends_; }
    int getRegistryLayer() const { return registryLayer_; }
    bool hasKeyLayer() const { return keyLayer_ != NO_LAYER; }
    bool hasFilter() const { return filter_ != nullptr; }
    int getLayerCount() const { return indexCount(starts_); }
    /// The product of end - start + 1 over all layers. It saturates at the limits of `int`.
    int getCombinationCount() const;
    bool exceedsCombinationLimit() const;

    void setStart(int layer, int value) { indexAt(starts_, layer) = value; }
    void setEnd(int layer, int value) { indexAt(ends_, layer) = value; }
    void setKey(const std::string& key) { key_ = key; }
    /// Takes the registry when the range exceeds the combination limit, and tells whether it does.
    bool useRegistry(const RtIndexPrefixRegistry& registry);
    /// Of consecutive indices that the store does not use, a cursor then hands out only the first, and the layer's end.
    /// Small ranges, and those with a layer that a semantic key selects, stay as they are. Tells whether it applies.
    bool shortenGaps(const RtDataStore& store);
    /// Lowers the end of a layer to `maximum`, but not below its start. False when there was nothing to cut off.
    bool clampEnd(int layer, int maximum);
    /// Narrows a layer to one value; 0 leaves it alone. False when the value lies outside.
    bool restrict(int layer, int value);
    /// Restricts the layers after the USB layer one by one, until one fails.
    bool restrictToPattern(const std::vector<int>& pattern);

private:
    friend class IterationCursor;
    friend class TemplateIteration;

    std::vector<int> starts_;
    std::vector<int> ends_;
    int registryLayer_ = NO_LAYER;
    int keyLayer_;
    std::vector<std::string> keyContainers_;
    const RtDataStore* store_ = nullptr;
    const RtIndexPrefixRegistry* prefixRegistry_ = nullptr;
    const RtDataStore* gapStore_ = nullptr;  ///< Set by `shortenGaps`.
    std::string key_;
    const IIterationFilter* filter_ = nullptr;
    std::shared_ptr<const IterationState> parentState_;  ///< Only the filter sees it.
};

/// The range of resolved specs, the USB spec first, with the state as its parent and the state's key as its own.
IterationRange makeRange(const std::vector<LayerSpec>& specs, const IIterationFilter* filter,
                         const IterationState& state);

}  // namespace sorvikrules_51_0
