#pragma once

#include "comp/quorkiv2/KivDaten.h"
#include "rules/meta/api/IMetaDatenartVZApp.h"

namespace quor::kiv2 {

/// Puts the values of a block where a form expects them. A repetition of a container with an index field moves to the
/// position of its index value, a missing index value is filled with the field's default, and every value gets the USB
/// number that its field maps to. Without such containers the block stays as it is. No state is kept.
///
/// With the index values "X" and "Y" in the meta data, the repetitions Y, Z, X, Y get the indices 2, 3, 1, 4: one whose
/// value has no position, or one that is taken, comes after the others, so that no two are merged.
///
/// Iterators over the block become invalid. Exceptions of `findIndexedContainers` pass, and `std::out_of_range` for a
/// value with too few indices; the block may then hold default index values, but nothing has moved.
void reindexBlock(KivDaten& block, const rules::IMetaDatenartVZApp& meta);

}  // namespace quor::kiv2
