/*
 * Moves the values of a block to the positions that the meta data give to the index values of
 * their containers. It finds the indexed containers, fills in default index values, gives every
 * repetition a position and then rebuilds the value map and the Tuli data under new identifiers.
 * The order matters: positions are looked up by index value, so the defaults must be in the block
 * first, and the rebuild still reads by the old identifiers, so the block's maps are replaced
 * last.
 */
#include "comp/quorkiv2/print/Reindexing.h"

#include <algorithm>
#include <set>
#include <utility>

#include "comp/quorkiv2/MetaDaten.h"
#include "comp/quorkiv2/print/IndexedContainers.h"
#include "rules/meta/api/MetaSchluessel.h"
#include "util/Conversions.h"

namespace quor::kiv2 {
namespace {

/// One repetition of an indexed container, named by the occurrence of its index field.
using Repetition = std::pair<const IndexedContainer*, KivIdentifier>;
/// Each repetition's new index.
using Positions = std::map<Repetition, int>;

/// The repetitions that a value lies in, outermost first.
std::vector<Repetition> repetitionsOf(const KivIdentifier& identifier, const IndexedContainers& containers) {
    std::vector<Repetition> repetitions;
    const std::string_view name = identifier.getName();
    // Starting at 1 skips a leading slash. Only the prefixes before a slash are looked up, not the
    // full name: "/A/B/C" tests "/A" and then "/A/B", which also puts the outermost container
    // first.
    for (std::size_t slash = name.find('/', 1); slash != std::string_view::npos; slash = name.find('/', slash + 1)) {
        if (const auto entry = containers.find(name.substr(0, slash)); entry != containers.end()) {
            const IndexedContainer& container = entry->second;
            repetitions.emplace_back(
                &container, indexFeldOccurrence(container.indexFeldPfad, identifier.getIndices(), container.depth));
        }
    }
    return repetitions;
}

/// Every repetition that holds a value, still without a position.
Positions findRepetitions(const KivDaten& block, const IndexedContainers& containers) {
    Positions positions;
    for (const auto& [identifier, wert] : block.getWertMap()) {
        for (Repetition& repetition : repetitionsOf(identifier, containers)) {
            // Many values share one repetition; `emplace` keeps its first entry and ignores the
            // rest.
            positions.emplace(std::move(repetition), 0);
        }
    }
    return positions;
}

// The repetitions are collected in a map of their own first, so inserting does not disturb a walk
// over the block's values. `insertWert` is called whether or not the index field has a value, so
// this step relies on it to keep an existing one.
void fillDefaultIndexWerte(KivDaten& block, const IndexedContainers& containers) {
    for (const auto& [repetition, position] : findRepetitions(block, containers)) {
        const auto& [container, indexFeld] = repetition;
        if (!container->defaultWert.empty()) {
            block.insertWert(&indexFeld, container->defaultWert);
        }
    }
}

// The highest position among the container's known index values, or 0 when it has none. Leftover
// repetitions are numbered from the next one on.
int lastKnownPosition(const IndexedContainer& container) {
    int last = 0;
    for (const auto& [wert, position] : container.positions) {
        last = std::max(last, position);
    }
    return last;
}

/// Repetitions whose position is unknown, or taken by an earlier one beside them, follow in their old order.
Positions assignPositions(const KivDaten& block, const IndexedContainers& containers) {
    Positions positions = findRepetitions(block, containers);
    const IndexedContainer* current = nullptr;
    int lastUsed = 0;
    std::set<std::vector<int>> taken;
    for (auto& [repetition, position] : positions) {
        const auto& [container, indexFeld] = repetition;
        // The map is ordered by container first, so the repetitions of one container come in a row
        // and the counters can start afresh at each change.
        if (container != current) {
            current = container;
            lastUsed = lastKnownPosition(*container);
            taken.clear();
        }
        if (const auto known = container->positions.find(block.getWert(&indexFeld));
            known != container->positions.end()) {
            // The index field's old indices with the known position put in at the container's own
            // level. The outer indices stay in the key, so the same position may be used once in
            // every outer repetition. `depth` counts from 1, the vector from 0.
            std::vector<int> place = indexFeld.getIndices();
            place.at(container->depth - 1) = known->second;
            if (taken.insert(std::move(place)).second) {
                position = known->second;
                continue;
            }
        }
        // Counted for the whole container, not for each outer repetition: with known positions up
        // to 2, two leftovers in the first outer repetition get 3 and 4, and one in the second
        // gets 5. Gaps can arise, but no clash with a known position.
        position = ++lastUsed;
    }
    return positions;
}

/// `indexWert` is that of the innermost repetition, and `indices` are the new ones.
int mapToUsb(const rules::IMetaFeld* feld, const std::string& indexWert, const std::vector<int>& indices) {
    const int* level = feld != nullptr ? findMetaWert<int>(*feld, rules::KEY_HierarchyLevel4UsbMapping) : nullptr;
    if (level == nullptr || *level < 0) {
        return KivIdentifier::NO_USB;
    }
    // Without an index value, the new index at the mapped level is the number, and a level beyond
    // the indices throws `std::out_of_range`. With one, the index value itself is read as a
    // number.
    return indexWert.empty() ? indices.at(static_cast<std::size_t>(*level))
                             : util::toInt(indexWert, KivIdentifier::NO_USB);
}

}  // namespace

void reindexBlock(KivDaten& block, const rules::IMetaDatenartVZApp& meta) {
    const IndexedContainers containers = findIndexedContainers(meta, block);
    if (containers.empty()) {
        return;
    }
    fillDefaultIndexWerte(block, containers);
    const Positions positions = assignPositions(block, containers);

    WertMap werte;
    KivTuliDaten tuliDaten = block.getTuliDaten();
    tuliDaten.clear();
    for (const auto& [identifier, wert] : block.getWertMap()) {
        std::vector<int> indices = identifier.getIndices();
        std::string indexWert;
        for (const Repetition& repetition : repetitionsOf(identifier, containers)) {
            // Read by the old identifier, since the block still holds its old map. Repetitions
            // come outermost first, so the innermost value is the one left for `mapToUsb`.
            indexWert = block.getWert(&repetition.second);
            indices.at(repetition.first->depth - 1) = positions.at(repetition);
        }
        const int usb = mapToUsb(findMetaFeld(meta, identifier.getName()), indexWert, indices);
        // This moves `indices` away, so the USB number has to be worked out before.
        const KivIdentifier moved(identifier.getName(), std::move(indices), usb);
        werte.emplace(moved, wert);
        if (std::string tuliWert = block.getTuliDaten().getWert(&identifier); !tuliWert.empty()) {
            tuliDaten.setWert(&moved, std::move(tuliWert));
        }
    }
    block.getWertMap() = std::move(werte);
    block.setTuliDaten(tuliDaten);
}

}  // namespace quor::kiv2
