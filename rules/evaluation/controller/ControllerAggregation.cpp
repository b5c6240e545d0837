// How `RuntimeController` narrows iterations and folds their values.

#include <cstdint>
#include <type_traits>

#include "rules/evaluation/controller/RuntimeController.h"
#include "rules/evaluation/iteration/TemplateIteration.h"
#include "rules/evaluation/store/MetaQueries.h"
#include "rules/evaluation/store/RtDataStore.h"
#include "rules/meta/api/IMetaDataValidierung.h"

namespace sorvikrules_51_0 {

// Cuts the iteration back to what the store holds and answers whether anything was cut.
bool RuntimeController::narrowToStore(TemplateIteration& iteration) const {
    // Both cuts must run for their effect on the iteration, so the first answer is kept here
    // instead of standing left of `||`, where true would skip the second.
    const bool usbNarrowed = narrowUsbLayer(iteration);
    return iteration.clampToStore(*dataStore_, 1) || usbNarrowed;
}

bool RuntimeController::narrowUsbLayer(TemplateIteration& iteration) const {
    return iteration.clampEnd(0, dataStore_->getHighestUsb({getFormName(iteration.getName(), *metaData_)}));
}

// Clamps each layer to the highest index that the store knows for it, but leaves out the last
// layer of a field: with three layers, a field iteration is clamped in layers 0 and 1 only.
bool RuntimeController::narrowAboveRow(TemplateIteration& iteration) const {
    const int layers = iteration.getLayerCount() - (iteration.isField() ? 1 : 0);
    bool narrowed = false;
    for (int layer = 0; layer < layers; ++layer) {
        // `|=` goes on clamping the remaining layers after one was narrowed.
        narrowed |= iteration.clampEnd(layer, dataStore_->getMaxIndex(layer));
    }
    return narrowed;
}

// The value type selects the read at compile time. Only a number takes the format along; a type
// that is neither number nor string is read as a date.
template <typename T>
T RuntimeController::storedValue(const RtInternalIdentifier& identifier, const IFormatDefinition* format) const {
    if constexpr (std::is_same_v<T, KivRationalNumber>) {
        return {storedString(identifier), format};
    } else if constexpr (std::is_same_v<T, KivString>) {
        return storedString(identifier);
    } else {
        return getKivDate(identifier);
    }
}

// Feeds the values of all templates into one combiner and asks it for the result at the end. One
// occurrence that is not applicable ends the whole aggregation with the invalid result, whatever
// was added before. The combiner keeps its state, so each call needs a fresh one.
template <typename T, typename R>
R RuntimeController::aggregate(const IterationState& state, const IndexTemplates& templates, Combiner<T, R>& combiner,
                               bool restrictToKnown) const {
    bool uncertain = false;
    for (const IndexTemplate& indexTemplate : templates) {
        TemplateIteration iteration(indexTemplate, state);
        // Taken before any narrowing, because the number of occurrences really walked is compared
        // with it below.
        const int expected = iteration.getCombinationCount();
        const IFormatDefinition* format = metaData_->getFormatDefinition(iteration.getName());
        const bool usbsCutOff = iteration.firstLayerIsRange() && iteration.clampUsbToStore(*dataStore_);
        // `narrowToStore` stands on the left so that it runs even when the USBs were already cut
        // off.
        if (narrowToStore(iteration) || usbsCutOff) {
            combiner.markMissing(format);
        }
        if (restrictToKnown) {
            iteration.useStoreRegistry(*dataStore_);
        } else {
            iteration.shortenGaps(*dataStore_);
        }

        std::int64_t count = 0;
        for (IdentifierIterator it = iteration.identifiers(); it.hasNext(); ++count) {
            const RtInternalIdentifier identifier = it.next();
            if (!isIdentifierApplicable(identifier)) {
                return combiner.invalidResult();
            }
            combiner.add(storedValue<T>(identifier, format), format, true);
        }
        // With 5 combinations expected and 3 walked, the other two count as missing. This can be
        // the second `markMissing` for the same template, after the one for the narrowing, so a
        // combiner must not count these calls.
        if (restrictToKnown && count < expected) {
            combiner.markMissing(format);
        }
        uncertain = uncertain || indexTemplate.getFilter() != nullptr;
    }
    return combiner.result(uncertain);
}

// The template body is visible only in this file, so each pair of value and result type that
// callers use needs an instantiation here; a new pair without one fails to link.
template KivDate RuntimeController::aggregate(const IterationState&, const IndexTemplates&, Combiner<KivDate, KivDate>&,
                                              bool) const;
template KivString RuntimeController::aggregate(const IterationState&, const IndexTemplates&,
                                                Combiner<KivString, KivString>&, bool) const;
template KivRationalNumber RuntimeController::aggregate(const IterationState&, const IndexTemplates&,
                                                        Combiner<KivDate, KivRationalNumber>&, bool) const;
template KivRationalNumber RuntimeController::aggregate(const IterationState&, const IndexTemplates&,
                                                        Combiner<KivString, KivRationalNumber>&, bool) const;
template KivRationalNumber RuntimeController::aggregate(const IterationState&, const IndexTemplates&,
                                                        Combiner<KivRationalNumber, KivRationalNumber>&, bool) const;

}  // namespace sorvikrules_51_0
