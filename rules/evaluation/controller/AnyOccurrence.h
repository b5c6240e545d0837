#pragma once

#include "rules/evaluation/iteration/TemplateIteration.h"

namespace sorvikrules_51_0 {

/// Asks `holds` about one occurrence after the other, and stops at the first for which it answers true.
/// It keeps no state.
template <typename Predicate>
bool anyOccurrence(const TemplateIteration& iteration, const Predicate& holds) {
    for (IdentifierIterator it = iteration.identifiers(); it.hasNext();) {
        if (holds(it.next())) {
            return true;
        }
    }
    return false;
}

}  // namespace sorvikrules_51_0
