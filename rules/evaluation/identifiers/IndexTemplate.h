#pragma once

#include <compare>
#include <memory>
#include <string>
#include <vector>

#include "rules/evaluation/identifiers/IIterationFilter.h"
#include "rules/evaluation/identifiers/LayerSpec.h"
#include "rules/evaluation/identifiers/RtInternalIdentifier.h"

namespace sorvikrules_51_0 {

class SemanticIndexTemplate;

/// How rule code names occurrences: a field or container with a range for the USB number and one per repetition layer.
/// Made by `parseIndexTemplate` or an `IndexTemplateBuilder`. A value type that any thread may read.
class IndexTemplate {
public:
    /// The empty template.
    IndexTemplate() = default;
    /// `filter` may be null and is not owned.
    IndexTemplate(std::string name, LayerSpec usbSpec, std::vector<LayerSpec> layerSpecs,
                  const SemanticIndexTemplate& subTemplate, bool isField, std::string target,
                  const IIterationFilter* filter, bool relativeToParent);

    const std::string& getName() const { return name_; }
    LayerSpec getUsbSpec() const { return usbSpec_; }
    const std::vector<LayerSpec>& getLayerSpecs() const { return layerSpecs_; }
    /// Throws `std::out_of_range` beyond the layers.
    LayerSpec getLayerSpec(int i) const;
    /// The USB spec, then the layer specs.
    std::vector<LayerSpec> getAllLayerSpecs() const;
    /// What supplies the semantic key. Null only for the empty template.
    const SemanticIndexTemplate* getSubTemplate() const { return subTemplate_.get(); }
    const std::string& getTarget() const { return target_; }
    const IIterationFilter* getFilter() const { return filter_; }

    bool hasLayerRange() const;
    /// Whether the USB spec or a layer spec is a range.
    bool isRepeatable() const { return usbSpec_.isRange() || hasLayerRange(); }
    bool isEmpty() const { return kind_ == Kind::EMPTY; }
    /// Whether the last layer is known to be a field's row. A parsed template does not know.
    bool isField() const { return kind_ == Kind::FIELD; }
    /// Whether it is resolved against the parent of the state it is given.
    bool isRelativeToParent() const { return relativeToParent_; }

    /// The index combinations that it spans at a position. Defined with `IterationRange`.
    /// Throws `std::invalid_argument` when the state is too short or lacks the parent that is needed.
    IterationRange makeRange(const IterationState& state) const;

    void swap(IndexTemplate& other) noexcept;
    /// The filter takes no part.
    std::weak_ordering operator<=>(const IndexTemplate& other) const;

private:
    enum class Kind { EMPTY, FIELD, OTHER };

    std::string name_;
    LayerSpec usbSpec_{INDEX_UNSPECIFIED, INDEX_UNSPECIFIED};
    std::vector<LayerSpec> layerSpecs_;
    std::shared_ptr<const SemanticIndexTemplate> subTemplate_;  ///< Never changes, so copies may share it.
    std::string target_;
    const IIterationFilter* filter_ = nullptr;
    Kind kind_ = Kind::EMPTY;
    bool relativeToParent_ = false;
};

/// The one occurrence that a template names at a position; of a USB range, the start. Throws a `std::logic_error` when
/// a layer is a range, or the state is too short or lacks the parent that is needed.
RtInternalIdentifier identifierFromTemplate(const IndexTemplate& indexTemplate, const IterationState& state);
/// The template of just this occurrence, without its semantic spec.
IndexTemplate indexTemplateFromIdentifier(const RtInternalIdentifier& identifier);

}  // namespace sorvikrules_51_0
