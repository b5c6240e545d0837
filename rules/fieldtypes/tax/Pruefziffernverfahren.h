#pragma once

#include <span>
#include <string_view>

#include "rules/fieldtypes/api/IPruefziffernverfahren.h"

namespace sorvikrules_51_0 {

// The check-digit procedures of tax numbers. `wert` holds digits only; the factors apply to them from the left.
// No state is kept.

/// Whether the last of the 13 digits of `wert` is the check digit that `verfahren` gives.
/// Throws `std::runtime_error` unless the procedure has twelve factors.
bool pruefeVerfahren(std::string_view wert, const IPruefziffernverfahren& verfahren);

bool pruefe11erVerfahren(std::string_view wert, int pruefziffer, std::span<const int> faktoren);
bool pruefeModifiziertes11erVerfahren(std::string_view wert, int pruefziffer, std::span<const int> faktoren);
bool pruefe11erVerfahrenNRW(std::string_view wert, int pruefziffer, std::span<const int> faktoren);
/// Only places that have both a summand and a factor count.
/// Throws `std::domain_error` when a summand or a factor makes a place negative.
bool pruefe2erVerfahren(std::string_view wert, int pruefziffer, std::span<const int> faktoren,
                        std::span<const int> summanden);

}  // namespace sorvikrules_51_0
