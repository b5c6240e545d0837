/*
 * Cuts a text into copied pieces, skipping each run of separators as a whole.
 */
#include "quorapi/print/PrintUtil.h"

namespace quor::print2 {

void PrintUtil_splitStringX(std::string_view text, std::string_view separators, std::vector<std::string>& items) {
    items.clear();
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        items.emplace_back(text.substr(start, end - start));
        // After the last piece `end` is npos; a search from there finds nothing and ends the loop.
        start = text.find_first_not_of(separators, end);
    }
}

}  // namespace quor::print2
