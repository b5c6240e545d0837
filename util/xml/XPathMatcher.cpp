/*
 * Advances all reachable positions of a pattern by one path step, and adds them as a new level
 * that `leave` can drop again.
 */
#include "util/xml/XPathMatcher.h"

#include <utility>

namespace quor::util::xml {

namespace {

bool agree(const XPathStep& a, const XPathStep& b) {
    // A missing index on either side agrees with any index.
    const bool sameIndex = a.index == b.index || a.index == XPathStep::NO_INDEX || b.index == XPathStep::NO_INDEX;
    return sameIndex && a.kind == b.kind && a.name == b.name;
}

}  // namespace

XPathMatcher::XPathMatcher(XPath pattern) : pattern_(std::move(pattern)) {}

void XPathMatcher::enter(const XPathStep& step) {
    const std::vector<XPathStep>& steps = pattern_.getSteps();
    // A copy, since the `push_back` below may move the levels.
    const Level outer = levels_.back();
    const std::size_t outerEnd = positions_.size();
    levels_.push_back({outerEnd, outer.below});

    // Keeps a position from being tried twice. For "/a//b" on the path "/a/x" the level holds 1
    // and 2; a step "b" tries 2 while coming from 1, reaches 3 for a full match, and then skips 2.
    std::size_t firstUntried = 0;
    for (std::size_t k = outer.firstPosition; k < outerEnd; ++k) {
        for (std::size_t i = positions_[k]; i >= firstUntried; ++i) {
            firstUntried = i + 1;
            if (i == steps.size()) {
                // The pattern was used up before this step, so this level and those inside it lie
                // below a match.
                levels_.back().below = true;
                break;
            }
            if (steps[i].kind != XPathStep::Kind::Descendant && step.kind != XPathStep::Kind::Descendant) {
                if (agree(steps[i], step)) {
                    reach(i + 1);
                }
                break;
            }
            // A descendant step absorbs this step and stays, absorbs it and ends, or absorbs nothing (next round).
            reach(i);
            reach(i + 1);
        }
    }
}

bool XPathMatcher::mayContinueWith(std::string_view name) const {
    const std::vector<XPathStep>& steps = pattern_.getSteps();
    for (std::size_t k = levels_.back().firstPosition; k < positions_.size(); ++k) {
        const std::size_t i = positions_[k];
        if (i < steps.size() && (steps[i].kind == XPathStep::Kind::Descendant || steps[i].name == name)) {
            return true;
        }
    }
    return false;
}

void XPathMatcher::reach(std::size_t position) {
    // Only a repeat within the same level is dropped; the last position may still belong to the
    // outer level.
    if (!isAlive() || positions_.back() != position) {
        positions_.push_back(position);
    }
}

}  // namespace quor::util::xml
