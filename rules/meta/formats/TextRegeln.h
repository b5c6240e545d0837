#pragma once

#include <cstddef>
#include <string_view>

namespace sorvikrules_51_0 {

class FormatPruefKontext;

// What the formats of texts have in common. The functions keep no state.

/// Reports a text of `laenge` characters as too short or too long, and answers a `PruefErgebnis`.
/// A limit of 0 or less is none.
int pruefeTextLaenge(std::size_t laenge, int minLaenge, int maxLaenge, const FormatPruefKontext& kontext);

/// -1, 0 or 1, without regard to the case of A to Z. Bytes count as signed, so that umlauts sort before ASCII.
int vergleicheOhneGrossKlein(std::string_view a, std::string_view b);

/// The display settings' text for yes or no where they give one, else the field's own: one of the two views.
std::string_view geltenderText(std::string_view dargestellt, std::string_view eigener);

constexpr int byteLaenge(std::string_view text) {
    return static_cast<int>(text.size());
}

}  // namespace sorvikrules_51_0
