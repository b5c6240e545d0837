/*
 * Turns a semantic index template into the spec that applies at one iteration position. The
 * constructor sets the kind, and the kind decides whether `resolve` builds an identifier from the
 * state or hands back the stored spec. `semanticIndexTemplateFromSpec` goes the other way.
 */
#include "rules/evaluation/identifiers/SemanticIndexTemplate.h"

#include <utility>

namespace sorvikrules_51_0 {

SemanticIndexTemplate::SemanticIndexTemplate(IndexTemplate indexTemplate)
    : kind_(Kind::TEMPLATE), indexTemplate_(std::move(indexTemplate)) {}

SemanticIndexTemplate::SemanticIndexTemplate(SemanticIndexSpec spec) : kind_(Kind::FIXED), spec_(std::move(spec)) {}

SemanticIndexTemplate::SemanticIndexTemplate(std::string text)
    : SemanticIndexTemplate(SemanticIndexSpec(std::move(text))) {}

SemanticIndexSpec SemanticIndexTemplate::resolve(const IterationState& state) const {
    if (kind_ == Kind::TEMPLATE && !state.isEmpty()) {
        return SemanticIndexSpec(identifierFromTemplate(indexTemplate_, state));
    }
    // For a template under the empty state this is the default spec, since its constructor leaves
    // `spec_` alone.
    return spec_;
}

void SemanticIndexTemplate::swap(SemanticIndexTemplate& other) noexcept {
    std::swap(*this, other);
}

std::weak_ordering SemanticIndexTemplate::operator<=>(const SemanticIndexTemplate& other) const {
    if (kind_ != other.kind_) {
        return kind_ <=> other.kind_;
    }
    return kind_ == Kind::TEMPLATE ? indexTemplate_ <=> other.indexTemplate_ : spec_ <=> other.spec_;
}

SemanticIndexTemplate semanticIndexTemplateFromSpec(const SemanticIndexSpec& spec) {
    if (spec.isIdentifier()) {
        return SemanticIndexTemplate(indexTemplateFromIdentifier(*spec.getIdentifier()));
    }
    // An empty spec becomes kind EMPTY; wrapped as FIXED it would resolve alike but compare as
    // different.
    return spec.isText() ? SemanticIndexTemplate(spec) : SemanticIndexTemplate();
}

}  // namespace sorvikrules_51_0
