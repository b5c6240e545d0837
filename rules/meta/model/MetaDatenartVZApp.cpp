/*
 * Turns a descriptor, container records and field records into one object that can be queried by
 * key. The constructor fills `verzeichnis_` with containers and then fields, closes it, and only
 * then lets `setzeWerte` copy the descriptor into the property bag `entity_`, because some of
 * those properties are read from `verzeichnis_`. A query without parameters reads the bag; one
 * with parameters asks `verzeichnis_` for a field, a container or annotated entities, or falls
 * back to the bag. The XML reader and writer are owned here, while the bag carries plain pointers
 * to them.
 */
#include "rules/meta/model/MetaDatenartVZApp.h"

#include <stdexcept>
#include <utility>

#include "rules/meta/api/MetaSchluessel.h"
#include "rules/meta/model/MetaDataValidierungIntern.h"
#include "rules/meta/model/MetaVerzeichnis.h"
#include "rules/meta/model/Parameter.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {

namespace {

// The third part is `vz` when `vzBasiert` is set and `appVersion` otherwise. With `vzBasiert`, the
// parts "A", "B", 2021 and "K" give "A_B_2021_K".
std::string nameVon(const DatenartDeskriptor& deskriptor) {
    const std::string stand =
        deskriptor.vzBasiert ? intToString(deskriptor.vz) : std::string(textOderLeer(deskriptor.appVersion));
    return StringUtil::join({deskriptor.anwendung, deskriptor.datenart, stand, deskriptor.kennung}, '_');
}

// Stops the keys whose answer depends on a path or a name. The message shows the name of the
// constant, not the text of the key, so that the caller finds it in the source.
void verweigereParameterSchluessel(std::string_view schluessel) {
    constexpr std::pair<std::string_view, const char*> KONSTANTEN[] = {
        {KEY_MetaContainer, "KEY_MetaContainer"},
        {KEY_MetaFeld, "KEY_MetaFeld"},
        {KEY_MetaFeldUnique, "KEY_MetaFeldUnique"},
    };
    for (const auto& [text, konstante] : KONSTANTEN) {
        if (schluessel == text) {
            throw std::runtime_error(std::string("Fuer den Schluessel '") + konstante +
                                     "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
        }
    }
}

}  // namespace

// `validierung_` is built from `*verzeichnis_`, so `verzeichnis_` must stay declared before it in
// the class. The descriptor is dereferenced at once and must not be null.
MetaDatenartVZApp::MetaDatenartVZApp(const DatenartDeskriptor* deskriptor, const MetaFeldDefinition* const* felder,
                                     const MetaContainerDefinition* container, const ITableCache* tableCache)
    : name_(nameVon(*deskriptor)),
      entity_(MetaDatenartVZAppSchluessel),
      tableCache_(tableCache),
      verzeichnis_(std::make_unique<MetaVerzeichnis>()),
      validierung_(std::make_unique<MetaDataValidierungIntern>(*this, *verzeichnis_, *deskriptor)) {
    // The container array ends at the first record without a `pfad`.
    for (; container != nullptr && container->pfad != nullptr; ++container) {
        verzeichnis_->addContainer(*container);
    }
    // Two levels, two end marks: the outer list ends with a null pointer, each inner array with a
    // record whose `pfad` is null. {A, B, null} with two fields in A and one in B adds three
    // fields.
    for (; felder != nullptr && *felder != nullptr; ++felder) {
        for (const MetaFeldDefinition* feld = *felder; feld->pfad != nullptr; ++feld) {
            // `*this` is passed on while `entity_` still holds no values; anything that reads a
            // property of the data type during this call finds it empty.
            verzeichnis_->addFeld(*this, *feld);
        }
    }
    // Must come before `setzeWerte`, which asks `verzeichnis_` for the top containers and the
    // index fields.
    verzeichnis_->schliesseAb(deskriptor->a12dv);
    setzeWerte(*deskriptor);
    // Both pointers are still null here. Storing them gives the key a typed null pointer instead
    // of an empty `boost::any`, so a cast to the pointer type works before a setter has run.
    entity_.setWert(KEY_XMLReader, xmlReader_.get());
    entity_.setWert(KEY_XMLWriter, xmlWriter_.get());
}

// Defined here because the header only declares `MetaVerzeichnis`, and `unique_ptr` needs the
// complete type to delete it.
MetaDatenartVZApp::~MetaDatenartVZApp() = default;

void MetaDatenartVZApp::setzeWerte(const DatenartDeskriptor& deskriptor) {
    // These texts must not be null, as each becomes a `std::string`. Optional texts are handled
    // further down.
    const std::pair<std::string_view, const char*> texte[] = {
        {KEY_Datenart, deskriptor.datenart},
        {KEY_Anwendung, deskriptor.anwendung},
        {KEY_Version, deskriptor.version},
        {KEY_BranchUrsprung, deskriptor.branchUrsprung},
        {KEY_eXMLRootElementName, deskriptor.eXMLRootElementName},
        {KEY_eXMLSchemaSpecificationVersion, deskriptor.eXMLSchemaSpecificationVersion},
        {KEY_DVLNamespace, deskriptor.dvlNamespace},
        {KEY_AnhaengeVersion, deskriptor.anhaengeVersion},
        {KEY_AnhaengeNamespace, deskriptor.anhaengeNamespace},
    };
    for (const auto& [schluessel, text] : texte) {
        entity_.setWert(schluessel, std::string(text));
    }
    entity_.setWert(KEY_VZbasiert, deskriptor.vzBasiert);
    entity_.setWert(KEY_Dezimaltrenner, deskriptor.dezimaltrenner);
    entity_.setWert(KEY_A12DV, deskriptor.a12dv);
    entity_.setWert(KEY_eXMLRootGroupLevelAsRoot, deskriptor.eXMLRootGroupLevelAsRoot);
    entity_.setWert(KEY_ContainerListe, verzeichnis_->getObersteContainer());
    entity_.setWert(KEY_IndexFields, verzeichnis_->hatIndexFelder());
    // A `vz` of 0 leaves the key empty, which makes `MetaFeld::getVZJahr` use its default. The
    // number is stored as text because that method casts to `std::string`.
    if (deskriptor.vz != 0) {
        entity_.setWert(KEY_VZ, intToString(deskriptor.vz));
    }
    if (!textOderLeer(deskriptor.appVersion).empty()) {
        entity_.setWert(KEY_AppVersion, std::string(deskriptor.appVersion));
    }
    if (deskriptor.annotationen != nullptr) {
        const Annotationen annotationen = leseAnnotationen(deskriptor.annotationen);
        verzeichnis_->addAnnotationen("", annotationen);
        entity_.setWert(KEY_Annotation, annotationen);
    }
}

const boost::any& MetaDatenartVZApp::getWert(std::string_view schluessel) const {
    verweigereParameterSchluessel(schluessel);
    return entity_.getWert(schluessel);
}

boost::any MetaDatenartVZApp::getWertParams(std::string_view schluessel, const std::vector<boost::any>& params) const {
    if (schluessel == KEY_MetaFeld) {
        // `boost::any_cast` matches the exact type, so the pointer is stored as the interface type
        // that callers know. A null result is still a filled `boost::any` holding a null pointer.
        return static_cast<const IMetaFeld*>(verzeichnis_->getFeld(nameParameter(params, "Feldpfad")));
    }
    if (schluessel == KEY_MetaContainer) {
        return getContainer(nameParameter(params, "Pfadname"));
    }
    if (schluessel == KEY_MetaFeldUnique) {
        return static_cast<const IMetaFeld*>(verzeichnis_->getFeldEindeutig(nameParameter(params, "UniqueName")));
    }
    if (schluessel == KEY_ALL_AnnotatedEntities) {
        const Annotationen* annotierte = verzeichnis_->getAnnotierte(annotationParameter(params));
        // Unlike the field look-ups, no match gives an empty `boost::any`; a match is copied out.
        return annotierte == nullptr ? boost::any() : *annotierte;
    }
    return schluessel == KEY_Annotation ? entity_.getAnnotationWert(schluessel, params) : getWert(schluessel);
}

const ITableCache* MetaDatenartVZApp::getTableCache() const {
    if (tableCache_ == nullptr) {
        throw std::runtime_error(
            "MetaDatenartVZApp::getTableCache() has been called although the generated code has not provided any "
            "ITableCache. This should not happen.");
    }
    return tableCache_;
}

std::unique_ptr<const IXMLReader> MetaDatenartVZApp::setXMLReader(std::unique_ptr<const IXMLReader> reader) {
    // The raw pointer is taken before `std::move` empties `reader`. If `setWert` throws,
    // `xmlReader_` still owns the old object.
    entity_.setWert(KEY_XMLReader, reader.get());
    return std::exchange(xmlReader_, std::move(reader));
}

std::unique_ptr<const IXMLWriter> MetaDatenartVZApp::setXMLWriter(std::unique_ptr<const IXMLWriter> writer) {
    entity_.setWert(KEY_XMLWriter, writer.get());
    return std::exchange(xmlWriter_, std::move(writer));
}

const IMetaContainer* MetaDatenartVZApp::getContainer(std::string_view pfad) const {
    return verzeichnis_->getContainer(pfad);
}

const MetaFeld* MetaDatenartVZApp::getFeldNachPfad(std::string_view pfad) const {
    return verzeichnis_->getFeldNachPfad(pfad);
}

const MetaFeld* MetaDatenartVZApp::getFeldNachUniqueName(std::string_view uniqueName) const {
    return verzeichnis_->getFeldNachUniqueName(uniqueName);
}

const MetaFeld* MetaDatenartVZApp::getFeldNachValidierung(int nummer) const {
    return verzeichnis_->getFeldNachValidierung(nummer);
}

const IFormatDefinition* MetaDatenartVZApp::getFormatDefinition(std::string_view uniqueName) const {
    return validierung_->getFormatDefinition(uniqueName);
}

}  // namespace sorvikrules_51_0
