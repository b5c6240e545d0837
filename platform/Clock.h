#pragma once

#include <chrono>

namespace quor::platform {

// The clocks of the process. Any thread may read them.

/// The current time, or the pinned one while a `PinnedClock` lives.
std::chrono::system_clock::time_point now();

/// A clock that never jumps, for measuring durations.
std::chrono::nanoseconds monotonicNow();

/// Makes `now` stand still, for tests. Pins nest; they must end in reverse order.
///
///     const PinnedClock clock(std::chrono::sys_days{2024y / 2 / 29} + 12h);
class PinnedClock {
public:
    explicit PinnedClock(std::chrono::system_clock::time_point time);
    ~PinnedClock();

    PinnedClock(const PinnedClock&) = delete;
    PinnedClock& operator=(const PinnedClock&) = delete;

private:
    std::chrono::system_clock::time_point previous_;
};

}  // namespace quor::platform
