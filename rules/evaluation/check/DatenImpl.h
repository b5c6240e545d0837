#pragma once

#include <map>
#include <string>

#include "rules/evaluation/check/IDaten.h"
#include "rules/evaluation/identifiers/RtExternalIdentifier.h"

namespace sorvikrules_51_0 {

/// Field values in memory, in the order of their identifiers. One thread at a time; identifiers are never null.
class DatenImpl final : public IDaten {
public:
    using Werte = std::map<RtExternalIdentifier, std::string>;

    std::string getWert(const IIdentifier* identifier) const override;
    /// "/[4]/A[1]/B[2]/C[3]" for the name "A/B/C", the indices 1, 2, 3 and USB 4. The middle segments show an index
    /// only when there is one index per segment.
    std::string getPfad(const IIdentifier* identifier) const override;
    [[nodiscard]] IDatenIterator* getIterator() const override;
    /// The first value of an identifier stays.
    void setWert(const IIdentifier* identifier, std::string wert) override;

private:
    Werte werte_;
};

/// Walks a `DatenImpl`, which must outlive it. At the end it stays put, with a null identifier and an empty value.
class DatenIteratorImpl final : public IDatenIterator {
public:
    explicit DatenIteratorImpl(const DatenImpl::Werte& werte) : current_(werte.begin()), end_(werte.end()) {}

    bool hasNext() const override { return current_ != end_; }
    void next() override;
    const IIdentifier* getIdentifier() const override;
    std::string getWert() const override;

private:
    DatenImpl::Werte::const_iterator current_;
    DatenImpl::Werte::const_iterator end_;
};

}  // namespace sorvikrules_51_0
