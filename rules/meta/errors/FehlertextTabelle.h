#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace sorvikrules_51_0 {

/// The texts of a JSON table of formal errors, with their placeholders already converted.
/// It never changes once built; any thread may ask it. Every failure is a `std::runtime_error`.
class FehlertextTabelle {
public:
    /// Refuses a malformed document, an id that is used twice, and a table that lacks a runtime formal error.
    explicit FehlertextTabelle(std::string_view json);

    const std::string& getText(int runtimeFormalError) const;
    const std::string& getText(std::string_view errorKey, int fehlerId) const;

private:
    using FehlerIdZuFehlertextMap = std::map<int, std::string>;

    void lies(std::string_view json);
    void addFeldtypFehler(const std::string& errorKey, int fehlerId, std::string text);
    void addRuntimeFehler(int runtimeFormalError, std::string text);

    std::map<std::string, FehlerIdZuFehlertextMap, std::less<>> feldtypTexte_;
    FehlerIdZuFehlertextMap runtimeTexte_;
};

}  // namespace sorvikrules_51_0
