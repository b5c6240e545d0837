#include "rules/meta/text/RegexCache.h"

namespace sorvikrules_51_0 {

const Regex& RegexCache::get(const std::string& pattern) {
    const std::lock_guard lock(mutex_);
    return patterns_.try_emplace(pattern, pattern).first->second;
}

}  // namespace sorvikrules_51_0
