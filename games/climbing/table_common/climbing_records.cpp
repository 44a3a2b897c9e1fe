/*
 * Range checks on card bytes, chairs and counts, where the two readers return false for a short
 * read as well as for a value out of range.
 */
#include "games/climbing/table_common/climbing_records.h"

#include <algorithm>

#include "core/net/wire.h"

namespace climbing_table {

// 0x3D (colour 3, face 13) passes, 0x3E does not.
bool IsDeckCard(uint8_t card) {
    if (card == 0x4E || card == 0x4F) return true;
    const uint8_t colour = card >> 4, face = card & 0x0F;
    return colour <= 3 && face >= 1 && face <= 13;
}

bool ReadChair(wire::Reader& r, int32_t& out, Chair kind) {
    int32_t v = 0;
    if (!r.i32(v)) return false;
    if (v >= 0 && v < 4) {
        out = v;
        return true;
    }
    if ((kind == Chair::OrNone && v == -1) || (kind == Chair::Negative && v < 0)) {
        out = -1;
        return true;
    }
    return false;
}

// On false, counts may already have been overwritten.
bool ReadCounts(wire::Reader& r, uint8_t* counts, size_t n, uint8_t capacity) {
    if (!r.bytes(counts, n)) return false;
    return std::all_of(counts, counts + n, [&](uint8_t c) { return c <= capacity; });
}

} // namespace climbing_table
