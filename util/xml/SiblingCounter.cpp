/*
 * Counts equally named children per parent, telling parents apart by serial numbers that are not
 * reused.
 */
#include "util/xml/SiblingCounter.h"

namespace quor::util::xml {

std::int64_t SiblingCounter::enter(const std::string& name) {
    const std::size_t depth = openElements_.size();
    const std::uint64_t parent = openElements_.back();
    openElements_.push_back(++lastSerial_);

    std::vector<Count>& counts = counts_[name];
    // Only one element is open per depth, so these parents are closed. In
    // <r><a/><b><a/></b><a/></r> the last a drops the count under b and becomes 2.
    while (!counts.empty() && counts.back().depth >= depth && counts.back().parent != parent) {
        counts.pop_back();
    }
    if (counts.empty() || counts.back().parent != parent) {
        counts.push_back({depth, parent, 0});
    }
    return ++counts.back().children;
}

}  // namespace quor::util::xml
