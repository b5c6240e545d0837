#pragma once

#include <optional>
#include <vector>

#include "rules/evaluation/iteration/IterationRange.h"

namespace sorvikrules_51_0 {

/// Where each combination of a range stands in the order in which a cursor walks it, counted from 0: with starts
/// [1, 1] and ends [2, 3], (2, 1) stands at 3. Only a range without filter and key layer has places, since there
/// the cursor hands out every combination. A value type.
class IterationPlaces {
public:
    /// Wide enough for the combinations of several layers of the largest indices.
    __extension__ using Place = unsigned __int128;

    /// None for a range with a filter or a key layer, or with more combinations than a place can count.
    static std::optional<IterationPlaces> of(const IterationRange& range);

    /// 0 when a layer ends before it starts.
    Place getCount() const { return count_; }
    /// The combination must lie in the range, the USB number first.
    Place placeOf(const std::vector<int>& combination) const;
    /// The place must be below the count.
    std::vector<int> combinationAt(Place place) const;

private:
    IterationPlaces() = default;

    std::vector<int> starts_;
    std::vector<Place> sizes_;  ///< Per layer, the number of its indices.
    Place count_ = 1;
};

}  // namespace sorvikrules_51_0
