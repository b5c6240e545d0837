/*
 * Counts occurrences that are filled or equal a given value, counts filled repetitions, and finds
 * the highest filled index. The functions over templates walk them occurrence by occurrence and
 * ask the controller for the status of each; the first one that is not applicable ends the walk
 * with an invalid number. The walks are shortened with the help of the store, and whatever may
 * have been missed returns as uncertainty, either through a flag or by comparing the result with
 * what the templates could have reached. Two functions need no walk and answer from the store
 * alone.
 */
#include "rules/evaluation/functions/Counts.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "rules/evaluation/functions/Walks.h"
#include "rules/evaluation/iteration/MultiTemplateIteration.h"
#include "rules/evaluation/store/RtDataStore.h"

namespace sorvikrules_51_0 {
namespace {

using enum IdentifierStatus;

// `isMatch` is asked only about occurrences that are neither absent nor inapplicable. One match,
// one absent occurrence and one mismatch give a count of 1 that is uncertain.
template <typename Predicate>
KivRationalNumber countMatches(const RuntimeController& controller, const IterationState& state,
                               const IndexTemplates& templates, const Predicate& isMatch) {
    std::int64_t count = 0;
    bool uncertain = false;
    bool filtered = false;
    for (const IndexTemplate& indexTemplate : templates) {
        TemplateIteration iteration(indexTemplate, state);
        uncertain |= controller.narrowToStore(iteration) || hasFilter(indexTemplate);
        // Gaps need not be walked in full: a single absent occurrence sets `uncertain` just as a
        // hundred would.
        iteration.shortenGaps(*controller.getDataStore());
        for (IdentifierIterator it = iteration.identifiers(); it.hasNext();) {
            const RtInternalIdentifier identifier = it.next();
            const IdentifierStatus status = controller.getIdentifierStatus(identifier);
            if (status == NOT_APPLICABLE) {
                return KivRationalNumber::INVALID;
            }
            if (status == ABSENT) {
                uncertain = true;
            } else if (isMatch(identifier)) {
                ++count;
                // Set only by a match that was counted. A filtered template without a match has
                // already made the count uncertain above, but leaves this flag alone.
                filtered = filtered || hasFilter(indexTemplate);
            }
        }
    }
    return wholeNumber(count, uncertain, filtered);
}

}  // namespace

KivRationalNumber anzahlWiederholungen(const RuntimeController& controller, std::string_view form, int usb) {
    return wholeNumber(controller.getDataStore()->countFirstIndices(form, usb), true);
}

KivRationalNumber anzahlUsb(const RuntimeController& controller) {
    return wholeNumber(controller.getDataStore()->getMaxUsb(), true);
}

// Absent occurrences are not noted one by one; the count is held against the number of
// combinations instead. With 3 of 5 present the result is 3 and uncertain, with 5 of 5 it is exact
// unless a filter took part.
KivRationalNumber anzahlGefuellt(const RuntimeController& controller, const IterationState& state,
                                 const IndexTemplates& templates) {
    std::int64_t count = 0;
    std::int64_t expected = 0;
    bool filtered = false;
    for (const IndexTemplate& indexTemplate : templates) {
        TemplateIteration iteration(indexTemplate, state);
        // Read before the walk is narrowed, so that occurrences cut off by the narrowing still
        // count as expected.
        expected += iteration.getCombinationCount();
        controller.narrowToStore(iteration);
        iteration.useStoreRegistry(*controller.getDataStore());
        for (IdentifierIterator it = iteration.identifiers(); it.hasNext();) {
            const RtInternalIdentifier identifier = it.next();
            const IdentifierStatus status = controller.getIdentifierStatus(identifier);
            if (status == PRESENT) {
                ++count;
                filtered = filtered || hasFilter(indexTemplate);
            } else if (status == NOT_APPLICABLE || !controller.isAbsent(identifier)) {
                return KivRationalNumber::INVALID;
            }
        }
    }
    return wholeNumber(count, filtered || count < expected, filtered);
}

// Counts repetitions of the containers, not fields. If the first repetition has two present fields
// and the second has one, the count is 2.
KivRationalNumber anzahlGefuellteWiederholungen(const RuntimeController& controller, const IterationState& state,
                                                const std::map<IndexTemplate, IndexTemplates>& fieldsPerContainer) {
    std::vector<MultiTemplateIteration> iterations;
    iterations.reserve(fieldsPerContainer.size());
    for (const auto& [container, fields] : fieldsPerContainer) {
        iterations.emplace_back(container, fields, state);
    }

    std::int64_t count = 0;
    std::int64_t expected = 0;
    for (MultiTemplateIteration& iteration : iterations) {
        // Taken before clamping, for otherwise the repetitions beyond the store would be missing
        // from the comparison at the end.
        expected += iteration.getCombinationCount();
        iteration.clampToStore(*controller.getDataStore());
        RtInternalIdentifier identifier;
        // `next` fills the identifier in place; an empty name marks the end of the walk.
        for (iteration.next(identifier); !identifier.getName().empty(); iteration.next(identifier)) {
            const IdentifierStatus status = controller.getIdentifierStatus(identifier);
            if (status == NOT_APPLICABLE) {
                return KivRationalNumber::INVALID;
            }
            if (status == PRESENT) {
                ++count;
                // Leaves the current repetition after its first present field. Without this step a
                // second present field would count the same repetition again.
                iteration.advanceOuter();
            }
        }
    }
    return wholeNumber(count, count < expected);
}

KivRationalNumber anzahlGleich(const RuntimeController& controller, std::string_view text, const IterationState& state,
                               const IndexTemplates& templates) {
    return countMatches(controller, state, templates, [&](const RtInternalIdentifier& identifier) {
        return controller.getWertText(identifier) == text;
    });
}

KivRationalNumber anzahlGleich(const RuntimeController& controller, const KivRationalNumber& number,
                               const IterationState& state, const IndexTemplates& templates) {
    return countMatches(controller, state, templates, [&](const RtInternalIdentifier& identifier) {
        // An invalid number matches nothing, yet the walk still runs in full, so the result can
        // become uncertain or invalid as for any other number.
        return !number.isInvalid() && controller.getKivRationalNumber(identifier) == number;
    });
}

// The walk is not narrowed to the store, because the end of each template tells how far the index
// could still rise. With indices 1 to 5, of which 2 and 4 are present, the result is 4 and may be
// greater; with 5 present it is exact.
KivRationalNumber hoechsterGefuellterIndex(const RuntimeController& controller, const IterationState& state,
                                           const IndexTemplates& templates) {
    int highestPresent = 0;
    int highestPossible = 0;
    for (const IndexTemplate& indexTemplate : templates) {
        TemplateIteration iteration(indexTemplate, state);
        const bool gapsShortened = iteration.shortenGaps(*controller.getDataStore());
        // Holds the index visited last, not the greatest one, and stays 0 when the template yields
        // no occurrence.
        int index = 0;
        for (IdentifierIterator it = iteration.identifiers(); it.hasNext();) {
            const RtInternalIdentifier identifier = it.next();
            const IdentifierStatus status = controller.getIdentifierStatus(identifier);
            if (status == NOT_APPLICABLE) {
                return KivRationalNumber::INVALID;
            }
            index = identifier.getLastIndex();
            if (status == PRESENT) {
                highestPresent = std::max(highestPresent, index);
            }
        }
        // The last occurrence that a filter accepts may lie anywhere in a gap, where nothing but its index counts.
        if (gapsShortened && hasFilter(indexTemplate)) {
            const std::optional<RtInternalIdentifier> last = iteration.lastIdentifier();
            index = last ? last->getLastIndex() : 0;
        }
        highestPossible = std::max(highestPossible, index);
    }
    // Without any occurrence both values are 0, which gives an exact 0.
    return wholeNumber(highestPresent, highestPresent < highestPossible);
}

}  // namespace sorvikrules_51_0
