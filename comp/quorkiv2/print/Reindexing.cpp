#include "comp/quorkiv2/print/Reindexing.h"

#include <algorithm>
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
            positions.emplace(std::move(repetition), 0);
        }
    }
    return positions;
}

void fillDefaultIndexWerte(KivDaten& block, const Positions& positions) {
    for (const auto& [repetition, position] : positions) {
        const auto& [container, indexFeld] = repetition;
        if (!container->defaultWert.empty()) {
            block.insertWert(&indexFeld, container->defaultWert);
        }
    }
}

int lastKnownPosition(const IndexedContainer& container) {
    int last = 0;
    for (const auto& [wert, position] : container.positions) {
        last = std::max(last, position);
    }
    return last;
}

/// Repetitions without a known position follow in their old order, each in a place of its own.
void assignPositions(const KivDaten& block, Positions& positions) {
    const IndexedContainer* current = nullptr;
    int lastUsed = 0;
    for (auto& [repetition, position] : positions) {
        const auto& [container, indexFeld] = repetition;
        if (container != current) {
            current = container;
            lastUsed = lastKnownPosition(*container);
        }
        const auto known = container->positions.find(block.getWert(&indexFeld));
        position = known != container->positions.end() ? known->second : ++lastUsed;
    }
}

/// `indexWert` is that of the innermost repetition, and `indices` are the new ones.
int mapToUsb(const rules::IMetaFeld* feld, const std::string& indexWert, const std::vector<int>& indices) {
    const int* level = feld != nullptr ? findMetaWert<int>(*feld, rules::KEY_HierarchyLevel4UsbMapping) : nullptr;
    if (level == nullptr || *level < 0) {
        return KivIdentifier::NO_USB;
    }
    return indexWert.empty() ? indices.at(static_cast<std::size_t>(*level))
                             : util::toInt(indexWert, KivIdentifier::NO_USB);
}

}  // namespace

void reindexBlock(KivDaten& block, const rules::IMetaDatenartVZApp& meta) {
    const IndexedContainers containers = findIndexedContainers(meta, block);
    if (containers.empty()) {
        return;
    }
    Positions positions = findRepetitions(block, containers);
    fillDefaultIndexWerte(block, positions);
    assignPositions(block, positions);

    WertMap werte;
    KivTuliDaten tuliDaten = block.getTuliDaten();
    tuliDaten.clear();
    for (const auto& [identifier, wert] : block.getWertMap()) {
        std::vector<int> indices = identifier.getIndices();
        std::string indexWert;
        for (const Repetition& repetition : repetitionsOf(identifier, containers)) {
            indexWert = block.getWert(&repetition.second);
            indices.at(repetition.first->depth - 1) = positions.at(repetition);
        }
        const int usb = mapToUsb(findMetaFeld(meta, identifier.getName()), indexWert, indices);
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
