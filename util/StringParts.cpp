#include "util/StringParts.h"

#include <algorithm>
#include <utility>

#include "util/StringSearch.h"
#include "util/Utf8.h"

namespace quor::util {

std::string leftChars(std::string_view text, std::size_t count) {
    std::string result;
    for (; count > 0 && !text.empty(); --count) {
        appendUtf8(result, takeChar(text));
    }
    return result;
}

std::string skipChars(std::string_view text, std::size_t count) {
    for (; count > 0 && !text.empty(); --count) {
        takeChar(text);
    }
    return leftChars(text, text.size());
}

std::string rightChars(std::string_view text, std::size_t count) {
    const std::size_t total = countChars(text);
    return count >= total ? std::string(text) : skipChars(text, total - count);
}

std::string dropRightChars(std::string_view text, std::size_t count) {
    const std::size_t total = countChars(text);
    return leftChars(text, total - std::min(count, total));
}

std::string before(std::string_view text, std::string_view part) {
    return std::string(text.substr(0, text.find(part)));
}

std::string fromFirst(std::string_view text, std::string_view part) {
    const std::size_t found = text.find(part);
    return std::string(found == NO_POSITION ? text : text.substr(found));
}

std::string beforeLast(std::string_view text, std::string_view part) {
    return std::string(text.substr(0, text.rfind(part)));
}

std::string afterLast(std::string_view text, std::string_view part) {
    const std::size_t found = text.rfind(part);
    return std::string(part.empty() || found == NO_POSITION ? text : text.substr(found + part.size()));
}

void splitAtFirst(std::string_view separator, std::string_view text, std::string& before, std::string& after) {
    const std::size_t found = text.find(separator);
    std::string head(text.substr(0, found));
    after = found == NO_POSITION ? std::string() : std::string(text.substr(found + separator.size()));
    before = std::move(head);
}

std::string cutLeftChars(std::string& text, std::size_t count) {
    std::string piece = leftChars(text, count);
    text = skipChars(text, count);
    return piece;
}

std::string cutRightChars(std::string& text, std::size_t count) {
    std::string piece = rightChars(text, count);
    text = dropRightChars(text, count);
    return piece;
}

std::string cutToken(std::string& text, std::string_view separator) {
    std::string token = before(text, separator);
    text = skipChars(std::string_view(text).substr(token.size()), 1);
    return token;
}

std::string cutAfterLast(std::string& text, std::string_view set) {
    const std::size_t found = findLastOf(text, set);
    if (found == NO_POSITION) {
        return std::exchange(text, {});
    }
    std::string piece = text.substr(std::min(nextCharOffset(found, text), text.size()));
    text.erase(found);
    return piece;
}

}  // namespace quor::util
