#pragma once

#include <cstddef>
#include <vector>

#include "rules/evaluation/iteration/IterationCursor.h"
#include "rules/evaluation/iteration/TemplateIteration.h"

namespace sorvikrules_51_0 {

/// For each combination of an outer template, the occurrences of several inner templates below it.
/// A value type, with the lifetimes, threads and errors of `TemplateIteration`.
class MultiTemplateIteration {
public:
    /// Throws `std::runtime_error` when the outer template has no combination, and `std::out_of_range` when an inner
    /// one has fewer layers.
    MultiTemplateIteration(const IndexTemplate& outer, const std::vector<IndexTemplate>& templates,
                           const IterationState& state);

    /// Narrows all templates to what the store holds, and starts over.
    void clampToStore(const RtDataStore& store);
    /// After the last occurrence, always the identifier with the empty name.
    void next(RtInternalIdentifier& identifier);
    /// Skips the rest of the current outer combination. False when it was the last.
    bool advanceOuter();
    /// Of the outer template.
    int getCombinationCount() const { return outerRange_.getCombinationCount(); }

private:
    /// Takes the next outer combination and restarts the inner templates below it.
    void reset();

    IterationRange outerRange_;
    IterationCursor outerCursor_;
    std::vector<TemplateIteration> iterations_;
    std::vector<IdentifierIterator> iterators_;
    std::size_t currentIterator_ = 0;
    bool more_ = true;
};

}  // namespace sorvikrules_51_0
