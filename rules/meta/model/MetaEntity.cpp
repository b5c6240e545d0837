#include "rules/meta/model/MetaEntity.h"

#include <utility>

#include "rules/meta/api/SchluesselNichtDefiniertException.h"
#include "rules/meta/model/MetaRecords.h"
#include "rules/meta/model/Parameter.h"

namespace sorvikrules_51_0 {

MetaEntity::MetaEntity(std::span<const std::string_view> schluessel)
    : schluessel_(std::make_shared<const SchluesselMenge>(schluessel.begin(), schluessel.end())) {}

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

const boost::any& MetaEntity::getWert(std::string_view schluessel) const {
    static const boost::any leer;
    if (const auto eintrag = werte_.find(schluessel); eintrag != werte_.end()) {
        return eintrag->second;
    }
    pruefeSchluessel(schluessel);
    return leer;
}

void MetaEntity::setWert(std::string_view schluessel, boost::any wert) {
    werte_.insert_or_assign(pruefeSchluessel(schluessel), std::move(wert));
}

const std::string& MetaEntity::pruefeSchluessel(std::string_view schluessel) const {
    const auto erlaubt = schluessel_->find(schluessel);
    if (erlaubt == schluessel_->end()) {
        throw SchluesselNichtDefiniertException(schluessel, this);
    }
    return *erlaubt;
}

boost::any MetaEntity::getAnnotationWert(std::string_view schluessel, const std::vector<boost::any>& params) const {
    const std::string& name = annotationParameter(params);
    const auto* annotationen = boost::any_cast<Annotationen>(&getWert(schluessel));
    if (annotationen == nullptr || !annotationen->contains(name)) {
        return {};
    }
    return annotationen->at(name);
}

}  // namespace sorvikrules_51_0
