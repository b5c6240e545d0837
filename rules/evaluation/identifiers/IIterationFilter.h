#pragma once

#include "rules/evaluation/identifiers/IterationState.h"

namespace sorvikrules_51_0 {

/// A condition of the generated code on the repetitions that a template selects. The runtime never owns a filter: it
/// must outlive its templates and their iterations, and is called on the thread that iterates.
class IIterationFilter {
public:
    virtual ~IIterationFilter() = default;

    /// Whether the iteration yields this index combination. The candidate's parent is the position for which the
    /// iteration was made. Neither outlives the call.
    virtual bool accepts(const IterationState& candidate) const = 0;
};

}  // namespace sorvikrules_51_0
