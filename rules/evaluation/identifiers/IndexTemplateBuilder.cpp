#include "rules/evaluation/identifiers/IndexTemplateBuilder.h"

#include <utility>

namespace sorvikrules_51_0 {

IndexTemplateBuilder& IndexTemplateBuilder::setName(std::string name) {
    name_ = std::move(name);
    return *this;
}

IndexTemplateBuilder& IndexTemplateBuilder::setUsb(int start, int end) {
    usbSpec_ = LayerSpec(start, end);
    return *this;
}

IndexTemplateBuilder& IndexTemplateBuilder::addLayer(int start, int end) {
    layerSpecs_.emplace_back(start, end);
    return *this;
}

IndexTemplateBuilder& IndexTemplateBuilder::setTarget(std::string target) {
    target_ = std::move(target);
    return *this;
}

IndexTemplateBuilder& IndexTemplateBuilder::setIsField(bool isField) {
    isField_ = isField;
    return *this;
}

IndexTemplateBuilder& IndexTemplateBuilder::setFilter(const IIterationFilter* filter) {
    filter_ = filter;
    return *this;
}

IndexTemplateBuilder& IndexTemplateBuilder::setRelativeToParent(bool relativeToParent) {
    relativeToParent_ = relativeToParent;
    return *this;
}

IndexTemplateBuilder& IndexTemplateBuilder::setSubTemplate(std::string text) {
    return setSubTemplate(SemanticIndexTemplate(std::move(text)));
}

IndexTemplateBuilder& IndexTemplateBuilder::setSubTemplate(IndexTemplate indexTemplate) {
    return setSubTemplate(SemanticIndexTemplate(std::move(indexTemplate)));
}

IndexTemplateBuilder& IndexTemplateBuilder::setSubTemplate(SemanticIndexTemplate subTemplate) {
    subTemplate_ = std::move(subTemplate);
    return *this;
}

IndexTemplateBuilder& IndexTemplateBuilder::initFrom(const IndexTemplate& indexTemplate) {
    name_ = indexTemplate.getName();
    usbSpec_ = indexTemplate.getUsbSpec();
    layerSpecs_ = indexTemplate.getLayerSpecs();
    isField_ = indexTemplate.isField();
    target_ = indexTemplate.getTarget();
    relativeToParent_ = indexTemplate.isRelativeToParent();
    return *this;
}

IndexTemplateBuilder& IndexTemplateBuilder::bindCurrentLayers(int value) {
    for (LayerSpec& spec : layerSpecs_) {
        if (spec.getStart() == INDEX_CURRENT) {
            spec = LayerSpec(value, value);
        }
    }
    return *this;
}

IndexTemplate IndexTemplateBuilder::build() const {
    return {name_, usbSpec_, layerSpecs_, subTemplate_, isField_, target_, filter_, relativeToParent_};
}

}  // namespace sorvikrules_51_0
