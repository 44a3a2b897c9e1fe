// DuQiao's win voice, a moment after the win is shown: the score and the kind of a self-drawn win pick
// the shout.
#include "engine/actions.h"
#include "games/mahjong/duqiao/duqiao_mj_scene.h"

namespace mahjong {

void CDuQiaoMJScene::PlayWinVoice(uint16_t winner, const mjf::HuResult& r) {
    if (winner >= mjf::kChairs) return;
    const uint16_t provider = r.provider;
    const uint8_t kind = r.huKind[winner];
    const uint32_t flags = r.flags[winner];
    const uint16_t score = r.tai[winner];
    RunWinVoice(winner, {gx::DelayTime::create(0.2f), gx::CallFunc::create([this, winner, provider, kind, flags, score] {
                             PlayHuSound(winner, provider, kind, flags, score);
                         })});
}

void CDuQiaoMJScene::PlayHuSound(uint16_t winner, uint16_t provider, uint8_t flags, uint32_t, uint16_t score) {
    if (winner >= m_playerCount) return;
    const int gender = ChairGender(winner);
    if (gender < 0) return;
    uint8_t slot = 0;
    if (winner == provider)
        slot = score >= 400 ? 3 : (flags & 0x08) ? 2 : 1;
    else
        slot = score < 400 ? 0 : 3;
    PlayHuSoundEx(slot, kDuQiaoHuKeys[slot], static_cast<uint8_t>(gender));
}

} // namespace mahjong
