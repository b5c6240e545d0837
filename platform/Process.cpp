#include "platform/Process.h"

#include <dlfcn.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <sstream>
#include <system_error>

#include "platform/Files.h"

namespace quor::platform {
namespace {

/// The file that is mapped from the given address on. The loader's own name for it may be relative to a directory
/// that the process has long left.
std::string fileMappedAt(const void* base) {
    constexpr int HEXADECIMAL = 16;
    std::istringstream mappings(readFile("/proc/self/maps"));
    for (std::string line; std::getline(mappings, line);) {
        std::uintptr_t start = 0;
        std::from_chars(line.data(), line.data() + line.size(), start, HEXADECIMAL);
        if (start == reinterpret_cast<std::uintptr_t>(base)) {
            return line.substr(std::min(line.find('/'), line.size()));
        }
    }
    return {};
}

}  // namespace

std::uint32_t processId() {
    return static_cast<std::uint32_t>(getpid());
}

std::uint32_t processorTicks() {
    return static_cast<std::uint32_t>(std::clock());
}

std::string programPath() {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the system hands out the program's entry point as a number
    return modulePath(reinterpret_cast<const void*>(getauxval(AT_ENTRY)));
}

std::string modulePath(const void* address) {
    Dl_info module{};
    if (dladdr(address, &module) == 0) {
        return {};
    }
    try {
        return fileMappedAt(module.dli_fbase);
    } catch (const std::system_error&) {
        return {};
    }
}

}  // namespace quor::platform
