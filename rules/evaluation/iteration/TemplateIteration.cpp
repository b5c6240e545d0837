/*
 * Turns a template or an identifier into a range of index combinations, and these back into
 * identifiers. What the identifiers have in common sits in a shared, constant `Subject`, with a
 * snapshot of the state. Clamping, fixing a layer and using the registry change only the range, so
 * they have to come before `identifiers`, whose iterator keeps its own cursor. Each identifier
 * joins one combination with the semantic index spec resolved from the subject.
 */
#include "rules/evaluation/iteration/TemplateIteration.h"

#include <utility>

#include "rules/evaluation/identifiers/IdentifierFunctions.h"
#include "rules/evaluation/store/RtDataStore.h"

namespace sorvikrules_51_0 {
namespace {

// Returns a copy, with an empty template for a missing one, so that the subject holds no pointer
// into the index template.
SemanticIndexTemplate subTemplateOf(const IndexTemplate& indexTemplate) {
    const SemanticIndexTemplate* subTemplate = indexTemplate.getSubTemplate();
    return subTemplate != nullptr ? *subTemplate : SemanticIndexTemplate();
}

}  // namespace

TemplateIteration::TemplateIteration(const IndexTemplate& indexTemplate, const IterationState& state)
    : subject_(std::make_shared<const Subject>(
          Subject{indexTemplate.getName(), indexTemplate.getTarget(), subTemplateOf(indexTemplate), state.snapshot()})),
      range_(indexTemplate.makeRange(state)),
      isField_(indexTemplate.isField()),
      relativeToParent_(indexTemplate.isRelativeToParent()) {}

TemplateIteration::TemplateIteration(const IndexTemplate& indexTemplate)
    : TemplateIteration(indexTemplate, IterationState()) {
    // The empty state served only to make the range, which keeps no parent state from it.
    range_.parentState_.reset();
}

// `relativeToParent_` stays false here, so `firstIdentifier` resolves against the snapshot itself.
TemplateIteration::TemplateIteration(const RtInternalIdentifier& identifier, const IterationState& state)
    : subject_(std::make_shared<const Subject>(Subject{identifier.getName(), identifier.getTarget(),
                                                       semanticIndexTemplateFromSpec(identifier.getSemanticIndexSpec()),
                                                       state.snapshot()})),
      range_(identifier.makeRange(state)),
      isField_(!identifier.isContainerPath()) {}

// Both bounds are inclusive: 1 to 3 is a range, 1 to 1 is not, and neither is a layer after
// `fixLayer`.
bool TemplateIteration::isRange(int layer) const {
    return layer >= 0 && layer < getLayerCount() &&
           indexAt(range_.getStarts(), layer) < indexAt(range_.getEnds(), layer);
}

bool TemplateIteration::clampUsbToStore(const RtDataStore& store) {
    return clampEnd(0, store.getMaxIndex(0));
}

bool TemplateIteration::clampRowToStore(const RtDataStore& store) {
    return clampEnd(getLayerCount() - 1, store.getMaxRow());
}

bool TemplateIteration::clampToStore(const RtDataStore& store, int fromLayer) {
    // The last layer of a field is its row, which has a maximum of its own. With four layers and
    // `fromLayer` 1, layers 1 and 2 are cut to their index maximum and layer 3 to the row maximum.
    bool clamped = isField_ && clampRowToStore(store);
    const int layers = isField_ ? getLayerCount() - 1 : getLayerCount();
    for (int layer = fromLayer; layer < layers; ++layer) {
        // The `|=` evaluates its right side every time, so an earlier cut does not keep later
        // layers from being clamped.
        clamped |= clampEnd(layer, store.getMaxIndex(layer));
    }
    return clamped;
}

void TemplateIteration::useStoreRegistry(const RtDataStore& store) {
    range_.useRegistry(store.getPrefixRegistry());
}

void TemplateIteration::fixLayer(int layer, int value) {
    range_.setStart(layer, value);
    range_.setEnd(layer, value);
}

RtInternalIdentifier TemplateIteration::firstIdentifier() const {
    // A relative template resolves against the parent state, or against its own snapshot when
    // there is no parent.
    const IterationState* parent = relativeToParent_ ? subject_->state->getParent() : nullptr;
    SemanticIndexSpec spec = subject_->subTemplate.resolve(parent != nullptr ? *parent : *subject_->state);
    IterationState first;
    // A fresh cursor starts at the beginning, whatever iterators made earlier have done, and
    // throws when the range is empty.
    IterationCursor(range_).next(first);
    return fromIterationState(subject_->name, first, subject_->target, std::move(spec));
}

std::optional<RtInternalIdentifier> TemplateIteration::lastIdentifier() const {
    IterationState last;
    if (!IterationCursor::lastState(range_, last)) {
        return std::nullopt;
    }
    return identifierAt(last.getIndices());
}

IdentifierIterator TemplateIteration::identifiers() const {
    return IdentifierIterator(*this);
}

RtInternalIdentifier TemplateIteration::identifierAt(std::vector<int> combination) const {
    return fromIterationState(subject_->name, IterationState(std::move(combination), ""), subject_->target,
                              subject_->subTemplate.resolve(*subject_->state));
}

void TemplateIteration::swap(TemplateIteration& other) noexcept {
    // The qualified call moves whole objects through a temporary and does not come back to this
    // member.
    std::swap(*this, other);
}

IdentifierIterator::IdentifierIterator(const TemplateIteration& iteration)
    : subject_(iteration.subject_), cursor_(iteration.range_) {}

RtInternalIdentifier IdentifierIterator::next() {
    cursor_.next(position_);
    if (!spec_) {
        // Unlike `firstIdentifier`, never against the parent.
        spec_ = subject_->subTemplate.resolve(*subject_->state);
    }
    // The spec is not moved from, as it is in `firstIdentifier`, because later calls need it
    // again.
    return fromIterationState(subject_->name, position_, subject_->target, *spec_);
}

}  // namespace sorvikrules_51_0
