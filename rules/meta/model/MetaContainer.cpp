/*
 * Holds the meta data of one container in a keyed entity and, beside it, typed lists used while
 * the data type is built. The constructor fills in what the record knows; fields and child
 * containers are added afterwards, and publishing the lists makes them readable by key. Index
 * fields are recognised by comparing a field's name and path with the names from the record.
 */
#include "rules/meta/model/MetaContainer.h"

#include <utility>

#include "rules/meta/api/MetaSchluessel.h"
#include "rules/meta/text/PfadText.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {

namespace {

// Built once on first use and then copied into each container as its starting state.
const MetaEntity& leererContainer() {
    static const MetaEntity entity(MetaContainerSchluessel);
    return entity;
}

}  // namespace

MetaContainer::MetaContainer(const MetaContainerDefinition& definition, Annotationen annotationen)
    : entity_(leererContainer()), pfad_(definition.pfad) {
    entity_.setWert(KEY_Name, getLetztesPfadSegment(pfad_));
    entity_.setWert(KEY_PfadName, pfad_);
    if (definition.maxIndex != MetaContainerDefinition::OHNE_MAX_INDEX) {
        // The value is stored as `long`, since `boost::any` gives it back only under the exact
        // type it was stored with.
        entity_.setWert(KEY_MaxIndex, long{definition.maxIndex});
    }
    if (definition.maxUsb != MetaContainerDefinition::OHNE_MAX_USB) {
        entity_.setWert(KEY_MaxUSB, long{definition.maxUsb});
    }
    // The cast gives the null pointer its type, so a reader asking for a field pointer finds one.
    entity_.setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(nullptr));
    // This stores the address of the list, which is still empty here. Fields added later are
    // visible through it, and as the container cannot be copied the address stays valid for its
    // lifetime.
    entity_.setWert(KEY_IndexFields, &getIndexFelder());
    if (!annotationen.empty()) {
        entity_.setWert(KEY_Annotation, std::move(annotationen));
    }
    if (const std::string_view namen = textOderLeer(definition.indexFelder); !namen.empty()) {
        StringUtil::split(namen, ',', indexFeldNamen_);
    }
}

const std::string& MetaContainer::getName() const {
    return wertAls<std::string>(entity_, KEY_Name);
}

boost::any MetaContainer::getWertParams(std::string_view schluessel, const std::vector<boost::any>& params) const {
    return schluessel == KEY_Annotation ? entity_.getAnnotationWert(schluessel, params) : getWert(schluessel);
}

void MetaContainer::addFeld(const IMetaFeld* feld) {
    // One match is enough, and a field that matches by both name and path is still added once.
    if (istIndexFeldName(feld->getWert(KEY_Name)) || istIndexFeldName(feld->getWert(KEY_PfadName))) {
        indexFelder_.push_back(feld);
    }
    felder_.push_back(feld);
}

void MetaContainer::setMaxIndices(const MetaContainer* eltern, long maxIndex) {
    // The parent's list is copied now, so parents have to be set before their children. A parent
    // with 1, 5 and a `maxIndex` of 3 gives 1, 5, 3.
    maxIndices_ = eltern == nullptr ? std::vector<long>() : wertAls<std::vector<long>>(*eltern, KEY_MaxIndices);
    maxIndices_.push_back(maxIndex);
    entity_.setWert(KEY_MaxIndices, maxIndices_);
}

void MetaContainer::veroeffentlicheListen() {
    entity_.setWert(KEY_ContainerListe, container_);
    entity_.setWert(KEY_FelderListe, felder_);
}

bool MetaContainer::istIndexFeldName(const boost::any& text) const {
    // The pointer form of `any_cast` answers null for an empty value or another type instead of
    // throwing; such a field is no index field.
    const auto* name = boost::any_cast<std::string>(&text);
    return name != nullptr && StringUtil::indexOf(indexFeldNamen_, *name) >= 0;
}

}  // namespace sorvikrules_51_0
