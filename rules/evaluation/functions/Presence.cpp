/*
 * Answers whether one value, or the occurrences that a list of templates selects at a position,
 * are filled or empty. The list functions take each status from the controller and keep nothing
 * between calls. Two of them combine the results of others and compare these with `INVALID`,
 * because a hit can be `UNDECIDED` as well as `VALID`.
 */
#include "rules/evaluation/functions/Presence.h"

#include <algorithm>

#include "rules/evaluation/functions/Walks.h"

namespace sorvikrules_51_0 {

ValidType istGefuellt(const RuntimeController& /*controller*/, const KivValue& value) {
    return validIf(value.hasValue() && !RuntimeController::istUnsicher(value));
}

ValidType istLeer(const RuntimeController& /*controller*/, const KivValue& value) {
    // A value that is there or flagged invalid is not empty. Otherwise the incomplete flag keeps
    // the answer from being `VALID`.
    return value.hasValue() || value.isInvalid() ? ValidType::INVALID : validUnless(value.isIncomplete());
}

ValidType alleGefuellt(const RuntimeController& controller, const IterationState& state,
                       const IndexTemplates& templates) {
    // Wider than `isAbsent`: an occurrence that is not applicable is not present either, so a
    // single one makes the result `INVALID`.
    const auto isNotPresent = [&](const RtInternalIdentifier& identifier) { return !controller.isPresent(identifier); };
    for (const IndexTemplate& indexTemplate : templates) {
        if (anySelected(controller, state, indexTemplate, Narrowing::NONE, isNotPresent)) {
            return ValidType::INVALID;
        }
    }
    // An empty list gets here too and has no filter that could weaken the answer.
    return validUnless(std::any_of(templates.begin(), templates.end(), selectsByFilter));
}

ValidType mindestensEinerGefuellt(const RuntimeController& controller, const IterationState& state,
                                  const IndexTemplates& templates) {
    return firstHit(templates, [&](const IndexTemplate& indexTemplate) {
        return indexTemplate.isRepeatable() ? controller.anyPresent({indexTemplate, state})
                                            : controller.isPresent(identifierFromTemplate(indexTemplate, state));
    });
}

ValidType mehrAlsEinerGefuellt(const RuntimeController& controller, const IterationState& state,
                               const IndexTemplates& templates) {
    int count = 0;
    // All templates share `count`. The first present occurrence raises it to 1, which is no hit;
    // the second, even from another template, makes it 2.
    return hitAmongPresent(controller, state, templates, [&](const RtInternalIdentifier&) { return ++count > 1; });
}

ValidType nichtGenauEinerGefuellt(const RuntimeController& controller, const IterationState& state,
                                  const IndexTemplates& templates) {
    // `INVALID` here means that something is not absent, so only a second filled occurrence can
    // still break the rule. With one filled, the count ends at 1 and there is no hit.
    return alleLeer(controller, state, templates) == ValidType::INVALID
               ? mehrAlsEinerGefuellt(controller, state, templates)
               : ValidType::UNDECIDED;
}

ValidType teilweiseGefuellt(const RuntimeController& controller, const IterationState& state,
                            const IndexTemplates& templates) {
    return undecidedIf(mindestensEinerGefuellt(controller, state, templates) != ValidType::INVALID &&
                       mindestensEinerLeer(controller, state, templates) != ValidType::INVALID);
}

ValidType mindestensEinerLeer(const RuntimeController& controller, const IterationState& state,
                              const IndexTemplates& templates) {
    // Not the negation of `isPresent`, since an occurrence that is not applicable must not count
    // as empty.
    const auto isAbsent = [&](const RtInternalIdentifier& identifier) { return controller.isAbsent(identifier); };
    return undecidedIf(std::any_of(templates.begin(), templates.end(), [&](const IndexTemplate& indexTemplate) {
        return anySelected(controller, state, indexTemplate, Narrowing::NONE, isAbsent);
    }));
}

ValidType alleLeer(const RuntimeController& controller, const IterationState& state, const IndexTemplates& templates) {
    return undecidedIf(std::none_of(templates.begin(), templates.end(), [&](const IndexTemplate& indexTemplate) {
        return indexTemplate.isRepeatable() ? controller.anyNotAbsent({indexTemplate, state})
                                            : !controller.isAbsent(identifierFromTemplate(indexTemplate, state));
    }));
}

}  // namespace sorvikrules_51_0
