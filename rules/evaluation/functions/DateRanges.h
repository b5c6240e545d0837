#pragma once

#include "rules/evaluation/controller/RuntimeController.h"

namespace sorvikrules_51_0 {

// Rule functions over the present values of date-range fields. Ranges that touch overlap; one that runs backwards
// overlaps nothing. A value that is no range throws as `DatumBereich`. RuleFunctions.h says what holds for all of them.

/// Whether any two overlap.
ValidType datumBereicheUeberlappen(const RuntimeController& controller, const IterationState& state,
                                   const IndexTemplates& templates);
/// Whether the first occurrence of `field` overlaps one of the others.
ValidType datumBereichUeberlappt(const RuntimeController& controller, const IterationState& state,
                                 const IndexTemplate& field, const IndexTemplates& others);

}  // namespace sorvikrules_51_0
