/*
 * Builds the directory of one data type's meta data and answers look-ups from it. Each added
 * record becomes an entity that is linked to its parent and entered in hash indexes, which hold
 * plain pointers to it. A parent is found by path, so it has to be added before its children.
 * Links to index fields wait for `schliesseAb`, since such a field may be added later than the
 * record that names it.
 */
#include "rules/meta/model/MetaVerzeichnis.h"

#include <utility>

#include "rules/meta/api/IMetaDataValidierung.h"
#include "rules/meta/api/MetaSchluessel.h"
#include "rules/meta/text/PfadText.h"

namespace sorvikrules_51_0 {

namespace {

// Answers a copy of the value. Without `sonst` a missing key gives a null pointer, or a
// `Gleichnamige` with three null pointers.
template <typename Map>
typename Map::mapped_type finde(const Map& map, const typename Map::key_type& schluessel,
                                typename Map::mapped_type sonst = {}) {
    const auto eintrag = map.find(schluessel);
    return eintrag == map.end() ? sonst : eintrag->second;
}

}  // namespace

MetaContainer& MetaVerzeichnis::getEltern(std::string_view pfad) const {
    // The temporary parent path lives until the look-up is done, and the map does not keep it. For
    // "/F" it is empty, so a field needs a container above it.
    MetaContainer* eltern = finde(containerNachPfad_, getElternPfad(pfad));
    if (eltern == nullptr || !pfad.starts_with('/')) {
        verweigereRecord(pfad, "liegt in keinem zuvor definierten Container");
    }
    return *eltern;
}

void MetaVerzeichnis::addContainer(const MetaContainerDefinition& definition) {
    const std::string_view pfad = definition.pfad;
    // A path whose last slash is its first character is top-level. For others `getEltern` may
    // throw, which happens before anything is recorded.
    MetaContainer* eltern = pfad.rfind('/') == 0 ? nullptr : &getEltern(pfad);
    Annotationen annotationen = leseAnnotationen(definition.annotationen);
    // Must come before the move below, which empties the local map.
    addAnnotationen(pfad, annotationen);
    // The `unique_ptr` keeps the entity at its address while the vector grows; the indexes and the
    // parent rely on that.
    MetaContainer& container =
        *container_.emplace_back(std::make_unique<MetaContainer>(definition, std::move(annotationen)));
    containerNachPfad_.try_emplace(container.getPfadName(), &container);
    container.setMaxIndices(eltern, definition.maxIndex);
    hatIndexFelder_ = hatIndexFelder_ || container.nenntIndexFelder();
    if (eltern != nullptr) {
        eltern->addContainer(&container);
        // A nested container takes over its parent's limit, and its own `maxUsb` is not read: with
        // 5 for "/A", "/A/B" gets 5 as well.
        maxUsb_.try_emplace(container.getPfadName(), getMaxUSB(eltern->getPfadName()));
    } else {
        oberste_.push_back(&container);
        container.setUSBIndexFeldName(std::string(textOderLeer(definition.usbIndexFeld)));
        const bool ohneUsb = definition.maxUsb == MetaContainerDefinition::OHNE_MAX_USB;
        maxUsb_.try_emplace(container.getPfadName(), ohneUsb ? KEIN_MAX_USB : definition.maxUsb);
    }
}

void MetaVerzeichnis::addFeld(const MetaDatenartVZApp& app, const MetaFeldDefinition& definition) {
    MetaContainer& eltern = getEltern(definition.pfad);
    Annotationen annotationen = leseAnnotationen(definition.annotationen);
    addAnnotationen(definition.pfad, annotationen);
    MetaFeld& feld = *felder_.emplace_back(std::make_unique<MetaFeld>(&app, definition, std::move(annotationen)));
    eltern.addFeld(&feld);
    feld.initialisiereIndizes(&app);
    // `try_emplace` keeps the first field of a number, while the assignment by path below lets the
    // last one win.
    felderNachValidierung_.try_emplace(definition.validierung, &feld);
    felderNachPfad_[feld.getPfadName()] = &feld;
    // The first field of a name creates the entry, and each later one only moves `letztes`. After
    // three fields of one name, `erstes` is the first and `letztes` the third.
    felderNachUniqueName_.try_emplace(feld.getUniqueName(), Gleichnamige{.erstes = &feld}).first->second.letztes =
        &feld;
    // Unique names of fields share this map with the paths of containers. The first entry of a
    // name stays.
    maxUsb_.try_emplace(feld.getUniqueName(), getMaxUSB(eltern.getPfadName()));
}

// Turns the data around, from the annotations of one entity to the entities of one annotation. A
// later value for the same entity replaces the earlier one.
void MetaVerzeichnis::addAnnotationen(std::string_view entity, const Annotationen& annotationen) {
    for (const auto& [name, wert] : annotationen) {
        annotierte_[name][std::string(entity)] = wert;
    }
}

void MetaVerzeichnis::schliesseAb(bool a12dv) {
    // Unless a path is repeated, every field is the one at its path, and thousands of look-ups are saved.
    const bool pfadeWiederholt = felderNachPfad_.size() < felder_.size();
    for (auto& [name, felder] : felderNachUniqueName_) {
        // With repeated paths, the field now found at the first one's path may be a later one,
        // even one with another unique name.
        const MetaFeld* amErstenPfad = pfadeWiederholt ? getFeldNachPfad(felder.erstes->getPfadName()) : felder.erstes;
        felder.eindeutiges = a12dv ? felder.letztes : amErstenPfad;
    }
    for (const auto& feld : felder_) {
        if (const auto name = textOderLeer(feld->getDefinition().indexFieldRequired4SbKzQuery); !name.empty()) {
            // An unknown name gives null, and the field then behaves as one without an index
            // field.
            feld->setSbKzIndexFeld(getFeld(name));
        }
    }
    for (MetaContainer* container : oberste_) {
        if (const std::string& pfad = container->getUSBIndexFeldName(); !pfad.empty()) {
            // The name is listed even when no field has this path; the published pointer is then
            // null. "/A/Idx" is listed as "Idx".
            usbIndexFeldNamen_.push_back(getLetztesPfadSegment(pfad));
            container->setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(getFeldNachPfad(pfad)));
        }
    }
    // Comes last, because containers receive their children right up to this call.
    for (const auto& container : container_) {
        container->veroeffentlicheListen();
    }
}

