/*
 * Collects index field values and container repetitions as values arrive, then resolves an index
 * value to its repetition and picks the index fields to be defaulted. Each value of an index field
 * is stored under its container path and parent prefix, and every value, if the meta data have
 * index fields at all, also marks the repetitions of the containers around it as seen. Default
 * candidates come from comparing the two collections, so they are to be taken after the values
 * were added. Index fields recorded as given are kept apart and do not influence the candidates.
 */
#include "rules/evaluation/store/RtOccurrenceRegistry.h"

#include <algorithm>
#include <utility>

#include "rules/evaluation/identifiers/IndexVectors.h"
#include "rules/evaluation/store/Lookup.h"
#include "rules/evaluation/store/MetaQueries.h"
#include "rules/meta/formats/FormatDefinitionZahl.h"
#include "rules/meta/text/PfadText.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {
namespace {

/// Where a field occurrence has the repetition of its container: just before its row.
int repetitionPosition(const RtInternalIdentifier& field) {
    return indexCount(field.getIndices()) - 2;
}

std::vector<int> parentPrefix(const RtInternalIdentifier& field) {
    // The indices [3, 2, 1] are parent 3, repetition 2 and row 1, so the prefix is [3]. With fewer
    // than two indices the position is negative and the prefix stays empty.
    return subVector(field.getIndices(), 0, std::max(repetitionPosition(field), 0));
}

}  // namespace

void RtOccurrenceRegistry::addValue(const RtInternalIdentifier& identifier, std::string_view text) {
    const std::string& name = identifier.getName();
    if (meta_->isIndexFeld(name)) {
        const int repetition = indexAt(identifier.getIndices(), repetitionPosition(identifier));
        IndexValues& values = indexValues_[getElternPfad(meta_->getPfadName(name))][parentPrefix(identifier)];
        values[normaliseIndexValue(name, text)] = repetition;
    }
    if (meta_->hatIndexFelder()) {
        addRepetitions(identifier);
    }
}

int RtOccurrenceRegistry::findRepetition(const std::string& containerPath, const std::vector<int>& prefix,
                                         std::string_view value) const {
    const IndexValues* values = getIndexValues(containerPath, prefix);
    if (values == nullptr) {
        return INDEX_UNRESOLVED;
    }
    const std::vector<const IMetaFeld*>& indexFields = *meta_->getIndexFelder(containerPath);
    // Stored values were normalised by the format of their own field. With a single index field
    // the same can be done here; with several the value is compared as it stands, so "01" misses a
    // number stored as "1".
    const int* repetition = indexFields.size() == 1
                                ? findIn(*values, normaliseIndexValue(uniqueNameOf(*indexFields.front()), value))
                                : findIn(*values, value);
    return repetition != nullptr ? *repetition : INDEX_UNRESOLVED;
}

const RtOccurrenceRegistry::IndexValues* RtOccurrenceRegistry::getIndexValues(std::string_view containerPath,
                                                                              const std::vector<int>& prefix) const {
    return findIn(indexValues_, containerPath, prefix);
}

void RtOccurrenceRegistry::addIndexField(const RtInternalIdentifier& identifier) {
    // The repetition is left out of the key, so a field given in one repetition counts as given
    // for its siblings under the same prefix.
    givenIndexFields_[identifier.getName()].insert(parentPrefix(identifier));
}

bool RtOccurrenceRegistry::isIndexFieldGiven(const RtInternalIdentifier& identifier) const {
    const auto* prefixes = findIn(givenIndexFields_, identifier.getName());
    return prefixes != nullptr && prefixes->contains(parentPrefix(identifier));
}

void RtOccurrenceRegistry::takeDefaultCandidates(std::set<RtInternalIdentifier>& target) {
    for (const auto& [path, repetitionsPerPrefix] : repetitionsPerIndexField_) {
        const std::string& uniqueName = meta_->getUniqueName(path);
        if (getDefaultWert(uniqueName, *meta_).empty() || meta_->isExplicitlyMandatory(uniqueName)) {
            continue;
        }
        for (const auto& [prefix, repetitions] : repetitionsPerPrefix) {
            // A value of any index field of the container under this prefix rules the default out.
            // The lookup relies on addRepetitions building the same prefix as parentPrefix does.
            if (repetitions.size() == 1 && getIndexValues(getElternPfad(path), prefix) == nullptr) {
                std::vector<int> indices = prefix;
                indices.push_back(*repetitions.begin());
                // The row, which completes the prefix and the repetition to the indices of a field
                // occurrence.
                indices.push_back(1);
                target.emplace(uniqueName, std::move(indices), INDEX_NONE);
            }
        }
    }
    // The stored index values survive this. The path cache depends on the meta data alone and is
    // filled again on demand.
    repetitionsPerIndexField_.clear();
    indexFieldPathCache_.clear();
}

std::string RtOccurrenceRegistry::normaliseIndexValue(const std::string& uniqueName, std::string_view text) const {
    if (text.empty() || dynamic_cast<const FormatDefinitionZahl*>(meta_->getFormatDefinition(uniqueName)) == nullptr) {
        return std::string(text);
    }
    const std::string_view sign = text.substr(0, text.starts_with('-') ? 1 : 0);
    std::string digits = StringUtil::trimLeft(text.substr(sign.size()), "0");
    const std::string separator(1, meta_->getDezimaltrenner());
    // Zeros at the end may go only behind a separator: "1,00" becomes "1," and then "1", but "100"
    // must stay.
    if (digits.find(separator) != std::string::npos) {
        digits = StringUtil::trimRight(StringUtil::trimRight(digits, "0"), separator);
    }
    // The sign is dropped with the last digit, so "0", "-0" and "0,0" all become "0" and count as
    // the same index value.
    return digits.empty() ? "0" : std::string(sign) + digits;
}

void RtOccurrenceRegistry::addRepetitions(const RtInternalIdentifier& identifier) {
    const std::string& path = meta_->getPfadName(identifier.getName());
    for (const std::string& indexField :
         indexFieldPaths(meta_->existiertContainer(path) ? path : getElternPfad(path))) {
        // A value deep inside also proves the repetitions of the outer containers. For an index
        // field on layer 2 and the indices [3, 2, 1], repetition 2 is noted under the prefix [3].
        const int layer = layerOfPath(indexField) - 1;
        const int repetition = indexAt(identifier.getIndices(), layer);
        repetitionsPerIndexField_[indexField][subVector(identifier.getIndices(), 0, layer)].insert(repetition);
    }
}

const std::vector<std::string>& RtOccurrenceRegistry::indexFieldPaths(const std::string& containerPath) {
    if (const auto* cached = findIn(indexFieldPathCache_, containerPath)) {
        return *cached;
    }
    std::vector<std::string> paths;
    for (int layer = 0; layer <= layerOfPath(containerPath); ++layer) {
        for (const IMetaFeld* indexField : *meta_->getIndexFelder(pathPrefix(containerPath, layer))) {
            paths.push_back(pfadNameOf(*indexField));
        }
    }
    // The reference points into the map and outlasts later insertions, but not the clearing in
    // takeDefaultCandidates.
    return indexFieldPathCache_[containerPath] = std::move(paths);
}

}  // namespace sorvikrules_51_0
