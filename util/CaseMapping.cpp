#include "util/CaseMapping.h"

#include "util/CharacterTable.h"

namespace quor::util {
namespace {

constexpr char16_t SMALL_J_WITH_CARON = 0x01F0;

void appendCounterpart(std::string& out, char16_t codePoint, CharSubClass fromCase) {
    const CharInfo& info = charInfo(codePoint);
    appendUtf8(out, info.subClass == fromCase && info.caseCounterpart != 0 ? info.caseCounterpart : codePoint);
}

void appendLower(std::string& out, char16_t codePoint) {
    if (codePoint == COMBINING_CARON && out.ends_with('j')) {
        out.pop_back();
        appendUtf8(out, SMALL_J_WITH_CARON);
    } else {
        appendCounterpart(out, codePoint, CharSubClass::UPPER_CASE);
    }
}

void appendUpper(std::string& out, char16_t codePoint) {
    if (codePoint == SMALL_J_WITH_CARON) {
        out += 'J';
        appendUtf8(out, COMBINING_CARON);
    } else {
        appendCounterpart(out, codePoint, CharSubClass::LOWER_CASE);
    }
}

std::string mapCase(std::string_view text, void (*append)(std::string&, char16_t)) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::string_view before = text;
        const char16_t codePoint = takeChar(text);
        if (codePoint == NO_CHARACTER) {
            result += before.substr(0, before.size() - text.size());
        } else {
            append(result, codePoint);
        }
    }
    return result;
}

}  // namespace

std::string toLower(std::string_view text) {
    return mapCase(text, appendLower);
}

std::string toUpper(std::string_view text) {
    return mapCase(text, appendUpper);
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
    return toLower(a).compare(toLower(b));
}

}  // namespace quor::util
