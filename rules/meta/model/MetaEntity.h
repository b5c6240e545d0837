#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/meta/api/IMetaEntity.h"

namespace sorvikrules_51_0 {

/// The bag of properties inside the data type, each container and each field. It is filled while the meta data are
/// built; afterwards any thread may read it.
///
/// Copies share the set of allowed keys, so thousands of fields start as copies of one empty bag.
class MetaEntity : public IMetaEntity {
public:
    explicit MetaEntity(std::span<const std::string_view> schluessel);

    const SchluesselMenge& getSchluessel() const override;
    const std::string& getName() const override;
    const boost::any& getWert(std::string_view schluessel) const override;

    /// Throws `SchluesselNichtDefiniertException` for a key that is not allowed.
    void setWert(std::string_view schluessel, boost::any wert);
    /// Answers the place of an allowed key among the values, and throws for any other.
    std::size_t pruefeSchluessel(std::string_view schluessel) const;
    /// Of the annotations under `schluessel`, the one that the only parameter names; empty when there is none.
    /// Throws `std::runtime_error` for other parameters.
    boost::any getAnnotationWert(std::string_view schluessel, const std::vector<boost::any>& params) const;

private:
    struct Schluessel;

    std::shared_ptr<const Schluessel> schluessel_;
    std::vector<boost::any> werte_;
};

}  // namespace sorvikrules_51_0
