/*
 * Maps a trump code to the master card byte, so code 2 becomes 0x22.
 */
#include "games/partner/riviviro_vov/riviviro_vov_game_logic.h"

void CRiviViro_VOVGameLogic::SetMainCard(uint8_t code) {
    if (code <= 3)
        SetMasterCard(static_cast<uint8_t>(code << 4 | 0x02));
    else if (code == 4)
        SetMasterCard(partner::kSmallJoker);
    else if (code == 5)
        SetMasterCard(partner::kBigJoker);
}
