#pragma once

#include <map>
#include <mutex>
#include <string>

#include "rules/meta/text/Regex.h"

namespace sorvikrules_51_0 {

/// Keeps patterns that are only known at run time, so that each is compiled once. Any thread may use it.
class RegexCache {
public:
    /// The result lives as long as the cache. Throws like `Regex`, each time, for a pattern that does not compile.
    const Regex& get(const std::string& pattern);

private:
    std::mutex mutex_;
    std::map<std::string, Regex> patterns_;
};

}  // namespace sorvikrules_51_0
