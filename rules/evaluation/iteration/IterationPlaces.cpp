/*
 * Treats a combination as a mixed-radix number: each layer is a digit, counted from the layer's
 * start, and the last layer is the lowest digit. `of` works out the sizes once. `placeOf` and
 * `combinationAt` then undo each other without walking the range.
 */
#include "rules/evaluation/iteration/IterationPlaces.h"

#include <cstdint>

namespace sorvikrules_51_0 {

std::optional<IterationPlaces> IterationPlaces::of(const IterationRange& range) {
    if (range.hasFilter() || range.hasKeyLayer()) {
        return std::nullopt;
    }
    IterationPlaces places;
    places.starts_ = range.getStarts();
    bool empty = false;
    for (std::size_t i = 0; i < places.starts_.size(); ++i) {
        // Widened first, since the distance between two `int` values can exceed `int`.
        const std::int64_t size = std::int64_t{range.getEnds()[i]} - places.starts_[i] + 1;
        empty = empty || size <= 0;
        places.sizes_.push_back(size > 0 ? static_cast<Place>(size) : 0);
    }
    // Returns before the next loop, which would otherwise divide by a size of 0.
    if (empty) {
        places.count_ = 0;
        return places;
    }
    // Without the language extensions, the standard library knows no limits of this type.
    constexpr Place LARGEST = ~Place{0};
    for (const Place size : places.sizes_) {
        // Tested by division before multiplying, since an unsigned product would wrap silently.
        if (places.count_ > LARGEST / size) {
            return std::nullopt;
        }
        places.count_ *= size;
    }
    return places;
}

IterationPlaces::Place IterationPlaces::placeOf(const std::vector<int>& combination) const {
    Place place = 0;
    for (std::size_t i = 0; i < sizes_.size(); ++i) {
        // With sizes [2, 3] and starts [1, 1], (2, 1) gives 0 * 2 + 1 = 1, then 1 * 3 + 0 = 3.
        place = place * sizes_[i] + static_cast<Place>(std::int64_t{combination[i]} - starts_[i]);
    }
    return place;
}

std::vector<int> IterationPlaces::combinationAt(Place place) const {
    std::vector<int> combination(sizes_.size());
    // Takes the digits from the last layer upwards: for place 3 above, 3 % 3 = 0 gives index 1, 3
    // / 3 = 1 remains, and 1 % 2 = 1 gives index 2.
    for (std::size_t i = sizes_.size(); i-- > 0;) {
        combination[i] = static_cast<int>(starts_[i] + static_cast<std::int64_t>(place % sizes_[i]));
        place /= sizes_[i];
    }
    return combination;
}

}  // namespace sorvikrules_51_0
