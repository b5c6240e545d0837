/*
 * Keeps one injected error number per kind of system call, shared by all threads; 0 means no
 * fault.
 */
#include "platform/SystemCall.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <system_error>

namespace quor::platform {
namespace {

// RENAME has to stay the last enumerator, or the table becomes too short.
constexpr std::size_t CALL_COUNT = static_cast<std::size_t>(SystemCall::RENAME) + 1;
constinit std::array<std::atomic<int>, CALL_COUNT> injectedErrors{};

std::atomic<int>& injectedError(SystemCall call) {
    return injectedErrors.at(static_cast<std::size_t>(call));
}

}  // namespace

InjectedFault::InjectedFault(SystemCall call, int error)
    : call_(call), previous_(injectedError(call).exchange(error)) {}

InjectedFault::~InjectedFault() {
    injectedError(call_) = previous_;
}

bool isFaulty(SystemCall call) {
    const int error = injectedError(call).load(std::memory_order_relaxed);
    if (error != 0) {
        errno = error;
    }
    return error != 0;
}

void throwSystemError(int error) {
    throw std::system_error(error, std::generic_category());
}

}  // namespace quor::platform
