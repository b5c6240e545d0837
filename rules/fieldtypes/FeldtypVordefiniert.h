#pragma once

#include <string>
#include <string_view>

#include "rules/fieldtypes/api/ConvertResult.h"
#include "rules/fieldtypes/api/VerifierResult.h"

namespace sorvikrules_51_0 {

class DarstellungsKontext;
class FormatPruefKontext;
class IDefdatenSteuernummer;

/// A predefined field type, known by one of the `FeldtypNamen`: it checks and converts values through the type's
/// verifier. It never changes, so any number of threads may use it.
/// Any name is accepted; an unknown one throws `std::runtime_error` once its verifier or error key is needed.
/// What a verifier throws for wrong use or wrong definition data passes through. `defdaten` may be null.
class FeldtypVordefiniert {
public:
    explicit FeldtypVordefiniert(std::string feldtypName);

    const std::string& getFeldtypName() const { return feldtypName_; }

    /// Converts tax numbers and unit-value file numbers when the display settings ask for it; other values stay.
    ConvertResult convert(std::string_view wert, const DarstellungsKontext& darstellung, bool zuOberflaeche,
                          const IDefdatenSteuernummer* defdaten) const;

    /// Checks the context's value, converted to the internal form first where `convert` would do so.
    /// Only a failed conversion is reported here.
    VerifierResult check(const FormatPruefKontext& kontext) const;
    /// Checks a value in internal form.
    VerifierResult checkWert(std::string_view wert, const IDefdatenSteuernummer* defdaten) const;

    /// The key under which an error id of this type's verifier is reported. It refers to a constant.
    std::string_view getErrorKey(int fehlerId) const;

private:
    bool wirdKonvertiert(const DarstellungsKontext& darstellung) const;
    VerifierResult callVerifier(std::string_view wert, const IDefdatenSteuernummer* defdaten) const;

    std::string feldtypName_;
};

}  // namespace sorvikrules_51_0
