#pragma once
// Checks the four-chair climbing tables make on the server's records before trusting them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/net/wire.h"

namespace climbing_table {

// A card byte of the two decks: colours 0 to 3 with faces 1 to 13, or a joker.
bool IsDeckCard(uint8_t card);

// What a chair field may hold besides a real chair (0 to 3).
enum class Chair {
    Real,
    OrNone,   // or -1
    Negative, // or any negative value, kept as -1
};

// Reads a chair field; false when the value is not one `kind` allows.
bool ReadChair(wire::Reader& r, int32_t& out, Chair kind);

// Cards that were played: every byte a deck card.
inline bool PlayedSound(const uint8_t* cards, size_t n) { return std::all_of(cards, cards + n, IsDeckCard); }

// Slots of a hand or row: a deck card or 0 for an empty slot.
inline bool SlotsSound(const uint8_t* cards, size_t n) {
    return std::all_of(cards, cards + n, [](uint8_t c) { return c == 0 || IsDeckCard(c); });
}

// A record is handed over only once it has been read whole (at least `least` bytes) and `fill` found
// it sound.
template <typename Record, typename Fill>
bool ReadRecord(const void* data, size_t size, size_t least, Record& out, Fill fill) {
    if (!data || size < least) return false;
    wire::Reader r(data, size);
    Record v{};
    if (!fill(r, v) || !r.ok()) return false;
    out = std::move(v);
    return true;
}

// Reads n card counts, each at most `capacity`.
bool ReadCounts(wire::Reader& r, uint8_t* counts, size_t n, uint8_t capacity);

} // namespace climbing_table
