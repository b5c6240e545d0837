/*
 * Turns path texts into steps and back, and compares two paths by leading an `XPathMatcher` for
 * the one along the steps of the other. Parsing treats each segment between slashes by itself, and
 * an empty segment becomes a descendant step.
 */
#include "util/xml/XPath.h"

#include <algorithm>

#include "util/Conversions.h"
#include "util/xml/XPathMatcher.h"

namespace quor::util::xml {

namespace {

using Kind = XPathStep::Kind;

XPathStep parseStep(std::string_view segment) {
    if (segment.empty()) {
        return {{}, XPathStep::NO_INDEX, Kind::Descendant};
    }
    if (segment.front() == '@') {
        return {std::string(segment.substr(1)), XPathStep::NO_INDEX, Kind::Attribute};
    }
    const std::size_t open = segment.find('[');
    const std::size_t close = segment.find(']', open);
    // Without "[" the search for "]" starts at `npos` and fails too, so the whole segment is the
    // name. In "b[2]" the brackets lie at 1 and 3, which gives the name "b" and the index 2.
    if (close == std::string_view::npos) {
        return {std::string(segment), XPathStep::NO_INDEX, Kind::Element};
    }
    return {std::string(segment.substr(0, open)), toInt(segment.substr(open + 1, close - open - 1)), Kind::Element};
}

}  // namespace

XPath XPath::parse(std::string_view text) {
    XPath path;
    // "/a//b" gives three steps: "a", a descendant step and "b". "/" gives none, and "a/" the same
    // as "a".
    for (std::size_t start = text.starts_with('/') ? 1 : 0; start < text.size();) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        path.steps_.push_back(parseStep(text.substr(start, end - start)));
        start = end + 1;
    }
    return path;
}

XPath XPath::concatenate(const XPath& parent, const XPath& child) {
    XPath path = parent;
    path.steps_.insert(path.steps_.end(), child.steps_.begin(), child.steps_.end());
    return path;
}

XPathMatch XPath::match(const XPath& pattern, const XPath& path) {
    XPathMatcher matcher(pattern);
    for (const XPathStep& step : path.steps_) {
        matcher.enter(step);
    }
    return matcher.getMatch();
}

std::string XPath::toString() const {
    std::string text;
    for (const XPathStep& step : steps_) {
        text += step.kind == Kind::Descendant ? "//" : step.kind == Kind::Attribute ? "/@" : "/";
        text += step.name;
        if (step.kind == Kind::Element && step.index != XPathStep::NO_INDEX) {
            text += '[' + std::to_string(static_cast<std::uint64_t>(step.index)) + ']';
        }
    }
    return text;
}

void XPath::pop() {
    if (!steps_.empty()) {
        steps_.pop_back();
    }
}

}  // namespace quor::util::xml
