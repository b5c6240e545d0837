#pragma once

namespace quor::platform {

/// The calls into the operating system that a test can make fail.
enum class SystemCall {
    FILE_STATUS,
    CURRENT_DIRECTORY,
    TEMP_DIRECTORY,
    TO_UTF16,
    FROM_UTF16,
    READ,
    WRITE,
    RENAME,
};

/// Makes a call fail with an `errno` value on all threads while it lives, for tests.
/// Faults nest; they must end in reverse order.
///
///     const InjectedFault diskFull(SystemCall::WRITE, ENOSPC);
class InjectedFault {
public:
    InjectedFault(SystemCall call, int error);
    ~InjectedFault();

    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;

private:
    SystemCall call_;
    int previous_;
};

/// To be asked before the call is made. True, with `errno` set, when it has to fail.
bool isFaulty(SystemCall call);

/// Throws `std::system_error` for an `errno` value.
[[noreturn]] void throwSystemError(int error);

}  // namespace quor::platform
