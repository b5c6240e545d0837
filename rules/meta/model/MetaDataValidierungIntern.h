/*
 * Declares the read side of a data type's meta data, used when values are validated. Simple facts
 * such as the decimal separator are copied from the descriptor at construction and answered
 * directly; names, limits and formats are looked up through two references each time. The integer
 * map and the trie are the only state that changes afterwards, and they are set from outside.
 */
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/meta/api/IMetaDataValidierung.h"
#include "rules/meta/api/IMetaDatenartVZApp.h"
#include "rules/meta/api/TrieNode.h"
#include "rules/meta/model/MetaRecords.h"

namespace sorvikrules_51_0 {

// Forward declarations are enough, as these types appear here only as references; the source file
// needs the full definitions.
class MetaContainer;
class MetaFeld;
class MetaVerzeichnis;

/// The query view of one `MetaDatenartVZApp`, which owns it. Contract: see `IMetaDataValidierung`.
class MetaDataValidierungIntern final : public IMetaDataValidierung {
public:
    /// Throws `std::out_of_range` when the calendar lacks the descriptor's year.
    MetaDataValidierungIntern(const IMetaDatenartVZApp& app, const MetaVerzeichnis& verzeichnis,
                              const DatenartDeskriptor& deskriptor);

    // The whole map is copied, so later changes to the caller's map have no effect here. The same
    // holds for the trie.
    void setIntMap(const IntMap& intMap) override { intMap_ = intMap; }
    void setTrie(const TrieNode& trie) override { trie_ = trie; }
    // Returns the member itself: a reference held across another `setIntMap` shows the new
    // content. Before the first call it refers to a default-constructed map.
    const IntMap& getIntMap() const override { return intMap_; }
    const TrieNode& getTrie() const override { return trie_; }

    const std::vector<std::string>& getUSBIndexFeldNamen() const override;
    const boost::posix_time::ptime& getJahresbeginn() const override { return jahresbeginn_; }
    const std::string& getAnwendung() const override;
    const std::string& getDatenart() const override;
    bool isVZbasiert() const override { return vzBasiert_; }
    const std::string& getVZ() const override;
    const std::string& getAppVersion() const override;
    const std::string& getVersion() const override;
    char getDezimaltrenner() const override { return dezimaltrenner_; }
    // The descriptor's year counts only where the data type is based on one; otherwise a fixed
    // default is returned and `vz_` is ignored. `getVZ` is independent of this and returns the
    // text stored in the app.
    int getVZJahr() const override { return vzBasiert_ ? vz_ : STANDARD_VZ_JAHR; }

    const std::string& getPfadName(std::string_view uniqueNameOderPfad) const override;
    const std::string& getUniqueName(std::string_view nameOderPfad) const override;
    bool existiertFeld(std::string_view name) const override;
    bool existiertContainer(std::string_view pfad) const override;
    const std::vector<long>& getMaxIndices(const IMetaEntity* entity) const override;
    const std::vector<long>& getMaxIndicesFeld(std::string_view uniqueName) const override;
    const std::vector<long>& getMaxIndicesContainer(std::string_view pfad) const override;
    int getValidierung(std::string_view uniqueName) const override;
    bool existiertFeldEindeutig(std::string_view uniqueName) const override;
    // The flag is stored in the positive sense and negated here, so true means that the descriptor
    // did not set `a12dv`.
    bool isKeinA12DV() const override { return !a12dv_; }
    const std::vector<const IMetaFeld*>* getIndexFelder(std::string_view pfad) const override;
    bool isIndexFeld(std::string_view uniqueName) const override;
    bool hatIndexFelder() const override;
    bool isExplicitlyMandatory(std::string_view name) const override;
    const IMetaFeld* getMetaFeld(std::string_view name) const override;

    // These three build a new set on each call and return it by value. A caller that needs the
    // names repeatedly should keep the result.
    std::set<std::string> getAlleNamen(std::string_view pfad) const override;
    std::set<std::string> getContainerPfadNamen(std::string_view pfad) const override;
    std::set<std::string> getFeldUniqueNamen(std::string_view pfad) const override;

    int getMaxUSB(std::string_view uniqueNameOderPfad) const override;
    const IFormatDefinition* getFormatDefinition(std::string_view uniqueName) const override;
    int getMaxZeile(std::string_view uniqueName) const override;
    std::string getPflichtfeldFehlertext(std::string_view name) const override;

private:
    /// Each throws when there is none.
    const MetaFeld& feld(std::string_view name) const;
    const MetaFeld& feldEindeutig(std::string_view uniqueName) const;
    const MetaContainer& container(std::string_view pfad) const;

    // The app owns this object, so this is a reference back to the owner and must not be used to
    // extend its life. The reference members also rule out assignment.
    const IMetaDatenartVZApp& app_;
    const MetaVerzeichnis& verzeichnis_;
    // Computed once in the constructor, so an unusable year is noticed when the view is built and
    // not at the first query.
    boost::posix_time::ptime jahresbeginn_;
    int vz_;
    char dezimaltrenner_;
    bool vzBasiert_;
    bool a12dv_;
    IntMap intMap_;
    TrieNode trie_;
};

}  // namespace sorvikrules_51_0
