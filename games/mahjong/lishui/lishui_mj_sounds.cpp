// LiShui's win voices come with the game end: a robbed gang first, then the kind of win (a VIP's own
// clips before the others), else the plain shout; and the discarder's voice when one discard lets
// several players win.
#include "games/mahjong/lishui/lishui_mj_scene.h"

namespace mahjong {
namespace {

struct KindKey {
    uint32_t huKind;
    const char* key;
};
constexpr KindKey kVipKinds[] = {{0x100, "vip_chr_peng"}, {0x10000, "vip_chr_qi_dui"}};
constexpr KindKey kKinds[] = {{0x20, "chr_dan_diao"},      {0x200000, "chr_di_hu"},  {0x100, "chr_peng"},
                              {0x200, "chr_qing_peng"},    {0x10000, "chr_qi_dui"},  {0x20000, "chr_qing_qi_dui"},
                              {0x40, "chr_qing_yi_se"},    {0x80, "chr_quan_zi"},    {0x80000, "chr_shi_san_yao"},
                              {0x100000, "chr_tian_hu"}};

} // namespace

void CLiShuiMJScene::PlayGameEndVoices(const mjf::GameEnd& r) {
    const uint8_t bytes = Group().records.gameEnd.detailBytes;
    for (uint16_t c = 0; c < m_playerCount && c < mjf::kChairs; ++c) {
        if (r.Total(c, bytes) == 0) continue;
        // The chair's detail block: the total, the VIP level at +2 and the kind of win (one bit) at +3.
        const uint8_t* d = r.detail[c];
        const uint32_t huKind = static_cast<uint32_t>(d[3]) | static_cast<uint32_t>(d[4]) << 8 |
                                static_cast<uint32_t>(d[5]) << 16 | static_cast<uint32_t>(d[6]) << 24;
        PlayEndSound(c, r.provider, r.flags[c], huKind, d[2]);
    }
}

void CLiShuiMJScene::PlayEndSound(uint16_t winner, uint16_t provider, uint32_t flags, uint32_t huKind, uint8_t vip) {
    const int gender = ChairGender(winner);
    if (gender < 0) return;
    if ((flags & 0x400008) && PlayKeyedSound("chr_qiang_gang", gender)) return;
    if (!PlayHuRightSound(flags, huKind, vip, static_cast<uint8_t>(gender)))
        PlayHuSound(winner == provider, static_cast<uint8_t>(gender));
}

bool CLiShuiMJScene::PlayHuRightSound(uint32_t, uint32_t huKind, uint8_t vip, uint8_t gender) {
    if (vip != 0)
        for (const KindKey& k : kVipKinds)
            if (huKind == k.huKind && PlayKeyedSound(k.key, gender)) return true;
    for (const KindKey& k : kKinds)
        if (huKind == k.huKind) return PlayKeyedSound(k.key, gender);
    return false;
}

void CLiShuiMJScene::PlayYipaoDuoXiangSound(uint16_t provider, uint8_t winners) {
    const int gender = ChairGender(provider);
    if (gender < 0 || winners < 2) return;
    PlayKeyedSound(winners == 2 ? "chr_yipaoer" : "chr_yipaosan", gender);
}

} // namespace mahjong
