#pragma once

#include <string>
#include <string_view>

#include "rules/meta/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/meta/errors/IFormaleFehlerConstants.h"
#include "rules/meta/errors/RuntimeFormalErrorEnum.h"

namespace sorvikrules_51_0 {

/// The built-in German texts of the formal errors, with placeholders such as "<fieldName>" for the caller to fill.
///
/// All instances share one table, which the first look-up reads; any thread may ask.
/// The id 0 has the empty text. A text that the table lacks throws `std::runtime_error`.
class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
public:
    /// The text of an error of a predefined field type.
    virtual std::string getFehlertext(std::string_view errorKey, int fehlerId) const;
    /// The text of a `RuntimeFormalErrorEnum`.
    virtual std::string getFehlertext(int runtimeFormalError) const;
};

/// Short for the look-ups of a `DefaultFehlerLookup`.
std::string getFehlertext(std::string_view errorKey, int fehlerId);
std::string getFehlertext(int runtimeFormalError);

}  // namespace sorvikrules_51_0
