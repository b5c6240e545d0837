#include "util/SplitJoin.h"

#include "util/StringSearch.h"
#include "util/Utf8.h"

namespace quor::util {

std::vector<std::string> split(std::string_view text, std::string_view set) {
    std::vector<std::string> pieces;
    for (std::size_t found = findFirstOf(text, set); found != NO_POSITION; found = findFirstOf(text, set)) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(nextCharOffset(found, text));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string joinTerminated(const std::set<std::string>& elements, std::string_view terminator) {
    std::string result;
    for (const std::string& element : elements) {
        result.append(element).append(terminator);
    }
    return result;
}

std::string joinAlternatives(const std::vector<std::string>& elements) {
    if (elements.empty()) {
        return "{ leer! }";
    }
    std::string result = elements.front();
    for (std::size_t i = 1; i < elements.size(); ++i) {
        result.append(i + 1 < elements.size() ? ", " : " oder ").append(elements[i]);
    }
    return result;
}

}  // namespace quor::util
