#pragma once

namespace sorvikrules_51_0 {

/// What the formal check of a value answers.
enum PruefErgebnis : int {
    PRUEFUNG_GUELTIG = 0,
    PRUEFUNG_FEHLER = 1,
    PRUEFUNG_TEST_ID_NUMMER = 2,  ///< Reported like an error, but callers treat the value as valid.
};

}  // namespace sorvikrules_51_0
