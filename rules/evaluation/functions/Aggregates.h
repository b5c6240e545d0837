#pragma once

#include <vector>

#include "rules/evaluation/controller/RuntimeController.h"

namespace sorvikrules_51_0 {

// Rule functions that fold many values into one. An occurrence that is not applicable makes the result invalid; absent
// ones leave it uncertain in the direction in which they could move it. RuleFunctions.h says what holds for all of
// them.

KivRationalNumber summe(const RuntimeController& controller, const IterationState& state,
                        const IndexTemplates& templates);
/// Multiplies the occurrences of the first template with those of the last, pair by pair; those of a single template
/// with their neighbours. Throws `std::invalid_argument` for no template, and `std::runtime_error` when a single
/// template has an odd number of occurrences.
KivRationalNumber summeProdukte(const RuntimeController& controller, const IterationState& state,
                                const IndexTemplates& templates);

KivRationalNumber maxWert(const RuntimeController& controller, const IterationState& state,
                          const IndexTemplates& templates);
KivRationalNumber maxWert(const RuntimeController& controller, const NumberSet& numbers);
KivRationalNumber minWert(const RuntimeController& controller, const IterationState& state,
                          const IndexTemplates& templates);
KivRationalNumber minWert(const RuntimeController& controller, const NumberSet& numbers);

KivDate maxDatum(const RuntimeController& controller, const IterationState& state, const IndexTemplates& templates);
KivDate maxDatum(const RuntimeController& controller, const std::vector<KivDate>& dates);
KivDate minDatum(const RuntimeController& controller, const IterationState& state, const IndexTemplates& templates);
KivDate minDatum(const RuntimeController& controller, const std::vector<KivDate>& dates);

// `T` is the rule value as which the occurrences are read: `KivString`, `KivDate` or `KivRationalNumber`.

template <typename T>
T ersterWert(const RuntimeController& controller, const IterationState& state, const IndexTemplates& templates);
template <typename T>
KivRationalNumber anzahlVerschiedenerWerte(const RuntimeController& controller, const IterationState& state,
                                           const IndexTemplates& templates);

}  // namespace sorvikrules_51_0
