#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rules/evaluation/identifiers/IterationState.h"
#include "rules/evaluation/iteration/IterationRange.h"

namespace sorvikrules_51_0 {

/// Walks its own copy of a range, the last layer fastest. A value type; one thread at a time.
///
/// With a prefix registry it skips the indices that hold nothing, but only when a layer moves on: a layer that starts
/// afresh hands out its start unseen. So the first combination of a range is never skipped. On a layer that a
/// semantic key selects, whatever any repetition holds counts.
///
/// The cursor is always one step ahead. Construction and `next` pass on what the filter throws, and throw
/// `std::invalid_argument` on reaching a key layer that has neither a key nor a store.
class IterationCursor {
public:
    explicit IterationCursor(IterationRange range);

    bool hasNext() const { return hasNext_; }
    /// The state gets no parent. On the key layer it has `INDEX_ALL_IN_CONTAINER`, and the key as its name.
    /// Throws `std::runtime_error` past the end.
    void next(IterationState& state);

    /// The first state of a range; when it has none, its starts with 1 on the key layer.
    static void firstStateOrDefault(const IterationRange& range, IterationState& state);
    /// The last state of a range, found from its end without registry or gaps; false when it has none. So it asks the
    /// filter about every combination behind the last one it accepts. Throws `std::invalid_argument` for a range with
    /// a key layer.
    static bool lastState(const IterationRange& range, IterationState& state);

private:
    bool advance(bool first);
    /// Both answer false when the layer has no further value.
    bool advanceLayer(int layer, bool first, bool onlyExisting);
    bool advanceKeys(bool first);
    /// The repetition layer on which any index satisfies the registry; negative when there is none.
    int findAnyIndexLayer() const;
    static bool hasEmptyLayer(const IterationRange& range);
    static bool isAccepted(const IterationRange& range, const std::vector<int>& combination, const std::string& key);

    IterationRange range_;
    int anyIndexLayer_;
    std::vector<int> current_;
    std::vector<std::string> keys_;
    std::size_t nextKey_ = 0;
    std::string currentKey_;
    bool hasNext_ = false;
};

}  // namespace sorvikrules_51_0
