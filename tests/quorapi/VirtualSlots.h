#pragma once

#include <cstddef>
#include <cstring>
#include <numeric>
#include <vector>

namespace quor::test {

/// The slots that a virtual destructor takes: the complete and the deleting one.
inline constexpr std::size_t DESTRUCTOR_SLOTS = 2;

/// The vtable slot that a pointer to a virtual member function calls, counted from 0. Under the Itanium C++ ABI the
/// pointer holds the slot's byte offset plus one; on ARM it holds the offset itself and marks the adjustment instead.
template <class Function, class Class>
std::size_t virtualSlot(Function Class::*member) {
    struct Representation {
        std::ptrdiff_t pointer;
        std::ptrdiff_t adjustment;
    };
    static_assert(sizeof(member) == sizeof(Representation));
    Representation representation{};
    std::memcpy(&representation, &member, sizeof(representation));
#if defined(__arm__) || defined(__aarch64__)
    const std::ptrdiff_t offset = representation.pointer;
#else
    const std::ptrdiff_t offset = representation.pointer - 1;
#endif
    return static_cast<std::size_t>(offset) / sizeof(void*);
}

/// The slots of the members, in the order given.
template <class... Members>
std::vector<std::size_t> virtualSlots(Members... members) {
    return {virtualSlot(members)...};
}

/// The operations of a class, listed in the order of their slots, which should follow each other from `first` on.
struct SlotOrder {
    const char* className;
    std::size_t first;
    std::vector<std::size_t> slots;

    std::vector<std::size_t> expected() const {
        std::vector<std::size_t> consecutive(slots.size());
        std::iota(consecutive.begin(), consecutive.end(), first);
        return consecutive;
    }
};

}  // namespace quor::test
