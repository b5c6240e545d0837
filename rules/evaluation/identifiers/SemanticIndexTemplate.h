#pragma once

#include <compare>
#include <string>

#include "rules/evaluation/identifiers/IndexTemplate.h"
#include "rules/evaluation/identifiers/SemanticIndexSpec.h"

namespace sorvikrules_51_0 {

/// Supplies the semantic key of a template: none, a fixed one, or the value of the occurrence that another template
/// names. A value type that any thread may read.
class SemanticIndexTemplate {
public:
    SemanticIndexTemplate() = default;
    explicit SemanticIndexTemplate(IndexTemplate indexTemplate);
    explicit SemanticIndexTemplate(SemanticIndexSpec spec);
    explicit SemanticIndexTemplate(std::string text);
    SemanticIndexTemplate(const SemanticIndexTemplate&) = default;
    SemanticIndexTemplate(SemanticIndexTemplate&&) noexcept = default;
    SemanticIndexTemplate& operator=(const SemanticIndexTemplate&) = default;
    SemanticIndexTemplate& operator=(SemanticIndexTemplate&&) noexcept = default;
    /// Virtual, so that generated code may derive from it. Declaring it would drop the implicit moves, hence the four
    /// above.
    virtual ~SemanticIndexTemplate() = default;

    /// Empty unless it was made from a template.
    const IndexTemplate& getIndexTemplate() const { return indexTemplate_; }
    /// The spec at a position. A template gives none under the empty state, and throws as `identifierFromTemplate`.
    SemanticIndexSpec resolve(const IterationState& state) const;

    void swap(SemanticIndexTemplate& other) noexcept;
    std::weak_ordering operator<=>(const SemanticIndexTemplate& other) const;

private:
    enum class Kind { EMPTY, TEMPLATE, FIXED };

    Kind kind_ = Kind::EMPTY;
    SemanticIndexSpec spec_;
    IndexTemplate indexTemplate_;
};

/// What supplies this spec again.
SemanticIndexTemplate semanticIndexTemplateFromSpec(const SemanticIndexSpec& spec);

}  // namespace sorvikrules_51_0
