#pragma once

#include "rules/meta/formats/ZahlRegeln.h"

namespace sorvikrules_51_0 {

class FormatPruefKontext;

/// Reports a broken rule under its error key, in the wording that fits the format, and answers the `PruefErgebnis`.
/// No state is kept.
int meldeZahlFehler(ZahlFehler fehler, const ZahlRegeln& regeln, const FormatPruefKontext& kontext);

}  // namespace sorvikrules_51_0
