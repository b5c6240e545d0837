#include "rules/fieldtypes/misc/EMailVerifier.h"

#include "rules/fieldtypes/api/Zeichen.h"
#include "rules/fieldtypes/misc/TldSet.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {

namespace {

// Scanned by hand: a regular expression would need memory for every label of an address, whose length has no limit.

constexpr std::size_t MAX_LABEL_LENGTH = 63;
constexpr std::string_view LOCAL_PART_SIGNS = ".!#$%&'*+/=?^_`{|}~-";

constexpr bool isLocalPartCharacter(char c) {
    return Zeichen::isAlphanumeric(c) || LOCAL_PART_SIGNS.find(c) != std::string_view::npos;
}

constexpr bool isLabelCharacter(char c) {
    return Zeichen::isAlphanumeric(c) || c == '-';
}

bool isLocalPart(std::string_view text) {
    return !text.empty() && Zeichen::all<isLocalPartCharacter>(text);
}

bool isLabel(std::string_view text) {
    return !text.empty() && text.size() <= MAX_LABEL_LENGTH && text.front() != '-' && text.back() != '-' &&
           Zeichen::all<isLabelCharacter>(text);
}

bool isDomain(std::string_view text) {
    for (auto dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.')) {
        if (!isLabel(text.substr(0, dot))) {
            return false;
        }
        text.remove_prefix(dot + 1);
    }
    return isLabel(text) && getTldSet().contains(StringUtil::toLower(text));
}

}  // namespace

int EMailVerifier::verify(std::string_view wert, const IDefdatenSteuernummer*) const {
    const auto at = wert.find('@');
    if (at == std::string_view::npos || !isLocalPart(wert.substr(0, at))) {
        return Fehler::EMAIL_UNGUELTIG;
    }
    return isDomain(wert.substr(at + 1)) ? Fehler::KEIN_FEHLER : Fehler::EMAIL_UNGUELTIG;
}

}  // namespace sorvikrules_51_0
