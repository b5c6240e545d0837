#pragma once

#include <cstdint>

#include "rules/evaluation/controller/AnyOccurrence.h"
#include "rules/evaluation/controller/RuntimeController.h"

namespace sorvikrules_51_0 {

// What the rule functions share; generated code does not need it. Nothing here keeps state.

constexpr ValidType validIf(bool holds) {
    return holds ? ValidType::VALID : ValidType::INVALID;
}

/// For a condition that further data can always overturn.
constexpr ValidType undecidedIf(bool holds) {
    return holds ? ValidType::UNDECIDED : ValidType::INVALID;
}

/// For a condition that holds.
constexpr ValidType validUnless(bool uncertain) {
    return uncertain ? ValidType::UNDECIDED : ValidType::VALID;
}

inline KivRationalNumber wholeNumber(std::int64_t value, bool mayBeGreater = false, bool mayBeSmaller = false) {
    return {RationalNumber(value), false, mayBeGreater, mayBeSmaller, false};
}

inline bool hasFilter(const IndexTemplate& indexTemplate) {
    return indexTemplate.getFilter() != nullptr;
}

/// Whether the first template names a number field, which makes a function compare by value.
inline bool startsWithZahlFeld(const RuntimeController& controller, const IndexTemplates& templates) {
    return !templates.empty() && controller.isZahlFeld(templates.front().getName());
}

/// How much of a template's range is left out because the store holds no value there. This decides which occurrences
/// that are absent or not applicable a function gets to see.
enum class Narrowing { NONE, TO_STORE, TO_STORE_AND_REGISTRY };

TemplateIteration narrowedIteration(const RuntimeController& controller, const IterationState& state,
                                    const IndexTemplate& indexTemplate, Narrowing narrowing);

/// `anyOccurrence` of a repeatable template. Any other names its one occurrence directly, past its filter.
template <typename Predicate>
bool anySelected(const RuntimeController& controller, const IterationState& state, const IndexTemplate& indexTemplate,
                 Narrowing narrowing, const Predicate& holds) {
    return indexTemplate.isRepeatable()
               ? anyOccurrence(narrowedIteration(controller, state, indexTemplate, narrowing), holds)
               : holds(identifierFromTemplate(indexTemplate, state));
}

/// Whether a filter has a say in `anySelected`.
inline bool selectsByFilter(const IndexTemplate& indexTemplate) {
    return hasFilter(indexTemplate) && indexTemplate.isRepeatable();
}

/// Looks for the first template for which `hits` answers true; `UNDECIDED` when that one selects by a filter.
template <typename Predicate>
ValidType firstHit(const IndexTemplates& templates, const Predicate& hits) {
    for (const IndexTemplate& indexTemplate : templates) {
        if (hits(indexTemplate)) {
            return validUnless(selectsByFilter(indexTemplate));
        }
    }
    return ValidType::INVALID;
}

/// Shows `hits` the present occurrences until it answers true; `UNDECIDED` when a filter chose any of those it saw.
template <typename Predicate>
ValidType hitAmongPresent(const RuntimeController& controller, const IterationState& state,
                          const IndexTemplates& templates, const Predicate& hits) {
    bool filtered = false;
    for (const IndexTemplate& indexTemplate : templates) {
        const auto isHit = [&](const RtInternalIdentifier& identifier) {
            if (!controller.isPresent(identifier)) {
                return false;
            }
            filtered = filtered || selectsByFilter(indexTemplate);
            return hits(identifier);
        };
        if (anySelected(controller, state, indexTemplate, Narrowing::TO_STORE, isHit)) {
            return validUnless(filtered);
        }
    }
    return ValidType::INVALID;
}

}  // namespace sorvikrules_51_0
