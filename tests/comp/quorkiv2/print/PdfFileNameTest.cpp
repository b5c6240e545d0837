/*
 * Checks how the name of a PDF file is built from a template and a block name, and how it is
 * converted to the code page of the file functions. Characters in a block name that could lead to
 * another directory become underscores.
 */
#include <cerrno>

#include <gmock/gmock.h>

#include "comp/quorkiv2/print/PdfFileName.h"
#include "platform/CodePage.h"
#include "platform/SystemCall.h"
#include "tests/support/host/FakeHost.h"

namespace quor::kiv2 {
namespace {

// Turned into the two flags of makePdfFileName() below; ONE_BLOCK sets neither.
enum Naming { ONE_BLOCK, SEVERAL_BLOCKS, BY_BLOCK };

TEST(PdfFileName, PutsTheBlockNameIntoTheTemplateWithoutLeavingItsDirectory) {
    // With several blocks the name replaces %t, or goes before the extension if there is no %t:
    // "prot.pdf" and "A" give "prot_A.pdf". Text inserted for %t is not searched again, so a block
    // named "%t." stays as it is. Names made up of dots, such as "..", become underscores.
    const struct {
        Naming naming;
        const char* fileNameTemplate;
        const char* blockName;
        const char* file;
    } cases[] = {
        {ONE_BLOCK, "C:/out/../%t.pdf", "A", R"(C:\out\..\%t.pdf)"},
        {SEVERAL_BLOCKS, "C:/out/prot.pdf", "A", R"(C:\out\prot_A.pdf)"},
        {SEVERAL_BLOCKS, "/prot", "A", R"(\prot_A)"},
        {SEVERAL_BLOCKS, "prot.pdf", "/../x", "prot__.._x.pdf"},
        {SEVERAL_BLOCKS, "out/%t/%t.pdf", "%t.", R"(out\%t.\%t..pdf)"},
        {SEVERAL_BLOCKS, "out/%t/p.pdf", "..", R"(out\__\p.pdf)"},
        {SEVERAL_BLOCKS, "%t.pdf", R"(C:\x)", "C__x.pdf"},
        {BY_BLOCK, "out/p.pdf", "A.pdf", "A.pdf"},
        {BY_BLOCK, "out/p.pdf", "", "Uebertragungsprotokoll"},
        {BY_BLOCK, "", "../x", ".._x"},
        {BY_BLOCK, "", ".", "_"},
    };
    for (const auto& [naming, fileNameTemplate, blockName, file] : cases) {
        EXPECT_EQ(makePdfFileName(fileNameTemplate, blockName, naming == BY_BLOCK, naming == SEVERAL_BLOCKS), file);
    }
}

TEST(PdfFileName, ConvertsToTheCodePageOfFileNamesAndWarnsOfLosses) {
    const test::FakeHost host;
    EXPECT_EQ(toFileApiCodepage("ä€"), "ä€");
    {
        // Applies to this scope only. CP850 has "ä" as 0x84 but has no euro sign, hence the
        // underscore and the first warning.
        const platform::PinnedCodePage codePage({"CP850", platform::CodePage::Kind::OEM});
        EXPECT_EQ(toFileApiCodepage("ä"), "\x84");
        EXPECT_EQ(toFileApiCodepage("ä€"), "\x84_");
    }
    // From here on the conversion itself fails. "plain" causes no warning; "ä" is kept unconverted
    // and causes the second.
    const platform::InjectedFault fault(platform::SystemCall::FROM_UTF16, EINVAL);
    EXPECT_EQ(toFileApiCodepage("plain"), "plain");
    EXPECT_EQ(toFileApiCodepage("ä"), "ä");
    EXPECT_THAT(
        host.lines(),
        testing::ElementsAre("3: Problem bei der Konvertierung von UTF-8 in die aktuelle OEM-Codepage: Mindestens "
                             "ein Zeichen konnte nicht konvertiert werden und wurde durch einen Unterstrich ersetzt",
                             "3: Konvertierung von UTF-8 in die aktuelle ANSI-Codepage fehlgeschlagen: Es wird "
                             "der Originalstring beibehalten"));
}

TEST(PdfFileName, JoinsTheFourthAndTheFirstTextOfARecord) {
    EXPECT_EQ(joinWithStar({"a", "b", "c", "d", "e"}), "d*a");
    EXPECT_THROW(joinWithStar({"a", "b", "c"}), std::out_of_range);
}

}  // namespace
}  // namespace quor::kiv2
