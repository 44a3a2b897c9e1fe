#pragma once
// The RediZovu mahjong (game kind 57): QuZhou's table with the piao-cai discard flag, the follow-up gang offer and the concealed-gang display state of its operation result, its shown concealed gangs (sub 121) and followed tile (sub 122), and no clocks before the configuration arrives.
#include "games/mahjong/first/mj_first_scene.h"
#include "games/mahjong/redizovu/redizovu_mj_game_logic.h"

namespace mahjong {

inline constexpr uint16_t kRediZovuKind = 57;

// The records under the names the game's messages have (the others as QuZhou's).
using RediZovu_CMD_S_HuResult = mjf::HuResult;
using RediZovu_CMD_S_ShowAngang = uint16_t; // the chair whose concealed gangs are shown
using RediZovu_CMD_S_FollowedCard = uint8_t;
using RediZovu_CMD_C_OperateCard = mjcore::OperateAnswer;

// The hu clips in the order of their counts.
inline constexpr const char* kRediZovuHuKeys[] = {
    "hu",           "zimo",           "hu2",          "chr_di_hu",         "chr_feng_ssbd",
    "chr_gang_kai", "chr_gang_qiao",  "chr_gang_qiao_two", "chr_luan_feng", "chr_piao_cai",
    "chr_piao_cai_two", "chr_pp_hu",  "chr_qi_dui",   "chr_qiang_gang",    "chr_qiao_tou",
    "chr_qing_feng", "chr_qing_yi_se", "chr_ssbd",    "chr_tian_hu"};
// The win voices by kind, first match first: piao-cai and gang-qiao twice or more have clips of their own.
inline constexpr mjf::KindClip kRediZovuKindClips[] = {
    {0x100000, 18, "chr_tian_hu"},
    {0x200000, 3, "chr_di_hu"},
    {0xC0000, 4, "chr_feng_ssbd"},
    {0x30000, 17, "chr_ssbd"},
    {0x100, 12, "chr_qi_dui"},
    {0x1000, 15, "chr_qing_feng"},
    {0x800, 8, "chr_luan_feng"},
    {0x40, 13, "chr_qiang_gang"},
    {0x2000, 9, "chr_piao_cai", mjf::KindClip::ByPiaoCai, "chr_piao_cai_two"},
    {0x20, 6, "chr_gang_qiao", mjf::KindClip::ByGangQiao, "chr_gang_qiao_two"},
    {0x04, 5, "chr_gang_kai"},
    {0x08, 14, "chr_qiao_tou"},
    {0x400, 16, "chr_qing_yi_se"},
    {0x200, 11, "chr_pp_hu"},
};

inline constexpr mjf::FirstSettings kRediZovuSettings = [] {
    mjf::FirstSettings s{
        .table = mjf::kFirstGroupTable,
        .sounds = {.keyed = false, .operateKeys = {"chi", "peng", "gang", "an_gang", "buhua"}, .huKeys = kRediZovuHuKeys, .huKeyCount = sizeof kRediZovuHuKeys / sizeof kRediZovuHuKeys[0]},
        .records =
            {
            .gameStart = {19, 8, 9, 11, mjf::kAbsent, 12, 13, 17, 18},
            .startOut = {20, 0, mjf::kAbsent, 2, 6, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent},
            .outCard = {6, 5},
            .sendCard = {8, 0, 2, 4, 5, mjf::kAbsent, 7, mjf::kAbsent},
            .operateNotify = {8, 0, 4, 5, 6},
            .operateResult = {9, 7, 8},
            .huResult = {89, 3, 4, mjf::kAbsent, 5, 13, 29, 33, mjf::kAbsent, 0x40},
            .gameEnd = {346, mjf::kAbsent, 9, 25, 29, 49, 225, 229, 285, 301, 309, 7, 8, 341, 345, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent},
            .snapshots =
                {
                        .dice = {.size = 17, .showBase = 0, .showWind = 1, .banker = 2, .dice = 4, .task = 8, .magic = 9, .wind = 10, .counter = 11, .done = 12, .trustee = 13},
                        .deal = {.size = 32, .showBase = 0, .showWind = 1, .banker = 2, .dice = 4, .task = 8, .magic = 9, .wind = 10, .counter = 11, .done = 12, .trustee = 28, .ownCount = 13, .hand = 14},
                        .flower = {.size = 66, .showBase = 0, .showWind = 1, .banker = 2, .dice = 6, .task = 11, .magic = 10, .wind = 12, .counter = 13, .flowerUser = 4, .left = 14, .ownCount = 15, .hand = 16, .flowerCounts = 30, .flowers = 34},
                        .play = {.size = 415, .showBase = 0, .showWind = 1, .banker = 6, .dice = 2, .task = 13, .magic = 12, .wind = 15, .counter = 16, .trustee = 411, .flowerUser = 10, .left = 14, .chairCounts = 288, .hand = 292, .current = 8, .marker = 17, .sendFlag = 18, .offerCard = 19, .offerMask = 20, .offerTai = 21, .outUser = 23, .outCard = 25, .discardCounts = 26, .discards = 30, .enjoin = 286, .weaveCounts = 307, .weaves = 311, .elapsed = 407},
                },
            },
        .extraSubs = mjf::ExtraSubs::RediZovu,
        .resultStyle = mjf::ResultStyle::RediZovu,
    };
    mjcore::MJTableSettings& t = s.table;
    t.kind = kRediZovuKind;
    t.folder = "Game/RediZovu_MJ/";
    t.layoutFile = "Game/RediZovu_MJ/MaJiangLayer_RediZovu.csb";
    t.configPlist = "Game/RediZovu_MJ/config/config.plist";
    t.timings = {.diceFrame = 0.04f, .diceWait = 1.5f, .flyDelay = 0.f, .flyTime = 0.2f, .shiftTime = 0.2f, .jumpTime = 0.2f, .jumpStep = 0.01f, .sortDelay = 0.1f};
    t.concealedTop = mjcore::ConcealedTop::ShowCount;
    t.huButtonKey = "RESULT_HU";
    t.ownDrawBob = true;
    t.defaultReadyTime = 0;
    t.defaultResultTime = 0;
    t.defaultDiscardTime = 0;
    t.defaultOperateTime = 0;
    t.timings.playedGrow = 0.1f;
    return s;
}();

class CRediZovuMJScene : public mjf::FirstScene<CRediZovuMJGameLogic> {
public:
    CRediZovuMJScene() : FirstScene(kRediZovuSettings) {}
    explicit CRediZovuMJScene(unsigned short players) : FirstScene(kRediZovuSettings, players) {}

protected:
    // Four wins in five are spoken by their kind, the fifth plainly; "hu2" when the kind has no clip.
    void PlayWinVoice(uint16_t winner, const mjf::HuResult& r) override;
    void PlayEndSound(uint16_t winner, uint16_t provider, uint32_t flags, uint16_t tai, uint8_t piaoCai,
                      uint8_t gangQiao);
    bool PlayHuRightSound(uint32_t flags, uint8_t piaoCai, uint8_t gangQiao, uint8_t gender);
};

// Registers the RediZovu table with the game factory.
void registerRediZovuGameKinds();

} // namespace mahjong
