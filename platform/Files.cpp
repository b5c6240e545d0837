/*
 * Reads a file whole, or replaces one through a temporary file. Both entry points run their work
 * inside onFile, which converts the path and rewords a failure. An OpenFile holds the descriptor
 * while checked retries interrupted calls and turns failures into exceptions.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <system_error>

#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/SystemCall.h"

namespace quor::platform {
namespace {

/// The process's umask narrows them.
constexpr mode_t NEW_FILE_PERMISSIONS = 0666;
// Leaves out the file type and the set-user-ID, set-group-ID and sticky bits: 0100644 becomes
// 0644.
constexpr mode_t PERMISSION_BITS = 0777;
constexpr std::size_t READ_BUFFER_SIZE = 16384;

constinit std::atomic<unsigned> temporaryFileCount{0};

/// Repeats a system call that a signal has interrupted, and throws when it fails.
template <typename Call>
auto checked(Call call) {
    // The call must return a negative number and set errno when it fails.
    for (;;) {
        if (const auto result = call(); result >= 0) {
            return result;
        }
        if (errno != EINTR) {
            throwSystemError(errno);
        }
    }
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags, mode_t permissions = 0)
        : descriptor_(checked([&] { return open(path.c_str(), flags | O_CLOEXEC, permissions); })) {}
    ~OpenFile() { close(descriptor_); }

    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string readAll() const {
        std::string content;
        std::array<char, READ_BUFFER_SIZE> buffer;
        const auto readSome = [&] {
            return isFaulty(SystemCall::READ) ? -1 : read(descriptor_, buffer.data(), buffer.size());
        };
        // Ends at a read of 0 bytes instead of trusting a reported size, which is 0 for files
        // under /proc. A regular file of 40000 bytes normally takes four reads: 16384, 16384, 7232
        // and 0.
        while (const ssize_t count = checked(readSome)) {
            content.append(buffer.data(), static_cast<std::size_t>(count));
        }
        return content;
    }

    void writeAll(std::string_view content) const {
        const auto writeSome = [&] {
            return isFaulty(SystemCall::WRITE) ? -1 : write(descriptor_, content.data(), content.size());
        };
        while (!content.empty()) {
            // A write may take less than it was given. The lambda refers to content itself, so the
            // next call starts at the rest.
            content.remove_prefix(static_cast<std::size_t>(checked(writeSome)));
        }
        // Some file systems report a full disk only now.
        checked([&] { return fsync(descriptor_); });
    }

    /// A file system without permissions refuses this, which does no harm.
    void trySetPermissions(mode_t permissions) const { fchmod(descriptor_, permissions); }

private:
    int descriptor_;
};

/// None when there is no file to replace.
std::optional<mode_t> permissionsOfReplaced(const std::string& target) {
    struct stat status {};
    // lstat sees a link itself, not its target, so a link is refused below.
    if (lstat(target.c_str(), &status) != 0) {
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        throwSystemError(S_ISDIR(status.st_mode) ? EISDIR : EEXIST);
    }
    return status.st_mode & PERMISSION_BITS;
}

/// The name does not contain the target's, which may be as long as a name can be.
std::string temporaryPathBeside(const std::string& target) {
    // The same directory, because rename cannot cross file systems. "out/a.txt" gives "out/"; for
    // a bare name npos + 1 is 0, so the prefix is empty. The process id and the counter keep
    // processes and threads apart.
    return target.substr(0, target.rfind('/') + 1) + ".quor-" + std::to_string(processId()) + '-' +
           std::to_string(temporaryFileCount++) + '-' + std::to_string(monotonicNow().count()) + ".tmp";
}

void replaceFile(const std::string& target, std::string_view content) {
    const std::optional<mode_t> permissions = permissionsOfReplaced(target);
    const std::string temporary = temporaryPathBeside(target);
    // Stands before the try: if O_EXCL finds the name taken, that file is not ours to unlink.
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL, permissions.value_or(NEW_FILE_PERMISSIONS));
    try {
        if (permissions) {
            // The umask has narrowed the mode given to open. With umask 022, an earlier 0664 was
            // created as 0644 and becomes 0664 again here.
            file.trySetPermissions(*permissions);
        }
        file.writeAll(content);
        // Comes after the fsync in writeAll, so a failed write never touches the target.
        checked([&] { return isFaulty(SystemCall::RENAME) ? -1 : std::rename(temporary.c_str(), target.c_str()); });
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

template <typename Action>
auto onFile(std::string_view path, const char* participle, Action action) {
    std::string systemPath;
    try {
        systemPath = toSystemPath(path);
        return action(systemPath);
    } catch (const std::system_error& error) {
        // Keeps the error code, so a caller can still tell the causes apart.
        throw std::system_error(error.code(),
                                "Die Datei \"" + systemPath + "\" konnte nicht " + participle + " werden");
    }
}

}  // namespace

std::string readFile(std::string_view path) {
    return onFile(path, "gelesen", [](const std::string& source) { return OpenFile(source, O_RDONLY).readAll(); });
}

void writeFile(std::string_view path, std::string_view content) {
    onFile(path, "geschrieben", [content](const std::string& target) { replaceFile(target, content); });
}

}  // namespace quor::platform
