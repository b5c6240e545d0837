/*
 * Runs the path and file functions against the real file system and checks how they fail. The
 * fixture provides a scratch directory that is also the current directory, so relative paths lead
 * into it. Failures of the system are provoked by an injected fault that holds while its object
 * lives. Errors are compared by code and by their full text, so a changed message breaks these
 * tests.
 */
#include <filesystem>
#include <functional>

#include <gmock/gmock.h>

#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/SystemCall.h"
#include "tests/support/platform/ScopedVariable.h"
#include "tests/support/platform/ScratchDirectory.h"
#include "util/FileSystem.h"
#include "util/QuorException.h"

namespace quor::util {
namespace {

using namespace std::string_view_literals;
using exception::QuorException;
using platform::SystemCall;

auto throwsQuorException(int code, const std::string& message) {
    // StrEq compares the characters of what(); a plain value would leave the comparison to the
    // type of the pointer. Throws calls its argument, hence the lambdas in the tests.
    return testing::Throws<QuorException>(
        testing::AllOf(testing::Property(&QuorException::getCode, code),
                       testing::Property(&QuorException::what, testing::StrEq(message))));
}

class FileSystem : public testing::Test {
protected:
    // Must stay before here_, which is initialised from it.
    const platform::test::ScratchDirectory scratch_;
    const FilePath here_ = scratch_.path();
};

TEST_F(FileSystem, TellsFilesFromDirectoriesAndMissingPaths) {
    // Makes a path of more than 400 bytes while each name stays below the 255 bytes that Linux
    // file systems usually allow.
    const std::string deep = std::string(200, 'd') + "/ä" + std::string(200, 'e');
    std::filesystem::create_directories(deep);
    platform::writeFile(deep + "/file", "");
    platform::writeFile("file", "");
    // The sv suffix keeps the NUL in "file\0x"; as a plain literal it would end at "file" and be
    // found. A path that leads through a file, cannot be converted or is too long counts as
    // missing and does not throw.
    const std::pair<FilePath, FileStatus> cases[] = {
        {here_, FILE_STATUS_DIRECTORY},
        {here_ / "file", FILE_STATUS_FILE},
        {"file", FILE_STATUS_FILE},
        {deep, FILE_STATUS_DIRECTORY},
        {here_ / deep / "file", FILE_STATUS_FILE},
        {"", FILE_STATUS_MISSING},
        {"file/x", FILE_STATUS_MISSING},
        {"file\0x"sv, FILE_STATUS_MISSING},
        {"Q:/x", FILE_STATUS_MISSING},
        {deep + "/\xFF", FILE_STATUS_MISSING},
        {std::string(5000, 'x'), FILE_STATUS_MISSING},
    };
    for (const auto& [path, status] : cases) {
        EXPECT_EQ(getFileStatus(path), status) << path;
        EXPECT_EQ(exists(path), status != FILE_STATUS_MISSING) << path;
    }
}

TEST_F(FileSystem, MakesPathsCanonical) {
    // Relative paths start at the current directory. In "./a//b/../..." the dot and the doubled
    // separator go, b is cancelled by "..", and "..." stays as an ordinary name. ".." at the root
    // stays there, and a trailing separator is kept.
    const std::pair<FilePath, FilePath> cases[] = {
        {"", here_},
        {".", here_},
        {"a/b", here_ / "a/b"},
        {"./a//b/../...", here_ / "a/..."},
        {"a/", here_ / "a/"},
        {"..", here_.parent()},
        {"/a/../../b", "/b"},
        {"/a/..", "/"},
        {"//srv/share/./x", "//srv/share/x"},
    };
    for (const auto& [path, canonical] : cases) {
        EXPECT_EQ(path.canonical(), canonical);
    }
    EXPECT_THROW(FilePath(std::string(40'000, 'x')).canonical(), QuorException);
}

TEST_F(FileSystem, ConvertsPathsInTheFileApiCodePage) {
    const auto wide = [](const FilePath& path) {
        // The units include the closing NUL, so the expected texts need the sv suffix to keep
        // theirs.
        const std::vector<char16_t> units = path.toWide();
        return std::u16string(units.begin(), units.end());
    };
    // The path is made canonical first, "\ä", and then gets the prefix "\\?\". The UNC path in the
    // next line goes without it.
    EXPECT_EQ(wide("/a/../ä"), u"\\\\?\\\\ä\0"sv);
    EXPECT_EQ(wide("//srv/s"), u"\\\\srv\\s\0"sv);
    EXPECT_EQ(FilePath::fromWide(u"Łä"), "Łä");
    EXPECT_EQ(FilePath::fromWide(nullptr), "");

    // From here on paths are read and written in CP850, where ä is the byte 0x84. Ł does not exist
    // there, so converting it throws and is not replaced by a similar character.
    const platform::PinnedCodePage codePage({"CP850", platform::CodePage::Kind::OEM});
    EXPECT_EQ(wide("//\x84"), u"\\\\ä\0"sv);
    EXPECT_EQ(FilePath::fromWide(u"ä"), "\x84");
    EXPECT_THAT([] { FilePath::fromWide(u"Łä"); },
                throwsQuorException(610001014,
                                    "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind"));
}

TEST_F(FileSystem, KnowsTheSpecialDirectories) {
    // The variable has no trailing separator, but the result must have one.
    const platform::test::ScopedVariable variable("TMPDIR", "/var/scratch");
    EXPECT_EQ(FilePath(FilePath::TEMP_DIRECTORY), FilePath("/var/scratch/"));
    EXPECT_EQ(FilePath(FilePath::CURRENT_DIRECTORY), here_);
    EXPECT_EQ(FilePath(2), "");
}

TEST_F(FileSystem, FindsTheFileOfAModule) {
    const FilePath program = std::filesystem::read_symlink("/proc/self/exe").string();
    EXPECT_EQ(getProcessFilePath(), program);
    EXPECT_EQ(getModuleFilePath(), program);
    EXPECT_EQ(getModuleDirectory(), program.parent());
    // The address of a local variable lies on the stack and so belongs to no module, which gives
    // an empty path.
    EXPECT_EQ(getModuleFilePath(&program), "");
    EXPECT_EQ(withDllSuffix("check"), "check.dll");

    // The same calls succeeded above, so empty results now show that the path is read anew and
    // that a failed read does not throw.
    const platform::InjectedFault fault(SystemCall::READ, EACCES);
    EXPECT_EQ(getProcessFilePath(), "");
    EXPECT_EQ(getModuleDirectory(), "");
}

TEST_F(FileSystem, ReportsAFailedSystemCall) {
    // The code 13 in the messages is EACCES, the error injected below. A failure to get the
    // current directory is reported differently by path: "a" gives 610001053 with the path, an
    // empty one 610001014 with the system error.
    const struct {
        SystemCall call;
        std::function<void()> operation;
        int code;
        const char* message;
    } cases[] = {
        {SystemCall::FILE_STATUS, [] { getFileStatus("a/b"); }, 610001053,
         "Die Dateiattribute von a\\b konnten nicht gelesen werden, Systemfehlercode 13"},
        {SystemCall::CURRENT_DIRECTORY, [] { FilePath("a").canonical(); }, 610001053,
         "Der Dateipfad von \"a\" konnte nicht kanonisiert werden"},
        {SystemCall::CURRENT_DIRECTORY, [] { FilePath().canonical(); }, 610001014,
         "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln, Systemfehlercode 13"},
        {SystemCall::TEMP_DIRECTORY, getTempDirectory, 610001014,
         "Konnte das Anwenderverzeichnis fuer temporaere Dateien nicht ermitteln, Systemfehlercode 13"},
        {SystemCall::TO_UTF16, [] { FilePath("a").toWide(); }, 610001001,
         "Fehler bei der Pfadkonvertierung von a nach UTF-16, Systemfehlercode 13"},
        {SystemCall::FROM_UTF16, [] { FilePath::fromWide(u"a"); }, 610001001,
         "Fehler bei der Pfadkonvertierung von Unicode- nach Multibyte-Encoding, Systemfehlercode 13"},
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so the fault is lifted before the next case sets its
        // own.
        const platform::InjectedFault fault(c.call, EACCES);
        EXPECT_THAT(c.operation, throwsQuorException(c.code, c.message));
    }
}

TEST(QuorException, DefaultsToTheGeneralErrorAndAnEmptyText) {
    EXPECT_THAT([] { throw QuorException(static_cast<const char*>(nullptr)); }, throwsQuorException(610001001, ""));
}

}  // namespace
}  // namespace quor::util
