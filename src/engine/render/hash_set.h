#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace engine {

/// A set of well-mixed hashes that is filled afresh in each frame, and so allocates nothing for
/// each one, as `std::unordered_set` would.
class HashSet {
public:
    /// Empties it. No more than `capacity` hashes may follow.
    void Reset(std::size_t capacity) { _slots.assign(std::bit_ceil(2 * capacity + 1), FREE); }

    void Insert(std::uint64_t hash) { _slots[SlotOf(hash)] = hash | TAKEN; }
    bool Contains(std::uint64_t hash) const { return _slots[SlotOf(hash)] != FREE; }

private:
    static constexpr std::uint64_t FREE = 0;
    static constexpr std::uint64_t TAKEN = std::uint64_t{1} << 63;

    /// Where the hash is, or else where it would go.
    std::size_t SlotOf(std::uint64_t hash) const {
        const std::size_t mask = _slots.size() - 1;
        std::size_t slot = hash & mask;
        while (_slots[slot] != FREE && _slots[slot] != (hash | TAKEN)) {
            slot = (slot + 1) & mask;
        }
        return slot;
    }

    std::vector<std::uint64_t> _slots{FREE};
};

}  // namespace engine
