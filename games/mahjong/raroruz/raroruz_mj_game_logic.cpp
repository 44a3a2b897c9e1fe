/*
 * Works out the seat winds; with three players one of the four winds is empty, and the chairs'
 * winds step over it.
 */
#include "games/mahjong/raroruz/raroruz_mj_game_logic.h"

namespace mahjong {

uint8_t CRaroRuzMJGameLogic::GetWindPos(uint16_t chair, uint16_t banker, uint8_t emptyWind,
                                        uint16_t players) {
    if (players != 3) return tiles::GetWindPos(chair, banker, players);
    if (chair >= players || banker >= players) return 0;
    // With banker 0 and empty wind 0x33, chair 0 gets 0x31, chair 2 gets 0x32 and chair 1 moves
    // from 0x33 to 0x34.
    const uint8_t wind = static_cast<uint8_t>(0x31 + (banker + 3 - chair) % 3);
    if (emptyWind >= 0x31 && emptyWind <= 0x34 && wind >= emptyWind) return static_cast<uint8_t>(wind + 1);
    return wind;
}

uint8_t CRaroRuzMJGameLogic::GetEmptyWindPos(uint16_t banker, uint16_t facingChair, uint16_t players) {
    if (players != 3 || banker == 0xFFFF || facingChair == 0xFFFF) return 0;
    if (facingChair == banker) return 0x33;
    if (facingChair == (banker + 2) % 3) return 0x34;
    return 0x32;
}

} // namespace mahjong
