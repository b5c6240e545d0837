/*
 * Sorts the values that a reader offers into a tree of rows shaped like the query tree. The
 * constructor makes one matcher for each query, whose pattern includes those of its ancestors;
 * `enter` and `leave` move them all in step with the reader. `collect` then descends from the root
 * through the queries that match the current path and creates rows only when a value needs them.
 * Nested values may arrive ahead of the value around them, and an open set of nested rows holds
 * them until that value is recorded.
 */
#include "util/xml/ValueCollector.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace quor::util::xml {

namespace {

using Row = XmlResultSet::Row;

/// Compared as unsigned, so that no number of values reaches a negative limit.
bool isFull(const Row& row, const XmlQuery& query) {
    return row.values.size() >= static_cast<std::uint64_t>(query.getMaxResults());
}

/// The nested rows that belong to the value which `row` is about to record.
std::vector<Row>& openSubResultSet(Row& row, const XmlQuery& query) {
    // With 2 values and 2 sets a third set is added; with 2 values and 3 sets the last one is
    // already waiting for the third value.
    if (row.subResultSets.size() <= row.values.size()) {
        row.subResultSets.emplace_back(query.getChildren().size());
    }
    return row.subResultSets.back();
}

std::shared_ptr<const std::string> sharedName(Row& row, const std::string& xpath) {
    // The rows of a nested query recur for each value of its parent, so they share one string per
    // parent row.
    for (const auto& name : row.subQueryNames) {
        if (*name == xpath) {
            return name;
        }
    }
    return row.subQueryNames.emplace_back(std::make_shared<const std::string>(xpath));
}

}  // namespace

ValueCollector::ValueCollector(const XmlQuery& root) : root_{XPathMatcher(XPath()), &root, nullptr, {}, &rootRow_} {
    addChildren(root_);
}

void ValueCollector::addChildren(MatchNode& node) {
    for (const XmlQuery& query : node.query->getChildren()) {
        nodes_.push_back(
            {XPathMatcher(XPath::concatenate(node.path.getPattern(), XPath::parse(query.getXPath()))), &query, &node});
        node.children.push_back(&nodes_.back());
        addChildren(nodes_.back());
    }
}

void ValueCollector::enter(const XPathStep& step) {
    for (MatchNode& node : nodes_) {
        node.path.enter(step);
    }
}

void ValueCollector::leave() {
    for (MatchNode& node : nodes_) {
        node.path.leave();
    }
}

bool ValueCollector::isInterestedIn(std::string_view name) const {
    return std::any_of(nodes_.begin(), nodes_.end(),
                       [&](const MatchNode& node) { return node.path.mayContinueWith(name); });
}

bool ValueCollector::collect(ValueSlice value, ValueSlice outerValue, const SharedNamespaces& namespaces) {
    // Only a recorded value can complete the queries, so the scan over the nodes is skipped
    // otherwise.
    return collectMatches(root_, {value, outerValue, namespaces}) && isComplete();
}

std::vector<Row> ValueCollector::takeRows() {
    // The root records no value of its own and so never has more than one set. Moving it out ends
    // the collecting.
    return rootRow_.subResultSets.empty() ? std::vector<Row>() : std::move(rootRow_.subResultSets.front());
}

bool ValueCollector::collectMatches(const MatchNode& node, const Value& value) {
    bool recorded = false;
    for (MatchNode* child : node.children) {
        // `BELOW` lets a value inside a matching element reach the nested queries. After `NONE`
        // their longer patterns cannot match either.
        const XPathMatch match = child->path.getMatch();
        if (match != XPathMatch::NONE) {
            recorded |= match == XPathMatch::FULL ? record(*child, value) : collectMatches(*child, value);
        }
    }
    return recorded;
}

bool ValueCollector::record(MatchNode& node, const Value& value) {
    createResultRow(node);
    Row& row = *node.currentRow;
    if (isFull(row, *node.query)) {
        return false;
    }
    // A set is opened even if nothing nested has matched, which keeps set n beside value n.
    // Forgetting the rows sends later nested matches to a new set.
    if (!node.children.empty()) {
        openSubResultSet(row, *node.query);
        forgetRows(node);
    }
    row.values.push_back(value.content);
    row.outerValues.push_back(value.outer);
    row.namespaces.push_back(value.namespaces);
    return true;
}

void ValueCollector::createResultRow(MatchNode& node) {
    if (node.currentRow != nullptr) {
        return;
    }
    MatchNode& parent = *node.parent;
    // The recursion ends at the latest at the root, whose row is set from the start.
    createResultRow(parent);
    // The query lies in its parent's vector, so the pointer distance is its index: the third query
    // gets row 2 of the set.
    const auto position = static_cast<std::size_t>(node.query - parent.query->getChildren().data());
    node.currentRow = &openSubResultSet(*parent.currentRow, *parent.query)[position];
    node.currentRow->xpath = sharedName(*parent.currentRow, node.query->getXPath());
}

void ValueCollector::forgetRows(MatchNode& node) {
    node.currentRow = nullptr;
    for (MatchNode* child : node.children) {
        forgetRows(*child);
    }
}

bool ValueCollector::isComplete() const {
    return std::all_of(nodes_.begin(), nodes_.end(), [](const MatchNode& node) {
        // A query with an empty pattern does not keep the reading going.
        return node.path.getPattern().isEmpty() ||
               (node.currentRow != nullptr && isFull(*node.currentRow, *node.query));
    });
}

}  // namespace quor::util::xml
