#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules/meta/api/IMetaContainer.h"
#include "rules/meta/api/IMetaDataValidierung.h"
#include "rules/meta/api/IMetaDatenartVZApp.h"
#include "rules/meta/api/IXMLReader.h"
#include "rules/meta/api/IXMLWriter.h"
#include "rules/meta/model/MetaEntity.h"
#include "rules/meta/model/MetaRecords.h"

namespace sorvikrules_51_0 {

class ITableCache;
class MetaFeld;
class MetaVerzeichnis;

/// The meta data of one data type for one assessment year or application version, built from its generated records.
///
/// It owns its containers, its fields and its query view. Any thread may read it, but not while a setter runs.
class MetaDatenartVZApp : public IMetaDatenartVZApp {
public:
    /// `felder` is a null-terminated list of arrays. All but the descriptor may be null. The field records and the
    /// tables must outlive the meta data.
    /// Throws `std::invalid_argument`, naming the path, for a record that does not fit the others.
    MetaDatenartVZApp(const DatenartDeskriptor* deskriptor, const MetaFeldDefinition* const* felder,
                      const MetaContainerDefinition* container, const ITableCache* tableCache);
    MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
    MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;
    ~MetaDatenartVZApp() override;

    const SchluesselMenge& getSchluessel() const override { return entity_.getSchluessel(); }
    const std::string& getName() const override { return name_; }
    /// Throws `std::runtime_error` for a key that looks up a field or container: those need `getWertParams`.
    const boost::any& getWert(std::string_view schluessel) const override;
    /// Throws `std::runtime_error` when a key that needs one text gets anything else.
    boost::any getWertParams(std::string_view schluessel, const std::vector<boost::any>& params) const override;

    IMetaDataValidierung* getMetaDataValidierung() { return validierung_.get(); }
    const IMetaDataValidierung* getMetaDataValidierung() const { return validierung_.get(); }
    /// Throws `std::runtime_error` when the data type has none.
    const ITableCache* getTableCache() const;

    /// The data type owns the object stored last and deletes it with itself. Each hands back the object it replaces,
    /// which is the caller's again; null when there was none.
    [[nodiscard]] std::unique_ptr<const IXMLReader> setXMLReader(std::unique_ptr<const IXMLReader> reader);
    [[nodiscard]] std::unique_ptr<const IXMLWriter> setXMLWriter(std::unique_ptr<const IXMLWriter> writer);

    /// Each look-up answers null when there is none.
    const IMetaContainer* getContainer(std::string_view pfad) const;
    const MetaFeld* getFeldNachPfad(std::string_view pfad) const;
    const MetaFeld* getFeldNachUniqueName(std::string_view uniqueName) const;
    const MetaFeld* getFeldNachValidierung(int nummer) const;
    const IFormatDefinition* getFormatDefinition(std::string_view uniqueName) const;

private:
    void setzeWerte(const DatenartDeskriptor& deskriptor);

    std::string name_;
    MetaEntity entity_;
    const ITableCache* tableCache_;
    std::unique_ptr<MetaVerzeichnis> verzeichnis_;
    std::unique_ptr<IMetaDataValidierung> validierung_;
    std::unique_ptr<const IXMLReader> xmlReader_;
    std::unique_ptr<const IXMLWriter> xmlWriter_;
};

}  // namespace sorvikrules_51_0
