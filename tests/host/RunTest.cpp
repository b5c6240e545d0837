/*
 * Starts the built program through the shell and judges it by exit code, output, log and the files
 * it leaves. Each test gets its own scratch directory with a good request; quorhost() runs the
 * program there and stores both streams in out and err, which the next run replaces. Exit code 0
 * stands for success, 1 for a refused request or a failed print, and 2 for wrong use.
 */
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/Files.h"
#include "tests/support/host/RequestDocument.h"
#include "tests/support/platform/ScratchDirectory.h"

namespace quor::host {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// Runs the built program as a user would, in a directory that holds "good.xml".
class RunTest : public testing::Test {
protected:
    // The member directory is already constructed when this body runs, so the relative name
    // good.xml lands inside it.
    RunTest() { std::filesystem::copy_file(QUOR_EXAMPLE_REQUEST, "good.xml"); }

    int quorhost(const std::string& arguments, const std::string& program = QUOR_HOST_FILE) {
        // The arguments reach the shell unquoted, which lets cases use '' for an empty argument
        // and $(...) for a computed path. The redirection creates out and err, so both appear in
        // the listings of the directory.
        const int status = std::system(("'" + program + "' " + arguments + " >out 2>err").c_str());
        out = platform::readFile("out");
        err = platform::readFile("err");
        // A program ended by a signal has no exit code; -1 matches none of the expected codes.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    platform::test::ScratchDirectory directory;
    std::string out;
    std::string err;
};

TEST_F(RunTest, AGoodRequestIsCheckedAndPrintedWithoutALogLine) {
    EXPECT_EQ(quorhost("--no-print good.xml"), 0);
    EXPECT_EQ(out, "receiver: CS (id L)\nresult: 0\n");
    // The listing is complete, so it also proves that --no-print left no PDF behind.
    EXPECT_THAT(directory.entries(), ElementsAre("err", "good.xml", "out"));

    EXPECT_EQ(quorhost("good.xml"), 0);
    EXPECT_THAT(out, EndsWith("wrote: Zahlstellenblatt.pdf\nresult: 0\n"));
    EXPECT_EQ(err, "");
    EXPECT_THAT(platform::readFile("Zahlstellenblatt.pdf"), StartsWith("%PDF-"));
}

TEST_F(RunTest, TheLogLevelChoosesTheLines) {
    EXPECT_EQ(quorhost("--log-level 1 good.xml"), 0);
    EXPECT_THAT(err, HasSubstr("detail: Beginn PDF-Erstellung des 0-ten Nutzdatenblocks\n"));
    EXPECT_THAT(err, testing::Not(HasSubstr("Einstieg")));
}

TEST_F(RunTest, ARefusalIsExplainedAndPrintsNothing) {
    platform::writeFile("empty.xml", "");
    platform::writeFile("land.xml", test::requestDocument(test::nutzdatenblock("<Empfaenger id='L'>BY</Empfaenger>")));
    // The first two cases fail on the request, the last two only when printing, which shows in the
    // different result codes.
    const std::pair<const char*, const char*> cases[] = {
        {"empty.xml", "starts with \"#!\".\nresult: 610301006\n"},
        {"land.xml", "wrong for this data type.\nresult: 610001869\n"},
        {"--output missing/p.pdf good.xml", "could not be written.\nresult: 610501002\n"},
        {"--template land.xml good.xml", "could not be laid out.\nresult: 610501001\n"},
    };
    for (const auto& [arguments, ending] : cases) {
        EXPECT_EQ(quorhost(arguments), 1) << arguments;
        EXPECT_THAT(out, EndsWith(ending));
        EXPECT_THAT(err, StartsWith("error: "));
        // Neither a PDF nor a partly written file may remain after a refusal.
        EXPECT_THAT(directory.entries(), ElementsAre("empty.xml", "err", "good.xml", "land.xml", "out"));
    }
}

TEST_F(RunTest, WrongUseIsNamed) {
    platform::writeFile("empty.xml", "");
    // Each message must name the argument or file at fault. The last case loads a real library
    // that lacks the entry function, so there the name of that function is expected.
    const std::pair<const char*, const char*> cases[] = {
        {"", "REQUEST.xml"},
        {"--send good.xml", "--send"},
        {"--log-level 5 good.xml", "--log-level"},
        {"missing.xml", "missing.xml"},
        {".", "directory"},
        {"--template missing.xml good.xml", "missing.xml"},
        {"--template empty.xml good.xml", "empty.xml"},
        {"--plugin '' good.xml", "--plugin"},
        {"--plugin missing.so good.xml", "missing.so"},
        {"--plugin good.xml good.xml", "good.xml"},
        {"--plugin \"$(dirname '" QUOR_PLUGIN_FILE "')/libquorapi.so\" good.xml", "quor_plugin2_initialize"},
    };
    for (const auto& [arguments, named] : cases) {
        EXPECT_EQ(quorhost(arguments), 2) << arguments;
        EXPECT_EQ(out, "");
        EXPECT_THAT(err, HasSubstr(named));
    }
}

TEST_F(RunTest, HelpAndVersionNeedNoRequest) {
    EXPECT_EQ(quorhost("--help"), 0);
    EXPECT_THAT(out, HasSubstr("--no-print"));
    EXPECT_EQ(quorhost("--version"), 0);
    EXPECT_EQ(out, "quorhost 41.2.4.0\n");
}

TEST_F(RunTest, AMovedProgramPrefersThePlugInBesideIt) {
    namespace fs = std::filesystem;
    const fs::path plugin = QUOR_PLUGIN_FILE;
    fs::create_directory("bin");
    fs::copy_file(QUOR_HOST_FILE, "bin/quorhost");
    // The copied program has no plug-in in bin, but can reach it through a lib directory next to
    // bin.
    fs::create_directory_symlink(plugin.parent_path(), "lib");
    EXPECT_EQ(quorhost("--no-print good.xml", "bin/quorhost"), 0) << err;

    // A request under the plug-in's name cannot be loaded. That the run now fails, although lib
    // still holds a working plug-in, proves that bin is searched first and that there is no
    // falling back.
    fs::copy_file("good.xml", "bin" / plugin.filename());
    EXPECT_EQ(quorhost("--no-print good.xml", "bin/quorhost"), 2);
    EXPECT_THAT(err, HasSubstr("/bin/" + plugin.filename().string()));
}

}  // namespace
}  // namespace quor::host
