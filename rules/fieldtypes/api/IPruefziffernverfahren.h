#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorvikrules_51_0 {

/// The procedure that gives the check digit of a tax number. Ownership and threads: see `IDefdatenSteuernummer`.
class IPruefziffernverfahren {
public:
    static constexpr std::string_view ELFER = "11er-Verfahren";
    static constexpr std::string_view ZWEIER = "2er-Verfahren";
    static constexpr std::string_view ELFER_MODIFIZIERT = "modifiziertes 11er-Verfahren";
    static constexpr std::string_view ELFER_NRW = "11er-Verfahren-NRW";

    virtual ~IPruefziffernverfahren() = default;

    /// One of the four names above. Under any other name no number is valid.
    virtual const std::string& getBezeichnung() const = 0;
    /// The factors of the first twelve digits. Any other count makes the check throw.
    virtual const std::vector<int>& getFaktoren() const = 0;
    /// At most twelve summands, for `ZWEIER` only.
    virtual const std::vector<int>& getSummanden() const = 0;
};

}  // namespace sorvikrules_51_0
