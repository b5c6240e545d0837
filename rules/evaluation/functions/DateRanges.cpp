/*
 * Tests whether date ranges overlap, reading start and end of each present occurrence through the
 * controller. One function compares all occurrences with each other by keeping the ranges seen so
 * far in a sorted map; the other holds a single range against the rest. Both stop at the first
 * hit, whose answer depends on whether a filter took part, and return `INVALID` when there is
 * none.
 */
#include "rules/evaluation/functions/DateRanges.h"

#include <iterator>
#include <map>

#include "rules/evaluation/functions/Walks.h"
#include "rules/evaluation/values/DatumBereich.h"

namespace sorvikrules_51_0 {
namespace {

DatumBereich bereichOf(const RuntimeController& controller, const RtInternalIdentifier& identifier) {
    return {controller.getBereichsAnfang(identifier).getValue(), controller.getBereichsEnde(identifier).getValue(),
            *controller.getLogger()};
}

}  // namespace

ValidType datumBereicheUeberlappen(const RuntimeController& controller, const IterationState& state,
                                   const IndexTemplates& templates) {
    // By their start. They are disjoint, so a new one that overlaps any of them overlaps one of its two neighbours.
    std::map<boost::posix_time::ptime, DatumBereich> bereiche;
    bool filtered = false;
    for (const IndexTemplate& indexTemplate : templates) {
        const TemplateIteration iteration = narrowedIteration(controller, state, indexTemplate, Narrowing::TO_STORE);
        for (IdentifierIterator it = iteration.identifiers(); it.hasNext();) {
            const RtInternalIdentifier identifier = it.next();
            if (!controller.isPresent(identifier)) {
                continue;
            }
            filtered = filtered || hasFilter(indexTemplate);
            const DatumBereich bereich = bereichOf(controller, identifier);
            // The first stored range that starts at or after the new one; its predecessor is the
            // last that starts earlier. With 1-5 and 10-15 stored, 4-6 finds 10-15 here and
            // overlaps the predecessor 1-5.
            const auto later = bereiche.lower_bound(bereich.getVon());
            if ((later != bereiche.end() && bereich.ueberlappt(later->second)) ||
                (later != bereiche.begin() && bereich.ueberlappt(std::prev(later)->second))) {
                // `filtered` covers every present occurrence seen so far, not just the two that
                // overlap.
                return validUnless(filtered);
            }
            // A range that runs backwards would break the order the neighbour test relies on, so
            // it is never stored.
            if (bereich.istGueltig()) {
                bereiche.emplace_hint(later, bereich.getVon(), bereich);
            }
        }
    }
    return ValidType::INVALID;
}

ValidType datumBereichUeberlappt(const RuntimeController& controller, const IterationState& state,
                                 const IndexTemplate& field, const IndexTemplates& others) {
    const RtInternalIdentifier first = TemplateIteration(field, state).identifiers().next();
    if (!controller.isPresent(first)) {
        return ValidType::INVALID;
    }
    const DatumBereich bereich = bereichOf(controller, first);
    const auto overlaps = [&](const RtInternalIdentifier& identifier) {
        // Presence is checked first, so that no range is built from an occurrence without a value.
        return controller.isPresent(identifier) && bereich.ueberlappt(bereichOf(controller, identifier));
    };
    for (const IndexTemplate& other : others) {
        if (anyOccurrence(narrowedIteration(controller, state, other, Narrowing::TO_STORE_AND_REGISTRY), overlaps)) {
            // Only the filter of the template with the hit matters here.
            return validUnless(hasFilter(other));
        }
    }
    return ValidType::INVALID;
}

}  // namespace sorvikrules_51_0
