#pragma once

#include "rules/meta/formats/ZahlRegeln.h"

namespace sorvikrules_51_0 {

class FormatPruefKontext;

/// Reports a broken rule under its error key, in the wording that fits the format, and answers the `PruefErgebnis`.
/// `trenner` is the decimal separator that the value was checked with. No state is kept.
int meldeZahlFehler(ZahlFehler fehler, const ZahlRegeln& regeln, char trenner, const FormatPruefKontext& kontext);

}  // namespace sorvikrules_51_0
