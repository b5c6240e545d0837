/*
 * Keeps property values in a vector and finds the slot of a key through a table that copies of the
 * entity share. Reads and writes both pass through `pruefeSchluessel`, so a key outside the table
 * throws instead of adding a property.
 */
#include "rules/meta/model/MetaEntity.h"

#include <unordered_map>
#include <utility>

#include "rules/meta/api/SchluesselNichtDefiniertException.h"
#include "rules/meta/model/MetaRecords.h"
#include "rules/meta/model/Parameter.h"

namespace sorvikrules_51_0 {

// The map's views point into the strings of `menge`, so the set must not change once the map is
// built, and a copied struct would still refer to the original's strings. Sharing it as a pointer
// to const avoids both.
struct MetaEntity::Schluessel {
    explicit Schluessel(std::span<const std::string_view> liste) : menge(liste.begin(), liste.end()) {
        for (const std::string& text : menge) {
            // `size()` is read before the insertion, so the places run 0, 1, 2 and fit the slots
            // of `werte_`.
            plaetze.emplace(text, plaetze.size());
        }
    }

    SchluesselMenge menge;
    std::unordered_map<std::string_view, std::size_t> plaetze;
};

MetaEntity::MetaEntity(std::span<const std::string_view> schluessel)
    : schluessel_(std::make_shared<const Schluessel>(schluessel)), werte_(schluessel_->menge.size()) {}

const SchluesselMenge& MetaEntity::getSchluessel() const {
    return schluessel_->menge;
}

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

const boost::any& MetaEntity::getWert(std::string_view schluessel) const {
    return werte_[pruefeSchluessel(schluessel)];
}

void MetaEntity::setWert(std::string_view schluessel, boost::any wert) {
    werte_[pruefeSchluessel(schluessel)] = std::move(wert);
}

std::size_t MetaEntity::pruefeSchluessel(std::string_view schluessel) const {
    const auto platz = schluessel_->plaetze.find(schluessel);
    if (platz == schluessel_->plaetze.end()) {
        throw SchluesselNichtDefiniertException(schluessel, this);
    }
    return platz->second;
}

boost::any MetaEntity::getAnnotationWert(std::string_view schluessel, const std::vector<boost::any>& params) const {
    const std::string& name = annotationParameter(params);
    // The pointer form of the cast yields null for an empty value, so an entity without
    // annotations answers empty instead of throwing.
    const auto* annotationen = boost::any_cast<Annotationen>(&getWert(schluessel));
    if (annotationen == nullptr || !annotationen->contains(name)) {
        return {};
    }
    return annotationen->at(name);
}

}  // namespace sorvikrules_51_0
