#include "comp/quorkiv2/MetaDaten.h"

#include <stdexcept>

#include "rules/meta/api/MetaSchluessel.h"

namespace quor::kiv2 {

const rules::IMetaFeld* findMetaFeld(const rules::IMetaDatenartVZApp& meta, const std::string& feldName) {
    return boost::any_cast<const rules::IMetaFeld*>(meta.getWertParams(rules::KEY_MetaFeld, {boost::any(feldName)}));
}

std::string lookupPfadName(const std::string& feldName, const rules::IMetaDatenartVZApp& meta) {
    const auto subject = [&feldName] { return "Meta-Informationen zum Feld \"" + feldName + '"'; };
    try {
        const rules::IMetaFeld* feld = findMetaFeld(meta, feldName);
        if (feld == nullptr) {
            throw std::runtime_error(subject() + " koennen nicht geladen werden");
        }
        return metaWert<std::string>(*feld, rules::KEY_PfadName);
    } catch (const boost::bad_any_cast& error) {
        throw std::runtime_error(subject() + " liegen nicht im richtigen Format vor: " + error.what());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("Es liegen keine entsprechenden " + subject() + " vor: " + error.what());
    }
}

KivIdentifier identifierFromFeldName(const std::string& feldName, const rules::IMetaDatenartVZApp& meta) {
    const std::string pfadName = lookupPfadName(feldName, meta);
    return {pfadName, KivIdentifier::firstIndices(pfadName)};
}

void collectMetaFelder(const rules::IMetaContainer& container, std::vector<const rules::IMetaFeld*>& felder) {
    const auto& own = metaWert<std::vector<const rules::IMetaFeld*>>(container, rules::KEY_FelderListe);
    felder.insert(felder.end(), own.begin(), own.end());
    for (const auto* child :
         metaWert<std::vector<const rules::IMetaContainer*>>(container, rules::KEY_ContainerListe)) {
        if (child != nullptr) {
            collectMetaFelder(*child, felder);
        }
    }
}

}  // namespace quor::kiv2
