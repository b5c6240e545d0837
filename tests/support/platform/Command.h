#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "util/StringReplace.h"

namespace quor::platform::test {

struct CommandResult {
    bool succeeded;
    /// Standard output and standard error together.
    std::string output;
};

/// Runs a program with these arguments, each passed on as it is, and waits for its end.
inline CommandResult runCommand(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) {
        line += '\'' + util::replaceAll(word, "'", R"('\'')") + "' ";
    }
    FILE* pipe = popen((line + "2>&1").c_str(), "r");
    std::string output;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
        output += static_cast<char>(c);
    }
    return {pclose(pipe) == 0, output};
}

}  // namespace quor::platform::test
