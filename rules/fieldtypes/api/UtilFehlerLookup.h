#pragma once

#include <string>
#include <string_view>

#include "rules/meta/errors/DefaultFehlerLookup.h"

namespace sorvikrules_51_0 {

/// The error texts of the predefined field types for use inside another message: a leading "Feld '...': " is left
/// out. Threads and failures: see `DefaultFehlerLookup`.
class UtilFehlerLookup final : public DefaultFehlerLookup {
public:
    using DefaultFehlerLookup::getFehlertext;
    std::string getFehlertext(std::string_view errorKey, int fehlerId) const override;
};

}  // namespace sorvikrules_51_0
