/*
 * Stores each group of colliding paths once and lets every member point to it by index.
 */
#include "rules/evaluation/controller/RepetitionNotUniqueErrorCache.h"

#include <utility>

namespace sorvikrules_51_0 {

void RepetitionNotUniqueErrorCache::addCollisions(std::vector<Path> paths) {
    for (const Path& path : groups_.emplace_back(std::move(paths))) {
        // Indices stay valid when `groups_` grows, unlike references to its elements.
        groupsOfPath_.emplace(path, groups_.size() - 1);
    }
}

std::set<RepetitionNotUniqueErrorCache::Path> RepetitionNotUniqueErrorCache::getCollisions(const Path& path) const {
    std::set<Path> collisions;
    // A path added with several groups has several entries; the set merges their members and drops
    // duplicates.
    for (auto [entry, end] = groupsOfPath_.equal_range(path); entry != end; ++entry) {
        const std::vector<Path>& group = groups_[entry->second];
        collisions.insert(group.begin(), group.end());
    }
    return collisions;
}

void RepetitionNotUniqueErrorCache::clear() {
    groups_.clear();
    groupsOfPath_.clear();
    filled_ = false;
}

}  // namespace sorvikrules_51_0
