/*
 * Checks paths as pure text, without touching the disk: how they are normalised, joined, taken
 * apart and classified. Slashes become backslashes on entry, which is why the expected raw strings
 * hold backslashes while the tables use "/". Comparison is otherwise exact, so case and a trailing
 * separator count.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "util/FilePath.h"

namespace quor::util {
namespace {

// A text that is compared with a path becomes a path too, so the tables can do with "/".

TEST(FilePath, NormalisesWhateverEnters) {
    FilePath path("C:/a");
    // append adds the text as it is, while appendComponent puts a separator in between when one is
    // needed: "C:\a\b\" takes "c\d" without a second one, since it already ends in one.
    path.append('/').append("b/").appendComponent(std::string("c/d"));
    std::ostringstream out;
    out << path + '/' + "e";
    EXPECT_EQ(out.str(), R"(C:\a\b\c\d\e)");
    EXPECT_EQ(path.assign("x/y").str(), R"(x\y)");
    EXPECT_EQ(FilePath(static_cast<const char*>(nullptr)).str(), "");
    EXPECT_NE(path, "x/y/");
    EXPECT_NE(path, "X/y");
}

TEST(FilePath, JoinsWithOneSeparatorAndRemovesNone) {
    // A separator is added when neither side brings one and both have text. "a/" and "/b" keep
    // both of theirs.
    const struct {
        const char *left, *right;
        FilePath joined;
    } cases[] = {
        {"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a", "/b", "a/b"}, {"a/", "/b", "a//b"}, {"", "b", "b"}, {"a", "", "a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FilePath(c.left) / c.right, c.joined);
    }
    FilePath path("a");
    EXPECT_EQ(path.appendComponent(path), "a\\a");
    EXPECT_NE(path, "a/a");
}

TEST(FilePath, TakesAPathApart) {
    // The last dot divides, so "a.tar.gz" gives ".gz", and ".profile" is all extension. A path
    // that ends in a separator has the name ".", but a root has none. directory drops the
    // separator except at a root, and the parent of a root is the root itself. A colon further in,
    // as in "/srv/a:", does not make a drive.
    const struct {
        FilePath path, directory, name, extension, parent;
    } cases[] = {
        {"", "", "", "", ""},
        {"name.", "", "name", ".", ""},
        {".profile", "", "", ".profile", ""},
        {"a.b/..", "a.b", "..", "", "a.b"},
        {"C:/dir/a.tar.gz", "C:/dir", "a.tar", ".gz", "C:/dir"},
        {"C:/dir/", "C:/dir", ".", "", "C:/dir"},
        {"C:/x", "C:/", "x", "", "C:/"},
        {"C:/", "C:/", "", "", "C:/"},
        {"C:x", "C:", "x", "", "C:"},
        {"//?/C:/x", "//?/C:/", "x", "", "//?/C:/"},
        {"//srv/share/x", "//srv/share", "x", "", "//srv/share/"},
        {"//srv/share", "//srv", "share", "", "//srv/share"},
        {"/", "/", "", "", "/"},
        {"/x.pdf", "/", "x", ".pdf", "/"},
        {"/srv/a:/12:30.pdf", "/srv/a:", "12:30", ".pdf", "/srv/a:"},
        {"../x", "..", "x", "", ".."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        FilePath directory = c.path;
        FilePath name = "old";
        FilePath extension = "old";
        // The path goes in through the same object that receives the directory, so split must not
        // read its input after writing the result. The "old" values show that empty parts are
        // written too.
        directory.split(directory, name, extension);
        EXPECT_EQ(directory, c.directory);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(extension, c.extension);
        EXPECT_EQ(c.path.fileName(), name + extension);
        EXPECT_EQ(c.path.parent(), c.parent);
    }
}

TEST(FilePath, ReplacesTheExtension) {
    // The dot of the new extension is optional, and an empty one removes the old. Unlike split,
    // this treats ".rc" as a name, so "x" is appended to it and does not replace it.
    const struct {
        const char *path, *extension;
        FilePath result;
    } cases[] = {
        {"a/b.txt", "pdf", "a/b.pdf"}, {"a/b.txt", "", "a/b"}, {"a.b/c", ".x", "a.b/c.x"},
        {"a/.rc", "x", "a/.rc.x"},     {"..", "", ".."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FilePath(c.path).replaceExtension(c.extension), c.result);
    }
}

TEST(FilePath, RemovesOneLeadingSeparator) {
    EXPECT_EQ(FilePath("//a/").removeLeadingSeparator(), R"(\a\)");
    EXPECT_EQ(FilePath("a/").removeLeadingSeparator(), R"(a\)");
}

TEST(FilePath, KnowsItsKind) {
    // A drive needs a letter and a separator after the colon, so "1:/x" and "C:x" are not
    // absolute. Neither is "/srv", with its single leading separator.
    const std::pair<FilePath, FilePath::Kind> cases[] = {
        {"//?/C:/x", FilePath::EXTENDED}, {"//./x", FilePath::EXTENDED}, {"//srv/s", FilePath::UNC},
        {"c:/", FilePath::DRIVE},         {"C:x", FilePath::OTHER},      {"1:/x", FilePath::OTHER},
        {"//", FilePath::OTHER},          {"/srv", FilePath::OTHER},
    };
    for (const auto& [path, kind] : cases) {
        EXPECT_EQ(path.kind(), kind) << path;
        EXPECT_EQ(path.isAbsolute(), kind != FilePath::OTHER) << path;
    }
}

}  // namespace
}  // namespace quor::util
