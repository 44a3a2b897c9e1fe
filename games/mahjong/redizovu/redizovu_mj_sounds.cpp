// RediZovu's win voices: most wins are called by their kind, some plainly, with its second shout when
// the kind has no clip.
#include "engine/random.h"
#include "games/mahjong/redizovu/redizovu_mj_scene.h"

namespace mahjong {

void CRediZovuMJScene::PlayWinVoice(uint16_t winner, const mjf::HuResult& r) {
    if (winner >= mjf::kChairs) return;
    PlayEndSound(winner, r.provider, r.flags[winner], r.tai[winner], r.piaoCai, r.gangQiao);
}

void CRediZovuMJScene::PlayEndSound(uint16_t winner, uint16_t, uint32_t flags, uint16_t, uint8_t piaoCai,
                                    uint8_t gangQiao) {
    const int gender = ChairGender(winner);
    if (gender < 0) return;
    const auto g = static_cast<uint8_t>(gender);
    if (gx::lrand48() % 100 >= 20) {
        if (PlayHuRightSound(flags, piaoCai, gangQiao, g)) return;
    } else {
        PlayHuSound((flags & 0x02) != 0, g);
        return;
    }
    PlayHuSoundEx(2, "hu2", g);
}

bool CRediZovuMJScene::PlayHuRightSound(uint32_t flags, uint8_t piaoCai, uint8_t gangQiao, uint8_t gender) {
    return PlayKindClip(kRediZovuKindClips, sizeof kRediZovuKindClips / sizeof kRediZovuKindClips[0], flags, gender,
                        piaoCai, gangQiao);
}

} // namespace mahjong
