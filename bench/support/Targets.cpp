#include "bench/support/Targets.h"

#include <utility>

namespace quor::bench {
namespace {

std::vector<Target>& targets() {
    static std::vector<Target> all;
    return all;
}

std::size_t add(Target target) {
    targets().push_back(std::move(target));
    return targets().size();
}

}  // namespace

std::size_t ratioAtMost(std::string title, std::string benchmark, std::string unit, double limit) {
    return add({std::move(title), std::move(benchmark), std::move(unit), {}, Target::Bound::AT_MOST, limit});
}

std::size_t ratioAtLeast(std::string title, std::string benchmark, std::string unit, double limit) {
    return add({std::move(title), std::move(benchmark), std::move(unit), {}, Target::Bound::AT_LEAST, limit});
}

std::size_t counterAtMost(std::string title, std::string benchmark, std::string counter, double limit) {
    return add({std::move(title), std::move(benchmark), {}, std::move(counter), Target::Bound::AT_MOST, limit});
}

const std::vector<Target>& registeredTargets() {
    return targets();
}

}  // namespace quor::bench
