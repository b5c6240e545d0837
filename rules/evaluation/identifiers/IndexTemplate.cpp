/*
 * Implements the template of a field occurrence and the conversion between templates and
 * identifiers. A template has one spec for the USB number and one per repetition layer;
 * `identifierFromTemplate` resolves them against an iteration position, while
 * `indexTemplateFromIdentifier` turns fixed indices back into specs. The sub-template is copied
 * into shared, immutable storage, whereas the filter is kept as a plain pointer and must outlive
 * the template.
 */
#include "rules/evaluation/identifiers/IndexTemplate.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "rules/evaluation/identifiers/IndexVectors.h"
#include "rules/evaluation/identifiers/SemanticIndexTemplate.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {
namespace {

// Passed where the repetition layers pass their position, which counts from 0, so it cannot
// collide with one of them.
constexpr int USB_LAYER = -1;

// A missing sub-template sorts before an existing one, and two missing ones are equivalent.
std::weak_ordering compareSubTemplates(const SemanticIndexTemplate* a, const SemanticIndexTemplate* b) {
    if (a != nullptr && b != nullptr) {
        return *a <=> *b;
    }
    return (a != nullptr) <=> (b != nullptr);
}

}  // namespace

IndexTemplate::IndexTemplate(std::string name, LayerSpec usbSpec, std::vector<LayerSpec> layerSpecs,
                             const SemanticIndexTemplate& subTemplate, bool isField, std::string target,
                             const IIterationFilter* filter, bool relativeToParent)
    : name_(std::move(name)),
      usbSpec_(usbSpec),
      layerSpecs_(std::move(layerSpecs)),
      subTemplate_(std::make_shared<const SemanticIndexTemplate>(subTemplate)),
      target_(std::move(target)),
      filter_(filter),
      kind_(isField ? Kind::FIELD : Kind::OTHER),
      relativeToParent_(relativeToParent) {}

LayerSpec IndexTemplate::getLayerSpec(int i) const {
    if (i < 0 || i >= static_cast<int>(layerSpecs_.size())) {
        throw std::out_of_range("Fehlerhafter Aufruf: das Index-Template <" + name_ + "> hat " +
                                intToString(static_cast<std::int32_t>(layerSpecs_.size())) +
                                " Ebenen und keine an der Position " + intToString(i) + ".");
    }
    return layerSpecs_[static_cast<std::size_t>(i)];
}

std::vector<LayerSpec> IndexTemplate::getAllLayerSpecs() const {
    // Each entry starts as the USB spec and the copy overwrites all but the first, so two layers
    // give three specs with the USB spec at position 0.
    std::vector<LayerSpec> specs(layerSpecs_.size() + 1, usbSpec_);
    std::copy(layerSpecs_.begin(), layerSpecs_.end(), specs.begin() + 1);
    return specs;
}

bool IndexTemplate::hasLayerRange() const {
    return std::any_of(layerSpecs_.begin(), layerSpecs_.end(), std::mem_fn(&LayerSpec::isRange));
}

void IndexTemplate::swap(IndexTemplate& other) noexcept {
    std::swap(*this, other);
}

// Sub-templates are reached through pointers and so get a step of their own, which compares
// content instead of addresses. The filter takes no part: templates that differ only in it are
// equivalent.
std::weak_ordering IndexTemplate::operator<=>(const IndexTemplate& other) const {
    std::weak_ordering order =
        std::tie(name_, usbSpec_, layerSpecs_) <=> std::tie(other.name_, other.usbSpec_, other.layerSpecs_);
    if (std::is_eq(order)) {
        order = compareSubTemplates(getSubTemplate(), other.getSubTemplate());
    }
    if (std::is_eq(order)) {
        order = std::tie(target_, kind_, relativeToParent_) <=>
                std::tie(other.target_, other.kind_, other.relativeToParent_);
    }
    return order;
}

RtInternalIdentifier identifierFromTemplate(const IndexTemplate& indexTemplate, const IterationState& state) {
    const IterationState& position = indexTemplate.isRelativeToParent() ? state.requireParent() : state;
    if (indexTemplate.hasLayerRange()) {
        throw std::invalid_argument("Internal error: the method must not be called for repeatable templates!");
    }
    std::vector<int> indices;
    indices.reserve(indexTemplate.getLayerSpecs().size());
    for (const LayerSpec layerSpec : indexTemplate.getLayerSpecs()) {
        // The number of indices resolved so far is also the position of the layer at hand: 0 for
        // the first, then 1.
        indices.push_back(resolveLayerStart(layerSpec, position, indexCount(indices)));
    }
    const int usb = resolveLayerStart(indexTemplate.getUsbSpec(), position, USB_LAYER);

    const SemanticIndexTemplate* subTemplate = indexTemplate.getSubTemplate();
    SemanticIndexSpec spec = subTemplate != nullptr ? subTemplate->resolve(position) : SemanticIndexSpec();
    // An `INDEX_ALL` without a key from the sub-template is selected by the name of the position,
    // the same fallback as in `fromIterationState`.
    if (spec.isEmpty() && positionOf(indices, INDEX_ALL) >= 0) {
        spec = SemanticIndexSpec(position.getName());
    }
    return {indexTemplate.getName(), std::move(indices), usb, indexTemplate.getTarget(), std::move(spec)};
}

// Start and end of each spec are the same index, so 4 becomes 4 to 4. The semantic spec of the
// identifier is not carried over: the template gets an empty sub-template.
IndexTemplate indexTemplateFromIdentifier(const RtInternalIdentifier& identifier) {
    return IndexTemplate(identifier.getName(), LayerSpec(identifier.getUsb(), identifier.getUsb()),
                         startEndIndicesToLayerSpecs(identifier.getIndices(), identifier.getIndices()),
                         SemanticIndexTemplate(), !identifier.isContainerPath(), identifier.getTarget(), nullptr,
                         false);
}

}  // namespace sorvikrules_51_0
