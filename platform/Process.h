#pragma once

#include <cstdint>
#include <string>

namespace quor::platform {

// The running process and its modules. Any thread may call.

std::uint32_t processId();
/// The processor time used so far, in ticks of the C library's clock. It wraps around.
std::uint32_t processorTicks();

/// The absolute path of the running program, with "/"; empty when it cannot be determined.
std::string programPath();
/// The same for the program or shared library that holds the address.
std::string modulePath(const void* address);

}  // namespace quor::platform
