#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace quor::util::xml {

/// Numbers each element of a document among its siblings of the same name. It belongs to one thread.
/// Once a name is known, counting it allocates nothing.
class SiblingCounter {
public:
    /// Opens a child of the current element and returns its position, from 1.
    std::int64_t enter(const std::string& name);
    void leave() { openElements_.pop_back(); }

private:
    struct Count {
        std::size_t depth;
        std::uint64_t parent;
        std::int64_t children;
    };

    /// Per name, its counts under ever deeper parents. Those of closed parents go when the name is next met.
    std::unordered_map<std::string, std::vector<Count>> counts_;
    /// The serial numbers of the document and of the open elements.
    std::vector<std::uint64_t> openElements_{0};
    std::uint64_t lastSerial_ = 0;
};

}  // namespace quor::util::xml
