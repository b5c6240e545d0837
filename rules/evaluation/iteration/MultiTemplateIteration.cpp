/*
 * Hands out the identifiers of several templates side by side under each combination of an outer
 * template. The outer cursor supplies a combination, `reset` fixes the outer layers of every inner
 * iteration to it, and `next` drains the resulting iterators in template order before moving on.
 * With outer indices 1 and 2 and templates A and B, the order is A and B under 1, then A and B
 * under 2.
 */
#include "rules/evaluation/iteration/MultiTemplateIteration.h"

#include "rules/evaluation/store/RtDataStore.h"

namespace sorvikrules_51_0 {

MultiTemplateIteration::MultiTemplateIteration(const IndexTemplate& outer, const std::vector<IndexTemplate>& templates,
                                               const IterationState& state)
    : outerRange_(outer.makeRange(state)), outerCursor_(outerRange_) {
    iterations_.reserve(templates.size());
    for (const IndexTemplate& inner : templates) {
        iterations_.emplace_back(inner, state);
    }
    reset();
}

void MultiTemplateIteration::clampToStore(const RtDataStore& store) {
    const int outerLayers = outerRange_.getLayerCount();
    for (int layer = 0; layer < outerLayers; ++layer) {
        outerRange_.clampEnd(layer, store.getMaxIndex(layer));
    }
    // Follows the clamping, since lower ends may bring the range under the combination limit.
    outerRange_.useRegistry(store.getPrefixRegistry());
    for (TemplateIteration& iteration : iterations_) {
        iteration.clampToStore(store, outerLayers);
        iteration.useStoreRegistry(store);
    }
    // The old cursor still walks the unclamped copy, so a new one is needed. The iteration thereby
    // restarts from the first combination.
    outerCursor_ = IterationCursor(outerRange_);
    more_ = true;
    reset();
}

void MultiTemplateIteration::next(RtInternalIdentifier& identifier) {
    // A loop, because a template may yield nothing under some outer combination. Without any
    // templates it runs through the outer range and ends with the empty identifier, which also
    // answers each call after the end.
    while (more_) {
        if (currentIterator_ >= iterators_.size()) {
            advanceOuter();
        } else if (iterators_[currentIterator_].hasNext()) {
            identifier = iterators_[currentIterator_].next();
            return;
        } else {
            ++currentIterator_;
        }
    }
    identifier = RtInternalIdentifier();
}

bool MultiTemplateIteration::advanceOuter() {
    more_ = outerCursor_.hasNext();
    if (more_) {
        reset();
    }
    return more_;
}

void MultiTemplateIteration::reset() {
    IterationState outer;
    // Throws when no combination is left, so `advanceOuter` asks first; the constructor and
    // `clampToStore` need an outer range with at least one.
    outerCursor_.next(outer);
    iterators_.clear();
    currentIterator_ = 0;
    for (TemplateIteration& iteration : iterations_) {
        for (int layer = 0; layer < outerRange_.getLayerCount(); ++layer) {
            // The layers are fixed before `identifiers` is called, so that the new iterator starts
            // under this outer combination.
            iteration.fixLayer(layer, outer.getIndex(layer));
        }
        iterators_.push_back(iteration.identifiers());
    }
}

}  // namespace sorvikrules_51_0
