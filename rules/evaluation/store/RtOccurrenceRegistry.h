#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rules/evaluation/identifiers/RtInternalIdentifier.h"

namespace sorvikrules_51_0 {

class IMetaDataValidierung;

/// Knows which repetition of a container carries which value of its index field, and which index fields are missing.
///
/// A prefix here is the indices of the containers above the repeated one; USB numbers play no part.
/// One thread at a time. The meta data must outlive it; their errors for an unknown name pass through.
class RtOccurrenceRegistry {
public:
    /// From a normalised index value to the repetition that carries it.
    using IndexValues = std::map<std::string, int, std::less<>>;

    explicit RtOccurrenceRegistry(const IMetaDataValidierung* meta) : meta_(meta) {}

    /// Of two repetitions with the same index value the later wins.
    /// Throws `std::out_of_range` when the identifier has too few indices for its path.
    void addValue(const RtInternalIdentifier& identifier, std::string_view text);
    /// `INDEX_UNRESOLVED` when no repetition carries the value.
    int findRepetition(const std::string& containerPath, const std::vector<int>& prefix, std::string_view value) const;
    /// Null when there are none.
    const IndexValues* getIndexValues(std::string_view containerPath, const std::vector<int>& prefix) const;

    void addIndexField(const RtInternalIdentifier& identifier);
    /// Whether the index field was added for any repetition under the identifier's prefix.
    bool isIndexFieldGiven(const RtInternalIdentifier& identifier) const;

    /// Adds to `target` the index fields that get their default value: those that are optional and missing in the only
    /// repetition of their container. Forgets the repetitions seen so far.
    void takeDefaultCandidates(std::set<RtInternalIdentifier>& target);
    /// Drops the zeros that do not count from the value of a number field: "-0,50" becomes "-,5".
    std::string normaliseIndexValue(const std::string& uniqueName, std::string_view text) const;

private:
    template <typename T>
    using ByName = std::map<std::string, T, std::less<>>;
    template <typename T>
    using ByPrefix = std::map<std::vector<int>, T>;

    void addRepetitions(const RtInternalIdentifier& identifier);
    /// The paths of the index fields of a container and of all containers above it.
    const std::vector<std::string>& indexFieldPaths(const std::string& containerPath);

    const IMetaDataValidierung* meta_;
    ByName<ByPrefix<IndexValues>> indexValues_;
    ByName<ByPrefix<std::set<int>>> repetitionsPerIndexField_;
    ByName<std::vector<std::string>> indexFieldPathCache_;
    ByName<std::set<std::vector<int>>> givenIndexFields_;
};

}  // namespace sorvikrules_51_0
