/*
 * Keeps transformations in the order of adding, where the index that `add` returns is the key for
 * recording and reading their replacements.
 */
#include "util/xml/TransformationList.h"

#include <algorithm>
#include <stdexcept>

namespace quor::util::xml {

std::size_t TransformationList::add(std::string xpath, ITransformationFunction* function) {
    if (function == nullptr) {
        throw std::invalid_argument("Keine Transformationsfunktion fuer " + xpath);
    }
    entries_.push_back({std::move(xpath), function, {}});
    return entries_.size() - 1;
}

std::size_t TransformationList::addStatic(std::string xpath, std::string text) {
    // The plain pointer in the entry stays good when this vector grows, because only the owning
    // pointers move.
    ownedFunctions_.push_back(std::make_unique<StaticTransformationFunction>(std::move(text)));
    return add(std::move(xpath), ownedFunctions_.back().get());
}

void TransformationList::addReplacement(std::size_t entry, Replacement replacement) {
    entries_.at(entry).replacements.push_back(replacement);
}

std::vector<TransformationList::Replacement> TransformationList::getReplacements(std::size_t entry) const {
    return entry < entries_.size() ? entries_[entry].replacements : std::vector<Replacement>();
}

std::vector<TransformationList::Replacement> TransformationList::getReplacements(std::string_view xpath) const {
    // Without a hit the distance equals the number of entries, which the index overload answers
    // with an empty list. Of equal XPaths the first wins.
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.xpath == xpath; });
    return getReplacements(static_cast<std::size_t>(found - entries_.begin()));
}

}  // namespace quor::util::xml
