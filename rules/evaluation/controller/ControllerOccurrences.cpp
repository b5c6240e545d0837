// How `RuntimeController` searches occurrences and collects their values.

#include "rules/evaluation/controller/AnyOccurrence.h"
#include "rules/evaluation/controller/RuntimeController.h"
#include "rules/evaluation/store/RtDataStore.h"

namespace sorvikrules_51_0 {

// The iteration comes by value because narrowing changes it. Whether something was cut off does
// not matter here: where the store holds nothing, nothing can be present.
bool RuntimeController::anyPresent(TemplateIteration iteration) const {
    narrowToStore(iteration);
    iteration.useStoreRegistry(*dataStore_);
    return anyOccurrence(iteration, [this](const RtInternalIdentifier& identifier) { return isPresent(identifier); });
}

// Not the same question as `anyPresent`: an occurrence that is not applicable is neither present
// nor absent. The walk therefore shortens gaps instead of going through the store's registry.
bool RuntimeController::anyNotAbsent(TemplateIteration iteration) const {
    narrowToStore(iteration);
    iteration.shortenGaps(*dataStore_);
    return anyOccurrence(iteration, [this](const RtInternalIdentifier& identifier) { return !isAbsent(identifier); });
}

// Adds the texts of present occurrences and answers false at the first one that is not applicable.
// `texts` then holds only what was found so far and `uncertain` is not final, so neither is usable
// after false. `uncertain` is reset on entry, but `texts` is not cleared and can gather several
// calls.
bool RuntimeController::collectWertTexte(const IterationState& state, const IndexTemplates& templates, TextSet& texts,
                                         bool& uncertain) const {
    uncertain = false;
    for (const IndexTemplate& indexTemplate : templates) {
        TemplateIteration iteration(indexTemplate, state);
        // The narrowing stands left of `||` because it must happen for filtered templates too.
        uncertain |= narrowAboveRow(iteration) || indexTemplate.getFilter() != nullptr;
        iteration.shortenGaps(*dataStore_);
        for (IdentifierIterator it = iteration.identifiers(); it.hasNext();) {
            const RtInternalIdentifier identifier = it.next();
            switch (getIdentifierStatus(identifier)) {
                case IdentifierStatus::PRESENT:
                    texts.insert(getWertText(identifier));
                    break;
                case IdentifierStatus::ABSENT:
                    // An absent value does not stop the search: the values "A", absent and "B"
                    // give both texts and set `uncertain`.
                    uncertain = true;
                    break;
                case IdentifierStatus::NOT_APPLICABLE:
                    return false;
            }
        }
    }
    return true;
}

// The answer is no sign of success: it says whether a filtered template contributed a present
// value. Occurrences without a present value are passed over silently, and `texts` keeps what it
// held before.
bool RuntimeController::collectPresentWertTexte(const IterationState& state, const IndexTemplates& templates,
                                                TextSet& texts) const {
    bool filtered = false;
    for (const IndexTemplate& indexTemplate : templates) {
        TemplateIteration iteration(indexTemplate, state);
        narrowToStore(iteration);
        iteration.useStoreRegistry(*dataStore_);
        for (IdentifierIterator it = iteration.identifiers(); it.hasNext();) {
            if (const RtInternalIdentifier identifier = it.next(); isPresent(identifier)) {
                texts.insert(getWertText(identifier));
                // Set only inside the check for presence, so a filtered template that finds
                // nothing leaves the answer false.
                filtered = filtered || indexTemplate.getFilter() != nullptr;
            }
        }
    }
    return filtered;
}

// Without `asNumbers` the set stays empty, as `setsContain` then looks only at the texts. Texts
// that give an undefined number are dropped.
NumberSet RuntimeController::toNumberSet(const TextSet& texts, bool asNumbers) {
    NumberSet numbers;
    if (asNumbers) {
        for (const std::string& text : texts) {
            if (const KivRationalNumber number(text); !number.isUndefined()) {
                numbers.insert(number);
            }
        }
    }
    return numbers;
}

bool RuntimeController::isWertInSets(const RtInternalIdentifier& identifier, const NumberSet& numbers,
                                     const TextSet& texts, bool asNumbers) const {
    return isPresent(identifier) && setsContain(identifier, numbers, texts, asNumbers);
}

// Not the negation of `isWertInSets`: both need a present value, so for an absent one both answer
// false.
bool RuntimeController::isWertNichtInSets(const RtInternalIdentifier& identifier, const NumberSet& numbers,
                                          const TextSet& texts, bool asNumbers) const {
    return isPresent(identifier) && !setsContain(identifier, numbers, texts, asNumbers);
}

// `asNumbers` must be the flag that `toNumberSet` got. With true here and false there, the number
// set is empty and no value is ever found.
bool RuntimeController::setsContain(const RtInternalIdentifier& identifier, const NumberSet& numbers,
                                    const TextSet& texts, bool asNumbers) const {
    if (!asNumbers) {
        return texts.contains(getWertText(identifier));
    }
    // The order alone would find an undefined number anywhere.
    const KivRationalNumber number = getKivRationalNumber(identifier);
    const auto found = numbers.find(number);
    return found != numbers.end() && *found == number;
}

// Replaces the two placeholder indices by a repetition of the container. `INDEX_ALL_IN_CONTAINER`
// is looked up by the name in the current state, `INDEX_ALL` by the text of the index that the
// sub-template resolves to. All other values come back unchanged, and so does a placeholder that
// lacks its state, template or resolved index; callers must therefore still expect placeholders.
int RuntimeController::resolveLayerIndex(std::string_view containerName, int value, const IterationState& state,
                                         const IndexTemplate& indexTemplate) const {
    if (value == INDEX_ALL_IN_CONTAINER && !state.isEmpty()) {
        return dataStore_->findRepetition(containerName, state.getName());
    }
    if (value == INDEX_ALL && !indexTemplate.isEmpty()) {
        if (const SemanticIndexSpec spec = indexTemplate.getSubTemplate()->resolve(state); !spec.isEmpty()) {
            return dataStore_->findRepetition(containerName, dataStore_->getSpecText(spec));
        }
    }
    return value;
}

}  // namespace sorvikrules_51_0
