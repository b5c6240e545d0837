/*
 * Compares and hashes keys entry by entry, so both depend on the order of the entries. The hash
 * only preselects: different keys may share one, and the comparison decides.
 */
#include "rules/evaluation/controller/RepetitionKey.h"

#include <algorithm>
#include <functional>

namespace sorvikrules_51_0 {
namespace {

template <typename T>
using Entries = std::vector<std::pair<T, bool>>;

template <typename T>
bool agree(const Entries<T>& a, const Entries<T>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        // Absent matches only absent, and the placeholder value behind it is not looked at.
        return x.second == y.second && (!x.second || x.first == y.first);
    });
}

template <typename T>
std::size_t countPresent(const Entries<T>& entries) {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const auto& entry) { return entry.second; }));
}

}  // namespace

ValidType vergleicheWiederholungsSchluessel(const RepetitionKey& a, const RepetitionKey& b) {
    // Counting in `a` is enough, because keys that agree have the same entries present.
    const std::size_t present = countPresent(a.texts) + countPresent(a.numbers);
    if (present == 0 || !agree(a.texts, b.texts) || !agree(a.numbers, b.numbers)) {
        return ValidType::INVALID;
    }
    return present == a.texts.size() + a.numbers.size() ? ValidType::VALID : ValidType::UNDECIDED;
}

std::size_t hashRepetitionKey(const RepetitionKey& key) {
    constexpr std::size_t FACTOR = 1'000'003;
    std::size_t hash = 0;
    for (const auto& [text, present] : key.texts) {
        // The factor makes the order count, and overflow simply wraps. Numerators 2 and 3 give 2 *
        // 1000003 + 3 = 2000009, swapped 3000011.
        hash = hash * FACTOR + (present ? std::hash<std::string>()(text) : 0);
    }
    for (const auto& [number, present] : key.numbers) {
        // Equal numbers have the same numerator: they are in lowest terms, or zero.
        hash = hash * FACTOR + (present ? static_cast<std::size_t>(number.getValue().getZaehler()) : 0);
    }
    return hash;
}

}  // namespace sorvikrules_51_0
