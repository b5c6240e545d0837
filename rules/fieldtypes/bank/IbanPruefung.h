#pragma once

#include <cstddef>
#include <string_view>

#include "rules/meta/text/Regex.h"

namespace sorvikrules_51_0 {

// The steps that the two IBAN verifiers share. No state is kept.

inline constexpr std::size_t IBAN_LAENDERCODE_LAENGE = 2;
/// Country code and check digits.
inline constexpr std::size_t IBAN_KOPF_LAENGE = 4;

/// Two letters of either case, two digits, and 1 to 30 letters or digits.
bool hasIbanForm(std::string_view wert);
/// Whether the IBAN has its country's layout and, in Germany, an account number other than zero.
bool passtZumLaenderformat(std::string_view iban, const Regex& laenderformat);
/// The ISO 7064 MOD 97-10 test, with the first `rotation` characters moved to the end.
/// False when the text holds anything but letters and digits.
bool isIbanPruefsummeGueltig(std::string_view text, std::size_t rotation);

}  // namespace sorvikrules_51_0
