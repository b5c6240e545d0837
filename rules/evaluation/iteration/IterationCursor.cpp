#include "rules/evaluation/iteration/IterationCursor.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

#include "rules/evaluation/store/RtDataStore.h"

namespace sorvikrules_51_0 {

IterationCursor::IterationCursor(IterationRange range)
    : range_(std::move(range)), anyIndexLayer_(findAnyIndexLayer()), current_(range_.starts_) {
    hasNext_ = !hasEmptyLayer(range_) && advance(true);
}

void IterationCursor::next(IterationState& state) {
    if (!hasNext_) {
        throw std::runtime_error("NoSuchElement");
    }
    state.assign(current_, currentKey_);
    hasNext_ = advance(false);
}

void IterationCursor::firstStateOrDefault(const IterationRange& range, IterationState& state) {
    IterationCursor cursor(range);
    if (cursor.hasNext()) {
        cursor.next(state);
        return;
    }
    std::vector<int> indices = range.starts_;
    if (range.keyLayer_ != IterationRange::NO_LAYER) {
        indexAt(indices, range.keyLayer_) = 1;
    }
    state = IterationState(std::move(indices), "");
}

bool IterationCursor::lastState(const IterationRange& range, IterationState& state) {
    if (range.hasKeyLayer()) {
        throw std::invalid_argument("Fehlerhafter Aufruf: Eine Iteration ueber Indexwerte laeuft nur vorwaerts.");
    }
    if (hasEmptyLayer(range)) {
        return false;
    }
    std::vector<int> current = range.ends_;
    while (!isAccepted(range, current, "")) {
        // One step back: the last layer that can still go down does, and those behind it start again at their end.
        int layer = range.getLayerCount() - 1;
        for (; layer >= 0 && indexAt(current, layer) == indexAt(range.starts_, layer); --layer) {
            indexAt(current, layer) = indexAt(range.ends_, layer);
        }
        if (layer < 0) {
            return false;
        }
        --indexAt(current, layer);
    }
    state.assign(current, "");
    return true;
}

// A depth-first search with one recursive call per layer, unrolled into a loop; each rule stands for a step of the
// recursion, so both hand out the same combinations in the same order:
// - A step after the first begins at the last layer, where the recursion arrives by going down through every layer
//   unmoved, since the layers behind a layer must run out before it moves on.
// - Going forward is a call one layer deeper: a layer that has taken a value starts the next one afresh, and a complete
//   combination is the deepest call, which answers with the filter's verdict.
// - Going back is a call that answers false: the layer before tries its next value.
// - `movingOn` is the lowest layer that this step has reached: its call is one that the step began with, while every
//   deeper call now running was made afresh. Only the values that `movingOn` moves on to are tested against the
//   registry, since a call that starts a layer afresh tests none of the values its loop tries, however often a deeper
//   call sends it on. The first step starts every layer afresh, and so tests nothing.
// - The registry's `firstFrom` is that loop trying value after value and skipping each whose prefix is unknown. The
//   position in `keys_` is where the recursion would find the current key again. Crossing gaps has no counterpart.
bool IterationCursor::advance(bool first) {
    const int layers = range_.getLayerCount();
    int layer = first ? 0 : layers - 1;
    int movingOn = first ? IterationRange::NO_LAYER : layer;
    bool forward = first;
    while (layer >= 0) {
        movingOn = std::min(movingOn, layer);
        if (layer == layers) {
            if (isAccepted(range_, current_, currentKey_)) {
                return true;
            }
            forward = false;
        } else if (layer == range_.keyLayer_) {
            forward = advanceKeys(forward);
        } else {
            forward = advanceLayer(layer, forward, layer == movingOn);
        }
        layer += forward ? 1 : -1;
    }
    return false;
}

bool IterationCursor::advanceLayer(int layer, bool first, bool onlyExisting) {
    const auto position = static_cast<std::size_t>(layer);
    const int end = range_.ends_[position];
    int& index = current_[position];
    if (first) {
        index = range_.starts_[position];
        return true;
    }
    if (index >= end) {
        return false;
    }
    if (range_.gapStore_ != nullptr) {
        const auto used = range_.gapStore_->firstUsedIndex(std::span(current_).first(position + 1));
        index = std::clamp(used.value_or(end), index + 1, end);
        return true;
    }
    ++index;
    if (!onlyExisting || range_.prefixRegistry_ == nullptr) {
        return true;
    }
    const auto existing = range_.prefixRegistry_->firstFrom(std::span(current_).first(position + 1), anyIndexLayer_);
    index = std::min(existing.value_or(end), end);
    return existing == index;
}

bool IterationCursor::advanceKeys(bool first) {
    if (first) {
        if (!range_.key_.empty()) {
            keys_ = {range_.key_};
        } else if (range_.store_ != nullptr) {
            keys_ = range_.store_->getIndexValues(range_.keyContainers_, current_);
        } else {
            throw std::invalid_argument("Fehlerhafte Codeerzeugung: Iteration ueber Indexwerte ohne einen Indexwert.");
        }
        nextKey_ = 0;
    }
    if (nextKey_ >= keys_.size()) {
        return false;
    }
    currentKey_ = keys_[nextKey_++];
    return true;
}

int IterationCursor::findAnyIndexLayer() const {
    if (range_.keyLayer_ != IterationRange::NO_LAYER) {
        return range_.keyLayer_ - 1;
    }
    if (range_.registryLayer_ != IterationRange::NO_LAYER) {
        return range_.registryLayer_;
    }
    // A semantic key selects this layer's repetition later. Taken literally, it would hide every value below it.
    return positionOf(range_.starts_, INDEX_ALL) - 1;
}

bool IterationCursor::hasEmptyLayer(const IterationRange& range) {
    for (int layer = 0; layer < range.getLayerCount(); ++layer) {
        if (layer != range.keyLayer_ && indexAt(range.ends_, layer) < indexAt(range.starts_, layer)) {
            return true;
        }
    }
    return false;
}

bool IterationCursor::isAccepted(const IterationRange& range, const std::vector<int>& combination,
                                 const std::string& key) {
    return range.filter_ == nullptr ||
           range.filter_->accepts(IterationState(combination, key, range.parentState_.get()));
}

}  // namespace sorvikrules_51_0
