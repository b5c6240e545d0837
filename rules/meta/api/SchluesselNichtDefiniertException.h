#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace sorvikrules_51_0 {

class IMetaEntity;

/// An entity was asked for a key that its kind does not allow. A value type.
class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(std::string_view schluessel, const IMetaEntity* entity)
        : std::runtime_error("Unbekannter Schluessel '" + std::string(schluessel) +
                             "' beim Zugriff auf die Metadatenschnittstelle."),
          schluessel_(schluessel),
          entity_(entity) {}

    const std::string& getSchluessel() const { return schluessel_; }
    /// Not owned; valid as long as the meta data live.
    const IMetaEntity* getEntity() const { return entity_; }

private:
    std::string schluessel_;
    const IMetaEntity* entity_;
};

}  // namespace sorvikrules_51_0
