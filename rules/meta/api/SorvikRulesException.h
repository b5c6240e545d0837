#pragma once

#include <stdexcept>
#include <string>

namespace sorvikrules_51_0 {

class IMetaDataValidierung;

/// A failure that concerns a whole data type, with the three texts that identify it. A value type.
class SorvikRulesException : public std::runtime_error {
public:
    SorvikRulesException(std::string anwendung, std::string appVersion, std::string datenart,
                         const std::string& message);

    virtual std::string whatString() const { return what(); }

    const std::string& getAnwendung() const { return anwendung_; }
    const std::string& getAppVersion() const { return appVersion_; }
    const std::string& getDatenart() const { return datenart_; }

private:
    std::string anwendung_;
    std::string appVersion_;
    std::string datenart_;
};

/// What the generated rule code of a data type throws.
class ValidatorException : public SorvikRulesException {
public:
    using SorvikRulesException::SorvikRulesException;
};

/// Throws a `ValidatorException` for the data type. Its AppVersion is empty when the data type has none.
[[noreturn]] void wirfValidatorException(const std::string& message, const IMetaDataValidierung& metaDaten);

}  // namespace sorvikrules_51_0
