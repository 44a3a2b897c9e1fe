/*
 * Decides which tile indexes are magic and which count as flowers, both from the one opened tile
 * kept as openCard and openIndex.
 */
#include "games/mahjong/zivized/zivized_mj_game_logic.h"

namespace mahjong {

bool ZivIzedMagic::SetOpenCard(uint8_t card) {
    if (!tiles::IsValidCard(card)) {
        openCard = kNoTile;
        openIndex = kNoIndex;
        return false;
    }
    openCard = card;
    openIndex = tiles::SwitchToCardIndex(card);
    return true;
}

bool ZivIzedMagic::IsMagicIndex(uint8_t index) const {
    if (openIndex < kSuitIndexCount) return index == openIndex;
    if (openIndex <= 37) return index >= 34 && index <= 37;
    if (openIndex <= 41) return index >= 38 && index <= 41;
    return false;
}

bool CZivIzedMJGameLogic::IsHuaCardIndex(uint8_t index) const {
    if (openIndex == kNoIndex || index >= kMaxIndex) return false;
    if (openIndex <= 26) return index > 32;
    if (openIndex <= 30) return index > 30;
    // With index 35 open, 34 to 37 are magic, leaving 31 to 33 and the flowers from 38 up.
    return index > 30 && !IsMagicIndex(index);
}

} // namespace mahjong
