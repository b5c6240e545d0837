#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace boost::posix_time {
class ptime;
}

namespace sorvikrules_51_0 {

class IFormatDefinition;
class IMetaEntity;
class IMetaFeld;
class TrieNode;

/// The reference year of a data type that has no assessment year.
inline constexpr int STANDARD_VZ_JAHR = 2000;
/// The highest USB number of a form that is not repeated by USB.
inline constexpr int KEIN_MAX_USB = -2;

/// The questions that checks and rules ask about one data type, which owns this object and all it hands out.
///
/// A `pfad` is a container's path, a `uniqueName` a field's unique name, and a `name` a field's path when it begins
/// with "/", else its unique name. A query by name is a hash look-up. Unless it says otherwise, it throws
/// `std::invalid_argument` for a field or container that does not exist.
/// Any thread may ask; the two setters must not run while others do.
class IMetaDataValidierung {
public:
    using IntMap = std::unordered_map<int, int>;

    virtual ~IMetaDataValidierung() = default;

    /// The map and the trie are only kept for the data type's generated code.
    virtual void setIntMap(const IntMap& intMap) = 0;
    virtual void setTrie(const TrieNode& trie) = 0;
    virtual const IntMap& getIntMap() const = 0;
    virtual const TrieNode& getTrie() const = 0;

    /// The last path segment of the USB index field of each form that names one.
    virtual const std::vector<std::string>& getUSBIndexFeldNamen() const = 0;
    /// 1 January of the data type's year, 00:00.
    virtual const boost::posix_time::ptime& getJahresbeginn() const = 0;
    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual bool isVZbasiert() const = 0;
    /// Throws `boost::bad_any_cast` when the data type has none.
    virtual const std::string& getVZ() const = 0;
    /// Throws `boost::bad_any_cast` when the data type has none.
    virtual const std::string& getAppVersion() const = 0;
    virtual const std::string& getVersion() const = 0;
    virtual char getDezimaltrenner() const = 0;
    /// The assessment year, or `STANDARD_VZ_JAHR` when the data type is not based on one.
    virtual int getVZJahr() const = 0;

    virtual const std::string& getPfadName(std::string_view uniqueNameOderPfad) const = 0;
    /// A container's unique name is its path.
    virtual const std::string& getUniqueName(std::string_view nameOderPfad) const = 0;
    virtual bool existiertFeld(std::string_view name) const = 0;
    virtual bool existiertContainer(std::string_view pfad) const = 0;
    /// Throws `boost::bad_any_cast` when the entity has none.
    virtual const std::vector<long>& getMaxIndices(const IMetaEntity* entity) const = 0;
    virtual const std::vector<long>& getMaxIndicesFeld(std::string_view uniqueName) const = 0;
    virtual const std::vector<long>& getMaxIndicesContainer(std::string_view pfad) const = 0;
    virtual int getValidierung(std::string_view uniqueName) const = 0;
    virtual bool existiertFeldEindeutig(std::string_view uniqueName) const = 0;
    virtual bool isKeinA12DV() const = 0;
    /// Never null.
    virtual const std::vector<const IMetaFeld*>* getIndexFelder(std::string_view pfad) const = 0;
    /// False for an unknown field.
    virtual bool isIndexFeld(std::string_view uniqueName) const = 0;
    /// Whether any container names index fields.
    virtual bool hatIndexFelder() const = 0;
    virtual bool isExplicitlyMandatory(std::string_view name) const = 0;
    /// Never null.
    virtual const IMetaFeld* getMetaFeld(std::string_view name) const = 0;

    /// What lies directly in a container: all of it, the containers, the fields. Empty for an unknown container.
    virtual std::set<std::string> getAlleNamen(std::string_view pfad) const = 0;
    virtual std::set<std::string> getContainerPfadNamen(std::string_view pfad) const = 0;
    virtual std::set<std::string> getFeldUniqueNamen(std::string_view pfad) const = 0;

    /// That of the form which holds the field or container; `KEIN_MAX_USB` also for an unknown name.
    virtual int getMaxUSB(std::string_view uniqueNameOderPfad) const = 0;
    /// Null for an unknown field.
    virtual const IFormatDefinition* getFormatDefinition(std::string_view uniqueName) const = 0;
    /// 0 for an unknown field.
    virtual int getMaxZeile(std::string_view uniqueName) const = 0;
    /// The text that reports the field as missing.
    /// Throws `boost::bad_any_cast` for a field that is neither explicitly mandatory nor an index field.
    virtual std::string getPflichtfeldFehlertext(std::string_view name) const = 0;
};

/// The highest index of a field on a layer, counted from 0. Throws `std::out_of_range` when it has no such layer.
long getMaxIndexFeld(std::string_view uniqueName, int layer, const IMetaDataValidierung& metaDaten);
/// `getMaxUSB` that also takes the path of a field.
int getMaxUSBFuerName(std::string_view name, const IMetaDataValidierung& metaDaten);

}  // namespace sorvikrules_51_0
