#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "comp/quorkiv2/KivDaten.h"
#include "rules/meta/api/IMetaDatenartVZApp.h"

namespace quor::kiv2 {

/// A container whose repetitions are told apart by the value of an index field. A value type.
struct IndexedContainer {
    /// The number of "/" in the container's path, so its own index is the last of that many.
    std::size_t depth = 0;
    std::string indexFeldPfad;
    /// What a repetition without an index value gets; may be empty.
    std::string defaultWert;
    /// Index value to its position, counted from 1.
    std::map<std::string, int> positions;
};

/// By the container's path.
using IndexedContainers = std::map<std::string, IndexedContainer, std::less<>>;

/// Finds the indexed containers of a data type. An enumeration gives the positions of its values; the values of any
/// other index field are taken from the block and sorted. Missing containers are logged and skipped.
/// Exceptions of the meta data pass, and so does `boost::bad_lexical_cast` for a number that cannot be sorted.
/// It keeps no state.
IndexedContainers findIndexedContainers(const rules::IMetaDatenartVZApp& meta, const KivDaten& block);

/// The occurrence of an index field in the same repetition as the given indices: their first `containerDepth`, then 1s.
/// Throws `std::out_of_range` when there are fewer.
KivIdentifier indexFeldOccurrence(const std::string& indexFeldPfad, const std::vector<int>& indices,
                                  std::size_t containerDepth);

}  // namespace quor::kiv2
