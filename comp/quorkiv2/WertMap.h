#pragma once

#include <map>
#include <string>

#include "comp/quorkiv2/KivIdentifier.h"

namespace quor::kiv2 {

/// Field values in the order of their identifiers.
using WertMap = std::map<KivIdentifier, std::string>;

/// Empty for a null identifier and for one without a value.
inline std::string findWert(const WertMap& werte, const rules::IIdentifier* identifier) {
    const auto entry = identifier != nullptr ? werte.find(KivIdentifier(*identifier)) : werte.end();
    return entry != werte.end() ? entry->second : std::string();
}

/// Implements iterator interfaces over a range of a `WertMap`, which must outlive it. One thread at a time.
template <class... Interfaces>
class WertMapIterator final : public Interfaces... {
public:
    WertMapIterator(WertMap::const_iterator current, WertMap::const_iterator end) : current_(current), end_(end) {}

    bool hasNext() const override { return current_ != end_; }
    void next() override { ++current_; }
    const KivIdentifier* getIdentifier() const override { return &current_->first; }
    std::string getWert() const override { return current_->second; }

private:
    WertMap::const_iterator current_;
    WertMap::const_iterator end_;
};

}  // namespace quor::kiv2
