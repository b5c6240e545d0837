/*
 * Keeps field values and registered occurrences under internal identifiers and answers the rules'
 * questions about them. Values enter through setWert, which also feeds the maxima, the index
 * prefixes and the key search in occurrences_; registrations enter through registerOccurrence and
 * store no value. Reads of a value go through findWert, which turns a semantic key into a
 * repetition number by way of resolve. As resolve sees just the keys recorded so far, index fields
 * need their values before identifiers that depend on them are read or made external.
 */
#include "rules/evaluation/store/RtDataStore.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rules/evaluation/identifiers/IdentifierFunctions.h"
#include "rules/evaluation/identifiers/IndexVectors.h"
#include "rules/evaluation/store/EvaluationContext.h"
#include "rules/evaluation/store/Lookup.h"
#include "rules/evaluation/store/MetaQueries.h"
#include "rules/meta/api/IFormatDefinition.h"
#include "rules/meta/text/PfadText.h"

namespace sorvikrules_51_0 {
namespace {

/// The layer on which the identifier's semantic key selects the repetition.
int keyedLayer(const RtInternalIdentifier& identifier) {
    const int layer = positionOf(identifier.getIndices(), INDEX_ALL);
    if (layer < 0) {
        throw std::invalid_argument("Fehlerhafte Codeerzeugung: <" + identifier.getName() +
                                    "> hat keine Ebene, die ueber einen Indexwert angesprochen wird.");
    }
    return layer;
}

/// The indices of the containers above a container at a position; one that cannot repeat is always at 1.
std::vector<int> prefixAt(const std::vector<long>& maxIndices, const std::vector<int>& usbAndIndices) {
    // The last layer is left out because it is the container's own repetition. With maxima {1, 5,
    // 99} and the position {2, 1, 3, 4}, whose 2 is the USB number, the first layer gives 1 and
    // the second takes the 3, so the prefix is {1, 3}.
    std::vector<int> prefix;
    for (std::size_t i = 0; i + 1 < maxIndices.size(); ++i) {
        prefix.push_back(maxIndices[i] == 1 ? 1 : indexAt(usbAndIndices, indexCount(prefix) + 1));
    }
    return prefix;
}

}  // namespace

// indexMapping_ already queries the meta data while it is constructed, so they must be ready for
// use by then.
RtDataStore::RtDataStore(const IMetaDataValidierung* meta, const EvaluationContext* context,
                         const DarstellungsKontext* darstellung)
    : meta_(meta), context_(context), darstellung_(darstellung), indexMapping_(meta), occurrences_(meta) {}

// This only collects; the occurrence counts as registered once addAllExternalIdentifiers has run.
void RtDataStore::addExternalIdentifier(const IIdentifier& identifier) {
    externalIdentifiers_.emplace(identifier);
}

void RtDataStore::addExternalIdentifierByName(const IIdentifier& identifier) {
    externalByName_.try_emplace(identifier.getName(), identifier);
}

void RtDataStore::addIdentifier(const RtInternalIdentifier& identifier) {
    // The external form is resolved against the index values known at this moment, while
    // registerOccurrence keeps the identifier as given, with its semantic spec.
    externalIdentifiers_.insert(toExternalIdentifier(identifier));
    registerOccurrence(identifier);
}

void RtDataStore::addAllExternalIdentifiers() {
    for (const RtExternalIdentifier& external : externalIdentifiers_) {
        RtInternalIdentifier identifier = fromIIdentifier(external, *meta_);
        // The external USB number has to be replaced before registering, because registrations are
        // looked up by the internal one. USBs that are new get their numbers in the sort order of
        // the set.
        identifier.setUsb(indexMapping_.toInternalUsb(identifier));
        registerOccurrence(identifier);
    }
}

void RtDataStore::registerOccurrence(const RtInternalIdentifier& identifier) {
    fields_.insert(identifier);
    prefixes_.addIdentifier(identifier);
    std::optional<RtInternalIdentifier> parent = parentIdentifier(identifier, meta_->getPfadName(identifier.getName()));
    // The walk ends at the first container that is already present, since its ancestors were added
    // when it was. The first step needs the path from the meta data, whereas a container's name is
    // its path.
    while (parent && containers_.insert(*parent).second) {
        parent = parentIdentifier(*parent, parent->getName());
    }
    if (meta_->isIndexFeld(identifier.getName())) {
        occurrences_.addIndexField(identifier);
    }
}

void RtDataStore::setWert(const RtInternalIdentifier& identifier, std::string konvertiert, std::string text) {
    // What can throw comes first, so that a refused value leaves no maxima behind.
    const std::string form = getFormName(identifier.getName(), *meta_);
    const int formIndex = indexAt(identifier.getIndices(), 0);
    // The text is still needed here, so it is moved away only at the end. An occurrence with a
    // semantic spec also reaches occurrences_, the maxima and the prefixes, but not values_.
    occurrences_.addValue(identifier, text);

    raiseMaxima(identifier);
    formUsbIndices_[form][identifier.getUsb()].insert(formIndex);
    prefixes_.addIdentifier(identifier);
    // Every look-up resolves its spec first, so none would arrive at a value that is stored under one.
    if (identifier.getSemanticIndexSpec().isEmpty()) {
        values_.insert(identifier, {std::move(konvertiert), std::move(text)});
    }
}

// For a field the last index is the row and raises maxRow_ alone: {2, 3, 4} lifts the row maximum
// to at least 4 and the two layers to at least 2 and 3. For other names each index belongs to a
// layer.
void RtDataStore::raiseMaxima(const RtInternalIdentifier& identifier) {
    const std::vector<int>& indices = identifier.getIndices();
    std::size_t layers = indices.size();
    if (meta_->existiertFeldEindeutig(identifier.getName())) {
        maxRow_ = std::max(maxRow_, identifier.getLastIndex());
        --layers;
    }
    // The vector never shrinks, and a layer seen for the first time starts at 1.
    maxIndexPerLayer_.resize(std::max(maxIndexPerLayer_.size(), layers), 1);
    for (std::size_t i = 0; i < layers; ++i) {
        maxIndexPerLayer_[i] = std::max(maxIndexPerLayer_[i], indices[i]);
    }
    maxUsb_ = std::max(maxUsb_, identifier.getUsb());
    usbUsed_ = usbUsed_ || meta_->getMaxUSB(identifier.getName()) != KEIN_MAX_USB;
}

// Belongs after the given values: as the first entry for an identifier stays, a default stored too
// early would keep out the real value.
void RtDataStore::setIndexFieldDefaults() {
    std::set<RtInternalIdentifier> candidates;
    // The candidates are collected in a local set because setWert feeds occurrences_ again during
    // the loop.
    occurrences_.takeDefaultCandidates(candidates);
    for (const RtInternalIdentifier& candidate : candidates) {
        const IFormatDefinition* format = meta_->getFormatDefinition(candidate.getName());
        const std::string wert = getDefaultWert(candidate.getName(), *meta_);
        setWert(candidate, format->convert(wert, *darstellung_, true, context_->defdaten), wert);
    }
}

const ValueTable::Entry* RtDataStore::findWert(const RtInternalIdentifier& identifier) const {
    // Without a spec the identifier is looked up directly, which spares the copy that resolve
    // returns.
    return identifier.getSemanticIndexSpec().isEmpty() ? values_.find(identifier) : values_.find(resolve(identifier));
}

bool RtDataStore::hasWert(const RtInternalIdentifier& identifier) const {
    return findWert(identifier) != nullptr;
}

const std::string& RtDataStore::getWertText(const RtInternalIdentifier& identifier) const {
    const ValueTable::Entry* wert = findWert(identifier);
    if (wert == nullptr) {
        return emptyText_;
    }
    const std::string& target = identifier.getTarget();
    // The stored text selects the row and the target the column. A target on a field without a
    // string format therefore throws, but only when the field has a value.
    return target.empty() ? wert->text : getSpaltenwert(identifier.getName(), wert->text, target, *meta_);
}

// A target is ignored here: the result is the converted value of the field itself.
const std::string& RtDataStore::getKonvertierterWert(const RtInternalIdentifier& identifier) const {
    const ValueTable::Entry* wert = findWert(identifier);
    return wert != nullptr ? wert->konvertiert : emptyText_;
}

bool RtDataStore::isRegistered(const RtInternalIdentifier& identifier, bool withContainers) const {
    // The identifier is compared as it stands. A semantic spec is not resolved, so a caller that
    // means a numbered repetition has to call resolve first.
    return fields_.contains(identifier) || (withContainers && containers_.contains(identifier));
}

bool RtDataStore::isIndexFieldGiven(const RtInternalIdentifier& identifier) const {
    return occurrences_.isIndexFieldGiven(identifier);
}

RtInternalIdentifier RtDataStore::resolve(const RtInternalIdentifier& identifier) const {
    if (identifier.getSemanticIndexSpec().isEmpty()) {
        return identifier;
    }
    const int layer = keyedLayer(identifier);
    // The indices above the keyed layer narrow the search. With {2, INDEX_ALL, 1} the layer is 1
    // and the prefix {2}; if repetition 3 carries the key, the result is {2, 3, 1}.
    const int repetition = occurrences_.findRepetition(pathPrefix(meta_->getPfadName(identifier.getName()), layer),
                                                       subVector(identifier.getIndices(), 0, layer),
                                                       getSpecText(identifier.getSemanticIndexSpec()));
    return withIndex(identifier, layer, repetition);
}

std::string RtDataStore::getSpecText(const SemanticIndexSpec& spec) const {
    // The identifier inside a spec may have a spec of its own, which getWertText resolves in turn
    // through findWert. If it has no value, the key is empty.
    return spec.isIdentifier() ? getWertText(*spec.getIdentifier()) : spec.getText();
}

RtInternalIdentifier RtDataStore::getIndexFieldIdentifier(const RtInternalIdentifier& identifier) const {
    const int layer = keyedLayer(identifier);
    const std::string container = pathPrefix(meta_->getPfadName(identifier.getName()), layer);
    const std::vector<const IMetaFeld*>& indexFields = *meta_->getIndexFelder(container);
    if (indexFields.empty()) {
        throw std::invalid_argument("Fehlerhafte Codeerzeugung: Der Container <" + container + "> hat kein Indexfeld.");
    }
    // Keeps the indices down to the keyed layer plus one for the row, which is then set to 1: {2,
    // INDEX_ALL, 4, 1} becomes {2, INDEX_ALL, 1}. The spec is passed on, so the result still has
    // to be resolved.
    std::vector<int> indices = subVector(identifier.getIndices(), 0, layer + 2);
    indices.back() = 1;
    return {uniqueNameOf(*indexFields.front()), std::move(indices), INDEX_NONE, {}, identifier.getSemanticIndexSpec()};
}

int RtDataStore::findRepetition(std::string_view form, std::string_view wert) const {
    // A form is the topmost container, so no indices stand above it and the prefix is empty.
    return occurrences_.findRepetition(std::string("/").append(form), {}, wert);
}

IterationState RtDataStore::createIterationStateForValue(const IterationState& parent, const std::string& containerPath,
                                                         int layer, const std::string& wert) const {
    std::vector<int> indices = parent.getIndices();
    int& repetition = indexAt(indices, layer);
    // The prefix starts at 1 to skip the USB number and stops before the layer being replaced. For
    // {2, 1, 3, 1} and layer 3 it is {1, 3}.
    repetition = occurrences_.findRepetition(containerPath, subVector(indices, 1, layer), wert);
    return {std::move(indices), wert};
}

std::vector<std::string> RtDataStore::getIndexValues(const std::vector<std::string>& containerPaths,
                                                     const std::vector<int>& current) const {
    std::set<std::string> keys;
    for (const std::string& path : containerPaths) {
        if (const auto* values =
                occurrences_.getIndexValues(path, prefixAt(meta_->getMaxIndicesContainer(path), current))) {
            for (const auto& [key, repetition] : *values) {
                // Only the key is kept, as the same key may sit in different repetitions of
                // different containers.
                keys.insert(key);
            }
        }
    }
    return {keys.begin(), keys.end()};
}

int RtDataStore::getMaxIndexOfLayer(int i) const {
    return i >= 0 && i < indexCount(maxIndexPerLayer_) ? indexAt(maxIndexPerLayer_, i) : 1;
}

std::optional<int> RtDataStore::firstUsedIndex(std::span<const int> prefix) const {
    constexpr int NO_WILDCARD = -1;
    return prefixes_.firstFrom(prefix, NO_WILDCARD);
}

int RtDataStore::getMaxUsb() const {
    // Without a field that has USBs, maxUsb_ is not reported. With USB index fields the distinct
    // values count: 7, 7 and 9 make 2, and a number handed out without a value is not included.
    if (!usbUsed_) {
        return 0;
    }
    return hasUsbIndexFields(*meta_) ? static_cast<int>(indexMapping_.getValueToIntern().size()) : maxUsb_;
}

const RtDataStore::UsbIndices* RtDataStore::getUsbIndices(std::string_view form) const {
    return findIn(formUsbIndices_, form);
}

int RtDataStore::countFirstIndices(std::string_view form, int usb) const {
    const std::set<int>* indices = findIn(formUsbIndices_, form, usb);
    return indices != nullptr ? static_cast<int>(indices->size()) : 0;
}

int RtDataStore::getHighestUsb(const std::vector<std::string>& forms) const {
    int highest = 0;
    for (const std::string& form : forms) {
        if (const UsbIndices* usbs = getUsbIndices(form)) {
            // setWert creates a form's entry together with its first USB, so the map is not empty,
            // and its last key is the highest.
            highest = std::max(highest, usbs->rbegin()->first);
        }
    }
    return highest;
}

RtExternalIdentifier RtDataStore::toExternalIdentifier(const RtInternalIdentifier& identifier) const {
    // Resolving comes first because the USB mapping may be filed under the form's index, which
    // must then be a real number.
    const RtInternalIdentifier resolved = resolve(identifier);
    return {meta_->getPfadName(resolved.getName()), resolved.getIndices(), indexMapping_.toExternalUsb(resolved)};
}

void RtDataStore::getExternalIdentifiers(std::set<RtExternalIdentifier>& target) const {
    target.insert(externalIdentifiers_.begin(), externalIdentifiers_.end());
}

void* RtDataStore::getNamedPointer(std::string_view name) const {
    void* const* pointer = findIn(namedPointers_, name);
    // A name stored with a null pointer looks the same to the caller as an unknown name.
    return pointer != nullptr ? *pointer : nullptr;
}

}  // namespace sorvikrules_51_0
