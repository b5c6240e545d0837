#pragma once

#include <string>
#include <vector>

#include "rules/evaluation/identifiers/IndexTemplate.h"
#include "rules/evaluation/identifiers/SemanticIndexTemplate.h"

namespace sorvikrules_51_0 {

/// Assembles an `IndexTemplate`. One thread at a time.
///
///     IndexTemplateBuilder().setName("F").setUsb(1).addLayer(INDEX_CURRENT).addLayer(2, 5).setIsField(true).build()
class IndexTemplateBuilder {
public:
    IndexTemplateBuilder& setName(std::string name);
    IndexTemplateBuilder& setUsb(int value) { return setUsb(value, value); }
    IndexTemplateBuilder& setUsb(int start, int end);
    IndexTemplateBuilder& addLayer(int value) { return addLayer(value, value); }
    IndexTemplateBuilder& addLayer(int start, int end);
    IndexTemplateBuilder& setTarget(std::string target);
    IndexTemplateBuilder& setIsField(bool isField);
    /// The filter is not owned.
    IndexTemplateBuilder& setFilter(const IIterationFilter* filter);
    IndexTemplateBuilder& setRelativeToParent(bool relativeToParent);
    /// A fixed semantic key.
    IndexTemplateBuilder& setSubTemplate(std::string text);
    IndexTemplateBuilder& setSubTemplate(IndexTemplate indexTemplate);
    IndexTemplateBuilder& setSubTemplate(SemanticIndexTemplate subTemplate);

    /// Takes over everything but the sub-template and the filter.
    IndexTemplateBuilder& initFrom(const IndexTemplate& indexTemplate);
    /// Replaces `INDEX_CURRENT` on every layer, but not in the USB spec.
    IndexTemplateBuilder& bindCurrentLayers(int value);

    IndexTemplate build() const;

private:
    std::string name_;
    LayerSpec usbSpec_{INDEX_UNSPECIFIED, INDEX_UNSPECIFIED};
    std::vector<LayerSpec> layerSpecs_;
    SemanticIndexTemplate subTemplate_;
    bool isField_ = false;
    std::string target_;
    const IIterationFilter* filter_ = nullptr;
    bool relativeToParent_ = false;
};

}  // namespace sorvikrules_51_0
