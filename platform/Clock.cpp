/*
 * Reads the system clocks, unless one time shared by all threads is pinned in place of the wall
 * clock. The monotonic clock ignores the pin.
 */
#include "platform/Clock.h"

#include <atomic>

namespace quor::platform {
namespace {

using TimePoint = std::chrono::system_clock::time_point;

// Marks the absence of a pin, so this one value cannot itself be pinned.
constexpr TimePoint NOT_PINNED = TimePoint::min();
constinit std::atomic<TimePoint> pinnedTime{NOT_PINNED};

}  // namespace

TimePoint now() {
    const TimePoint pinned = pinnedTime.load(std::memory_order_relaxed);
    return pinned == NOT_PINNED ? std::chrono::system_clock::now() : pinned;
}

std::chrono::nanoseconds monotonicNow() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

PinnedClock::PinnedClock(TimePoint time) : previous_(pinnedTime.exchange(time)) {}

PinnedClock::~PinnedClock() {
    pinnedTime = previous_;
}

}  // namespace quor::platform
