// How `RuntimeController` finds repetitions with the same key.

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <utility>

#include "rules/evaluation/controller/RuntimeController.h"
#include "rules/evaluation/iteration/TemplateIteration.h"
#include "rules/evaluation/store/MetaQueries.h"
#include "rules/evaluation/store/RtDataStore.h"

namespace sorvikrules_51_0 {
namespace {

// Ties a key to the position it was read at, so that sorting by key does not lose which repetition
// it came from.
struct Repetition {
    RepetitionKey key;
    RepetitionNotUniqueErrorCache::Path path;
};

// Incomplete keys collide too: besides `VALID`, the `UNDECIDED` of equal keys that lack the same
// values counts as a match.
bool collide(const RepetitionKey& a, const RepetitionKey& b) {
    return vergleicheWiederholungsSchluessel(a, b) != ValidType::INVALID;
}

/// Those that occur more than once, in ascending order.
std::vector<std::size_t> repeatedHashes(std::vector<std::size_t> hashes) {
    // Sorts the function's own copy, since the caller still needs its hashes in walking order.
    std::sort(hashes.begin(), hashes.end());
    std::vector<std::size_t> repeated;
    for (std::size_t i = 1; i < hashes.size(); ++i) {
        // A hash found n times is added n - 1 times: 5, 9, 5, 5 sorts to 5, 5, 5, 9 and gives 5,
        // 5. The duplicates do not disturb a binary search.
        if (hashes[i] == hashes[i - 1]) {
            repeated.push_back(hashes[i]);
        }
    }
    return repeated;
}

/// Sorting puts equal keys side by side, so that no key is compared with all others.
void addEqualKeys(std::vector<Repetition> repetitions, RepetitionNotUniqueErrorCache& cache) {
    std::sort(repetitions.begin(), repetitions.end(), [](const Repetition& a, const Repetition& b) {
        return std::tie(a.key.texts, a.key.numbers) < std::tie(b.key.texts, b.key.numbers);
    });
    for (auto next = repetitions.begin(); next != repetitions.end();) {
        // Stays usable for the whole group, as only the paths are moved out and the keys remain in
        // place.
        const RepetitionKey& key = next->key;
        std::vector<RepetitionNotUniqueErrorCache::Path> group;
        // The first member enters without a comparison, and `next` is checked against the end
        // before its key is read.
        do {
            group.push_back(std::move(next->path));
        } while (++next != repetitions.end() && collide(key, next->key));
        // A group of one shared only its hash with another key, not the key itself.
        if (group.size() > 1) {
            cache.addCollisions(std::move(group));
        }
    }
}

}  // namespace

IterationRange RuntimeController::makeUniquenessRange(const std::vector<int>& indices, const std::vector<int>& layers,
                                                      int registryLayer) const {
    std::vector<int> starts = indices;
    std::vector<int> ends = indices;
    for (const int layer : layers) {
        indexAt(starts, layer) = 1;
        // The store is asked one layer lower: layer 2 of the position runs from 1 to
        // `getMaxIndexOfLayer(1)`.
        indexAt(ends, layer) = getMaxIndexOfLayer(layer - 1);
    }
    const int rowLayer = indexCount(indices) - 1;
    // The row is the last layer and is set after the loop, so its bounds hold even if `layers`
    // names it too.
    indexAt(starts, rowLayer) = 1;
    indexAt(ends, rowLayer) = getMaxRow();
    return {std::move(starts), std::move(ends), &dataStore_->getPrefixRegistry(), registryLayer};
}

RepetitionKey RuntimeController::repetitionKey(const IterationState& state, const IndexTemplates& templates) const {
    RepetitionKey key;
    bool anyValue = false;
    for (const IndexTemplate& indexTemplate : templates) {
        const RtInternalIdentifier identifier = TemplateIteration(indexTemplate, state).firstIdentifier();
        const IdentifierStatus status = getIdentifierStatus(identifier);
        // One such occurrence discards the values gathered so far. The empty key collides with
        // nothing, itself included.
        if (status == IdentifierStatus::NOT_APPLICABLE) {
            return {};
        }
        const bool present = status == IdentifierStatus::PRESENT;
        if (sorvikrules_51_0::isZahlFeld(identifier.getName(), *dataStore_->getMetaData())) {
            // An absent number still takes its place, as 0 with `false`, so that later entries
            // keep their positions in the comparison.
            key.numbers.emplace_back(
                present ? getKivRationalNumber(identifier) : KivRationalNumber(0, false, false, false, false), present);
        } else {
            key.texts.emplace_back(getWertText(identifier), present);
        }
        anyValue = anyValue || present;
    }
    return anyValue ? std::move(key) : RepetitionKey();
}

void RuntimeController::collectNotUniqueRepetitions(const IndexTemplates& templates, const IterationRange& range,
                                                    RepetitionNotUniqueErrorCache& cache) const {
    // Most keys are unique, and their hashes prove it. Only the others are read again and kept.
    std::vector<std::size_t> hashes;
    IterationState state;
    for (IterationCursor cursor(range); cursor.hasNext();) {
        cursor.next(state);
        hashes.push_back(hashRepetitionKey(repetitionKey(state, templates)));
    }
    const std::vector<std::size_t> repeated = repeatedHashes(hashes);

    std::vector<Repetition> candidates;
    // The second walk must visit the same positions in the same order, because the n-th hash is
    // taken to belong to the n-th position.
    IterationCursor cursor(range);
    for (const std::size_t hash : hashes) {
        // Must come before the `continue`: a skipped position still has to use up its step of the
        // cursor.
        cursor.next(state);
        if (!std::binary_search(repeated.begin(), repeated.end(), hash)) {
            continue;
        }
        // An empty key, or one with an undefined number, does not even equal itself; the latter cannot be sorted.
        if (RepetitionKey key = repetitionKey(state, templates); collide(key, key)) {
            candidates.push_back({std::move(key), state.getIndices()});
        }
    }
    addEqualKeys(std::move(candidates), cache);
}

}  // namespace sorvikrules_51_0
