#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/evaluation/identifiers/IndexTemplate.h"
#include "rules/evaluation/identifiers/SemanticIndexTemplate.h"
#include "rules/evaluation/iteration/IterationCursor.h"
#include "rules/evaluation/iteration/IterationRange.h"

namespace sorvikrules_51_0 {

class IdentifierIterator;

/// The occurrences that one template selects at a position. Narrow it first, then walk it:
///
///     for (IdentifierIterator it = iteration.identifiers(); it.hasNext();) { ... it.next() ... }
///
/// A value type that needs neither template nor state once it is made; the filter and a store whose registry it uses
/// must outlive it and its iterators. One thread at a time. Errors are those of `IterationRange` and `IterationCursor`.
class TemplateIteration {
public:
    /// Throws as `IndexTemplate::makeRange`.
    TemplateIteration(const IndexTemplate& indexTemplate, const IterationState& state);
    explicit TemplateIteration(const IndexTemplate& indexTemplate);
    TemplateIteration(const RtInternalIdentifier& identifier, const IterationState& state);

    const std::string& getName() const { return subject_->name; }
    const IterationRange& getRange() const { return range_; }
    int getCombinationCount() const { return range_.getCombinationCount(); }
    /// The USB layer included.
    int getLayerCount() const { return range_.getLayerCount(); }
    bool isField() const { return isField_; }
    /// Whether the layer exists and has more than one index.
    bool isRange(int layer) const;
    bool firstLayerIsRange() const { return isRange(0); }

    // Each clamp tells whether it cut anything off.
    bool clampEnd(int layer, int maximum) { return range_.clampEnd(layer, maximum); }
    bool clampUsbToStore(const RtDataStore& store);
    bool clampRowToStore(const RtDataStore& store);
    /// Clamps every layer from `fromLayer` on, and a field's row in any case.
    bool clampToStore(const RtDataStore& store, int fromLayer);
    /// Lets a large iteration skip the prefixes under which the store holds neither a value nor a registration.
    void useStoreRegistry(const RtDataStore& store);
    /// Lets a large iteration skip absent occurrences that follow an absent one. Unlike the registry, this hides no gap
    /// as a whole or last occurrence, unless the filter rejects what stands for it. Tells whether it applies.
    bool shortenGaps(const RtDataStore& store) { return range_.shortenGaps(store); }
    void fixLayer(int layer, int value);

    /// Throws `std::runtime_error` when there is none.
    RtInternalIdentifier firstIdentifier() const;
    /// The identifier that a walk without gaps hands out last, found from the end. Throws as
    /// `IterationCursor::lastState`.
    std::optional<RtInternalIdentifier> lastIdentifier() const;
    /// Later changes of the iteration do not reach the iterator.
    IdentifierIterator identifiers() const;
    /// The identifier that a walk hands out for a combination of the range, the USB number first. Not for a
    /// combination on a key layer, which needs its key.
    RtInternalIdentifier identifierAt(std::vector<int> combination) const;

    void swap(TemplateIteration& other) noexcept;

private:
    friend class IdentifierIterator;

    /// What turns an index combination into an identifier. Never changes, so copies and iterators share it.
    struct Subject {
        std::string name;
        std::string target;
        SemanticIndexTemplate subTemplate;
        std::shared_ptr<const IterationState> state;
    };

    std::shared_ptr<const Subject> subject_;
    IterationRange range_;
    bool isField_;
    bool relativeToParent_ = false;
};

/// Hands out the identifiers of a `TemplateIteration`, which it may outlive. A value type; one thread at a time.
class IdentifierIterator {
public:
    explicit IdentifierIterator(const TemplateIteration& iteration);

    bool hasNext() const { return cursor_.hasNext(); }
    /// Throws `std::runtime_error` past the end.
    RtInternalIdentifier next();

private:
    std::shared_ptr<const TemplateIteration::Subject> subject_;
    IterationCursor cursor_;
    IterationState position_;
    std::optional<SemanticIndexSpec> spec_;  ///< The same for all identifiers; resolved with the first.
};

}  // namespace sorvikrules_51_0
