/*
 * Builds, swaps and orders semantic index specs; equality is derived from the ordering, so the two
 * cannot disagree.
 */
#include "rules/evaluation/identifiers/SemanticIndexSpec.h"

#include <utility>

#include "rules/evaluation/identifiers/RtInternalIdentifier.h"

namespace sorvikrules_51_0 {

SemanticIndexSpec::SemanticIndexSpec(RtInternalIdentifier identifier)
    : identifier_(std::make_shared<const RtInternalIdentifier>(std::move(identifier))) {}

SemanticIndexSpec::SemanticIndexSpec(std::string text) : text_(std::move(text)), isText_(true) {}

void SemanticIndexSpec::swap(SemanticIndexSpec& other) noexcept {
    std::swap(*this, other);
}

bool SemanticIndexSpec::operator==(const SemanticIndexSpec& other) const {
    return std::is_eq(*this <=> other);
}

std::weak_ordering SemanticIndexSpec::operator<=>(const SemanticIndexSpec& other) const {
    if (isText() && other.isText()) {
        return text_ <=> other.text_;
    }
    if (isIdentifier() && other.isIdentifier()) {
        // Compares the identifiers themselves, not the pointers, so specs that share no object can
        // still be equal.
        return *identifier_ <=> *other.identifier_;
    }
    // Here the kinds differ or both specs are empty: empty gives (false, false), an identifier
    // (false, true), a text (true, false), which sort in this order.
    return std::pair(isText(), isIdentifier()) <=> std::pair(other.isText(), other.isIdentifier());
}

}  // namespace sorvikrules_51_0
