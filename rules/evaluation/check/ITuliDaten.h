#pragma once

#include <string>

#include "rules/evaluation/identifiers/IIdentifier.h"

namespace sorvikrules_51_0 {

/// Walks the values of an `ITuliDaten`, by the protocol of `IDatenIterator`.
class ITuliDatenIterator {
public:
    virtual ~ITuliDatenIterator() = default;

    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    virtual const IIdentifier* getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

/// A second set of values with two attribute texts. One thread at a time; identifiers passed in stay the caller's.
class ITuliDaten {
public:
    virtual ~ITuliDaten() = default;

    /// Empty for a null or unknown identifier.
    virtual std::string getWert(const IIdentifier* identifier) const = 0;
    virtual void setWert(const IIdentifier* identifier, std::string wert) = 0;
    virtual std::string getAttribut1() const = 0;
    virtual void setAttribut1(const std::string& text) = 0;
    virtual std::string getAttribut2() const = 0;
    virtual void setAttribut2(const std::string& text) = 0;
    /// The caller owns the iterator.
    [[nodiscard]] virtual ITuliDatenIterator* getIterator() const = 0;
};

}  // namespace sorvikrules_51_0
