#pragma once

#include <string>

#include "rules/evaluation/identifiers/IIdentifier.h"

namespace sorvikrules_51_0 {

/// Receives what one check finds, on the thread that runs the check. The identifier stays the caller's.
/// The three ways to add a result differ only in the kind they record: 2, 1 and 0.
class IErgebnis {
public:
    virtual ~IErgebnis() = default;

    virtual void addErgebnisArt2(const std::string& regelName, const std::string& fehlerKey,
                                 const IIdentifier* identifier, const std::string& text) = 0;
    virtual void addErgebnisArt1(const std::string& regelName, const std::string& fehlerKey,
                                 const IIdentifier* identifier, const std::string& text) = 0;
    virtual void addFehler(const std::string& regelName, const std::string& fehlerKey, const IIdentifier* identifier,
                           const std::string& text) = 0;
    /// The number of results of all kinds.
    virtual int getAnzahl() const = 0;
};

}  // namespace sorvikrules_51_0
