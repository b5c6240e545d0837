#pragma once

#include <string>

#include "rules/evaluation/identifiers/IIdentifier.h"

namespace sorvikrules_51_0 {

/// Walks the values of an `IDaten`, which must outlive it unchanged. A new iterator stands on the first entry:
///
///     for (std::unique_ptr<IDatenIterator> it(daten.getIterator()); it->hasNext(); it->next()) { ... }
class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;

    /// Whether there is a current entry.
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    /// Owned by the data.
    virtual const IIdentifier* getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

/// The field values of one check. One thread at a time; identifiers passed in stay the caller's.
class IDaten {
public:
    virtual ~IDaten() = default;

    /// Empty when the occurrence has no value.
    virtual std::string getWert(const IIdentifier* identifier) const = 0;
    /// The text that names the occurrence in messages.
    virtual std::string getPfad(const IIdentifier* identifier) const = 0;
    /// The caller owns the iterator.
    [[nodiscard]] virtual IDatenIterator* getIterator() const = 0;
    /// Read-only data ignore it.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): implementations that store the text move it.
    virtual void setWert(const IIdentifier* /*identifier*/, std::string /*wert*/) {}
};

}  // namespace sorvikrules_51_0
