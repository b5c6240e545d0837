#pragma once

#include <string>
#include <string_view>

namespace quor::platform {

// Paths as the operating system sees them. They may be written with backslashes or with "/", so no name can hold a
// backslash; results are written with "/". Any thread may call. A failure throws `std::system_error`.

/// Marks a path of any length. This system needs none, so it is dropped.
inline constexpr std::string_view LONG_PATH_PREFIX = R"(\\?\)";

/// The form for a system call. Fails for a path with a NUL, which the system would cut short.
std::string toSystemPath(std::string_view path);

enum class FileType {
    /// Nothing is there, or the path can name nothing.
    MISSING,
    /// Anything but a directory.
    FILE,
    DIRECTORY,
};

/// Follows links.
FileType fileType(std::string_view path);
FileType fileType(std::u16string_view path);

/// The path from the root, without "." and ".." and without repeated separators, other than two at the start.
/// Links are not resolved, and the path need not exist.
std::string absolutePath(std::string_view path);

std::string currentDirectory();
/// TMPDIR, or else "/tmp", with a trailing separator.
std::string tempDirectory();

}  // namespace quor::platform
