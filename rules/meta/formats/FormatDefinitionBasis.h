#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/meta/api/IFormatDefinition.h"

namespace sorvikrules_51_0 {

/// What all formats share: properties that are fixed at construction, and no zero value.
/// Ownership and threads: see `IFormatDefinition`.
class FormatDefinitionBasis : public IFormatDefinition {
public:
    const boost::any& getWert(std::string_view schluessel) const final;
    std::string getNullWert(const IMetaDataValidierung* metaDaten, const DarstellungsInformation& info) const override;

protected:
    /// Sets "Feldtyp", "MinLaenge" and "MaxLaenge", which every format answers.
    FormatDefinitionBasis(std::string_view feldtyp, int minLaenge, int maxLaenge);

    /// For constructors only. The key's text is not copied: pass a key constant.
    void setWert(std::string_view schluessel, boost::any wert);

private:
    std::vector<std::pair<std::string_view, boost::any>> werte_;  ///< A handful; of a repeated key the last counts.
};

/// The answer of `vergleiche` for anything that has a less-than.
template <typename T>
int vergleicheNachOrdnung(const T& a, const T& b) {
    return static_cast<int>(b < a) - static_cast<int>(a < b);
}

}  // namespace sorvikrules_51_0
