/*
 * Picks the later or earlier of two rule dates and orders them, with both comparisons resting on
 * one sort key so that they agree.
 */
#include "rules/evaluation/values/KivDate.h"

#include <tuple>

namespace sorvikrules_51_0 {
namespace {

KivDate choose(const KivDate& a, const KivDate& b, bool preferA) {
    if (a.isInvalid() || b.isInvalid()) {
        return KivDate::INVALID;
    }
    // A comparison with a missing date must not decide, so `preferA` counts only when both have
    // one. Of equal dates `b` is taken, which makes no difference.
    const bool takeA = !b.hasValue() || (a.hasValue() && preferA);
    return {(takeA ? a : b).getValue(), a.isIncomplete() || b.isIncomplete(), false};
}

auto sortKey(const KivDate& date) {
    // False sorts before true, so dated values come first and the flags only break ties.
    return std::tuple(!date.hasValue(), date.getValue(), date.isIncomplete(), date.isInvalid());
}

}  // namespace

// Constant initialisation makes the three usable from the initialisers of other static objects.
constinit const KivDate KivDate::INVALID(boost::posix_time::ptime(), false, true);
constinit const KivDate KivDate::INCOMPLETE(boost::posix_time::ptime(), true, false);
constinit const KivDate KivDate::EMPTY(boost::posix_time::ptime(), false, false);

KivDate KivDate::max(const KivDate& a, const KivDate& b) {
    return choose(a, b, a.value_ > b.value_);
}

KivDate KivDate::min(const KivDate& a, const KivDate& b) {
    return choose(a, b, a.value_ < b.value_);
}

bool KivDate::operator==(const KivDate& other) const {
    return sortKey(*this) == sortKey(other);
}

bool KivDate::operator<(const KivDate& other) const {
    return sortKey(*this) < sortKey(other);
}

}  // namespace sorvikrules_51_0
