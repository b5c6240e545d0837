#pragma once

#include <cstddef>
#include <string_view>

#include "rules/meta/text/Regex.h"

namespace sorvikrules_51_0 {

/// How the check digit of a unit-value file number is found.
enum class EWAzVerfahren {
    GEWICHTE_5432 = 0,
    QUERSUMMEN = 1,
    GEWICHTE_137 = 2,
    STEUERNUMMER = 3,  ///< The file number has the form of a tax number and is checked as one.
    GEWICHTE_NRW = 4,
};

/// The layouts in which the Laender print their file numbers.
enum class EWAzDarstellung { T1, T2, T3, T4, T5, T6 };

/// The rules of one Land for its unit-value file numbers. The sixteen are constants; any thread may read them.
struct EWAzLand {
    static constexpr int NORDRHEIN_WESTFALEN = 5;
    static constexpr int BAYERN = 9;
    static constexpr int SCHLESWIG_HOLSTEIN = 21;

    /// Null when there is no such Land.
    static const EWAzLand* mitNummer(int nummer);
    static const EWAzLand* mitKuerzel(std::string_view kuerzel);

    /// The pattern of a whole display value, with "@" and the abbreviation. It lives until unload.
    const Regex& darstellungsmuster() const;

    std::string_view kuerzel;
    int nummer;            ///< The one or two digits with which its tax offices begin.
    int finanzamtStellen;  ///< How many digits of the tax office the display form shows.
    char kennziffer;       ///< The fifth digit, which the display form leaves out.
    std::size_t laenge;    ///< Of the internal form without its Kennziffer.
    EWAzVerfahren verfahren;
    EWAzDarstellung darstellung;
};

}  // namespace sorvikrules_51_0
