#include "rules/evaluation/store/ValueTable.h"

#include <utility>

#include "rules/evaluation/identifiers/IdentifierHash.h"

namespace sorvikrules_51_0 {
namespace {

/// The low bits choose the slot, so they must depend on all bits of the identifier's hash.
std::uint32_t slotHash(const RtInternalIdentifier& identifier) {
    constexpr std::uint64_t FIBONACCI_MULTIPLIER = 0x9E3779B97F4A7C15;
    return static_cast<std::uint32_t>((hashRtInternalIdentifier(identifier) * FIBONACCI_MULTIPLIER) >> 32);
}

}  // namespace

void ValueTable::insert(Entry entry) {
    if (2 * entries_.size() >= slots_.size()) {
        grow();
    }
    const std::uint32_t hash = slotHash(entry.identifier);
    Slot& slot = slots_[probe(entry.identifier, hash)];
    if (slot.number == 0) {
        entries_.push_back(std::move(entry));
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
        if (slot.number == 0 || (slot.hash == hash && entries_[slot.number - 1].identifier == identifier)) {
            return position;
        }
    }
}

void ValueTable::grow() {
    const std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(2 * slots_.size()));
    for (const Slot& slot : old) {
        if (slot.number != 0) {
            slots_[probe(entries_[slot.number - 1].identifier, slot.hash)] = slot;
        }
    }
}

}  // namespace sorvikrules_51_0
