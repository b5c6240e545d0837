#pragma once

#include <string>

#include "rules/evaluation/controller/RuntimeController.h"

namespace sorvikrules_51_0 {

// Rule functions that read or reshape one value. RuleFunctions.h says what holds for all of them.

KivString stringWert(const RuntimeController& controller, const IndexTemplate& field, const IterationState& state);
KivDate datumWert(const RuntimeController& controller, const IterationState& state, const IndexTemplate& field);
KivRationalNumber zahlWert(const RuntimeController& controller, const IterationState& state,
                           const IndexTemplate& field);
KivString stringAusText(const RuntimeController& controller, std::string text);

KivRationalNumber betrag(const RuntimeController& controller, const KivRationalNumber& number);
KivRationalNumber betrag(const RuntimeController& controller, const IterationState& state, const IndexTemplate& field);
KivRationalNumber betrag(const RuntimeController& controller, const RtInternalIdentifier& identifier);

/// Half away from zero, toward the floor and toward the ceiling. Negative `kommastellen` throw `std::runtime_error`.
KivRationalNumber runden(const RuntimeController& controller, const KivRationalNumber& number, int kommastellen);
KivRationalNumber runden(const RuntimeController& controller, const RtInternalIdentifier& identifier, int kommastellen);
KivRationalNumber abrunden(const RuntimeController& controller, const KivRationalNumber& number, int kommastellen);
KivRationalNumber abrunden(const RuntimeController& controller, const RtInternalIdentifier& identifier,
                           int kommastellen);
KivRationalNumber aufrunden(const RuntimeController& controller, const KivRationalNumber& number, int kommastellen);
KivRationalNumber aufrunden(const RuntimeController& controller, const RtInternalIdentifier& identifier,
                            int kommastellen);

/// The index behind the USB number; invalid unless the occurrence is present.
KivRationalNumber ersterIndex(const RuntimeController& controller, const IterationState& state,
                              const IndexTemplate& indexTemplate);
/// The last index, present or not; invalid when a semantic key selects no repetition there.
/// Throws `std::out_of_range` for an occurrence without indices.
KivRationalNumber letzterIndex(const RuntimeController& controller, const IterationState& state,
                               const IndexTemplate& indexTemplate);

/// In code points.
KivRationalNumber laenge(const RuntimeController& controller, const IterationState& state, const IndexTemplate& field);
KivRationalNumber laenge(const RuntimeController& controller, const RtInternalIdentifier& identifier);
/// The code points from `start`, counted from 0, up to but not including `end`. Empty unless the text has all of them.
KivString teilstring(const RuntimeController& controller, const RtInternalIdentifier& identifier, int start, int end);
/// That text as a number; 0 unless it is all digits.
KivRationalNumber zahlAusTeilstring(const RuntimeController& controller, const RtInternalIdentifier& identifier,
                                    int start, int end);

}  // namespace sorvikrules_51_0
