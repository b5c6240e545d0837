#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quor::util::xml {

/// One level of an `XPath`.
struct XPathStep {
    enum class Kind { Element, Attribute, Descendant };
    static constexpr std::int64_t NO_INDEX = -1;

    std::string name;
    /// The position among the siblings of the same name, from 1.
    std::int64_t index = NO_INDEX;
    Kind kind = Kind::Element;
};

enum class XPathMatch {
    NONE,
    BELOW,  ///< The pattern matches a leading part of the path.
    FULL
};

/// A path in the reader's small language: "/a/b[2]/@id", with "//" for any number of levels. A value type.
/// Names are local names, without a namespace prefix. The empty path is the document itself.
class XPath {
public:
    /// Throws `boost::bad_lexical_cast` when the text between "[" and "]" is no integer.
    static XPath parse(std::string_view text);
    static XPath concatenate(const XPath& parent, const XPath& child);
    static XPathMatch match(const XPath& pattern, const XPath& path);
    static bool matches(const XPath& pattern, const XPath& path) { return match(pattern, path) == XPathMatch::FULL; }

    /// A descendant step is written "//" by itself, so "/a//b" comes back as "/a///b".
    std::string toString() const;

    void push(std::string name, std::int64_t index, XPathStep::Kind kind) {
        steps_.push_back({std::move(name), index, kind});
    }
    /// Does nothing to the empty path.
    void pop();
    bool isEmpty() const { return steps_.empty(); }
    const std::vector<XPathStep>& getSteps() const { return steps_; }

private:
    std::vector<XPathStep> steps_;
};

}  // namespace quor::util::xml
