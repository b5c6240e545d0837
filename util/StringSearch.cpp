#include "util/StringSearch.h"

#include <algorithm>

#include "util/StringParts.h"

namespace quor::util {
namespace {

enum class Which { FIRST, LAST };

/// The offset of the first or last character from `start` on for which `matches` holds.
template <typename Predicate>
std::size_t findChar(Which which, std::string_view text, std::size_t start, Predicate matches) {
    std::size_t found = NO_POSITION;
    std::string_view rest = text.substr(std::min(start, text.size()));
    while (!rest.empty() && (which == Which::LAST || found == NO_POSITION)) {
        const std::size_t offset = text.size() - rest.size();
        if (matches(takeChar(rest))) {
            found = offset;
        }
    }
    return found;
}

std::size_t findInSet(Which which, bool member, std::string_view text, std::string_view set, std::size_t start) {
    if (!isWellFormedUtf8(set)) {
        return NO_POSITION;
    }
    return findChar(which, text, start, [&](char16_t codePoint) { return isInSet(codePoint, set) == member; });
}

}  // namespace

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != NO_POSITION;
}

std::size_t lastIndexOf(std::string_view text, std::string_view part) {
    return text.rfind(part);
}

std::size_t findInFirstChars(std::string_view text, std::string_view part, std::size_t count) {
    return leftChars(text, count).find(part);
}

std::size_t countChar(std::string_view text, std::string_view c) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c.empty() ? '\0' : c.front()));
}

bool isInSet(char16_t codePoint, std::string_view set) {
    while (codePoint != NO_CHARACTER && !set.empty()) {
        if (takeChar(set) == codePoint) {
            return true;
        }
    }
    return false;
}

std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t start) {
    return findInSet(Which::FIRST, true, text, set, start);
}

std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t start) {
    return set.empty() ? 0 : findInSet(Which::FIRST, false, text, set, start);
}

std::size_t findLastOf(std::string_view text, std::string_view set, std::size_t start) {
    return set.empty() ? 0 : findInSet(Which::LAST, true, text, set, start);
}

std::size_t findLastNotOf(std::string_view text, std::string_view set, std::size_t start) {
    if (set.empty()) {
        return previousCharOffset(NO_POSITION, text);
    }
    const auto isUndecodable = [](char16_t codePoint) { return codePoint == NO_CHARACTER; };
    if (findChar(Which::FIRST, text, start, isUndecodable) != NO_POSITION) {
        return NO_POSITION;
    }
    return findInSet(Which::LAST, false, text, set, start);
}

}  // namespace quor::util
