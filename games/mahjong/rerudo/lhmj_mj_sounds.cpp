// RerUdo's win voice, a moment after the win is shown: a pure suit, else the count of chong, picks the
// shout, self-drawn or on a discard.
#include "engine/actions.h"
#include "games/mahjong/rerudo/lhmj_mj_scene.h"

namespace mahjong {

void CLhmjScene::PlayWinVoice(uint16_t winner, const mjf::HuResult& r) {
    if (winner >= mjf::kChairs) return;
    const uint16_t provider = r.provider;
    const uint32_t flags = r.flags[winner];
    const uint8_t chong = r.chong[winner];
    RunWinVoice(winner, {gx::DelayTime::create(0.2f), gx::CallFunc::create([this, winner, provider, flags, chong] {
                             PlayHuRightSound(winner, provider, flags, chong);
                         })});
}

void CLhmjScene::PlayHuRightSound(uint16_t winner, uint16_t provider, uint32_t flags, uint8_t chong) {
    if (winner >= m_playerCount) return;
    const int gender = ChairGender(winner);
    if (gender < 0) return;
    // The chong count is a signed byte: a "negative" count has no clip of its own.
    const int n = static_cast<int8_t>(chong);
    const int step = (flags & 0x80) ? 4 : n >= 8 ? 3 : n == 4 ? 2 : n == 2 ? 1 : 0;
    const uint8_t slot = static_cast<uint8_t>(winner == provider ? 5 + step : step);
    PlayHuSoundEx(slot, kLhmjHuKeys[slot], static_cast<uint8_t>(gender));
}

} // namespace mahjong
