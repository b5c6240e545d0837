#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <vector>

namespace sorvikrules_51_0 {

/// The repetitions that one rule found not unique, kept so that the rule walks the data only once.
/// The generated code owns it, and clears it before it serves another rule, range or run. One thread at a time.
class RepetitionNotUniqueErrorCache {
public:
    /// The indices of an `IterationState`.
    using Path = std::vector<int>;

    virtual ~RepetitionNotUniqueErrorCache() = default;

    void addCollision(const Path& a, const Path& b) { addCollisions({a, b}); }
    /// Each of the paths collides with all of them. This takes memory in proportion to their number, not its square.
    void addCollisions(std::vector<Path> paths);

    bool contains(const Path& path) const { return groupsOfPath_.contains(path); }
    /// The paths that one collides with, itself included; empty when it is unique.
    std::set<Path> getCollisions(const Path& path) const;

    bool isFilled() const { return filled_; }
    void setFilled() { filled_ = true; }
    void clear();

private:
    std::vector<std::vector<Path>> groups_;
    std::multimap<Path, std::size_t> groupsOfPath_;
    bool filled_ = false;
};

}  // namespace sorvikrules_51_0
