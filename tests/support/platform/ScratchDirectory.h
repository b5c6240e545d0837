#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "platform/SystemCall.h"

namespace quor::platform::test {

/// A new directory that is the current one while the object lives. It is then removed with all that it holds.
class ScratchDirectory {
public:
    ScratchDirectory() {
        if (mkdtemp(path_.data()) == nullptr) {
            throwSystemError(errno);
        }
        std::filesystem::current_path(path_);
    }

    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }

    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    /// Absolute and free of links.
    const std::string& path() const { return path_; }

    /// The names in the directory.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.insert(entry.path().filename());
        }
        return names;
    }

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
    std::string path_ = std::filesystem::canonical(std::filesystem::temp_directory_path()) / "quor-XXXXXX";
};

}  // namespace quor::platform::test
