#pragma once

#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rules/meta/model/MetaContainer.h"
#include "rules/meta/model/MetaFeld.h"

namespace sorvikrules_51_0 {

/// Owns the containers and fields of one data type, links them and finds them by name. `MetaDatenartVZApp` adds all
/// containers, then all fields, then calls `schliesseAb`; from then on any thread may read.
///
/// Every record gets its entity. Where records repeat a name, the look-ups below say which one they find.
class MetaVerzeichnis {
public:
    /// Each throws `std::invalid_argument` when the record's parent has not been added.
    void addContainer(const MetaContainerDefinition& definition);
    void addFeld(const MetaDatenartVZApp& app, const MetaFeldDefinition& definition);
    /// `entity` is a path, or empty for the data type itself.
    void addAnnotationen(std::string_view entity, const Annotationen& annotationen);
    void schliesseAb(bool a12dv);

    /// The first; null when there is none, as with all look-ups that answer a pointer.
    const MetaContainer* getContainer(std::string_view pfad) const;
    /// The last.
    const MetaFeld* getFeldNachPfad(std::string_view pfad) const;
    const MetaFeld* getFeldNachUniqueName(std::string_view uniqueName) const;
    /// By path when the name begins with "/", else by unique name.
    const MetaFeld* getFeld(std::string_view name) const;
    /// The field at the path of the first with that name; in an A12DV data type the last with that name.
    const MetaFeld* getFeldEindeutig(std::string_view uniqueName) const;
    /// The first.
    const MetaFeld* getFeldNachValidierung(int nummer) const;
    /// Those of the first; the defaults of `IMetaDataValidierung` for an unknown name.
    int getMaxUSB(std::string_view uniqueNameOderPfad) const;
    int getMaxZeile(std::string_view uniqueName) const;
    /// The values of one annotation by entity.
    const Annotationen* getAnnotierte(const std::string& annotation) const;

    std::vector<const IMetaContainer*> getObersteContainer() const { return {oberste_.begin(), oberste_.end()}; }
    const std::vector<std::string>& getUSBIndexFeldNamen() const { return usbIndexFeldNamen_; }
    bool hatIndexFelder() const { return hatIndexFelder_; }

private:
    /// The keys point into the entities.
    template <typename T>
    using NachName = std::pmr::unordered_map<std::string_view, T>;

    struct Gleichnamige {
        const MetaFeld* erstes = nullptr;
        const MetaFeld* letztes = nullptr;
        const MetaFeld* eindeutiges = nullptr;
    };

    MetaContainer& getEltern(std::string_view pfad) const;

    std::vector<std::unique_ptr<MetaContainer>> container_;
    std::vector<std::unique_ptr<MetaFeld>> felder_;
    std::vector<MetaContainer*> oberste_;

    /// Keeps the nodes of the indexes close together instead of strewn among the fields.
    std::pmr::monotonic_buffer_resource indexSpeicher_;
    NachName<MetaContainer*> containerNachPfad_{&indexSpeicher_};
    NachName<const MetaFeld*> felderNachPfad_{&indexSpeicher_};
    NachName<Gleichnamige> felderNachUniqueName_{&indexSpeicher_};
    std::pmr::unordered_map<int, const MetaFeld*> felderNachValidierung_{&indexSpeicher_};
    NachName<int> maxUsb_{&indexSpeicher_};

    std::unordered_map<std::string, Annotationen> annotierte_;
    std::vector<std::string> usbIndexFeldNamen_;
    bool hatIndexFelder_ = false;
};

}  // namespace sorvikrules_51_0
