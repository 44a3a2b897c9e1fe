/*
 * Two stateless checks match tiles to a seat wind by their lowest two bits, one for a single tile,
 * one counting over a short list.
 */
#include "games/mahjong/rerudo/lhmj_game_logic.h"

namespace mahjong {

bool CLhmjGameLogic::IsLuckyCard(uint8_t card, uint8_t wind) {
    if (!IsValidCard(card) || wind < 0x31 || wind > 0x34) return false;
    // 0x35 compares as 0x36, so it belongs with 0x32.
    const uint8_t shifted = card > 0x34 ? static_cast<uint8_t>(card + 1) : card;
    return (shifted & 3) == (wind & 3);
}

uint8_t CLhmjGameLogic::CalculateLuckyBeishu(const uint8_t cards[], uint8_t count, uint8_t wind) {
    if (cards == nullptr || count < 1 || count > 6) return 0;
    uint8_t n = 0;
    for (uint8_t i = 0; i < count; ++i)
        if (cards[i] <= 0x34 && (cards[i] & 3) == (wind & 3)) ++n;
    return n;
}

} // namespace mahjong
