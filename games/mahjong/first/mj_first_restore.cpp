// A first-group table entered or re-entered in the middle of a hand.
#include "games/mahjong/first/mj_first_scene.h"

namespace mjf {

bool FirstSceneBase::RestoreHand(uint8_t, const void*, uint16_t, bool) { return true; }

} // namespace mjf
