#include "rules/meta/api/SorvikRulesException.h"

#include <utility>

#include <boost/any.hpp>

#include "rules/meta/api/IMetaDataValidierung.h"

namespace sorvikrules_51_0 {

namespace {

std::string appVersionOderLeer(const IMetaDataValidierung& metaDaten) {
    try {
        return metaDaten.getAppVersion();
    } catch (const boost::bad_any_cast&) {
        return {};
    }
}

}  // namespace

SorvikRulesException::SorvikRulesException(std::string anwendung, std::string appVersion, std::string datenart,
                                           const std::string& message)
    : std::runtime_error(message),
      anwendung_(std::move(anwendung)),
      appVersion_(std::move(appVersion)),
      datenart_(std::move(datenart)) {}

void wirfValidatorException(const std::string& message, const IMetaDataValidierung& metaDaten) {
    // Asked in this order, so that a failing getter is always the same one.
    std::string datenart = metaDaten.getDatenart();
    std::string appVersion = appVersionOderLeer(metaDaten);
    std::string anwendung = metaDaten.getAnwendung();
    throw ValidatorException(std::move(anwendung), std::move(appVersion), std::move(datenart), message);
}

}  // namespace sorvikrules_51_0
