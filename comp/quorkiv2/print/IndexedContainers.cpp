/*
 * Works out which containers of a data type are told apart by an index field, and which position
 * each index value has in one block. The search starts at the top containers and goes down the
 * tree: each container is looked up by its path, described by its index field and then left for
 * its children, while the finds gather in one map passed along by reference. Building the
 * identifier of a repetition's index field is a separate step, for callers that already have the
 * indices.
 */
#include "comp/quorkiv2/print/IndexedContainers.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "comp/quorkiv2/HostLog.h"
#include "comp/quorkiv2/MetaDaten.h"
#include "rules/meta/api/MetaSchluessel.h"
#include "rules/meta/text/PfadText.h"
#include "util/Conversions.h"

namespace quor::kiv2 {
namespace {

using Containers = std::vector<const rules::IMetaContainer*>;
using Felder = std::vector<const rules::IMetaFeld*>;
using Texts = std::vector<std::string>;

// Gathers the field's values from its occurrences in the block, duplicates included. As numbers
// "9" comes before "10", as texts after it. A lone value is never compared, so it is not converted
// to a number either.
Texts sortedWerte(const KivDaten& block, const std::string& pfadName, bool asNumbers) {
    Texts werte;
    for (const auto& [identifier, wert] : block.getWertMap()) {
        if (identifier.getName() == pfadName) {
            werte.push_back(wert);
        }
    }
    std::stable_sort(werte.begin(), werte.end(), [asNumbers](const std::string& a, const std::string& b) {
        return asNumbers ? util::toLong(a) < util::toLong(b) : a < b;
    });
    return werte;
}

/// A repeated value keeps its first place, and still uses one up.
std::map<std::string, int> positionsOf(const Texts& werte) {
    std::map<std::string, int> positions;
    int position = 0;
    for (const std::string& wert : werte) {
        // `emplace` does not overwrite, but the counter has moved on: "a", "a", "b" gives a = 1
        // and b = 3.
        positions.emplace(wert, ++position);
    }
    return positions;
}

std::optional<IndexedContainer> describe(const std::string& pfad, const rules::IMetaFeld& indexFeld,
                                         const KivDaten& block) {
    IndexedContainer container;
    container.depth = static_cast<std::size_t>(rules::countSlashes(pfad));
    container.indexFeldPfad = metaWert<std::string>(indexFeld, rules::KEY_PfadName);
    container.defaultWert = metaWertOr(indexFeld, rules::KEY_SValue, std::string());
    const auto& feldtyp = metaWert<std::string>(indexFeld, rules::KEY_Feldtyp);
    if (feldtyp != FELDTYP_ENUMERATION) {
        container.positions = positionsOf(sortedWerte(block, container.indexFeldPfad, feldtyp == FELDTYP_ZAHL));
    } else if (const auto* werte = findMetaWert<Texts>(indexFeld, rules::KEY_EnumerationWerte)) {
        // The order of the enumeration's own list decides here, without sorting, and the block's
        // values play no part.
        container.positions = positionsOf(*werte);
    } else {
        // An enumeration without a list of values has no positions to give. Its container is left
        // out of the result, but its children are still visited.
        return std::nullopt;
    }
    return container;
}

void visit(const std::string& pfad, const rules::IMetaDatenartVZApp& meta, const KivDaten& block,
           IndexedContainers& found) {
    const auto* container =
        boost::any_cast<const rules::IMetaContainer*>(meta.getWertParams(rules::KEY_MetaContainer, {boost::any(pfad)}));
    if (container == nullptr) {
        logError("Unerwarteter Fehler: MetaContainer für Kontext ", pfad, " ist NULL.");
        return;
    }
    // The first index field alone describes the container; further ones are not looked at.
    if (const Felder& indexFelder = *metaWert<const Felder*>(*container, rules::KEY_IndexFields);
        !indexFelder.empty()) {
        if (auto indexed = describe(pfad, *indexFelder.front(), block)) {
            found.emplace(pfad, std::move(*indexed));
        }
    }
    for (const auto* child : metaWert<Containers>(*container, rules::KEY_ContainerListe)) {
        if (child == nullptr) {
            logError("Unerwarteter Fehler: MetaContainer in Kontext ", pfad, " ist NULL.");
        } else {
            visit(metaWert<std::string>(*child, rules::KEY_PfadName), meta, block, found);
        }
    }
}

}  // namespace

IndexedContainers findIndexedContainers(const rules::IMetaDatenartVZApp& meta, const KivDaten& block) {
    IndexedContainers found;
    const auto& containers = metaWert<Containers>(meta, rules::KEY_ContainerListe);
    for (std::size_t i = 0; i < containers.size(); ++i) {
        if (containers[i] == nullptr) {
            logError("Unerwarteter Fehler: MetaContainer[", i, "] ist NULL.");
        } else {
            visit(metaWert<std::string>(*containers[i], rules::KEY_PfadName), meta, block, found);
        }
    }
    return found;
}

KivIdentifier indexFeldOccurrence(const std::string& indexFeldPfad, const std::vector<int>& indices,
                                  std::size_t containerDepth) {
    // With depth 2 the indices {4, 2, 7} give {4, 2, 1} for an index field that takes three. `at`
    // also throws when the depth exceeds the number of indices the index field itself has.
    std::vector<int> own = KivIdentifier::firstIndices(indexFeldPfad);
    for (std::size_t level = 0; level < containerDepth; ++level) {
        own.at(level) = indices.at(level);
    }
    return {indexFeldPfad, std::move(own)};
}

}  // namespace quor::kiv2
