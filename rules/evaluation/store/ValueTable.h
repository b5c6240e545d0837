#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/evaluation/identifiers/RtInternalIdentifier.h"

namespace sorvikrules_51_0 {

/// The values of a data store by name, USB number and indices: a hash table that only grows.
/// Identifiers must come with their semantic spec resolved. One thread at a time.
///
/// The entries lie in the order of their arrival, which is about the order in which rules read them, and only a small
/// array of slots is accessed at random. `std::unordered_map` chases pointers all over the heap instead, and at 100,000
/// values takes several times as long per value.
class ValueTable {
public:
    struct Entry {
        std::string konvertiert;
        std::string text;
    };

    /// Does nothing when the identifier already has an entry.
    void insert(const RtInternalIdentifier& identifier, Entry entry);
    /// Null when there is none. An entry stays where it is as long as the table lives.
    const Entry* find(const RtInternalIdentifier& identifier) const;

private:
    /// An identifier whose name and indices lie in the arena, next to those of its neighbours.
    struct Key {
        std::string_view name;
        std::span<const int> indices;
        int usb;

        bool operator==(const RtInternalIdentifier& identifier) const;
    };
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t number = 0;  ///< Of the entry, counted from 1; 0 in a free slot.
    };
    static constexpr std::size_t INITIAL_SLOTS = 16;

    /// The slot of the identifier, or the free one that it would get.
    std::size_t probe(const RtInternalIdentifier& identifier, std::uint32_t hash) const;
    std::size_t wrap(std::size_t position) const { return position & (slots_.size() - 1); }
    void grow();
    template <typename T>
    const T* copyToArena(std::span<const T> elements);

    std::pmr::monotonic_buffer_resource arena_;
    std::vector<Key> keys_;
    std::deque<Entry> entries_;
    std::vector<Slot> slots_ = std::vector<Slot>(INITIAL_SLOTS);  ///< A power of two, at most half of them taken.
};

}  // namespace sorvikrules_51_0
