#include "util/PermittedText.h"

#include "util/CharacterTable.h"

namespace quor::util {
namespace {

constexpr char16_t COMBINING_CIRCUMFLEX = 0x0302;
constexpr std::u16string_view LETTERS_WITH_CIRCUMFLEX = u"DLMNdlmn";

bool isPermittedMark(char16_t mark, char16_t letter) {
    return (mark == COMBINING_CIRCUMFLEX && LETTERS_WITH_CIRCUMFLEX.find(letter) != NO_POSITION) ||
           (mark == COMBINING_CARON && letter == u'J');
}

std::size_t findRefusedChar(std::string_view text, bool basicOnly) {
    char16_t previous = NO_CHARACTER;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t offset = text.size() - rest.size();
        const char16_t codePoint = takeChar(rest);
        const CharInfo& info = charInfo(codePoint);
        if (basicOnly ? info.inBasicSet != 0 : info.codePoint != NO_CHARACTER) {
            previous = codePoint;
        } else if (basicOnly || !isPermittedMark(codePoint, previous)) {
            return offset;
        }
    }
    return NO_POSITION;
}

}  // namespace

std::size_t findFirstNonBasicChar(std::string_view text, bool allowLineBreaks) {
    for (std::string_view rest = text; !rest.empty();) {
        const CharInfo& info = charInfo(takeChar(rest));
        if (info.inBasicSet == 0 && !(allowLineBreaks && info.charClass == CharClass::CONTROL)) {
            return text.size() - rest.size();
        }
    }
    return NO_POSITION;
}

bool isPermittedText(std::string_view text, bool basicOnly, std::size_t* position) {
    const std::size_t refused = findRefusedChar(text, basicOnly);
    if (position != nullptr) {
        *position = refused;
    }
    return refused == NO_POSITION;
}

}  // namespace quor::util
