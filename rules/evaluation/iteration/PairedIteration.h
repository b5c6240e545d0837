#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "rules/evaluation/iteration/IterationPlaces.h"
#include "rules/evaluation/iteration/TemplateIteration.h"

namespace sorvikrules_51_0 {

/// The occurrences of two iterations side by side, for as long as both have one: the first with the first, the second
/// with the second, and so on. Of one iteration alone, the first with the second, the third with the fourth.
///
/// A pair holds data when one of its occurrences has a value or is registered in the store. Of the pairs that hold
/// none, only the first is handed out, so that a walk grows with the data rather than with the combinations. That
/// takes knowing where each occurrence stands: when an iteration has a filter or a key layer, every pair is handed out,
/// and so it is when both iterations are too small for the store's registry.
///
/// A value type. The iterations may go; the store, and the filters of the iterations, must outlive it. One thread at a
/// time. Errors are those of `TemplateIteration`.
class PairedIteration {
public:
    PairedIteration(const TemplateIteration& first, const TemplateIteration& second, const RtDataStore& store);
    PairedIteration(const TemplateIteration& alone, const RtDataStore& store);

    bool hasNext() const { return next_.has_value(); }
    /// Throws `std::runtime_error` past the end.
    std::pair<RtInternalIdentifier, RtInternalIdentifier> next();
    /// Whether an iteration alone leaves its last occurrence without a partner. Certain once `hasNext` is false.
    bool leavesOneUnpaired() const { return unpaired_; }

private:
    using Place = IterationPlaces::Place;

    struct Side {
        TemplateIteration iteration;
        std::optional<IterationPlaces> places;
        /// Over every combination, or, with places, over those under which the store holds something.
        IdentifierIterator walk;
        /// The pair of the walk's next combination; at least `pairCount_` when there is none.
        Place nextPair = 0;
    };

    PairedIteration(std::vector<TemplateIteration> iterations, const RtDataStore& store);

    void advance();
    void advanceInStep();
    /// Moves the walk of a side on to its next combination.
    void stepOn(Side& side) const;
    RtInternalIdentifier occurrenceAt(const Side& side, Place place) const;

    std::vector<Side> sides_;  ///< One or two.
    bool byPlace_ = false;
    Place pairCount_ = 0;
    Place firstNotHandedOut_ = 0;
    bool emptyPairHandedOut_ = false;
    bool unpaired_ = false;
    std::optional<std::pair<RtInternalIdentifier, RtInternalIdentifier>> next_;
};

}  // namespace sorvikrules_51_0
