#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "rules/evaluation/identifiers/IdentifierHash.h"
#include "rules/evaluation/identifiers/IterationState.h"
#include "rules/evaluation/identifiers/RtExternalIdentifier.h"
#include "rules/evaluation/identifiers/RtInternalIdentifier.h"
#include "rules/evaluation/store/RtIndexMapping.h"
#include "rules/evaluation/store/RtIndexPrefixRegistry.h"
#include "rules/evaluation/store/RtOccurrenceRegistry.h"
#include "rules/evaluation/store/ValueTable.h"

namespace sorvikrules_51_0 {

class DarstellungsKontext;
class IMetaDataValidierung;
struct EvaluationContext;

/// The field values of one rule run. Generated code fills it, then the rules read it, all on one thread. Nothing is
/// ever removed or replaced: of two entries for one identifier the first stays.
///
/// Having a value and being registered are independent. Rules take a registered occurrence as not applicable.
///
/// What is absent has a neutral answer. Only wrong use throws, always a `std::logic_error`: a name that the meta data
/// do not know, too few indices, or a semantic spec without an `INDEX_ALL` layer or without an index field.
class RtDataStore {
public:
    /// Per internal USB number, the indices of a form that hold a value.
    using UsbIndices = std::map<int, std::set<int>>;
    using NamedPointers = std::map<std::string, void*, std::less<>>;
    using ExternalByName = std::map<std::string, RtExternalIdentifier, std::less<>>;

    /// All three must outlive the store. None is null.
    RtDataStore(const IMetaDataValidierung* meta, const EvaluationContext* context,
                const DarstellungsKontext* darstellung);
    RtDataStore(const RtDataStore&) = delete;
    RtDataStore& operator=(const RtDataStore&) = delete;

    void addExternalIdentifier(const IIdentifier& identifier);
    void addExternalIdentifierByName(const IIdentifier& identifier);
    /// Registers a field occurrence and its containers, and adds it to the external identifiers.
    void addIdentifier(const RtInternalIdentifier& identifier);
    /// Registers all external identifiers.
    void addAllExternalIdentifiers();
    void setWert(const RtInternalIdentifier& identifier, std::string konvertiert, std::string text);
    /// Gives the only repetition of a container the default value of its index field, where that is missing.
    void setIndexFieldDefaults();

    bool hasWert(const RtInternalIdentifier& identifier) const;
    /// Empty when there is no value. With a target, that column of the field's value table. Lives as long as the store.
    const std::string& getWertText(const RtInternalIdentifier& identifier) const;
    const std::string& getKonvertierterWert(const RtInternalIdentifier& identifier) const;
    bool isRegistered(const RtInternalIdentifier& identifier, bool withContainers) const;
    bool isIndexFieldGiven(const RtInternalIdentifier& identifier) const;

    /// Replaces a semantic spec by the number of the repetition it selects, or by `INDEX_UNRESOLVED`.
    RtInternalIdentifier resolve(const RtInternalIdentifier& identifier) const;
    /// The semantic key that a spec stands for.
    std::string getSpecText(const SemanticIndexSpec& spec) const;
    /// The occurrence of the index field that carries the keys of the identifier's `INDEX_ALL` layer.
    RtInternalIdentifier getIndexFieldIdentifier(const RtInternalIdentifier& identifier) const;
    /// The repetition of a form that carries a semantic key, or `INDEX_UNRESOLVED`.
    int findRepetition(std::string_view form, std::string_view wert) const;
    /// The position `parent`, moved on `layer` to the repetition of the container that carries a semantic key.
    IterationState createIterationStateForValue(const IterationState& parent, const std::string& containerPath,
                                                int layer, const std::string& wert) const;
    /// The semantic keys of these containers under a position (USB number first), sorted and distinct.
    std::vector<std::string> getIndexValues(const std::vector<std::string>& containerPaths,
                                            const std::vector<int>& current) const;

    /// The highest index of a value on a layer of an iteration, where layer 0 is the USB number. Rows do not count.
    int getMaxIndex(int layer) const { return layer <= 0 ? maxUsb_ : getMaxIndexOfLayer(layer - 1); }
    /// The same for a repetition layer, counted from 0; at least 1.
    int getMaxIndexOfLayer(int i) const;
    int getMaxRow() const { return maxRow_; }
    /// The smallest index, from the last one of `prefix` (USB number first) upwards, under which an occurrence has a
    /// value or is registered.
    std::optional<int> firstUsedIndex(std::span<const int> prefix) const;
    /// How many USBs the document has; 0 unless a field with USBs has a value.
    int getMaxUsb() const;
    /// Null when the form has no value.
    const UsbIndices* getUsbIndices(std::string_view form) const;
    int countFirstIndices(std::string_view form, int usb) const;
    bool hasForm(std::string_view form) const { return getUsbIndices(form) != nullptr; }
    /// At least 0.
    int getHighestUsb(const std::vector<std::string>& forms) const;

    RtExternalIdentifier toExternalIdentifier(const RtInternalIdentifier& identifier) const;
    /// Adds them to `target`.
    void getExternalIdentifiers(std::set<RtExternalIdentifier>& target) const;
    const ExternalByName& getExternalByName() const { return externalByName_; }

    const IMetaDataValidierung* getMetaData() const { return meta_; }
    /// The prefixes of the occurrences that have a value or are registered, so that a walk that skips the others still
    /// meets every occurrence that is not applicable.
    const RtIndexPrefixRegistry& getPrefixRegistry() const { return prefixes_; }
    const RtIndexMapping& getIndexMapping() const { return indexMapping_; }
    RtIndexMapping& getIndexMapping() { return indexMapping_; }

    // The store only keeps these for its caller.
    void setNamedPointers(const NamedPointers& pointers) { namedPointers_ = pointers; }
    /// Null for an unknown name.
    void* getNamedPointer(std::string_view name) const;
    void setOpaqueWord(std::uint64_t word) { opaqueWord_ = word; }
    std::uint64_t getOpaqueWord() const { return opaqueWord_; }

private:
    using IdentifierSet = std::unordered_set<RtInternalIdentifier, RtInternalIdentifierHash>;

    void registerOccurrence(const RtInternalIdentifier& identifier);
    void raiseMaxima(const RtInternalIdentifier& identifier);
    const ValueTable::Entry* findWert(const RtInternalIdentifier& identifier) const;

    const IMetaDataValidierung* meta_;
    const EvaluationContext* context_;
    const DarstellungsKontext* darstellung_;

    ValueTable values_;
    const std::string emptyText_;
    IdentifierSet fields_;
    IdentifierSet containers_;
    std::set<RtExternalIdentifier> externalIdentifiers_;
    ExternalByName externalByName_;

    RtIndexMapping indexMapping_;
    RtOccurrenceRegistry occurrences_;
    RtIndexPrefixRegistry prefixes_;
    std::map<std::string, UsbIndices, std::less<>> formUsbIndices_;
    std::vector<int> maxIndexPerLayer_;
    int maxRow_ = 0;
    int maxUsb_ = 0;
    bool usbUsed_ = false;

    NamedPointers namedPointers_;
    std::uint64_t opaqueWord_ = 0;
};

}  // namespace sorvikrules_51_0