const MetaContainer* MetaVerzeichnis::getContainer(std::string_view pfad) const {
    return finde(containerNachPfad_, pfad);
}

const MetaFeld* MetaVerzeichnis::getFeldNachPfad(std::string_view pfad) const {
    return finde(felderNachPfad_, pfad);
}

const MetaFeld* MetaVerzeichnis::getFeldNachUniqueName(std::string_view uniqueName) const {
    return finde(felderNachUniqueName_, uniqueName).letztes;
}

const MetaFeld* MetaVerzeichnis::getFeld(std::string_view name) const {
    return name.starts_with('/') ? getFeldNachPfad(name) : getFeldNachUniqueName(name);
}

const MetaFeld* MetaVerzeichnis::getFeldEindeutig(std::string_view uniqueName) const {
    return finde(felderNachUniqueName_, uniqueName).eindeutiges;
}

const MetaFeld* MetaVerzeichnis::getFeldNachValidierung(int nummer) const {
    return finde(felderNachValidierung_, nummer);
}

int MetaVerzeichnis::getMaxUSB(std::string_view uniqueNameOderPfad) const {
    return finde(maxUsb_, uniqueNameOderPfad, KEIN_MAX_USB);
}

int MetaVerzeichnis::getMaxZeile(std::string_view uniqueName) const {
    const MetaFeld* feld = finde(felderNachUniqueName_, uniqueName).erstes;
    return feld == nullptr ? 0 : feld->getDefinition().maxZeile;
}

const Annotationen* MetaVerzeichnis::getAnnotierte(const std::string& annotation) const {
    const auto eintrag = annotierte_.find(annotation);
    // The pointer stays good when further annotations are added, since `std::unordered_map` does
    // not move its elements.
    return eintrag == annotierte_.end() ? nullptr : &eintrag->second;
}

}  // namespace sorvikrules_51_0
