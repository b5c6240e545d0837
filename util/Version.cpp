/*
 * Reads version numbers out of free text, compares them and writes them back in one fixed form.
 * Parsing keeps at least four parts in the object, and comparing and printing index those four
 * without checking the size. The factories at the end build their objects through the same parser
 * from the constants in the header.
 */
#include "util/Version.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "util/CharacterTable.h"
#include "util/Conversions.h"

namespace quor::util {
namespace {

constexpr std::size_t PART_COUNT = 4;

}  // namespace

bool Version::parse(std::string_view text) {
    parts_.clear();
    const char* const end = text.data() + text.size();
    for (const char* run = std::find_if(text.data(), end, isDigit); run != end;) {
        std::int16_t part = 0;
        const auto [behindRun, error] = std::from_chars(run, end, part);
        // The run starts with a digit, so this means a number too large: "1.70000.3" stops here
        // and becomes 1, 0, 0, 0, not valid.
        if (error != std::errc()) {
            break;
        }
        parts_.push_back(part);
        run = std::find_if(behindRun, end, isDigit);
    }
    // Must be decided before the padding below: "7.1" becomes 7, 1, 0, 0 but stays invalid.
    valid_ = parts_.size() >= PART_COUNT;
    parts_.resize(std::max(parts_.size(), PART_COUNT));
    return valid_;
}

std::string Version::toString() const {
    // Equality looks at four parts only, so "0.0.0.0.5" gives the empty text too.
    if (*this == Version()) {
        return {};
    }
    std::string text = util::toString(parts_.front());
    for (std::size_t i = 1; i < PART_COUNT; ++i) {
        text.append(", ").append(util::toString(parts_[i]));
    }
    return text;
}

int Version::compare(const Version& a, const Version& b) {
    for (std::size_t i = 0; i < PART_COUNT; ++i) {
        if (a.parts_[i] != b.parts_[i]) {
            return a.parts_[i] < b.parts_[i] ? -1 : 1;
        }
    }
    return 0;
}

std::ostream& operator<<(std::ostream& out, const Version& version) {
    return out << version.toString();
}

// A literal of its own, with dots; changing the version constants in the header does not change
// it.
std::string getVersionText() {
    return "39.2.0.0";
}

std::unique_ptr<Version> makeFileVersion() {
    return std::make_unique<Version>(FILE_VERSION_TEXT);
}

std::unique_ptr<Version> makeProductVersion() {
    return std::make_unique<Version>(PRODUCT_VERSION_TEXT);
}

}  // namespace quor::util
