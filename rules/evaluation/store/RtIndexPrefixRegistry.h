#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory_resource>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "rules/evaluation/identifiers/RtInternalIdentifier.h"

namespace sorvikrules_51_0 {

/// Knows with which prefixes [USB, index, index, ...] the stored identifiers begin, so that an iteration can skip the
/// others. One thread at a time, also for queries.
///
/// A query may name a repetition layer, counted from 0, on which any index matches; a negative layer names none.
/// From then on the registry also holds every prefix with `INDEX_ALL` on that layer.
class RtIndexPrefixRegistry {
public:
    void addIdentifier(const RtInternalIdentifier& identifier);

    /// The layer is ignored in a prefix that does not reach beyond it.
    bool contains(const std::vector<int>& prefix, int layer) const;
    /// The smallest index, from the last one of `prefix` upwards, with which the registry contains `prefix`.
    std::optional<int> firstFrom(std::span<const int> prefix, int layer) const;

private:
    /// The prefixes form a tree. A node maps the next index to the number of its child; the root is node 0.
    using Node = std::pmr::map<int, std::size_t>;
    /// Where the last search at one depth ended.
    struct Finger {
        const Node* node = nullptr;
        Node::const_iterator child;
    };

    Node::const_iterator lowerBound(const Node& node, int index, std::size_t depth) const;
    std::size_t findOrAddChild(std::size_t node, int index) const;
    std::vector<std::size_t> nodesAtDepth(std::size_t depth) const;
    void addWildcardVariants(std::size_t position) const;

    /// The tree only grows, so its many small parts are freed at once. Holding nothing but the entries of the nodes, it
    /// also keeps those close together for an iteration.
    mutable std::pmr::monotonic_buffer_resource arena_;
    mutable std::deque<Node> nodes_ = std::deque<Node>(1);
    mutable std::set<std::size_t> wildcardPositions_;
    mutable std::vector<Finger> fingers_;
};

}  // namespace sorvikrules_51_0
