#pragma once

#include <set>

#include "rules/evaluation/controller/RuntimeController.h"

namespace sorvikrules_51_0 {

// Rule functions that look values up in lists. RuleFunctions.h says what holds for all of them.

// One occurrence; without a value it is neither in a list nor outside.

/// A number in the list counts only when it has no flags.
ValidType wertInListe(const RuntimeController& controller, const IterationState& state, const IndexTemplate& field,
                      const NumberSet& list);
ValidType wertInListe(const RuntimeController& controller, const IterationState& state, const IndexTemplate& field,
                      const std::set<KivString>& list);
/// An invalid element makes it fail, an uncertain one leaves it undecided.
ValidType wertNichtInListe(const RuntimeController& controller, const IterationState& state, const IndexTemplate& field,
                           const NumberSet& list);
ValidType wertNichtInListe(const RuntimeController& controller, const IterationState& state, const IndexTemplate& field,
                           const std::set<KivString>& list);

// The present values of `templates`. The list is made of the values of other templates, or of texts, and values are
// compared as numbers when the first of `templates` names a number field. Or the list is given in full: `alsZahl`
// chooses between its numbers and its texts, `unsicher` says that it may change and `ungueltig` that it cannot be
// evaluated.

/// Undecided while a value is absent.
ValidType keinWertInListe(const RuntimeController& controller, const IterationState& state,
                          const IndexTemplates& templates, const IndexTemplates& list);
ValidType keinWertInListe(const RuntimeController& controller, const IterationState& state,
                          const IndexTemplates& templates, const TextSet& texts);
ValidType keinWertInListe(const RuntimeController& controller, const IterationState& state,
                          const IndexTemplates& templates, const NumberSet& numbers, const TextSet& texts,
                          bool unsicher, bool ungueltig, bool alsZahl);

/// Fails for a list without texts, also when its numbers are compared.
ValidType einWertInListe(const RuntimeController& controller, const IterationState& state,
                         const IndexTemplates& templates, const IndexTemplates& list);
ValidType einWertInListe(const RuntimeController& controller, const IterationState& state,
                         const IndexTemplates& templates, const TextSet& texts);
ValidType einWertInListe(const RuntimeController& controller, const IterationState& state,
                         const IndexTemplates& templates, const NumberSet& numbers, const TextSet& texts, bool unsicher,
                         bool alsZahl);

ValidType einWertNichtInListe(const RuntimeController& controller, const IterationState& state,
                              const IndexTemplates& templates, const IndexTemplates& list);
ValidType einWertNichtInListe(const RuntimeController& controller, const IterationState& state,
                              const IndexTemplates& templates, const TextSet& texts);
ValidType einWertNichtInListe(const RuntimeController& controller, const IterationState& state,
                              const IndexTemplates& templates, const NumberSet& numbers, const TextSet& texts,
                              bool unsicher, bool ungueltig, bool alsZahl);

/// Whether a value occurs twice among those present.
ValidType enthaeltDoppelteWerte(const RuntimeController& controller, const IterationState& state,
                                const IndexTemplates& templates);

}  // namespace sorvikrules_51_0
