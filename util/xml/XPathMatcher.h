#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "util/xml/XPath.h"

namespace quor::util::xml {

/// Matches one pattern against a path that grows and shrinks step by step. It belongs to one thread.
///
/// For every level of the path it keeps the positions in the pattern that can be reached there, so a step costs the
/// same at any depth and "//" needs no backtracking.
class XPathMatcher {
public:
    /// Starts at the empty path.
    explicit XPathMatcher(XPath pattern);

    void enter(const XPathStep& step);
    /// Takes back the last `enter`.
    void leave() {
        positions_.resize(levels_.back().firstPosition);
        levels_.pop_back();
    }

    XPathMatch getMatch() const {
        if (isAlive() && positions_.back() == pattern_.getSteps().size()) {
            return XPathMatch::FULL;
        }
        return levels_.back().below ? XPathMatch::BELOW : XPathMatch::NONE;
    }
    /// False when no path that goes on with a step of this name can match fully, whatever its index.
    bool mayContinueWith(std::string_view name) const;
    const XPath& getPattern() const { return pattern_; }

private:
    struct Level {
        std::size_t firstPosition;
        bool below;
    };

    bool isAlive() const { return positions_.size() > levels_.back().firstPosition; }
    void reach(std::size_t position);

    XPath pattern_;
    std::vector<Level> levels_{{0, false}};
    /// The positions of all levels, one level after the other, ascending within a level.
    std::vector<std::size_t> positions_{0};
};

}  // namespace quor::util::xml
