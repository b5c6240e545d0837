#include "rules/evaluation/identifiers/LayerSpec.h"

#include <stdexcept>

#include "rules/evaluation/identifiers/SpecialIndex.h"

namespace sorvikrules_51_0 {

std::vector<LayerSpec> startEndIndicesToLayerSpecs(const std::vector<int>& starts, const std::vector<int>& ends) {
    if (starts.size() != ends.size()) {
        throw std::invalid_argument(
            "Internal error: the method startEndIndicesToLayerSpecs() must not be called with indices with different "
            "sizes!");
    }
    std::vector<LayerSpec> specs;
    specs.reserve(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        specs.emplace_back(starts[i], ends[i]);
    }
    return specs;
}

std::pair<std::vector<int>, std::vector<int>> layerSpecsToStartEndIndices(const std::vector<LayerSpec>& specs) {
    std::vector<int> starts(specs.size());
    std::vector<int> ends(specs.size());
    for (std::size_t i = 0; i < specs.size(); ++i) {
        starts[i] = specs[i].getStart();
        ends[i] = specs[i].getEnd();
    }
    return {std::move(starts), std::move(ends)};
}

std::vector<LayerSpec> resolveLayerSpecs(std::vector<LayerSpec> specs, const std::vector<int>& indices) {
    for (std::size_t i = 0; i < specs.size(); ++i) {
        if (specs[i].getStart() != INDEX_CURRENT) {
            continue;
        }
        if (i >= indices.size()) {
            throw std::invalid_argument(
                "given iteration state is insufficient to resolve all iterations in given layer spec");
        }
        specs[i] = LayerSpec(indices[i], indices[i]);
    }
    return specs;
}

int resolveLayerStart(LayerSpec spec, const IterationState& state, int layer) {
    switch (spec.getStart()) {
        case INDEX_ALL_IN_CONTAINER:
            return INDEX_ALL;
        case INDEX_CURRENT:
            return state.getIndex(layer + 1);
        default:
            return spec.getStart();
    }
}

}  // namespace sorvikrules_51_0
