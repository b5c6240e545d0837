#include "rules/fieldtypes/api/UtilFehlerLookup.h"

#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {

std::string UtilFehlerLookup::getFehlertext(std::string_view errorKey, int fehlerId) const {
    std::string text = DefaultFehlerLookup::getFehlertext(errorKey, fehlerId);
    const auto doppelpunkt = text.find(':');
    if (!text.starts_with("Feld") || doppelpunkt == std::string::npos) {
        return text;
    }
    return StringUtil::trimLeft(std::string_view(text).substr(doppelpunkt + 1), StringUtil::WHITESPACE);
}

}  // namespace sorvikrules_51_0
