// The first group's effects, drawn by the table core: the followed tile shown for a moment (RediZovu,
// LiShui) and RediZovu's piao-cai discard effect.
#include "games/mahjong/first/mj_first_scene.h"

namespace mjf {

void FirstSceneBase::PlayFollowedCardAni(uint8_t card) { PlayFollowedTile(m_followedPanel, card); }

// Without its picture the effect is left out, burst and all.
void FirstSceneBase::PlayPiaoCaiAnimation(uint16_t chair) { PlayPiaoPicture(chair); }

} // namespace mjf
