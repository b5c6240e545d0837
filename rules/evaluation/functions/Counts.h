#pragma once

#include <map>
#include <string_view>

#include "rules/evaluation/controller/RuntimeController.h"

namespace sorvikrules_51_0 {

// Rule functions that count. A count over templates is invalid when it meets an occurrence that is not applicable, and
// may be greater when one is absent. RuleFunctions.h says what holds for all of them.

/// The repetitions of a form under an internal USB number, and the USBs of the document. Both may always be greater.
KivRationalNumber anzahlWiederholungen(const RuntimeController& controller, std::string_view form, int usb);
KivRationalNumber anzahlUsb(const RuntimeController& controller);

KivRationalNumber anzahlGefuellt(const RuntimeController& controller, const IterationState& state,
                                 const IndexTemplates& templates);
/// The repetitions of the containers, the keys of the map, in which one of their fields is present.
KivRationalNumber anzahlGefuellteWiederholungen(const RuntimeController& controller, const IterationState& state,
                                                const std::map<IndexTemplate, IndexTemplates>& fieldsPerContainer);

KivRationalNumber anzahlGleich(const RuntimeController& controller, std::string_view text, const IterationState& state,
                               const IndexTemplates& templates);
/// A number that is invalid or undefined equals nothing.
KivRationalNumber anzahlGleich(const RuntimeController& controller, const KivRationalNumber& number,
                               const IterationState& state, const IndexTemplates& templates);

/// The highest last index that is present; it may be greater when a template reaches further.
/// Throws `std::out_of_range` for an occurrence without indices.
KivRationalNumber hoechsterGefuellterIndex(const RuntimeController& controller, const IterationState& state,
                                           const IndexTemplates& templates);

}  // namespace sorvikrules_51_0
