#pragma once

#include <cstddef>
#include <string>

#include "comp/quorkiv2/WertMap.h"
#include "rules/evaluation/check/ITuliDaten.h"

namespace quor::kiv2 {

using KivTuliDatenIterator = WertMapIterator<rules::ITuliDatenIterator>;

/// The second set of values of a Nutzdatenblock. A value type; one thread at a time.
/// An identifier without indices throws `std::invalid_argument`.
class KivTuliDaten final : public rules::ITuliDaten {
public:
    std::string getWert(const rules::IIdentifier* identifier) const override;
    /// The identifier must not be null.
    void setWert(const rules::IIdentifier* identifier, std::string wert) override;
    std::string getAttribut1() const override { return attribut1_; }
    void setAttribut1(const std::string& text) override { attribut1_ = text; }
    std::string getAttribut2() const override { return attribut2_; }
    void setAttribut2(const std::string& text) override { attribut2_ = text; }
    [[nodiscard]] rules::ITuliDatenIterator* getIterator() const override;

    /// Drops the values; the attributes stay.
    void clear() { wertMap_.clear(); }
    /// The number of values.
    std::size_t size() const { return wertMap_.size(); }
    /// Whether there is neither a value nor an attribute.
    bool isEmpty() const { return attribut1_.empty() && attribut2_.empty() && wertMap_.empty(); }

private:
    std::string attribut1_;
    std::string attribut2_;
    WertMap wertMap_;
};

}  // namespace quor::kiv2
