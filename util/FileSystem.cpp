#include "util/FileSystem.h"

#include <system_error>

#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "util/Conversions.h"
#include "util/QuorException.h"

namespace quor::util {
namespace {

using exception::ENVIRONMENT_ERROR;
using exception::GENERAL_ERROR;
using exception::PATH_NOT_EXAMINABLE;
using exception::QuorException;

/// A longer path is examined in its canonical form, with the long-path prefix.
constexpr std::size_t MAX_SHORT_PATH = 260;

std::string errorSuffix(const std::system_error& error) {
    return ", Systemfehlercode " + toString(static_cast<unsigned>(error.code().value()));
}

platform::FileType fileTypeOf(const FilePath& path) {
    if (path.str().size() <= MAX_SHORT_PATH) {
        return platform::fileType(path.str());
    }
    const std::vector<char16_t> wide = path.toWide();
    return platform::fileType(std::u16string_view(wide.data(), wide.size() - 1));
}

}  // namespace

FilePath::FilePath(int location) {
    if (location == TEMP_DIRECTORY) {
        assign(getTempDirectory());
    } else if (location == CURRENT_DIRECTORY) {
        assign(getCurrentDirectory());
    }
}

FilePath FilePath::canonical() const {
    try {
        return text_.empty() ? getCurrentDirectory() : FilePath(platform::absolutePath(text_));
    } catch (const std::system_error&) {
        throw QuorException(PATH_NOT_EXAMINABLE, "Der Dateipfad von \"" + text_ + "\" konnte nicht kanonisiert werden");
    }
}

std::vector<char16_t> FilePath::toWide() const {
    const FilePath full = canonical();
    const std::string path =
        full.text_.starts_with(UNC_PREFIX) ? full.text_ : std::string(platform::LONG_PATH_PREFIX) + full.text_;
    try {
        const std::u16string wide = platform::toUtf16(path + '\0', platform::fileApiCodePage());
        return {wide.begin(), wide.end()};
    } catch (const std::system_error& error) {
        throw QuorException(GENERAL_ERROR,
                            "Fehler bei der Pfadkonvertierung von " + text_ + " nach UTF-16" + errorSuffix(error));
    }
}

std::string FilePath::fromWide(const char16_t* text) {
    if (text == nullptr) {
        return {};
    }
    try {
        const platform::EncodedText encoded = platform::fromUtf16(text, platform::fileApiCodePage());
        if (encoded.replaced) {
            throw QuorException(ENVIRONMENT_ERROR,
                                "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
        }
        return encoded.text;
    } catch (const std::system_error& error) {
        throw QuorException(GENERAL_ERROR, "Fehler bei der Pfadkonvertierung von Unicode- nach Multibyte-Encoding" +
                                               errorSuffix(error));
    }
}

FileStatus getFileStatus(const FilePath& path) {
    try {
        const platform::FileType type = fileTypeOf(path);
        if (type == platform::FileType::MISSING) {
            return FILE_STATUS_MISSING;
        }
        return type == platform::FileType::DIRECTORY ? FILE_STATUS_DIRECTORY : FILE_STATUS_FILE;
    } catch (const std::system_error& error) {
        throw QuorException(PATH_NOT_EXAMINABLE, "Die Dateiattribute von " + path.str() +
                                                     " konnten nicht gelesen werden" + errorSuffix(error));
    }
}

bool exists(const FilePath& path) {
    return getFileStatus(path) != FILE_STATUS_MISSING;
}

FilePath getCurrentDirectory() {
    try {
        return platform::currentDirectory();
    } catch (const std::system_error& error) {
        throw QuorException(ENVIRONMENT_ERROR,
                            "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln" + errorSuffix(error));
    }
}

FilePath getTempDirectory() {
    try {
        return platform::tempDirectory();
    } catch (const std::system_error& error) {
        throw QuorException(
            ENVIRONMENT_ERROR,
            "Konnte das Anwenderverzeichnis fuer temporaere Dateien nicht ermitteln" + errorSuffix(error));
    }
}

FilePath getProcessFilePath() {
    return platform::programPath();
}

FilePath getModuleFilePath(const void* address) {
    static constexpr char INSIDE_THIS_LIBRARY = 0;
    return platform::modulePath(address != nullptr ? address : &INSIDE_THIS_LIBRARY);
}

FilePath getModuleDirectory(const void* address) {
    return getModuleFilePath(address).parent();
}

std::string withDllSuffix(std::string_view name) {
    return std::string(name) + ".dll";
}

}  // namespace quor::util
