#pragma once
// Checks the four-chair climbing tables make on the server's records before trusting them.
#include <cstddef>
#include <cstdint>

namespace wire {
class Reader;
} // namespace wire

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

// Reads n card counts, each at most `capacity`.
bool ReadCounts(wire::Reader& r, uint8_t* counts, size_t n, uint8_t capacity);

} // namespace climbing_table
