#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/evaluation/check/IErgebnis.h"
#include "rules/evaluation/identifiers/RtInternalIdentifier.h"

namespace sorvikrules_51_0 {

/// One result of a check.
struct ErgebnisRecord {
    enum class Kind { FEHLER = 0, ART1 = 1, ART2 = 2 };

    std::string fehlerKey;
    Kind kind;
    std::string regelName;
    std::string text;
    RtInternalIdentifier identifier;  ///< With the name as it was reported.
};

/// Results in memory, in the order of reporting. One thread at a time; identifiers are never null.
class ErgebnisFacade : public IErgebnis {
public:
    void addErgebnisArt2(const std::string& regelName, const std::string& fehlerKey, const IIdentifier* identifier,
                         const std::string& text) override;
    void addErgebnisArt1(const std::string& regelName, const std::string& fehlerKey, const IIdentifier* identifier,
                         const std::string& text) override;
    void addFehler(const std::string& regelName, const std::string& fehlerKey, const IIdentifier* identifier,
                   const std::string& text) override;
    int getAnzahl() const override { return getAnzahl(""); }
    /// The text does not restrict the count.
    virtual int getAnzahl(std::string_view /*text*/) const { return static_cast<int>(ergebnisse_.size()); }

    const std::vector<ErgebnisRecord>& getErgebnisse() const { return ergebnisse_; }

private:
    void add(ErgebnisRecord::Kind kind, const std::string& regelName, const std::string& fehlerKey,
             const IIdentifier& identifier, const std::string& text);

    std::vector<ErgebnisRecord> ergebnisse_;
};

}  // namespace sorvikrules_51_0
