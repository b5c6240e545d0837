/*
 * Keeps a format's properties as pairs in a vector that constructors append to and lookups search
 * from the back. The three common entries go in first, so a derived constructor can add its own or
 * supersede one of them.
 */
#include "rules/meta/formats/FormatDefinitionBasis.h"

#include <algorithm>

#include "rules/meta/api/MetaSchluessel.h"

namespace sorvikrules_51_0 {

FormatDefinitionBasis::FormatDefinitionBasis(std::string_view feldtyp, int minLaenge, int maxLaenge) {
    constexpr std::size_t UEBLICHE_ANZAHL = 4;
    werte_.reserve(UEBLICHE_ANZAHL);
    setWert(KEY_Feldtyp, std::string(feldtyp));
    setWert(KEY_MinLaenge, minLaenge);
    setWert(KEY_MaxLaenge, maxLaenge);
}

// An unknown key yields one shared empty value. A known key yields a reference into the vector,
// which a later `setWert` could leave dangling.
const boost::any& FormatDefinitionBasis::getWert(std::string_view schluessel) const {
    static const boost::any leer;
    const auto eintrag =
        std::find_if(werte_.rbegin(), werte_.rend(), [&](const auto& e) { return e.first == schluessel; });
    return eintrag == werte_.rend() ? leer : eintrag->second;
}

std::string FormatDefinitionBasis::getNullWert(const IMetaDataValidierung* /*metaDaten*/,
                                               const DarstellungsInformation& /*info*/) const {
    return {};
}

void FormatDefinitionBasis::setWert(std::string_view schluessel, boost::any wert) {
    werte_.emplace_back(schluessel, std::move(wert));
}

}  // namespace sorvikrules_51_0
