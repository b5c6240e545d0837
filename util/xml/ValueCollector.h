#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "util/xml/XPathMatcher.h"
#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultSet.h"

namespace quor::util::xml {

/// Follows the reader through a document and files each value in the rows of the queries that match its path.
/// It lives for one call of the reader, on its thread; the query tree must outlive it.
class ValueCollector {
public:
    explicit ValueCollector(const XmlQuery& root);
    ValueCollector(const ValueCollector&) = delete;
    ValueCollector& operator=(const ValueCollector&) = delete;

    void enter(const XPathStep& step);
    void leave();
    /// False when no query can match a child of this name or anything inside it.
    bool isInterestedIn(std::string_view name) const;

    /// Offers the value at the current path. Answers true when it was the last one that any query wants.
    bool collect(ValueSlice value, ValueSlice outerValue, const SharedNamespaces& namespaces);

    /// One row for each first-level query; none when nothing has matched.
    std::vector<XmlResultSet::Row> takeRows();

private:
    using Row = XmlResultSet::Row;

    struct MatchNode {
        XPathMatcher path;
        const XmlQuery* query;
        MatchNode* parent;
        std::vector<MatchNode*> children{};
        /// Takes the query's next value; null when it must be looked up again.
        Row* currentRow = nullptr;
    };
    struct Value {
        ValueSlice content;
        ValueSlice outer;
        const SharedNamespaces& namespaces;
    };

    void addChildren(MatchNode& node);
    static bool collectMatches(const MatchNode& node, const Value& value);
    static bool record(MatchNode& node, const Value& value);
    static void createResultRow(MatchNode& node);
    static void forgetRows(MatchNode& node);
    bool isComplete() const;

    Row rootRow_;
    MatchNode root_;
    /// All nodes below the root; a deque keeps their addresses.
    std::deque<MatchNode> nodes_;
};

}  // namespace quor::util::xml
