#pragma once
// The PingYang mahjong (game kind 54): hands of 16 tiles and the drawn one, five weaves and twelve flowers a chair, two magic tiles, the haidi marker that stops discards, and the concealed-gang decision before play (subs 121 to 123, client sub 9).
#include "games/mahjong/first/mj_first_scene.h"
#include "games/mahjong/pingyang/pingyang_mj_game_logic.h"

namespace mahjong {

inline constexpr uint16_t kPingYangKind = 54;

// The records under the names the game's messages have (the others as QuZhou's).
using PingYang_CMD_S_HuResult = mjf::HuResult;
using PingYang_CMD_S_AnGangNotify = mjf::AnGangNotify;
using PingYang_CMD_S_AnGangResult = mjf::AnGangResult;
using PingYang_CMD_S_FillCard = mjf::FillCard;
using PingYang_CMD_C_OperateCard = mjcore::OperateAnswer;
using PingYang_CMD_C_OperateAnGang = mjf::OperateAnGang;

// The hu clips in the order of their counts.
inline constexpr const char* kPingYangHuKeys[] = {"hu",        "zimo",           "chr_cshui",  "chr_duidui",
                                                  "chr_hys",   "chr_pig",        "chr_qiang_gang", "chr_qys",
                                                  "chr_sfhq",  "chr_tiao_gang",  "lian_zhuang", "fanbei"};
// The win voices by kind, first match first.
inline constexpr mjf::KindClip kPingYangKindClips[] = {
    {0x2000, 5, "chr_pig"},  {0x4000, 8, "chr_sfhq"}, {0x10, 6, "chr_qiang_gang"}, {0x08, 9, "chr_tiao_gang"},
    {0x1000, 2, "chr_cshui"}, {0x200, 7, "chr_qys"},  {0x100, 4, "chr_hys"},       {0x400, 3, "chr_duidui"},
};

inline constexpr mjf::FirstSettings kPingYangSettings = [] {
    mjf::FirstSettings s{
        .table = mjf::kFirstGroupTable,
        .sounds = {.keyed = false, .huKeys = kPingYangHuKeys, .huKeyCount = sizeof kPingYangHuKeys / sizeof kPingYangHuKeys[0], .buhuaClip = "gang"},
        .records =
            {
            .gameStart = {20, 8, 9, 11, 12, 13, 14, 18, 19},
            .startOut = {75, 0, mjf::kAbsent, 2, 6, mjf::kAbsent, 23, 27},
            .outCard = {5, mjf::kAbsent},
            .sendCard = {8, 0, 2, 4, 5, mjf::kAbsent, 7, mjf::kAbsent},
            .operateNotify = {8, 0, 4, 5, 6},
            .operateResult = {7, mjf::kAbsent, mjf::kAbsent},
            .huResult = {99, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, 3, 11, 27, 31, mjf::kAbsent, 0x10},
            .gameEnd = {339, 4, 7, 23, 27, 46, 211, 215, 283, 299, 307, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent},
            .snapshots =
                {
                        .dice = {.size = 18, .showBase = 0, .showWind = 1, .banker = 2, .dice = 4, .task = 8, .magic = 9, .magic2 = 10, .wind = 11, .counter = 12, .done = 13, .trustee = 14},
                        .deal = {.size = 36, .showBase = 0, .showWind = 1, .banker = 2, .dice = 4, .task = 8, .magic = 9, .magic2 = 10, .wind = 11, .counter = 12, .done = 13, .trustee = 32, .ownCount = 14, .hand = 15},
                        .flower = {.size = 229, .showBase = 0, .showWind = 1, .banker = 2, .dice = 6, .task = 12, .magic = 10, .magic2 = 11, .wind = 13, .counter = 14, .flowerUser = 4, .left = 15, .chairCounts = 16, .hand = 20, .flowerCounts = 37, .flowers = 41, .weaveCounts = 101, .weaves = 105, .elapsed = 225, .anGangChair = 93, .anGangCount = 95, .anGangCards = 96},
                        .play = {.size = 495, .showBase = 0, .showWind = 1, .banker = 6, .dice = 2, .task = 14, .magic = 12, .magic2 = 13, .wind = 16, .counter = 17, .trustee = 491, .flowerUser = 10, .left = 15, .chairCounts = 289, .hand = 293, .flowerCounts = 311, .flowers = 315, .current = 8, .marker = 19, .sendFlag = 19, .offerCard = 20, .offerMask = 21, .offerTai = 22, .outUser = 24, .outCard = 26, .discardCounts = 27, .discards = 31, .enjoin = 287, .weaveCounts = 363, .weaves = 367, .elapsed = 487},
                },
            },
        .extraSubs = mjf::ExtraSubs::PingYang,
        .resultStyle = mjf::ResultStyle::PingYang,
        .haidiMarker = true,
        .enterBaoMarker = false,
        .sortByMagic = true,
        .endDelay = 0.5f,
        .endDelayTask = 2.5f,
    };
    mjcore::MJTableSettings& t = s.table;
    t.kind = kPingYangKind;
    t.folder = "Game/PingYang_MJ/";
    t.layoutFile = "Game/PingYang_MJ/MaJiangLayer_PingYang.csb";
    t.configPlist = "Game/PingYang_MJ/config/config.plist";
    t.handSlots = 17;
    t.weaveSlots = 5;
    t.flowerSlots = 12;
    t.deckSize = 144;
    t.flowerEffect = true;
    t.flowersDrawn = true;
    t.otherTimeOutClosesMenu = true;
    t.dealLastTileBankerOnly = true;
    t.weaveSortsMagicFirst = true;
    t.discardSortsMagicFirst = true;
    t.enterBao = false;
    t.flowerVariant = 0;
    t.timings = {};
    t.menuOpensForCurrentChair = false;
    t.passOnlyOnDiscard = false;
    t.huButtonKey = "RESULT_HU";
    t.ownDrawBob = true;
    t.resultRowSlide = 0.5f;
    t.defaultReadyTime = 0;
    t.defaultResultTime = 0;
    t.defaultDiscardTime = 0;
    t.defaultOperateTime = 0;
    t.droppedDeal = false;
    return s;
}();

class CPingYangMJScene : public mjf::FirstScene<CPingYangMJGameLogic> {
public:
    CPingYangMJScene() : FirstScene(kPingYangSettings) {}
    explicit CPingYangMJScene(unsigned short players) : FirstScene(kPingYangSettings, players) {}

protected:
    // The plain shout at once; then, 0.4 s on, the banker's repeat, the kind and the doubling of a win
    // of 15 tai or more, each after the one before has been heard.
    void PlayWinVoice(uint16_t winner, const mjf::HuResult& r) override;
    void PlayEndSound(uint16_t winner, uint16_t provider, uint32_t flags, uint16_t tai);
    void PlayLianZhuangSound(bool on, uint8_t gender);
    void PlayFanbeiSound(bool on, uint8_t gender);
    bool PlayHuRightSound(uint32_t flags, uint16_t tai, uint8_t gender);
};

// Registers the PingYang table with the game factory.
void registerPingYangGameKinds();

} // namespace mahjong
