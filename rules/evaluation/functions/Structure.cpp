/*
 * Checks the shape of repeated data: whether forms exist, whether their numbers or rows have gaps,
 * and whether repetitions differ. The form checks read the sets of indices that the data store
 * keeps for each form and USB. The row checks walk the templates and ask the controller for the
 * status of occurrences. `hasGap` serves the numbering checks, while the uniqueness check relies
 * on a cache that its caller keeps between calls.
 */
#include "rules/evaluation/functions/Structure.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "rules/evaluation/functions/Presence.h"
#include "rules/evaluation/functions/Walks.h"
#include "rules/evaluation/store/RtDataStore.h"

namespace sorvikrules_51_0 {
namespace {

/// Whether distinct numbers that count from 1 leave one out.
bool hasGap(const std::set<int>& numbers) {
    // A set is sorted and holds no duplicates, so its largest number equals its size exactly when
    // it is 1 to n. {1, 2, 4} has 4 against 3 and thus a gap. An empty set has none, and `rbegin`
    // must not be read for it.
    return !numbers.empty() && std::cmp_not_equal(*numbers.rbegin(), numbers.size());
}

/// Null when the form holds no value under the USB.
const std::set<int>* indicesOf(const RtDataStore& store, std::string_view form, int usb) {
    // The result points into the store, so it is borrowed and must not outlive the store's data.
    const RtDataStore::UsbIndices* usbs = store.getUsbIndices(form);
    if (usbs == nullptr) {
        return nullptr;
    }
    const auto found = usbs->find(usb);
    return found != usbs->end() ? &found->second : nullptr;
}

bool holdsForm(const RuntimeController& controller, std::string_view form, int index, int usb,
               const IndexTemplate& indexTemplate) {
    const RtDataStore& store = *controller.getDataStore();
    if (!store.hasForm(form)) {
        return false;
    }
    if (usb == INDEX_UNSPECIFIED) {
        // The pointer can be dereferenced because `hasForm` held above. The index is compared as
        // given, without `resolveLayerIndex`, so the template plays no part in this branch.
        const RtDataStore::UsbIndices& usbs = *store.getUsbIndices(form);
        return index == INDEX_UNSPECIFIED || std::any_of(usbs.begin(), usbs.end(), [index](const auto& entry) {
                   return entry.second.contains(index);
               });
    }
    const std::set<int>* indices = indicesOf(store, form, usb);
    // `INDEX_UNSPECIFIED` has to be tested before the index is resolved, since it accepts any
    // index and names none.
    return indices != nullptr && (index == INDEX_UNSPECIFIED ||
                                  indices->contains(controller.resolveLayerIndex(form, index, {}, indexTemplate)));
}

}  // namespace

ValidType formularExistiert(const RuntimeController& controller, std::string_view form, int index, int usb) {
    return validIf(holdsForm(controller, form, index, usb, {}));
}

ValidType formularFehlt(const RuntimeController& controller, std::string_view form, int index, int usb,
                        const IndexTemplate& indexTemplate) {
    if (holdsForm(controller, form, index, usb, indexTemplate)) {
        return ValidType::INVALID;
    }
    const RtInternalIdentifier container(std::string("/").append(form),
                                         {controller.resolveLayerIndex(form, index, {}, indexTemplate)}, usb);
    // A form that is not applicable is not missing, so it gives `INVALID`.
    return undecidedIf(controller.isIdentifierApplicable(container, true));
}

ValidType usbNummernLueckenhaft(const RuntimeController& controller, std::string_view form) {
    const RtDataStore& store = *controller.getDataStore();
    if (!store.hasForm(form)) {
        return ValidType::INVALID;
    }
    const auto& internToValue = store.getIndexMapping().getInternToValue();
    std::set<int> numbers;
    for (const auto& [usb, indices] : *store.getUsbIndices(form)) {
        // The store's keys are internal USB numbers, and gaps only matter in the document's own
        // numbering. A USB without an entry in the mapping is left out. Document numbers 1 and 3
        // have a largest of 3 but a size of 2, so there is a gap.
        if (const auto found = internToValue.find(usb); found != internToValue.end()) {
            numbers.insert(found->second);
        }
    }
    return undecidedIf(hasGap(numbers));
}

ValidType wiederholungenLueckenhaft(const RuntimeController& controller, std::string_view form, int /*index*/,
                                    int usb) {
    const std::set<int>* indices = indicesOf(*controller.getDataStore(), form, usb);
    return undecidedIf(indices != nullptr && hasGap(*indices));
}

ValidType zeilenLueckenlos(const RuntimeController& controller, const IterationState& state,
                           const IndexTemplates& templates) {
    // Rows are pooled over all templates: one field filled in rows 1 and 2 and another in row 3
    // together leave no gap.
    std::set<int> rows;
    for (const IndexTemplate& indexTemplate : templates) {
        TemplateIteration iteration(indexTemplate, state);
        iteration.shortenGaps(*controller.getDataStore());
        for (IdentifierIterator it = iteration.identifiers(); it.hasNext();) {
            const RtInternalIdentifier identifier = it.next();
            const IdentifierStatus status = controller.getIdentifierStatus(identifier);
            // One such occurrence ends the whole check, whatever the other rows hold, while an
            // absent one is merely passed over.
            if (status == IdentifierStatus::NOT_APPLICABLE) {
                return ValidType::INVALID;
            }
            if (status == IdentifierStatus::PRESENT) {
                rows.insert(indexAt(identifier.getIndices(), 1));
            }
        }
    }
    // `hasGap` is false for an empty set too, so having no filled row needs its own test.
    return undecidedIf(!rows.empty() && !hasGap(rows));
}

ValidType zeilenNichtAufsteigend(const RuntimeController& controller, const IterationState& state,
                                 const IndexTemplates& templates) {
    if (controller.getLogger()->isDebugEnabled()) {
        controller.getLogger()->debug("zeilenNichtAufsteigend");
    }
    const int row = state.getIndex(2);
    // The first row has no row before it to compare with.
    if (row <= 1 || mindestensEinerGefuellt(controller, state, templates) == ValidType::INVALID) {
        return ValidType::INVALID;
    }
    // Only the row changes: a state of 1, 1, 3 gives 1, 1, 2.
    const IterationState previousRow({state.getIndex(0), state.getIndex(1), row - 1}, "");
    // Every template must be absent there. One that is present or not applicable gives `INVALID`.
    return undecidedIf(std::all_of(templates.begin(), templates.end(), [&](const IndexTemplate& indexTemplate) {
        return controller.isAbsent(TemplateIteration(indexTemplate, previousRow).firstIdentifier());
    }));
}

ValidType wiederholungNichtEindeutig(const RuntimeController& controller, const IterationState& state,
                                     const IndexTemplates& templates, const std::vector<int>& layers,
                                     RepetitionNotUniqueErrorCache& cache, int registryLayer) {
    // Later calls do not look at `templates`, `layers` or `registryLayer`, so a cache must stay
    // with one set of them. It is marked filled only after collecting, so a call that throws there
    // leaves it unmarked and the next one collects again.
    if (!cache.isFilled()) {
        controller.collectNotUniqueRepetitions(
            templates, controller.makeUniquenessRange(state.getIndices(), layers, registryLayer), cache);
        cache.setFilled();
    }
    return validIf(cache.contains(state.getIndices()));
}

}  // namespace sorvikrules_51_0
