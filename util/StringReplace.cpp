#include "util/StringReplace.h"

#include "util/CharacterTable.h"
#include "util/SplitJoin.h"
#include "util/StringSearch.h"
#include "util/Utf8.h"

namespace quor::util {
namespace {

bool isGermanLetterOrDigit(char16_t codePoint) {
    return isAsciiLetterOrDigit(codePoint) || isInSet(codePoint, "ÄÖÜßäöü");
}

std::string keepChars(std::string_view text, bool (*isKept)(char16_t)) {
    std::string result;
    while (!text.empty()) {
        if (const char16_t codePoint = takeChar(text); isKept(codePoint)) {
            appendUtf8(result, codePoint);
        }
    }
    return result;
}

}  // namespace

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    if (!from.empty()) {
        for (std::size_t found = text.find(from); found != NO_POSITION; found = text.find(from)) {
            result.append(text, 0, found).append(to);
            text.remove_prefix(found + from.size());
        }
    }
    result += text;
    return result;
}

std::string removeAll(std::string_view text, std::string_view part) {
    // The occurrence that starts first is also the first to be complete, so one pass is enough.
    std::string result;
    for (const char byte : text) {
        result += byte;
        if (result.ends_with(part)) {
            result.erase(result.size() - part.size());
        }
    }
    return result;
}

std::string removeChar(std::string_view text, char16_t codePoint) {
    std::string part;
    appendUtf8(part, codePoint);
    return removeAll(text, part);
}

std::string removeChars(std::string_view text, std::string_view set) {
    std::string result;
    for (const std::string& piece : split(text, set)) {
        result += piece;
    }
    return result;
}

std::string keepLettersAndDigits(std::string_view text) {
    return keepChars(text, isAsciiLetterOrDigit);
}

std::string keepGermanLettersAndDigits(std::string_view text) {
    return keepChars(text, isGermanLetterOrDigit);
}

std::string keepDigits(std::string_view text) {
    return keepChars(text, isDigit);
}

}  // namespace quor::util
