/*
 * Joins texts and fills their gaps, relying on gap positions that never decrease.
 */
#include "host/print/Text.h"

namespace quor::host {

void Text::append(const Text& other) {
    for (const PlacedGap& placed : other.gaps_) {
        // Must run before the characters are joined, as it needs the old length: a gap at 1 in
        // "cd" appended to "ab" moves to 3.
        gaps_.push_back({characters_.size() + placed.position, placed.gap});
    }
    characters_ += other.characters_;
}

std::string Text::filled(PageNumber number) const {
    std::string result;
    std::size_t done = 0;
    for (const PlacedGap& placed : gaps_) {
        result.append(characters_, done, placed.position - done);
        result += std::to_string(placed.gap == Gap::PAGE ? number.page : number.total);
        done = placed.position;
    }
    return result.append(characters_, done);
}

bool Text::isBlank() const {
    // A gap always prints digits.
    return !hasGaps() && characters_.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace quor::host
