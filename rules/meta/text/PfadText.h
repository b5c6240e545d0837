#pragma once

#include <string>
#include <string_view>

namespace sorvikrules_51_0 {

// Paths of fields and containers, such as "/Form/Container/Feld". The functions keep no state.

/// The text before the last "/"; the whole text when it has none.
std::string getElternPfad(std::string_view pfad);
/// The name of the top-level container. Throws `std::out_of_range` for the empty text.
std::string getErstesPfadSegment(std::string_view pfad);
/// The text after the last "/"; the whole text when it has none.
std::string getLetztesPfadSegment(std::string_view pfad);

int countSlashes(std::string_view pfad);
/// The repetition layer of a path's last segment, counted from 0.
int layerOfPath(std::string_view pfad);
/// The path down to a layer: "/A/B" for "/A/B/C" and layer 1; the whole path when it is not that deep.
std::string pathPrefix(std::string_view pfad, int layer);

}  // namespace sorvikrules_51_0
