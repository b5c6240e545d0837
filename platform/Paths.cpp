/*
 * Turns paths as callers write them into paths for system calls, asks what they name, and makes
 * them absolute. Conversion works on the text alone; only the file type and the current directory
 * need the system. An injected fault is asked for first and leaves its error in errno, just as a
 * failed call would.
 */
#include "platform/Paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/CodePage.h"
#include "platform/SystemCall.h"

namespace quor::platform {
namespace {

constexpr char SEPARATOR = '/';
constexpr std::size_t MAX_ABSOLUTE_PATH = 32767;

bool hasNul(std::string_view path) {
    return path.find('\0') != std::string_view::npos;
}

// Other errors, such as EACCES, leave open whether something is there, so fileType throws for
// them.
bool meansMissing(int error) {
    return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == EINVAL || error == ENODEV ||
           error == ENXIO || error == ENOMEDIUM;
}

std::string withSlashes(std::string_view path) {
    // The prefix is written with backslashes, so it has to be dropped before they are replaced.
    std::string result(path.substr(path.starts_with(LONG_PATH_PREFIX) ? LONG_PATH_PREFIX.size() : 0));
    std::replace(result.begin(), result.end(), '\\', SEPARATOR);
    return result;
}

/// `path` starts with a separator.
std::string withoutDots(std::string_view path) {
    std::string result;
    for (std::string_view rest = path; !rest.empty();) {
        // A step is a separator and the name after it. "/a/./b//../c/" splits into "/a", "/.",
        // "/b", "/", "/..", "/c" and "/", which leaves "/a/c"; the end of the path then adds "/".
        const std::string_view step = rest.substr(0, rest.find(SEPARATOR, 1));
        rest.remove_prefix(step.size());
        if (step == "/..") {
            // At the root, rfind finds nothing and gives npos, which erase would reject. The
            // minimum makes it 0, so ".." stays at the root.
            result.erase(std::min(result.rfind(SEPARATOR), result.size()));
        } else if (step != "/." && step != "/") {
            result += step;
        }
    }
    if (result.empty() || path.ends_with(SEPARATOR)) {
        result += SEPARATOR;
    }
    return result;
}

}  // namespace

std::string toSystemPath(std::string_view path) {
    if (hasNul(path)) {
        throwSystemError(EINVAL);
    }
    return withSlashes(path);
}

FileType fileType(std::string_view path) {
    // Asked here because toSystemPath would throw, while such a path simply names nothing.
    if (hasNul(path)) {
        return FileType::MISSING;
    }
    const std::string systemPath = toSystemPath(path);
    struct stat status {};
    if (!isFaulty(SystemCall::FILE_STATUS) && stat(systemPath.c_str(), &status) == 0) {
        return S_ISDIR(status.st_mode) ? FileType::DIRECTORY : FileType::FILE;
    }
    if (!meansMissing(errno)) {
        throwSystemError(errno);
    }
    return FileType::MISSING;
}

FileType fileType(std::u16string_view path) {
    const EncodedText encoded = fromUtf16(path, fileApiCodePage());
    // A name with replaced characters could match some other file, so the system is not asked.
    return encoded.replaced ? FileType::MISSING : fileType(encoded.text);
}

std::string absolutePath(std::string_view path) {
    const std::string given = withSlashes(path);
    std::string result = withoutDots(given.starts_with(SEPARATOR) ? given : currentDirectory() + SEPARATOR + given);
    // True for exactly two leading separators, which POSIX lets a system treat specially.
    // withoutDots has reduced "//host/x" to "/host/x", so one is put back; "///x" stays "/x".
    if (given.find_first_not_of(SEPARATOR) == 2) {
        result.insert(0, 1, SEPARATOR);
    }
    if (result.size() >= MAX_ABSOLUTE_PATH) {
        throwSystemError(ENAMETOOLONG);
    }
    return result;
}

std::string currentDirectory() {
    if (isFaulty(SystemCall::CURRENT_DIRECTORY)) {
        throwSystemError(errno);
    }
    return std::filesystem::current_path();
}

std::string tempDirectory() {
    if (isFaulty(SystemCall::TEMP_DIRECTORY)) {
        throwSystemError(errno);
    }
    const char* chosen = secure_getenv("TMPDIR");
    // The added separator guarantees the trailing one; if TMPDIR already ends with one,
    // absolutePath merges the two.
    return absolutePath(std::string(chosen != nullptr && *chosen != '\0' ? chosen : "/tmp") + SEPARATOR);
}

}  // namespace quor::platform
