#pragma once

#include <string>

namespace sorvikrules_51_0 {

/// The answer of a conversion between display form and internal form. A value type.
struct ConvertResult {
    std::string wert;     ///< The converted value; after a failure, the value unchanged.
    std::string meldung;  ///< Empty on success.

    bool operator==(const ConvertResult&) const = default;
};

}  // namespace sorvikrules_51_0
