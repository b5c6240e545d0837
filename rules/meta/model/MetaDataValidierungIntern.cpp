/*
 * Answers questions about fields and containers by looking them up in the directory and reading
 * their meta data, while texts about the application as a whole come from the app entity. Some
 * queries treat an unknown name as an error and pass through `feld`, `feldEindeutig` or
 * `container`, which throw; others answer false, null or an empty set. Callers may depend on this
 * difference, so it has to be kept when a lookup is changed. Nothing is cached here, and the
 * queries do not change the object.
 */
#include "rules/meta/model/MetaDataValidierungIntern.h"

#include <stdexcept>

#include "rules/meta/api/MetaSchluessel.h"
#include "rules/meta/errors/DefaultFehlerLookup.h"
#include "rules/meta/model/MetaVerzeichnis.h"

namespace sorvikrules_51_0 {

namespace {

// Turns a failed lookup into an exception that names the kind and the name searched for. The
// reference returned is the entity itself, not a copy.
template <typename Entity>
const Entity& definiert(const Entity* entity, const char* art, std::string_view name) {
    if (entity == nullptr) {
        throw std::invalid_argument(std::string(art) + " <" + std::string(name) + "> in Regelmenge nicht definiert");
    }
    return *entity;
}

/// One text of every entity in a list of the container, which may be null.
template <typename Entity>
std::set<std::string> sammle(const MetaContainer* container, std::string_view liste, std::string_view schluessel) {
    // A set sorts the texts and drops duplicates, so the order in the container is lost.
    std::set<std::string> texte;
    // An unknown container gives an empty set here instead of an exception.
    if (container != nullptr) {
        // The element type has to be the interface type under which the container published the
        // list, because the value is read by its exact type. Entries added after the publishing do
        // not appear.
        for (const Entity* entity : wertAls<std::vector<const Entity*>>(*container, liste)) {
            texte.insert(wertAls<std::string>(*entity, schluessel));
        }
    }
    return texte;
}

}  // namespace

// App and directory are kept as references and must outlive this object. The start of the year is
// midnight on 1 January of the descriptor's `jahr`, which is a separate value from `vz`.
MetaDataValidierungIntern::MetaDataValidierungIntern(const IMetaDatenartVZApp& app, const MetaVerzeichnis& verzeichnis,
                                                     const DatenartDeskriptor& deskriptor)
    : app_(app),
      verzeichnis_(verzeichnis),
      jahresbeginn_(boost::gregorian::date(static_cast<std::uint16_t>(deskriptor.jahr), 1, 1)),
      vz_(deskriptor.vz),
      dezimaltrenner_(deskriptor.dezimaltrenner),
      vzBasiert_(deskriptor.vzBasiert),
      a12dv_(deskriptor.a12dv) {}

// Uses the general lookup of the directory, while `feldEindeutig` uses the one for unique names.
// The two are not interchangeable, so each query keeps the lookup that its parameter calls for.
const MetaFeld& MetaDataValidierungIntern::feld(std::string_view name) const {
    return definiert(verzeichnis_.getFeld(name), "Feld", name);
}

const MetaFeld& MetaDataValidierungIntern::feldEindeutig(std::string_view uniqueName) const {
    return definiert(verzeichnis_.getFeldEindeutig(uniqueName), "Feld", uniqueName);
}

const MetaContainer& MetaDataValidierungIntern::container(std::string_view pfad) const {
    return definiert(verzeichnis_.getContainer(pfad), "Container", pfad);
}

const std::vector<std::string>& MetaDataValidierungIntern::getUSBIndexFeldNamen() const {
    return verzeichnis_.getUSBIndexFeldNamen();
}

// Like the four getters after it, this reads the app on each call and returns a reference into its
// data, so the result must not be used beyond the lifetime of the app.
const std::string& MetaDataValidierungIntern::getAnwendung() const {
    return wertAls<std::string>(app_, KEY_Anwendung);
}

const std::string& MetaDataValidierungIntern::getDatenart() const {
    return wertAls<std::string>(app_, KEY_Datenart);
}

const std::string& MetaDataValidierungIntern::getVZ() const {
    return wertAls<std::string>(app_, KEY_VZ);
}

const std::string& MetaDataValidierungIntern::getAppVersion() const {
    return wertAls<std::string>(app_, KEY_AppVersion);
}

const std::string& MetaDataValidierungIntern::getVersion() const {
    return wertAls<std::string>(app_, KEY_Version);
}

const std::string& MetaDataValidierungIntern::getPfadName(std::string_view uniqueNameOderPfad) const {
    // Fields take precedence: a container is looked up only if no field matches. If both fail, the
    // exception speaks of a container.
    const MetaFeld* gefunden = verzeichnis_.getFeldEindeutig(uniqueNameOderPfad);
    return gefunden != nullptr ? gefunden->getPfadName() : container(uniqueNameOderPfad).getPfadName();
}

// A container has no unique name of its own in this view, so its path is returned instead. If
// neither is found, the exception names a field, the reverse of `getPfadName`.
const std::string& MetaDataValidierungIntern::getUniqueName(std::string_view nameOderPfad) const {
    if (const MetaFeld* gefunden = verzeichnis_.getFeld(nameOderPfad)) {
        return gefunden->getUniqueName();
    }
    return definiert(verzeichnis_.getContainer(nameOderPfad), "Feld", nameOderPfad).getPfadName();
}

bool MetaDataValidierungIntern::existiertFeld(std::string_view name) const {
    return verzeichnis_.getFeld(name) != nullptr;
}

bool MetaDataValidierungIntern::existiertContainer(std::string_view pfad) const {
    return verzeichnis_.getContainer(pfad) != nullptr;
}

// Works for fields and containers alike because it reads the list by key. The entity is
// dereferenced at once, so it must not be null.
const std::vector<long>& MetaDataValidierungIntern::getMaxIndices(const IMetaEntity* entity) const {
    return wertAls<std::vector<long>>(*entity, KEY_MaxIndices);
}

const std::vector<long>& MetaDataValidierungIntern::getMaxIndicesFeld(std::string_view uniqueName) const {
    return feldEindeutig(uniqueName).getMaxIndices();
}

const std::vector<long>& MetaDataValidierungIntern::getMaxIndicesContainer(std::string_view pfad) const {
    return container(pfad).getMaxIndices();
}

// The number comes unchanged from the record of the field; an unknown name throws, so no value
// stands for a missing field.
int MetaDataValidierungIntern::getValidierung(std::string_view uniqueName) const {
    return feldEindeutig(uniqueName).getDefinition().validierung;
}

bool MetaDataValidierungIntern::existiertFeldEindeutig(std::string_view uniqueName) const {
    return verzeichnis_.getFeldEindeutig(uniqueName) != nullptr;
}

// The pointer is never null, since an unknown path throws. It refers to the container's own list
// and is not to be deleted.
const std::vector<const IMetaFeld*>* MetaDataValidierungIntern::getIndexFelder(std::string_view pfad) const {
    return &container(pfad).getIndexFelder();
}

// An unknown name answers false, whereas `isExplicitlyMandatory` throws for one.
bool MetaDataValidierungIntern::isIndexFeld(std::string_view uniqueName) const {
    const MetaFeld* gefunden = verzeichnis_.getFeldEindeutig(uniqueName);
    return gefunden != nullptr && gefunden->getDefinition().indexField;
}

bool MetaDataValidierungIntern::hatIndexFelder() const {
    return verzeichnis_.hatIndexFelder();
}

bool MetaDataValidierungIntern::isExplicitlyMandatory(std::string_view name) const {
    return feld(name).getDefinition().explicitlyMandatory;
}

const IMetaFeld* MetaDataValidierungIntern::getMetaFeld(std::string_view name) const {
    const MetaFeld* gefunden = verzeichnis_.getFeld(name);
    // Tested here instead of through `feld`, which gives this query its own message; the exception
    // type is the same.
    if (gefunden == nullptr) {
        throw std::invalid_argument("The set of fields does not contain <" + std::string(name) + ">.");
    }
    return gefunden;
}

// Joins the unique names of the fields with the paths of the containers. A text that occurs in
// both appears once. Nothing descends into the child containers here, and an unknown path gives an
// empty set.
std::set<std::string> MetaDataValidierungIntern::getAlleNamen(std::string_view pfad) const {
    std::set<std::string> namen = getFeldUniqueNamen(pfad);
    namen.merge(getContainerPfadNamen(pfad));
    return namen;
}

std::set<std::string> MetaDataValidierungIntern::getContainerPfadNamen(std::string_view pfad) const {
    return sammle<IMetaContainer>(verzeichnis_.getContainer(pfad), KEY_ContainerListe, KEY_PfadName);
}

std::set<std::string> MetaDataValidierungIntern::getFeldUniqueNamen(std::string_view pfad) const {
    return sammle<IMetaFeld>(verzeichnis_.getContainer(pfad), KEY_FelderListe, KEY_UniqueName);
}

// The directory decides the result, including the one for an unknown name.
int MetaDataValidierungIntern::getMaxUSB(std::string_view uniqueNameOderPfad) const {
    return verzeichnis_.getMaxUSB(uniqueNameOderPfad);
}

// Null for an unknown name, so the result has to be tested before use. The format still belongs to
// the field.
const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(std::string_view uniqueName) const {
    const MetaFeld* gefunden = verzeichnis_.getFeldNachUniqueName(uniqueName);
    return gefunden == nullptr ? nullptr : gefunden->getFormatDefinition();
}

int MetaDataValidierungIntern::getMaxZeile(std::string_view uniqueName) const {
    return verzeichnis_.getMaxZeile(uniqueName);
}

// A field that is an index field without being explicitly mandatory gets the general text for a
// missing mandatory field. Any other field, including an index field marked as explicitly
// mandatory, gives the message stored with it. An unknown name throws.
std::string MetaDataValidierungIntern::getPflichtfeldFehlertext(std::string_view name) const {
    const MetaFeld& gefunden = feld(name);
    if (gefunden.getDefinition().indexField && !gefunden.getDefinition().explicitlyMandatory) {
        return getFehlertext(PFLICHTFELD_FEHLT);
    }
    return wertAls<std::string>(gefunden, KEY_CustomErrorMessageForRequired);
}

}  // namespace sorvikrules_51_0
