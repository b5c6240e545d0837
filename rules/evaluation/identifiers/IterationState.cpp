#include "rules/evaluation/identifiers/IterationState.h"

#include <stdexcept>
#include <utility>

#include "rules/evaluation/identifiers/IndexVectors.h"

namespace sorvikrules_51_0 {

IterationState::IterationState(std::vector<int> indices, std::string name, const IterationState* parent)
    : indices_(std::move(indices)), name_(std::move(name)), parent_(parent) {}

int IterationState::getIndex(int i) const {
    return indexAt(indices_, i);
}

int IterationState::getLastIndex() const {
    return getIndex(indexCount(indices_) - 1);
}

const IterationState& IterationState::requireParent() const {
    if (parent_ == nullptr) {
        throw std::invalid_argument("Fehlerhafte Codeerzeugung: Die Iteration hat keine umgebende Iteration.");
    }
    return *parent_;
}

void IterationState::assign(const std::vector<int>& indices, const std::string& name) {
    indices_ = indices;
    name_ = name;
    parent_ = nullptr;
}

std::shared_ptr<const IterationState> IterationState::snapshot() const {
    const auto chain = std::make_shared<std::vector<IterationState>>();
    for (const IterationState* state = this; state != nullptr; state = state->parent_) {
        chain->push_back(*state);
    }
    for (std::size_t i = 1; i < chain->size(); ++i) {
        (*chain)[i - 1].parent_ = &(*chain)[i];
    }
    return {chain, chain->data()};
}

void IterationState::swap(IterationState& other) noexcept {
    std::swap(*this, other);
}

}  // namespace sorvikrules_51_0
