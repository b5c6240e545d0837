#include "util/Trim.h"

#include "util/StringSearch.h"
#include "util/Utf8.h"

namespace quor::util {
namespace {

std::string_view withoutLeading(std::string_view text, std::string_view set) {
    for (std::string_view rest = text; isInSet(takeChar(rest), set);) {
        text = rest;
    }
    return text;
}

std::string_view withoutTrailing(std::string_view text, std::string_view set) {
    while (!text.empty()) {
        const std::size_t offset = previousCharOffset(NO_POSITION, text);
        std::string_view last = text.substr(offset);
        if (!isInSet(takeChar(last), set)) {
            break;
        }
        text = text.substr(0, offset);
    }
    return text;
}

}  // namespace

std::string trim(std::string_view text, std::string_view set) {
    return trimRight(withoutLeading(text, set), set);
}

std::string trimLeft(std::string_view text, std::string_view set) {
    return std::string(withoutLeading(text, set));
}

std::string trimRight(std::string_view text, std::string_view set) {
    return std::string(withoutTrailing(text, set));
}

std::string& trimInPlace(std::string& text, std::string_view set) {
    return trimRightInPlace(trimLeftInPlace(text, set), set);
}

std::string& trimLeftInPlace(std::string& text, std::string_view set) {
    return text.erase(0, text.size() - withoutLeading(text, set).size());
}

std::string& trimRightInPlace(std::string& text, std::string_view set) {
    return text.erase(withoutTrailing(text, set).size());
}

}  // namespace quor::util
