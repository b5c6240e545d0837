#pragma once

#include <compare>
#include <utility>
#include <vector>

#include "rules/evaluation/identifiers/IterationState.h"

namespace sorvikrules_51_0 {

/// The indices that a template selects on one layer, both ends included. A single one may be a special index.
/// A value type.
class LayerSpec {
public:
    constexpr LayerSpec(int start, int end) : start_(start), end_(end) {}

    constexpr int getStart() const { return start_; }
    constexpr int getEnd() const { return end_; }
    constexpr bool isRange() const { return start_ != end_; }

    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is in the code that the compiler writes.
    auto operator<=>(const LayerSpec&) const = default;

private:
    int start_;
    int end_;
};

/// Throws `std::invalid_argument` when the sizes differ.
std::vector<LayerSpec> startEndIndicesToLayerSpecs(const std::vector<int>& starts, const std::vector<int>& ends);
/// All starts and all ends.
std::pair<std::vector<int>, std::vector<int>> layerSpecsToStartEndIndices(const std::vector<LayerSpec>& specs);

/// Replaces every `INDEX_CURRENT` by the index at its position. Throws `std::invalid_argument` when there is none.
std::vector<LayerSpec> resolveLayerSpecs(std::vector<LayerSpec> specs, const std::vector<int>& indices);
/// The index that an identifier gets for the spec of a layer, the USB number being layer -1.
/// Throws `std::out_of_range` when the spec asks for the current index and the state is too short.
int resolveLayerStart(LayerSpec spec, const IterationState& state, int layer);

}  // namespace sorvikrules_51_0
