/*
 * Makes the names of a print's PDF files and converts finished names for the system's file
 * functions. A block's name is first reduced to a single path component; then the flags choose
 * between that name, the host's template as it is, and the template with the name put in.
 * Conversion to the code page is a separate step that works on UTF-8 text.
 */
#include "comp/quorkiv2/print/PdfFileName.h"

#include <algorithm>
#include <system_error>

#include "comp/quorkiv2/HostLog.h"
#include "platform/CodePage.h"
#include "util/FilePath.h"
#include "util/StringReplace.h"

namespace quor::kiv2 {
namespace {

constexpr std::string_view DEFAULT_NAME = "Uebertragungsprotokoll";
constexpr std::string_view BLOCK_PLACEHOLDER = "%t";

std::string asPathComponent(std::string_view name) {
    // The names "." and ".." would stand for directories, so their dots are replaced: ".." becomes
    // "__". In other names dots stay, and "../A" becomes ".._A".
    const std::string_view forbidden = name == "." || name == ".." ? "." : "/\\:";
    std::string component(name);
    std::replace_if(
        component.begin(), component.end(), [forbidden](char c) { return forbidden.find(c) != std::string_view::npos; },
        '_');
    return component;
}

// The parameter is unsigned because a plain `char` may be signed; a UTF-8 byte such as 0xC3 would
// then be negative and pass as ASCII.
bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char byte) { return byte < 0x80; });
}

}  // namespace

std::string makePdfFileName(const std::string& fileNameTemplate, std::string_view blockName, bool nameByBlock,
                            bool severalBlocks) {
    const std::string name = asPathComponent(blockName);
    if (nameByBlock) {
        // Without a block name there would be no file name at all, so the default steps in. In the
        // template cases below, an empty name is put in as it is.
        return name.empty() ? std::string(DEFAULT_NAME) : name;
    }
    const util::FilePath path(fileNameTemplate);
    if (!severalBlocks) {
        return path.str();
    }
    // The whole path is searched, directories included: "%t/p_%t.pdf" with block "A" becomes
    // "A\p_A.pdf".
    if (path.str().find(BLOCK_PLACEHOLDER) != std::string::npos) {
        return util::replaceAll(path.str(), BLOCK_PLACEHOLDER, name);
    }
    util::FilePath directory;
    util::FilePath stem;
    util::FilePath extension;
    path.split(directory, stem, extension);
    return directory.appendComponent(stem + '_' + name + extension).str();
}

std::string toFileApiCodepage(const std::string& utf8) {
    if (isAscii(utf8)) {
        return utf8;
    }
    const platform::CodePage target = platform::fileApiCodePage();
    const std::string_view kind = target.kind == platform::CodePage::Kind::ANSI ? "ANSI" : "OEM";
    try {
        const auto encoded = platform::fromUtf16(platform::toUtf16(utf8, platform::UTF8_CODE_PAGE), target);
        if (encoded.replaced) {
            logWarning("Problem bei der Konvertierung von UTF-8 in die aktuelle ", kind,
                       "-Codepage: Mindestens ein Zeichen konnte nicht konvertiert werden und wurde durch einen "
                       "Unterstrich ersetzt");
        }
        return encoded.text;
    } catch (const std::system_error&) {
        logWarning("Konvertierung von UTF-8 in die aktuelle ", kind,
                   "-Codepage fehlgeschlagen: Es wird der Originalstring beibehalten");
        return utf8;
    }
}

// The record {"a", "b", "c", "d"} gives "d*a".
std::string joinWithStar(const std::vector<std::string>& record) {
    return record.at(3) + '*' + record.at(0);
}

}  // namespace quor::kiv2
