#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/meta/api/IMetaContainer.h"
#include "rules/meta/api/IMetaFeld.h"
#include "rules/meta/model/MetaEntity.h"
#include "rules/meta/model/MetaRecords.h"

namespace sorvikrules_51_0 {

/// The meta data of one container. It does not own its children and fields; ownership and threads otherwise: see
/// `IMetaEntity`. The operations that change it are for building the data type only.
class MetaContainer : public IMetaContainer {
public:
    MetaContainer(const MetaContainerDefinition& definition, Annotationen annotationen);
    MetaContainer(const MetaContainer&) = delete;
    MetaContainer& operator=(const MetaContainer&) = delete;

    const SchluesselMenge& getSchluessel() const override { return entity_.getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(std::string_view schluessel) const override { return entity_.getWert(schluessel); }
    /// Only "Annotation" takes a parameter, its key.
    boost::any getWertParams(std::string_view schluessel, const std::vector<boost::any>& params) const override;

    void addContainer(const IMetaContainer* kind) { container_.push_back(kind); }
    /// It also becomes an index field when the record lists its name or path.
    void addFeld(const IMetaFeld* feld);
    /// Those of the parent, which is null at the top, followed by `maxIndex`.
    void setMaxIndices(const MetaContainer* eltern, long maxIndex);
    void setUSBIndexFeldName(std::string pfad) { usbIndexFeldName_ = std::move(pfad); }
    void setWert(std::string_view schluessel, boost::any wert) { entity_.setWert(schluessel, std::move(wert)); }
    /// Sets "ContainerListe" and "FelderListe" to what has been added so far.
    void veroeffentlicheListen();

    const std::string& getPfadName() const { return pfad_; }
    const std::string& getUSBIndexFeldName() const { return usbIndexFeldName_; }
    const std::vector<long>& getMaxIndices() const { return maxIndices_; }
    const std::vector<const IMetaFeld*>& getIndexFelder() const { return indexFelder_; }
    bool nenntIndexFelder() const { return !indexFeldNamen_.empty(); }

private:
    bool istIndexFeldName(const boost::any& text) const;

    MetaEntity entity_;
    std::string pfad_;
    std::vector<long> maxIndices_;
    std::vector<const IMetaContainer*> container_;
    std::vector<const IMetaFeld*> felder_;
    std::vector<const IMetaFeld*> indexFelder_;
    std::vector<std::string> indexFeldNamen_;
    std::string usbIndexFeldName_;
};

}  // namespace sorvikrules_51_0
