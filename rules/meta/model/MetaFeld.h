#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/meta/api/IFormatDefinition.h"
#include "rules/meta/api/IMetaContainer.h"
#include "rules/meta/api/IMetaFeld.h"
#include "rules/meta/model/MetaEntity.h"
#include "rules/meta/model/MetaRecords.h"

namespace sorvikrules_51_0 {

class IIdentifier;
class MetaDatenartVZApp;

/// The meta data of one field. It owns its format; ownership and threads otherwise: see `IMetaEntity`.
class MetaFeld : public IMetaFeld {
public:
    using SbKzTexte = std::pair<std::string, std::string>;
    /// The value of the key "SbKz": the texts by the indices of an occurrence.
    using SbKzTabelle = std::map<std::vector<long>, SbKzTexte>;

    /// `app` and the record must outlive the field.
    /// Throws `std::invalid_argument` when the record yields no format.
    MetaFeld(const MetaDatenartVZApp* app, const MetaFeldDefinition& definition, Annotationen annotationen);

    /// Completes the field once all containers of `app` exist.
    /// Throws `std::invalid_argument` when the SbKz data do not fit the field's levels.
    void initialisiereIndizes(const MetaDatenartVZApp* app);
    /// The field that the record names in `indexFieldRequired4SbKzQuery`, which may be built after this one.
    void setSbKzIndexFeld(const MetaFeld* indexFeld);

    const SchluesselMenge& getSchluessel() const override { return entity_.getSchluessel(); }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(std::string_view schluessel) const override;
    /// - "Validierung" (value, optional `const IDefdatenSteuernummer*`): `true`, or `std::runtime_error` for a bad
    ///   value. A type that needs definition data and gets none answers the `ValidType` `VALID` without a check.
    /// - "MinLaenge", "MaxLaenge" (optional `DarstellungsInformation`): the length as displayed.
    /// - "Annotation" (its key).
    boost::any getWertParams(std::string_view schluessel, const std::vector<boost::any>& params) const override;

    const std::string& getSbKzErsterText(const std::vector<long>& indices,
                                         const std::string& indexFeldWert) const override;
    const std::string& getSbKzZweiterText(const std::vector<long>& indices,
                                          const std::string& indexFeldWert) const override;
    /// Two empty texts when the field has no such occurrence, or no entry for it.
    const SbKzTexte& getSbKzEintrag(const std::vector<long>& indices, const std::string& indexFeldWert) const;

    std::string convert(const std::string& wert, const DarstellungsInformation& info, bool zurDarstellung,
                        const IDefdatenSteuernummer* defdaten) const override;
    /// The text of the value's formal error, which may be empty; nothing for a valid value.
    std::optional<std::string> pruefeFormal(const std::string& wert, const DarstellungsKontext& kontext,
                                            const IDefdatenSteuernummer* defdaten) const;
    /// A null `info` stands for the internal form.
    DarstellungsKontext erzeugeDarstellungsKontext(const DarstellungsInformation* info) const;

    const IFormatDefinition* getFormatDefinition() const { return format_.get(); }
    const MetaFeldDefinition& getDefinition() const { return definition_; }
    const std::string& getPfadName() const { return pfad_; }
    const std::string& getUniqueName() const { return uniqueName_; }
    const std::vector<long>& getMaxIndices() const { return maxIndices_; }
    /// Null when there is none.
    const IMetaContainer* getObersterContainer() const;
    /// The data type's "VZ", or `STANDARD_VZ_JAHR` when it has none.
    int getVZJahr() const;
    /// Whether the key is a property of the format.
    static bool istFormatSchluessel(std::string_view schluessel);

private:
    const std::string& getFeldtyp() const;
    void setzeRecordWerte();
    void setzeAbweichendeFormatWerte();
    boost::any getLaenge(std::string_view schluessel, const std::vector<boost::any>& params) const;
    int getDarstellungsLaenge(const DarstellungsInformation& info, std::string_view schluessel) const;

    boost::any validiere(const std::vector<boost::any>& params) const;
    std::optional<std::string> pruefeAls(const IIdentifier& identifier, const std::string& wert,
                                         const DarstellungsKontext& kontext,
                                         const IDefdatenSteuernummer* defdaten) const;

    void berechneMaxIndices(const MetaDatenartVZApp* app);
    void erzeugeSbKzTabelle();
    bool pruefeIndizes(const std::vector<long>& indices, const std::string& indexFeldWert) const;
    std::vector<long> bildeSbKzSchluessel(const std::vector<long>& indices, const std::string& indexFeldWert) const;

    const MetaDatenartVZApp* app_;
    const MetaFeldDefinition& definition_;
    std::unique_ptr<IFormatDefinition> format_;
    MetaEntity entity_;
    const MetaFeld* sbKzIndexFeld_ = nullptr;

    // Also in the entity; rules ask for them with every value.
    std::string pfad_;
    std::string name_;
    std::string uniqueName_;
    std::vector<long> maxIndices_;
};

}  // namespace sorvikrules_51_0
