/*
 * Builds the iteration over a template's occurrences: unless NONE is asked for, it is first
 * narrowed to the store, and then either has its gaps shortened or uses the store's registry,
 * never both.
 */
#include "rules/evaluation/functions/Walks.h"

namespace sorvikrules_51_0 {

TemplateIteration narrowedIteration(const RuntimeController& controller, const IterationState& state,
                                    const IndexTemplate& indexTemplate, Narrowing narrowing) {
    TemplateIteration iteration(indexTemplate, state);
    if (narrowing != Narrowing::NONE) {
        controller.narrowToStore(iteration);
    }
    if (narrowing == Narrowing::TO_STORE) {
        iteration.shortenGaps(*controller.getDataStore());
    } else if (narrowing == Narrowing::TO_STORE_AND_REGISTRY) {
        iteration.useStoreRegistry(*controller.getDataStore());
    }
    return iteration;
}

}  // namespace sorvikrules_51_0
