#pragma once

#include <string_view>

#include "rules/meta/text/Regex.h"

namespace sorvikrules_51_0 {

// The layout of each country's IBAN, as a pattern for the whole of it. A country code is compared exactly, and an
// unknown one gives null. The patterns are compiled on first use and live until unload; any thread may ask.

/// For the countries that the type "IBAN" accepts.
const Regex* lookupLaenderformat(std::string_view laendercode);
/// For the countries whose layout the type "IBANinternational" tests.
const Regex* lookupInternationalesLaenderformat(std::string_view laendercode);

}  // namespace sorvikrules_51_0
