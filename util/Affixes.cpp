#include "util/Affixes.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace quor::util {
namespace {

constexpr std::string_view BYTE_ORDER_MARKS[] = {
    "\xEF\xBB\xBF", "\xFE\xFF", "\xFF\xFE", "\xF7\x64\x4C", "+/v8", "+/v9", "+/v+", "+/v/", "\xDD\x73\x66\x73",
};

}  // namespace

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

bool hasSuffix(std::string_view text, std::string_view suffix) {
    return text.size() > suffix.size() && text.ends_with(suffix);
}

std::string ensurePrefix(std::string_view text, std::string_view prefix) {
    return std::string(text.starts_with(prefix) ? "" : prefix).append(text);
}

std::string ensureSuffix(std::string_view text, std::string_view suffix) {
    return std::string(text).append(text.ends_with(suffix) ? "" : suffix);
}

bool startsWithBom(const char* text) {
    const auto isAtStart = [text](std::string_view mark) { return std::strncmp(text, mark.data(), mark.size()) == 0; };
    return text != nullptr && std::any_of(std::begin(BYTE_ORDER_MARKS), std::end(BYTE_ORDER_MARKS), isAtStart);
}

}  // namespace quor::util
