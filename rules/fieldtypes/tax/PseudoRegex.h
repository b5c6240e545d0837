#pragma once

#include <string_view>

#include "rules/meta/text/Regex.h"

namespace sorvikrules_51_0 {

/// Compiles a display template such as "ZZ-ZZZ-9ZZ@BB". 'Z' is a digit, 'B' a capital letter and '-' an optional
/// blank, slash, dot or hyphen; digits and '@' stand for themselves, and '|' separates alternatives.
/// Throws `std::domain_error` for any other character. No state is kept.
Regex compilePseudoRegex(std::string_view vorlage);

}  // namespace sorvikrules_51_0
