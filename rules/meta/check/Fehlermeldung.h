#pragma once

#include <string>
#include <string_view>

#include "rules/meta/api/PruefErgebnis.h"
#include "rules/meta/check/FormatPruefKontext.h"

namespace sorvikrules_51_0 {

// How a formal check reports an error. The functions keep no state.

/// Puts the field's name into the text, records the error and answers the `PruefErgebnis` for its key.
int meldeFormalenFehler(std::string_view fehlerKey, std::string_view text, const FormatPruefKontext& kontext);
/// The same for a finished text. The answer does not depend on `unterdrueckt`.
int meldeErgebnis(IErgebnis& ergebnis, std::string_view fehlerKey, const IIdentifier& identifier,
                  const std::string& text, bool unterdrueckt);

/// Replaces "<fieldName>" in a built-in text by the name that `daten` gives the occurrence.
std::string ersetzeFeldName(std::string_view text, const IDaten& daten, const IIdentifier& identifier);
/// Replaces "$Feld.Wert$" in a field's own text by the value, then "$Feld$" by the occurrence's name between two "$".
std::string ersetzeFeldPlatzhalter(std::string_view text, const IDaten& daten, const IIdentifier& identifier,
                                   std::string_view wert);
std::string ersetzeFeldPlatzhalter(std::string_view text, const FormatPruefKontext& kontext);

}  // namespace sorvikrules_51_0
