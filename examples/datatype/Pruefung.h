#pragma once

#include "rules/evaluation/check/IDaten.h"
#include "rules/evaluation/check/IErgebnis.h"
#include "rules/evaluation/check/ILogger.h"

namespace spendenliste {

/// Checks the form of every value, then the rules, and adds what is wrong to `ergebnis`.
/// Values and errors are named like "Spenden/Spende/Betrag". Throws `std::invalid_argument` for one that the data type
/// has no place for. Any thread may call.
void pruefe(const sorvikrules_51_0::IDaten& daten, sorvikrules_51_0::IErgebnis& ergebnis,
            sorvikrules_51_0::ILogger& log);

}  // namespace spendenliste
