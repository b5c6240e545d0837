/*
 * Keeps the stored identifiers as a tree of USB number and indices, and answers from it whether a
 * prefix occurs and which index comes next. Adding an identifier extends the tree and forgets
 * which wildcard positions are done. The first query on a layer after that merges the subtrees on
 * it into an INDEX_ALL branch, so queries change state although they are const. Lookups then walk
 * down one node per position, helped by a remembered iterator for each depth.
 */
#include "rules/evaluation/store/RtIndexPrefixRegistry.h"

#include <algorithm>
#include <utility>

namespace sorvikrules_51_0 {
namespace {

constexpr std::size_t ROOT = 0;

}  // namespace

void RtIndexPrefixRegistry::addIdentifier(const RtInternalIdentifier& identifier) {
    std::size_t node = findOrAddChild(ROOT, identifier.getUsb());
    for (const int index : identifier.getIndices()) {
        node = findOrAddChild(node, index);
    }
    // The next query that needs variants adds those of this identifier too.
    wildcardPositions_.clear();
}

bool RtIndexPrefixRegistry::contains(const std::vector<int>& prefix, int layer) const {
    return !prefix.empty() && firstFrom(prefix, layer) == prefix.back();
}

std::optional<int> RtIndexPrefixRegistry::firstFrom(std::span<const int> prefix, int layer) const {
    if (prefix.empty()) {
        return std::nullopt;
    }
    std::size_t wildcard = prefix.size();
    if (layer >= 0) {
        // Position 0 holds the USB number, so layer 0 is position 1: the prefix [0, 7, 3] then
        // walks 0, INDEX_ALL and searches from 3.
        wildcard = static_cast<std::size_t>(layer) + 1;
        if (wildcardPositions_.insert(wildcard).second) {
            addWildcardVariants(wildcard);
        }
    }
    const Node* node = &nodes_[ROOT];
    for (std::size_t i = 0; i + 1 < prefix.size(); ++i) {
        const int index = i == wildcard ? INDEX_ALL : prefix[i];
        const auto child = lowerBound(*node, index, i);
        if (child == node->end() || child->first != index) {
            return std::nullopt;
        }
        node = &nodes_[child->second];
    }
    const auto first = lowerBound(*node, prefix.back(), prefix.size() - 1);
    return first == node->end() ? std::nullopt : std::optional(first->first);
}

RtIndexPrefixRegistry::Node::const_iterator RtIndexPrefixRegistry::lowerBound(const Node& node, int index,
                                                                              std::size_t depth) const {
    fingers_.resize(std::max(fingers_.size(), depth + 1));
    Finger& finger = fingers_[depth];
    // An iteration asks for the same child again or for the next one, which takes no search.
    if (finger.node == &node && finger.child != node.end() && finger.child->first <= index) {
        // With children 2, 5 and 9 and the finger on 2, a search for 4 steps to 5 and is done; one
        // for 7 finds 5 too small and falls through to the full search.
        if (finger.child->first == index || ++finger.child == node.end() || finger.child->first >= index) {
            return finger.child;
        }
    }
    finger = {&node, node.lower_bound(index)};
    return finger.child;
}

std::size_t RtIndexPrefixRegistry::findOrAddChild(std::size_t node, int index) const {
    // Indices mostly arrive in ascending order, hence the hint.
    const std::size_t child = nodes_[node].try_emplace(nodes_[node].end(), index, nodes_.size())->second;
    // A new entry was given the number of the next node, which must be added now; an existing
    // child has a smaller number.
    if (child == nodes_.size()) {
        nodes_.emplace_back(&arena_);
    }
    return child;
}

std::vector<std::size_t> RtIndexPrefixRegistry::nodesAtDepth(std::size_t depth) const {
    std::vector<std::size_t> level{ROOT};
    for (; depth > 0 && !level.empty(); --depth) {
        for (const std::size_t node : std::exchange(level, {})) {
            for (const auto& [index, child] : nodes_[node]) {
                level.push_back(child);
            }
        }
    }
    return level;
}

void RtIndexPrefixRegistry::addWildcardVariants(std::size_t position) const {
    // Pairs of a subtree and the node that it is merged into.
    std::vector<std::pair<std::size_t, std::size_t>> pending;
    for (const std::size_t node : nodesAtDepth(position)) {
        for (const auto& [index, child] : nodes_[node]) {
            if (index != INDEX_ALL) {
                // This may insert into the map under iteration. Map iterators stay valid then, and
                // a deque does not move its nodes when it grows at the end, as a vector would.
                pending.emplace_back(child, findOrAddChild(node, INDEX_ALL));
            }
        }
    }
    while (!pending.empty()) {
        const auto [source, target] = pending.back();
        pending.pop_back();
        // Stored [0, 1, 3] and [0, 2, 4] give [0, INDEX_ALL] the children 3 and 4. Children
        // already there are found again, so a repeated merge adds just what is new.
        for (const auto& [index, child] : nodes_[source]) {
            pending.emplace_back(child, findOrAddChild(target, index));
        }
    }
}

}  // namespace sorvikrules_51_0
