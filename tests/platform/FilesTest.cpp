#include <filesystem>
#include <system_error>

#include <gmock/gmock.h>

#include "platform/Files.h"
#include "platform/SystemCall.h"
#include "tests/support/platform/ScratchDirectory.h"

namespace quor::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;
using testing::ElementsAre;

auto failsWith(std::string_view name, int error) {
    return testing::ThrowsMessage<std::system_error>(testing::AllOf(
        testing::HasSubstr(std::string(name)), testing::EndsWith(std::generic_category().message(error))));
}

class Files : public testing::Test {
protected:
    const test::ScratchDirectory scratch_;
};

TEST_F(Files, ReadsWhatWasWrittenInEitherNotation) {
    fs::create_directory("sub");
    const std::string longestName(255, 'n');
    for (const std::string& content : {std::string(), std::string("a\0\r\n"sv), std::string(100'000, 'x')}) {
        writeFile("sub\\" + longestName, content);
        EXPECT_EQ(readFile(scratch_.path() + "/sub/" + longestName), content);
    }
}

TEST_F(Files, AReplacedFileKeepsItsPermissions) {
    for (const fs::perms permissions : {fs::perms(0600), fs::perms(0666)}) {
        writeFile("out", "old");
        fs::permissions("out", permissions);
        writeFile("out", "new");
        EXPECT_EQ(fs::status("out").permissions(), permissions);
    }
}

TEST_F(Files, AFailedWriteKeepsTheEarlierFileAndLeavesNothing) {
    writeFile("out", "old");
    for (const SystemCall call : {SystemCall::WRITE, SystemCall::RENAME}) {
        const InjectedFault fault(call, ENOSPC);
        EXPECT_THAT([] { writeFile("out", "new"); }, failsWith("\"out\"", ENOSPC));
        EXPECT_THAT([] { writeFile("other", "new"); }, failsWith("\"other\"", ENOSPC));
        EXPECT_EQ(readFile("out"), "old");
        EXPECT_THAT(scratch_.entries(), ElementsAre("out"));
    }
}

TEST_F(Files, WritesOnlyWhereARegularFileCanStand) {
    writeFile("kept", "old");
    fs::create_symlink("kept", "link");
    fs::create_directory("directory");
    EXPECT_THAT([] { writeFile("link", "new"); }, failsWith("link", EEXIST));
    EXPECT_THAT([] { writeFile("directory", "new"); }, failsWith("directory", EISDIR));
    EXPECT_THAT([] { writeFile("missing\\out", "new"); }, failsWith("missing/out", ENOENT));
    EXPECT_THAT([] { writeFile("kept\0.pdf"sv, "new"); }, failsWith("", EINVAL));
    EXPECT_EQ(readFile("link"), "old");
    EXPECT_THAT(scratch_.entries(), ElementsAre("directory", "kept", "link"));
}

TEST_F(Files, AFailedReadNamesFileAndCause) {
    writeFile("in", "text");
    EXPECT_THAT([] { readFile("missing"); }, failsWith("missing", ENOENT));
    EXPECT_THAT([] { readFile("."); }, failsWith(".", EISDIR));
    const InjectedFault fault(SystemCall::READ, EIO);
    EXPECT_THAT([] { readFile("in"); }, failsWith("\"in\"", EIO));
}

}  // namespace
}  // namespace quor::platform
