#pragma once

#include "rules/evaluation/controller/RuntimeController.h"

namespace sorvikrules_51_0 {

// Rule functions that ask whether values are there. An absent value may still come, so what rests on one is never
// `VALID`. An occurrence that is not applicable is neither filled nor empty. RuleFunctions.h says what holds for all.

/// Only a value without flags counts.
ValidType istGefuellt(const RuntimeController& controller, const KivValue& value);
ValidType istLeer(const RuntimeController& controller, const KivValue& value);

ValidType alleGefuellt(const RuntimeController& controller, const IterationState& state,
                       const IndexTemplates& templates);
ValidType mindestensEinerGefuellt(const RuntimeController& controller, const IterationState& state,
                                  const IndexTemplates& templates);
ValidType mehrAlsEinerGefuellt(const RuntimeController& controller, const IterationState& state,
                               const IndexTemplates& templates);
ValidType nichtGenauEinerGefuellt(const RuntimeController& controller, const IterationState& state,
                                  const IndexTemplates& templates);
/// Some are present and some absent.
ValidType teilweiseGefuellt(const RuntimeController& controller, const IterationState& state,
                            const IndexTemplates& templates);
ValidType mindestensEinerLeer(const RuntimeController& controller, const IterationState& state,
                              const IndexTemplates& templates);
ValidType alleLeer(const RuntimeController& controller, const IterationState& state, const IndexTemplates& templates);

}  // namespace sorvikrules_51_0
