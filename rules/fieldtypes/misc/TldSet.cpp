#include "rules/fieldtypes/misc/TldSet.h"

#include <vector>

#include "embedded/TLD_LISTE.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {

TldSet parseTldListe(std::string_view liste) {
    std::vector<std::string> zeilen;
    StringUtil::split(liste, '\n', zeilen);
    TldSet domains;
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        if (!zeilen[i].empty()) {
            domains.insert(StringUtil::toLower(zeilen[i]));
        }
    }
    return domains;
}

const TldSet& getTldSet() {
    static const TldSet TLD_SET = parseTldListe(embedded::TLD_LISTE);
    return TLD_SET;
}

}  // namespace sorvikrules_51_0
