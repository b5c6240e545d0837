#pragma once

#include <string>
#include <string_view>

namespace quor::platform {

// Whole files. A path may be written with backslashes or with "/". Any thread may call.
// A failure throws `std::system_error`, whose text names the file and the cause.

std::string readFile(std::string_view path);

/// Writes a new temporary file beside the target and renames it, so nobody ever sees a part of the content.
/// On failure nothing is left behind and an earlier file is kept. An earlier file passes on its permissions.
/// Only a regular file is replaced: a link, a device or a directory in its place is a failure.
void writeFile(std::string_view path, std::string_view content);

}  // namespace quor::platform
