/*
 * Maps tile bytes to picture indexes and orders a hand in place, moving wild tiles to the front
 * before sorting the others behind them.
 */
#include "games/wildcard/common/wildcard_mj_game_logic.h"

#include <utility>

namespace wildcard {

std::uint8_t WildMJGameLogicCore::GetCardIndex(std::uint8_t tile) {
    if (tile < 0x01 || tile > 0x48) return WILDMJ_INVALID_INDEX;
    const int colour = tile >> 4, value = tile & 0x0F;
    // Honours 0x31..0x37 give 27..33, and flowers 0x41..0x48 continue at 34..41.
    return static_cast<std::uint8_t>(value + (colour == 4 ? 33 : 9 * colour - 1));
}

void WildMJGameLogicCore::OrderHand(std::uint8_t* tiles, std::int32_t count, std::uint8_t caishen,
                                    bool drawnApart, std::uint8_t handSlots) {
    if (count < 1 || count > handSlots) return;
    const int n = count - (drawnApart ? 1 : 0);
    int first = 0;
    if (caishen != 0) {
        // Stable move to the front: the other tiles keep their order until the sort.
        std::uint8_t rest[256];
        int restCount = 0;
        for (int i = 0; i < n; ++i) {
            // Writing in place is possible because first never passes i, so no unread tile is
            // overwritten.
            if (tiles[i] == caishen)
                tiles[first++] = tiles[i];
            else
                rest[restCount++] = tiles[i];
        }
        for (int i = 0; i < restCount; ++i)
            tiles[first + i] = rest[i];
    }
    // Starting at first keeps the wild tiles out of the sort.
    for (int i = first; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (tiles[j] < tiles[i]) std::swap(tiles[i], tiles[j]);
}

} // namespace wildcard
