#include "rules/meta/formats/FormatDefinitionBasis.h"

#include <utility>

#include "rules/meta/api/MetaSchluessel.h"

namespace sorvikrules_51_0 {

FormatDefinitionBasis::FormatDefinitionBasis(std::string_view feldtyp, int minLaenge, int maxLaenge) {
    setWert(KEY_Feldtyp, std::string(feldtyp));
    setWert(KEY_MinLaenge, minLaenge);
    setWert(KEY_MaxLaenge, maxLaenge);
}

const boost::any& FormatDefinitionBasis::getWert(std::string_view schluessel) const {
    static const boost::any leer;
    const auto eintrag = werte_.find(schluessel);
    return eintrag == werte_.end() ? leer : eintrag->second;
}

std::string FormatDefinitionBasis::getNullWert(const IMetaDataValidierung* /*metaDaten*/,
                                               const DarstellungsInformation& /*info*/) const {
    return {};
}

void FormatDefinitionBasis::setWert(std::string_view schluessel, boost::any wert) {
    werte_.insert_or_assign(schluessel, std::move(wert));
}

}  // namespace sorvikrules_51_0
