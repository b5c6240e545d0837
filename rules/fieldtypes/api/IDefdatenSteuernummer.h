#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/fieldtypes/api/IPruefziffernverfahren.h"
#include "rules/fieldtypes/api/ISteuernummerFormat.h"

namespace sorvikrules_51_0 {

/// The definition data of tax numbers, tax offices and Land abbreviations, implemented outside the library.
/// The caller of a check owns it and all it returns; the verifiers keep no reference beyond the call.
/// It is asked on every thread that checks a value. A Land number is the first two digits of a 13-digit tax number.
class IDefdatenSteuernummer {
public:
    /// A pattern of 13-digit numbers that are never issued, and a remark that the verifiers do not read.
    using Negativmuster = std::pair<std::string, std::string>;

    virtual ~IDefdatenSteuernummer() = default;

    /// A conversion from the display form passes whatever Land number the user wrote, and takes a
    /// `std::runtime_error` for "no such Land".
    virtual const ISteuernummerFormat& getSteuernummerFormat(int landnummer) const = 0;
    virtual bool isBundesfinanzamtsnummerGueltig(int finanzamtsnummer) const = 0;
    /// `finanzamtsnummer` is -1 for a federal tax number.
    virtual const IPruefziffernverfahren& getPruefziffernverfahren(int landnummer, int finanzamtsnummer,
                                                                   int bezirksnummer) const = 0;
    /// A pattern that does not compile makes the check throw.
    virtual const std::vector<Negativmuster>& getNegativmuster(int landnummer) const = 0;
    virtual bool isLaenderkuerzelGueltig(const std::string& laenderkuerzel) const = 0;
    virtual bool isFinanzamtFuerAktenzeichenGueltig(int finanzamtsnummer) const = 0;
};

}  // namespace sorvikrules_51_0
