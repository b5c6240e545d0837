#include "rules/meta/text/StringUtil.h"

#include <algorithm>
#include <limits>

namespace sorvikrules_51_0 {

namespace StringUtil {
namespace {

std::string_view withoutLeading(std::string_view text, std::string_view set) {
    return text.substr(std::min(text.find_first_not_of(set), text.size()));
}

std::string_view withoutTrailing(std::string_view text, std::string_view set) {
    return text.substr(0, text.find_last_not_of(set) + 1);
}

std::string_view trimmed(std::string_view text, std::string_view set) {
    return withoutLeading(withoutTrailing(text, set), set);
}

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string join(const std::vector<std::string>& pieces, char separator) {
    return join(pieces, std::string_view(&separator, 1));
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        if (&piece != pieces.data()) {
            result += separator;
        }
        result += piece;
    }
    return result;
}

void split(std::string_view text, char separator, std::vector<std::string>& pieces) {
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
}

int indexOf(const std::vector<std::string>& texts, std::string_view text) {
    const auto found = std::find(texts.begin(), texts.end(), text);
    return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
}

std::string trim(std::string_view text, std::string_view set) {
    return std::string(trimmed(text, set));
}

std::string trimLeft(std::string_view text, std::string_view set) {
    return std::string(withoutLeading(text, set));
}

std::string trimRight(std::string_view text, std::string_view set) {
    return std::string(withoutTrailing(text, set));
}

bool isBlank(std::string_view text) {
    for (const std::string_view set : {" ", "\t", "\n", "\r"}) {
        text = trimmed(text, set);
    }
    return text.empty();
}

bool isNull(std::string_view text) {
    return text.empty() || text == "null";
}

std::string toLower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lowered);
    return result;
}

std::string lowerFirst(std::string_view text) {
    std::string result(text);
    if (!result.empty()) {
        result.front() = lowered(result.front());
    }
    return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    if (!from.empty()) {
        for (auto found = text.find(from); found != std::string_view::npos; found = text.find(from)) {
            result.append(text.substr(0, found)).append(to);
            text.remove_prefix(found + from.size());
        }
    }
    result += text;
    return result;
}

std::string replaceChar(std::string_view text, char from, char to) {
    std::string result(text);
    std::replace(result.begin(), result.end(), from, to);
    return result;
}

std::string replaceChars(std::string_view text, const std::vector<char>& from, std::string_view to) {
    std::string result;
    for (const char c : text) {
        if (std::find(from.begin(), from.end(), c) != from.end()) {
            result += to;
        } else {
            result += c;
        }
    }
    return result;
}

std::string unquote(std::string_view text) {
    return text.size() < 2 ? std::string() : std::string(text.substr(1, text.size() - 2));
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

bool startsWithBlank(std::string_view text) {
    return text.starts_with(' ') || text.starts_with('\t');
}

bool endsWithBlank(std::string_view text) {
    return text.ends_with(' ') || text.ends_with('\t');
}

std::int32_t toInt(std::string_view text) {
    text = withoutLeading(text, WHITESPACE);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (std::size_t i = 0; i < text.size() && isDigit(text[i]); ++i) {
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), limit);
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace StringUtil

std::string intToString(std::int32_t value) {
    return std::to_string(value);
}

std::string longToString(std::int32_t value) {
    return intToString(value);
}

}  // namespace sorvikrules_51_0
