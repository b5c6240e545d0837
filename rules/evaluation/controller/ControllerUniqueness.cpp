// How `RuntimeController` finds repetitions with the same key.

#include <algorithm>
#include <deque>
#include <iterator>
#include <tuple>
#include <utility>

#include "rules/evaluation/controller/RuntimeController.h"
#include "rules/evaluation/iteration/TemplateIteration.h"
#include "rules/evaluation/store/MetaQueries.h"
#include "rules/evaluation/store/RtDataStore.h"

namespace sorvikrules_51_0 {
namespace {

struct Repetition {
    RepetitionKey key;
    RepetitionNotUniqueErrorCache::Path path;
};

/// Sorting puts equal keys side by side, so that no key is compared with all others. The hashes decide most of the
/// order without a look at the keys, which lie all over the memory.
void addEqualKeys(const std::deque<Repetition>& repetitions, RepetitionNotUniqueErrorCache& cache) {
    struct Entry {
        std::size_t hash;
        const Repetition* repetition;
    };
    const auto before = [](const Entry& a, const Entry& b) {
        const RepetitionKey& x = a.repetition->key;
        const RepetitionKey& y = b.repetition->key;
        return a.hash != b.hash ? a.hash < b.hash : std::tie(x.texts, x.numbers) < std::tie(y.texts, y.numbers);
    };
    std::vector<Entry> entries;
    entries.reserve(repetitions.size());
    for (const Repetition& repetition : repetitions) {
        entries.push_back({hashRepetitionKey(repetition.key), &repetition});
    }
    std::sort(entries.begin(), entries.end(), before);

    for (auto first = entries.begin(); first != entries.end();) {
        const auto end =
            std::find_if(first + 1, entries.end(), [&](const Entry& entry) { return before(*first, entry); });
        if (end - first > 1) {
            std::vector<RepetitionNotUniqueErrorCache::Path> paths;
            std::transform(first, end, std::back_inserter(paths),
                           [](const Entry& entry) { return entry.repetition->path; });
            cache.addCollisions(std::move(paths));
        }
        first = end;
    }
}

}  // namespace

IterationRange RuntimeController::makeUniquenessRange(const std::vector<int>& indices, const std::vector<int>& layers,
                                                      int registryLayer) const {
    std::vector<int> starts = indices;
    std::vector<int> ends = indices;
    for (const int layer : layers) {
        indexAt(starts, layer) = 1;
        indexAt(ends, layer) = getMaxIndexOfLayer(layer - 1);
    }
    const int rowLayer = indexCount(indices) - 1;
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
        if (status == IdentifierStatus::NOT_APPLICABLE) {
            return {};
        }
        const bool present = status == IdentifierStatus::PRESENT;
        if (sorvikrules_51_0::isZahlFeld(identifier.getName(), *dataStore_->getMetaData())) {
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
    std::deque<Repetition> repetitions;
    IterationState state;
    for (IterationCursor cursor(range); cursor.hasNext();) {
        cursor.next(state);
        // An empty key, or one with an undefined number, does not even equal itself; the latter cannot be sorted.
        RepetitionKey key = repetitionKey(state, templates);
        if (vergleicheWiederholungsSchluessel(key, key) != ValidType::INVALID) {
            repetitions.push_back({std::move(key), state.getIndices()});
        }
    }
    addEqualKeys(repetitions, cache);
}

}  // namespace sorvikrules_51_0
