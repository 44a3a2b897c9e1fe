#pragma once
// The QuZhou mahjong (game kind 61): the plainest of the group, with the round wind, the shengzhang marker, the friend-room share button and rounds, and clocks of 15 and 20 seconds before the configuration arrives.
#include "games/mahjong/first/mj_first_scene.h"
#include "games/mahjong/quzhou/quzhou_mj_game_logic.h"

namespace mahjong {

inline constexpr uint16_t kQuZhouKind = 61;

inline constexpr mjf::FirstSettings kQuZhouSettings{
    .table =
        {
        .kind = kQuZhouKind,
        .folder = "Game/QuZhou_MJ/",
        .layoutFile = "Game/QuZhou_MJ/MaJiangLayer_QuZhou.csb",
        .configPlist = "Game/QuZhou_MJ/config/config.plist",
        .roundWind = true,
        .enterBao = true,
        .flowerVariant = 1,
        .deckSize = 136,
        .timings = {.diceFrame = 0.04f, .diceWait = 1.5f},
        .menuOpensForCurrentChair = true,
        .passOnlyOnDiscard = true,
        .huButtonKey = "RESULT_TAI",
        .defaultReadyTime = 15,
        .defaultResultTime = 20,
        .defaultDiscardTime = 15,
        .defaultOperateTime = 15,
        },
    .records =
        {
        .gameStart = {19, 8, 9, 11, mjf::kAbsent, 12, 13, 17, 18},
        .startOut = {20, 0, mjf::kAbsent, 2, 6, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent},
        .outCard = {5, mjf::kAbsent},
        .sendCard = {8, 0, 2, 4, 5, mjf::kAbsent, 7, mjf::kAbsent},
        .operateNotify = {8, 0, 4, 5, 6},
        .operateResult = {7, mjf::kAbsent, mjf::kAbsent},
        .huResult = {87, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, 3, 11, 27, 31, mjf::kAbsent, 0x08},
        .gameEnd = {251, 4, 7, 23, 27, 27, 135, 139, 195, 211, 219, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent},
        },
    .shareButton = true,
    .friendRounds = true,
};

class CQuZhouMJScene : public mjf::FirstScene<CQuZhouMJGameLogic> {
public:
    CQuZhouMJScene() : FirstScene(kQuZhouSettings) {}
    explicit CQuZhouMJScene(unsigned short players) : FirstScene(kQuZhouSettings, players) {}
};

// Registers the QuZhou table with the game factory.
void registerQuZhouGameKinds();

} // namespace mahjong
