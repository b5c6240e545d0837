/*
 * Stores texts by name and offers two lookups: one tells a missing text from an empty one, the
 * other, built on it, treats both alike.
 */
#include "quorapi/print/SimplyTypedMap.h"

#include <utility>

namespace quor::print2 {

SimplyTypedMap::SimplyTypedMap(Entries entries) : entries_(std::move(entries)) {}

bool SimplyTypedMap::getStringVariable(std::string_view name, std::string& value) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        return false;
    }
    value = found->second;
    return true;
}

std::string SimplyTypedMap::getStringOrEmpty(std::string_view name) const {
    std::string value;
    // The answer can be ignored because a miss leaves `value` empty.
    getStringVariable(name, value);
    return value;
}

void SimplyTypedMap::setStringVariable(std::string_view name, std::string_view value) {
    // A later text replaces an earlier one of the same name.
    entries_.insert_or_assign(std::string(name), std::string(value));
}

}  // namespace quor::print2
