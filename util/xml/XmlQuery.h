#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quor::util::xml {

/// A node in the tree of questions that the reader answers. A value type.
/// The XPath of the root is not matched; that of every other query is relative to its parent's.
class XmlQuery {
public:
    static constexpr std::int64_t UNLIMITED = -1;

    /// The empty query, which records nothing.
    XmlQuery() = default;
    XmlQuery(std::string xpath, std::int64_t maxResults) : xpath_(std::move(xpath)), maxResults_(maxResults) {}

    /// A root: without queries, with one unlimited query, or with the given one.
    static XmlQuery root();
    static XmlQuery root(std::string xpath);
    static XmlQuery root(const XmlQuery& query);

    /// Returns the index of the query, which is also the index of its row in the result.
    std::size_t addQuery(const XmlQuery& query);

    const std::string& getXPath() const { return xpath_; }
    std::int64_t getMaxResults() const { return maxResults_; }
    const std::vector<XmlQuery>& getChildren() const { return children_; }

private:
    std::vector<XmlQuery> children_;
    std::string xpath_;
    std::int64_t maxResults_ = 0;
};

}  // namespace quor::util::xml
