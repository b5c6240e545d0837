#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/evaluation/controller/RuntimeController.h"
#include "rules/meta/text/Regex.h"

namespace sorvikrules_51_0 {

// Rule functions that test one text. Without a value each of them fails, the negated ones too.
// RuleFunctions.h says what holds for all of them.

/// The code by which `passtZuMuster` asks for a text that does not match. Any other asks for one that does.
inline constexpr int PASST_NICHT_ZU_MUSTER = 12;

/// Compiles a pattern once and keeps it until the library is unloaded. Any thread may call.
/// Throws `std::runtime_error`, each time, for a pattern that does not compile.
const Regex& getCompiledPattern(const std::string& pattern);
/// The pattern must match the whole text, whose flags play no part.
ValidType passtZuMuster(const RuntimeController& controller, int code, const KivString& text,
                        const std::string& pattern);

/// `feldtypName` names a predefined type, such as "IBAN"; an unknown one throws.
ValidType istGueltigVordefiniert(const RuntimeController& controller, const IterationState& state,
                                 const IndexTemplate& field, std::string_view feldtypName);
ValidType istUngueltigVordefiniert(const RuntimeController& controller, const IterationState& state,
                                   const IndexTemplate& field, std::string_view feldtypName);

/// Whether the field of the first template has a value that its table lists under these categories. Only the last
/// category may be empty or invalid. Throws a `std::logic_error` without a template, or for a field that is no text.
ValidType wertInKategorien(const RuntimeController& controller, const IterationState& state,
                           const IndexTemplates& templates, const std::vector<KivString>& categories);

}  // namespace sorvikrules_51_0
