#pragma once
// The LiShui mahjong (game kind 64): QuZhou's table with its followed tile (sub 121) and the tiles the player may not gang (sub 122), two robbed-gang kinds in the hand result, and the gold-card panel shown with the wall count.
#include "games/mahjong/first/mj_first_scene.h"
#include "games/mahjong/lishui/lishui_mj_game_logic.h"

namespace mahjong {

inline constexpr uint16_t kLiShuiKind = 64;

// The records under the names the game's messages have (the others as QuZhou's).
using LiShui_CMD_S_HuResult = mjf::HuResult;
using LiShui_CMD_S_FollowedCard = uint8_t;
using LiShui_CMD_S_EnjoinGangCard = mjf::EnjoinGangCard;
using LiShui_CMD_S_StatusPlay = mjf::Snapshot;
using LiShui_CMD_C_OperateCard = mjcore::OperateAnswer;

inline constexpr mjf::FirstSettings kLiShuiSettings = [] {
    mjf::FirstSettings s{
        .table = mjf::kFirstGroupTable,
        .sounds = {}, // the keyed table
        .records =
            {
            .gameStart = {19, 8, 9, 11, mjf::kAbsent, 12, 13, 17, 18},
            .startOut = {20, 0, mjf::kAbsent, 2, 6, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent},
            .outCard = {5, mjf::kAbsent},
            .sendCard = {8, 0, 2, 4, 5, mjf::kAbsent, 7, mjf::kAbsent},
            .operateNotify = {8, 0, 4, 5, 6},
            .operateResult = {7, mjf::kAbsent, mjf::kAbsent},
            .huResult = {87, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, 3, 11, 27, 31, mjf::kAbsent, 0x08},
            .gameEnd = {204, 4, 8, 24, 28, 7, 72, 76, 132, 164, 172, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, 7, 56},
            .snapshots =
                {
                        .dice = {.size = 17, .showBase = 0, .showWind = 1, .banker = 2, .dice = 4, .task = 8, .magic = 9, .wind = 10, .counter = 11, .done = 12, .trustee = 13},
                        .deal = {.size = 32, .showBase = 0, .showWind = 1, .banker = 2, .dice = 4, .task = 8, .magic = 9, .wind = 10, .counter = 11, .done = 12, .trustee = 28, .ownCount = 13, .hand = 14},
                        .flower = {.size = 66, .showBase = 0, .showWind = 1, .banker = 2, .dice = 6, .task = 11, .magic = 10, .wind = 12, .counter = 13, .flowerUser = 4, .left = 14, .ownCount = 15, .hand = 16, .flowerCounts = 30, .flowers = 34},
                        .play = {.size = 416, .showBase = 0, .showWind = 1, .banker = 6, .dice = 2, .task = 13, .magic = 12, .wind = 15, .counter = 16, .trustee = 412, .flowerUser = 10, .left = 14, .chairCounts = 289, .hand = 293, .current = 8, .marker = 17, .sendFlag = 18, .offerCard = 19, .offerMask = 20, .offerTai = 21, .outUser = 23, .outCard = 25, .discardCounts = 26, .discards = 30, .enjoin = 286, .followed = 288, .weaveCounts = 308, .weaves = 312, .elapsed = 408},
                },
            },
        .extraSubs = mjf::ExtraSubs::LiShui,
        .resultStyle = mjf::ResultStyle::LiShui,
        .shareButton = true,
        .friendRounds = true,
        .goldCardHiddenAtLoad = true,
    };
    mjcore::MJTableSettings& t = s.table;
    t.kind = kLiShuiKind;
    t.folder = "Game/LiShui_MJ/";
    t.layoutFile = "Game/LiShui_MJ/MaJiangLayer_LiShui.csb";
    t.configPlist = "Game/LiShui_MJ/config/config.plist";
    t.timings = {.diceFrame = 0.04f, .diceWait = 1.5f, .flyDelay = 0.f, .flyTime = 0.1f, .jumpTime = 0.2f, .jumpStep = 0.01f, .sortDelay = 0.1f};
    // Every seat sees a concealed gang's fourth face, and no gang's fourth tile changes its background.
    t.concealedFourthShown = true;
    t.fourthBackgroundKept = true;
    t.timings.playedGrow = 0.1f;
    // Every update of the wall count shows the gold-card panel with it, the deal's first.
    t.leftCountShowsCounterPanel = true;
    return s;
}();

class CLiShuiMJScene : public mjf::FirstScene<CLiShuiMJGameLogic> {
public:
    CLiShuiMJScene() : FirstScene(kLiShuiSettings) {}
    explicit CLiShuiMJScene(unsigned short players) : FirstScene(kLiShuiSettings, players) {}

protected:
    // The winners speak at the game end, not at the hand result.
    void PlayWinVoice(uint16_t, const mjf::HuResult&) override {}
    void PlayGameEndVoices(const mjf::GameEnd& r) override;
    void PlayYipaoDuoXiangSound(uint16_t provider, uint8_t winners) override;
    void PlayEndSound(uint16_t winner, uint16_t provider, uint32_t flags, uint32_t huKind, uint8_t vip);
    bool PlayHuRightSound(uint32_t flags, uint32_t huKind, uint8_t vip, uint8_t gender);
};

// Registers the LiShui table with the game factory.
void registerLiShuiGameKinds();

} // namespace mahjong
