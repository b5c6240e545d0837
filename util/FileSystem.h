#pragma once

#include <string>
#include <string_view>

#include "util/FilePath.h"

namespace quor::util {

// What the operating system knows about paths. No state is kept; any thread may call.

enum FileStatus : int {
    /// The path does not exist, or cannot exist.
    FILE_STATUS_MISSING = 0,
    FILE_STATUS_FILE = 2,
    FILE_STATUS_DIRECTORY = 3,
};

// These throw `QuorException` when the system cannot answer.

FileStatus getFileStatus(const FilePath& path);
bool exists(const FilePath& path);
FilePath getCurrentDirectory();
/// The user's directory for temporary files, with a trailing separator.
FilePath getTempDirectory();

// These answer the empty path instead.

/// The file of the running program.
FilePath getProcessFilePath();
/// The file of the program or shared library that holds the address. Null stands for this library.
FilePath getModuleFilePath(const void* address = nullptr);
FilePath getModuleDirectory(const void* address = nullptr);

std::string withDllSuffix(std::string_view name);

}  // namespace quor::util
