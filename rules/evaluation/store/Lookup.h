#pragma once

namespace sorvikrules_51_0 {

/// The value that a map holds under a key, or null. It stays the map's, and no state is kept.
template <typename Map, typename Key>
const typename Map::mapped_type* findIn(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// The same in a map of maps.
template <typename Map, typename Key, typename InnerKey>
const typename Map::mapped_type::mapped_type* findIn(const Map& map, const Key& key, const InnerKey& innerKey) {
    const auto* inner = findIn(map, key);
    return inner == nullptr ? nullptr : findIn(*inner, innerKey);
}

}  // namespace sorvikrules_51_0
