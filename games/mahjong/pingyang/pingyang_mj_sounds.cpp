// PingYang's win voices: the plain shout at once, then, as one timed sequence, the banker's repeat, the
// kind of win and the doubling of a big win.
#include "engine/actions.h"
#include "games/mahjong/pingyang/pingyang_mj_scene.h"

namespace mahjong {

void CPingYangMJScene::PlayWinVoice(uint16_t winner, const mjf::HuResult& r) {
    // The chair indexes the flag and tai arrays below, so it is checked first.
    if (winner >= mjf::kChairs) return;
    PlayEndSound(winner, r.provider, r.flags[winner], r.tai[winner]);
}

void CPingYangMJScene::PlayEndSound(uint16_t winner, uint16_t provider, uint32_t flags, uint16_t tai) {
    const int gender = ChairGender(winner);
    // A negative gender must stop here, before the narrowing to uint8_t turns -1 into 255.
    if (gender < 0) return;
    const auto g = static_cast<uint8_t>(gender);
    PlayHuSound(winner == provider, g);
    const bool banker = m_bankerChair == winner;
    const bool doubled = tai >= 15;
    // A part that does not apply stays in the sequence but plays nothing and adds no delay. A
    // banker's win of 15 tai has the repeat at 0.4 s, the kind at 1.4 s and the doubling at 2.2 s;
    // another chair's win of 10 tai has the kind at 0.4 s.
    RunWinVoice(winner, {gx::DelayTime::create(0.4f), gx::CallFunc::create([this, banker, g] { PlayLianZhuangSound(banker, g); }),
                         gx::DelayTime::create(banker ? 1.0f : 0.f),
                         gx::CallFunc::create([this, flags, tai, g] { PlayHuRightSound(flags, tai, g); }),
                         gx::DelayTime::create(doubled ? 0.8f : 0.f),
                         gx::CallFunc::create([this, doubled, g] { PlayFanbeiSound(doubled, g); })});
}

void CPingYangMJScene::PlayLianZhuangSound(bool on, uint8_t gender) {
    // 10 is also the zero-based place of this key in kPingYangHuKeys, as 11 is for fanbei.
    if (on) PlayHuSoundEx(10, "lian_zhuang", gender);
}

void CPingYangMJScene::PlayFanbeiSound(bool on, uint8_t gender) {
    if (on) PlayHuSoundEx(11, "fanbei", gender);
}

bool CPingYangMJScene::PlayHuRightSound(uint32_t flags, uint16_t, uint8_t gender) {
    // Table order decides between several bits: 0x2100 gives chr_pig, not chr_hys.
    return PlayKindClip(kPingYangKindClips, sizeof kPingYangKindClips / sizeof kPingYangKindClips[0], flags, gender);
}

} // namespace mahjong
