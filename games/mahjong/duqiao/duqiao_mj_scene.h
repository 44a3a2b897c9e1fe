#pragma once
// The RerUdo DuQiao mahjong (game kind 49): the 144-tile wall with flowers shown at every seat, no magic tile, no round wind and no test panel.
#include "games/mahjong/first/mj_first_scene.h"
#include "games/mahjong/duqiao/duqiao_mj_game_logic.h"

namespace mahjong {

inline constexpr uint16_t kDuQiaoKind = 49;

// The records under the names the game's messages have (the others as QuZhou's).
using DUQIAO_CMD_S_HuResult = mjf::HuResult;
using DUQIAO_CMD_S_StatusPlay = mjf::Snapshot;
using DUQIAO_CMD_C_OperateCard = mjcore::OperateAnswer;

// The hu clips in the order of their counts.
inline constexpr const char* kDuQiaoHuKeys[] = {"hu", "zimo", "zimo_qiandang", "lazi"};

inline constexpr mjf::FirstSettings kDuQiaoSettings = [] {
    mjf::FirstSettings s{
        .table = mjf::kFirstGroupTable,
        .sounds = {.keyed = false, .huKeys = kDuQiaoHuKeys, .huKeyCount = sizeof kDuQiaoHuKeys / sizeof kDuQiaoHuKeys[0]},
        .records =
            {
            .gameStart = {19, 8, 9, mjf::kAbsent, mjf::kAbsent, 12, 13, mjf::kAbsent, mjf::kAbsent},
            .startOut = {56, 0, mjf::kAbsent, 2, 6, mjf::kAbsent, 20, 24},
            .outCard = {5, mjf::kAbsent},
            .sendCard = {8, 0, 2, 4, 5, mjf::kAbsent, 7, mjf::kAbsent},
            .operateNotify = {8, 0, 4, 5, 6},
            .operateResult = {7, mjf::kAbsent, mjf::kAbsent},
            .huResult = {91, mjf::kAbsent, mjf::kAbsent, 3, 7, 15, 31, 35, mjf::kAbsent, 0x08},
            .gameEnd = {287, 4, 11, 27, 31, 35, 171, 175, 231, 247, 255, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent},
            .snapshots =
                {
                        .dice = {.size = 17, .showBase = 0, .banker = 2, .dice = 4, .task = 8, .done = 12, .trustee = 13},
                        .deal = {.size = 32, .showBase = 0, .banker = 2, .dice = 4, .task = 8, .done = 12, .trustee = 28, .ownCount = 13, .hand = 14},
                        .flower = {.size = 66, .showBase = 0, .banker = 2, .dice = 6, .task = 11, .flowerUser = 4, .left = 14, .ownCount = 15, .hand = 16, .flowerCounts = 30, .flowers = 34},
                        .play = {.size = 449, .showBase = 0, .banker = 6, .dice = 2, .task = 13, .trustee = 445, .flowerUser = 10, .left = 14, .chairCounts = 286, .hand = 290, .flowerCounts = 305, .flowers = 309, .current = 8, .marker = 17, .sendFlag = 18, .offerCard = 19, .offerMask = 20, .offerTai = 21, .outUser = 23, .outCard = 25, .discardCounts = 26, .discards = 30, .weaveCounts = 341, .weaves = 345, .elapsed = 441},
                },
            },
        .resultStyle = mjf::ResultStyle::DuQiao,
        .testPanel = false,
        .endDelay = 0.5f,
        .endDelayTask = 2.5f,
    };
    mjcore::MJTableSettings& t = s.table;
    t.kind = kDuQiaoKind;
    t.folder = "Game/RerUdo_DuQiao_MJ/";
    t.layoutFile = "Game/RerUdo_DuQiao_MJ/MaJiangLayer_DuQiao.csb";
    t.configPlist = "Game/RerUdo_DuQiao_MJ/config/config.plist";
    t.deckSize = 144;
    t.flowerEffect = true;
    t.flowersDrawn = true;
    // Every seat sees a concealed gang's fourth face, and no gang's fourth tile changes its background.
    t.concealedFourthShown = true;
    t.fourthBackgroundKept = true;
    t.flowerPictures = "Game/RerUdo_DuQiao_MJ/res/mjcard/%d.png";
    t.roundWind = false;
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

class CDuQiaoMJScene : public mjf::FirstScene<CDuQiaoMJGameLogic> {
public:
    CDuQiaoMJScene() : FirstScene(kDuQiaoSettings) {}
    explicit CDuQiaoMJScene(unsigned short players) : FirstScene(kDuQiaoSettings, players) {}

protected:
    // The win is shouted 0.2 s after it is shown: "lazi" for a score of 400 or more, a self-drawn win
    // of the kind 0x08 "zimo_qiandang".
    void PlayWinVoice(uint16_t winner, const mjf::HuResult& r) override;
    using FirstScene::PlayHuSound;
    void PlayHuSound(uint16_t winner, uint16_t provider, uint8_t flags, uint32_t, uint16_t score);
};

// Registers the DuQiao table with the game factory.
void registerDuQiaoGameKinds();

} // namespace mahjong
