/*
 * Keeps the next pair ready in `next_`, so `hasNext` only looks at it, while `next` hands it out
 * and has `advance` find the one after. The constructor picks one of two ways for the whole walk.
 * By place, the walks jump to combinations under which the store holds something, and the pair
 * number is computed from their places. In step, the walks simply move on one by one. An iteration
 * alone is both the front and the back of `sides_`.
 */
#include "rules/evaluation/iteration/PairedIteration.h"

#include <algorithm>
#include <stdexcept>

#include "rules/evaluation/store/RtDataStore.h"

namespace sorvikrules_51_0 {

PairedIteration::PairedIteration(const TemplateIteration& first, const TemplateIteration& second,
                                 const RtDataStore& store)
    : PairedIteration(std::vector{first, second}, store) {}

PairedIteration::PairedIteration(const TemplateIteration& alone, const RtDataStore& store)
    : PairedIteration(std::vector{alone}, store) {}

PairedIteration::PairedIteration(std::vector<TemplateIteration> iterations, const RtDataStore& store) {
    std::vector<std::optional<IterationPlaces>> places;
    places.reserve(iterations.size());
    for (const TemplateIteration& iteration : iterations) {
        places.push_back(IterationPlaces::of(iteration.getRange()));
    }
    // Where the registry would skip nothing, stepping through is quicker.
    byPlace_ = std::all_of(places.begin(), places.end(), [](const auto& p) { return p.has_value(); }) &&
               std::any_of(iterations.begin(), iterations.end(), [](const TemplateIteration& iteration) {
                   return iteration.getRange().exceedsCombinationLimit();
               });
    sides_.reserve(iterations.size());
    for (std::size_t i = 0; i < iterations.size(); ++i) {
        if (byPlace_) {
            iterations[i].useStoreRegistry(store);
        }
        // The iterator does not see later changes of the iteration, so the registry has to be set
        // before this, and the iteration is moved only afterwards.
        IdentifierIterator walk = iterations[i].identifiers();
        sides_.push_back({std::move(iterations[i]), std::move(places[i]), std::move(walk)});
    }
    if (byPlace_) {
        const Place count = sides_.front().places->getCount();
        // Five combinations alone give two pairs and one left over; sides with five and three give
        // three pairs.
        pairCount_ = sides_.size() == 1 ? count / 2 : std::min(count, sides_.back().places->getCount());
        unpaired_ = sides_.size() == 1 && count % 2 == 1;
        // Must follow `pairCount_`, which `stepOn` uses as the mark for an exhausted walk.
        for (Side& side : sides_) {
            stepOn(side);
        }
    }
    advance();
}

std::pair<RtInternalIdentifier, RtInternalIdentifier> PairedIteration::next() {
    if (!next_) {
        throw std::runtime_error("NoSuchElement");
    }
    std::pair<RtInternalIdentifier, RtInternalIdentifier> pair = std::move(*next_);
    advance();
    return pair;
}

void PairedIteration::advance() {
    next_.reset();
    if (!byPlace_) {
        advanceInStep();
        return;
    }
    Place pair = pairCount_;
    for (Side& side : sides_) {
        // Ends even for an exhausted walk, since `firstNotHandedOut_` never exceeds `pairCount_`.
        // Alone, it also skips the second occurrence of a pair already handed out.
        while (side.nextPair < firstNotHandedOut_) {
            stepOn(side);
        }
        pair = std::min(pair, side.nextPair);
    }
    // The pairs up to the next one with data hold none.
    if (pair > firstNotHandedOut_ && !emptyPairHandedOut_) {
        // With ten pairs and data in 3 and 7, the pairs handed out are 0, 3 and 7.
        pair = firstNotHandedOut_;
        emptyPairHandedOut_ = true;
    }
    if (pair >= pairCount_) {
        return;
    }
    firstNotHandedOut_ = pair + 1;
    const Side& first = sides_.front();
    if (sides_.size() == 1) {
        next_.emplace(occurrenceAt(first, 2 * pair), occurrenceAt(first, 2 * pair + 1));
    } else {
        next_.emplace(occurrenceAt(first, pair), occurrenceAt(sides_.back(), pair));
    }
}

void PairedIteration::advanceInStep() {
    IdentifierIterator& first = sides_.front().walk;
    IdentifierIterator& second = sides_.back().walk;
    if (!first.hasNext() || !second.hasNext()) {
        return;
    }
    // Alone, both references name the same walk, so `second` has to be asked again after this
    // step. Three occurrences give one pair and an unpaired third.
    RtInternalIdentifier x = first.next();
    // Only an iteration alone runs out here.
    if (!second.hasNext()) {
        unpaired_ = true;
        return;
    }
    next_.emplace(std::move(x), second.next());
}

void PairedIteration::stepOn(Side& side) const {
    if (!side.walk.hasNext()) {
        side.nextPair = pairCount_;
        return;
    }
    const Place place = side.places->placeOf(side.walk.next().getUsbAndIndices());
    // Alone, places 4 and 5 both belong to pair 2.
    side.nextPair = sides_.size() == 1 ? place / 2 : place;
}

RtInternalIdentifier PairedIteration::occurrenceAt(const Side& side, Place place) const {
    return side.iteration.identifierAt(side.places->combinationAt(place));
}

}  // namespace sorvikrules_51_0
