#include <filesystem>
#include <optional>

#include <gmock/gmock.h>

#include "platform/Process.h"
#include "platform/SharedLibrary.h"
#include "tests/support/platform/ScratchDirectory.h"

namespace quor::platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SharedLibrary, LoadsABareNameFromTheCurrentDirectoryAndUnloadsIt) {
    const test::ScratchDirectory scratch;
    std::filesystem::copy(PROBE_LIBRARY, "my probe.so");
    std::optional<SharedLibrary> library(std::in_place, "my probe.so");
    EXPECT_EQ(library->function<int(int)>("probeTwice")(21), 42);

    const void* address = library->symbol("probeTwice");
    std::filesystem::current_path("/");
    EXPECT_EQ(modulePath(address), scratch.path() + "/my probe.so");
    library.reset();
    EXPECT_EQ(modulePath(address), "");
}

TEST(SharedLibrary, NamesWhatIsMissing) {
    EXPECT_THAT([] { SharedLibrary(R"(\no\such.so)"); }, ThrowsMessage<std::runtime_error>(HasSubstr("/no/such.so")));
    EXPECT_THAT([] { SharedLibrary(PROBE_LIBRARY).symbol("absent"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("absent")));
}

}  // namespace
}  // namespace quor::platform
