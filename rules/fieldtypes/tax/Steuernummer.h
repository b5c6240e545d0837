#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "rules/meta/text/Regex.h"

namespace sorvikrules_51_0 {

// The internal form of a tax number, with which unit-value file numbers share their first five places:
//
//     91 81 0 815 0815 5
//     |  |    |   |    check digit
//     |  |    |   distinguishing number; seven digits together with the district
//     |  |    district
//     |  with the Land number, the four-digit tax office
//     Land number
//
// Any thread may call these functions.

inline constexpr std::size_t LANDNUMMER_LAENGE = 2;
inline constexpr std::size_t FINANZAMT_LAENGE = 4;
inline constexpr std::size_t BEZIRK_POSITION = 5;
inline constexpr std::size_t STEUERNUMMER_LAENGE = 13;

/// In a display form, stands between the number and its Land.
inline constexpr char LAND_TRENNER = '@';

/// The pattern of the internal form. Its two groups together are the tax office.
const Regex& steuernummerMuster();

/// For a value that begins with four digits.
int leseLandnummer(std::string_view wert);
int leseFinanzamtsnummer(std::string_view wert);
/// The district number with `laenge` digits; -1 when there is none.
int leseBezirksnummer(std::string_view wert, int laenge);

/// The last `stellen` digits of the tax office, which a display form shows.
std::string_view angezeigteFinanzamtsziffern(std::string_view wert, int stellen);
/// The way back: puts as much of the Land number in front of the shown digits as they lack of four.
/// The Land number 91 with "181" and 3 gives "9181".
std::string bildeBundesfinanzamtsnummer(int landnummer, std::string_view finanzamtsziffern, int stellen);

}  // namespace sorvikrules_51_0
