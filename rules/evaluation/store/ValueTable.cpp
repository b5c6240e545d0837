/*
 * Stores entries in arrival order and finds them through open addressing with linear probing. A
 * slot holds the hash and a number that selects both the key and the entry, so keys_ and entries_
 * must grow in step. Insertion enlarges the slot array before it probes, which leaves free slots
 * for each probe to end on.
 */
#include "rules/evaluation/store/ValueTable.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "rules/evaluation/identifiers/IdentifierHash.h"

namespace sorvikrules_51_0 {
namespace {

/// The low bits choose the slot, so they must depend on all bits of the identifier's hash.
std::uint32_t slotHash(const RtInternalIdentifier& identifier) {
    constexpr std::uint64_t FIBONACCI_MULTIPLIER = 0x9E3779B97F4A7C15;
    // A bit of the product depends on the hash bits at or below its place, so the upper half mixes
    // in more of them than the lower.
    return static_cast<std::uint32_t>((hashRtInternalIdentifier(identifier) * FIBONACCI_MULTIPLIER) >> 32);
}

}  // namespace

bool ValueTable::Key::operator==(const RtInternalIdentifier& identifier) const {
    const std::vector<int>& other = identifier.getIndices();
    return usb == identifier.getUsb() && name == identifier.getName() &&
           std::equal(indices.begin(), indices.end(), other.begin(), other.end());
}

template <typename T>
const T* ValueTable::copyToArena(std::span<const T> elements) {
    // The arena does not move what it holds, so the views in keys_ stay valid when that vector
    // reallocates.
    T* copy = std::pmr::polymorphic_allocator<T>(&arena_).allocate(elements.size());
    std::uninitialized_copy(elements.begin(), elements.end(), copy);
    return copy;
}

void ValueTable::insert(const RtInternalIdentifier& identifier, Entry entry) {
    // With 16 slots the ninth entry triggers the growth to 32. This must precede the probe, since
    // growing replaces the array that `slot` refers to.
    if (2 * entries_.size() >= slots_.size()) {
        grow();
    }
    const std::uint32_t hash = slotHash(identifier);
    Slot& slot = slots_[probe(identifier, hash)];
    if (slot.number == 0) {
        const std::string& name = identifier.getName();
        const std::vector<int>& indices = identifier.getIndices();
        keys_.push_back(
            {{copyToArena<char>(name), name.size()}, {copyToArena<int>(indices), indices.size()}, identifier.getUsb()});
        entries_.push_back(std::move(entry));
        // Taken after the push, the size is the number counted from 1.
        slot = {hash, static_cast<std::uint32_t>(entries_.size())};
    }
}

const ValueTable::Entry* ValueTable::find(const RtInternalIdentifier& identifier) const {
    const Slot& slot = slots_[probe(identifier, slotHash(identifier))];
    return slot.number == 0 ? nullptr : &entries_[slot.number - 1];
}

std::size_t ValueTable::probe(const RtInternalIdentifier& identifier, std::uint32_t hash) const {
    for (std::size_t position = wrap(hash);; position = wrap(position + 1)) {
        const Slot& slot = slots_[position];
        // Comparing the hashes first spares most key comparisons on collisions.
        if (slot.number == 0 || (slot.hash == hash && keys_[slot.number - 1] == identifier)) {
            return position;
        }
    }
}

void ValueTable::grow() {
    const std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(2 * slots_.size()));
    for (const Slot& slot : old) {
        if (slot.number != 0) {
            // The stored hash suffices: the old keys are distinct, so none has to be compared, and
            // keys and entries stay where they are.
            std::size_t position = wrap(slot.hash);
            while (slots_[position].number != 0) {
                position = wrap(position + 1);
            }
            slots_[position] = slot;
        }
    }
}

}  // namespace sorvikrules_51_0
