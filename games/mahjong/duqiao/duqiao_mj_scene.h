#pragma once
// The RerUdo DuQiao mahjong (game kind 49): the 144-tile wall with flowers shown at every seat, no magic tile, no round wind and no test panel.
#include "games/mahjong/first/mj_first_scene.h"
#include "games/mahjong/duqiao/duqiao_mj_game_logic.h"

namespace mahjong {

inline constexpr uint16_t kDuQiaoKind = 49;

inline constexpr mjf::FirstSettings kDuQiaoSettings{
    .table =
        {
        .kind = kDuQiaoKind,
        .folder = "Game/RerUdo_DuQiao_MJ/",
        .layoutFile = "Game/RerUdo_DuQiao_MJ/MaJiangLayer_DuQiao.csb",
        .configPlist = "Game/RerUdo_DuQiao_MJ/config/config.plist",
        .enterBao = true,
        .deckSize = 144,
        .concealedFourthShown = true,
        },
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
        },
    .resultStyle = mjf::ResultStyle::DuQiao,
    .testPanel = false,
    .endDelay = 0.5f,
    .endDelayTask = 2.5f,
};

class CDuQiaoMJScene : public mjf::FirstScene<CDuQiaoMJGameLogic> {
public:
    CDuQiaoMJScene() : FirstScene(kDuQiaoSettings) {}
    explicit CDuQiaoMJScene(unsigned short players) : FirstScene(kDuQiaoSettings, players) {}
};

// Registers the DuQiao table with the game factory.
void registerDuQiaoGameKinds();

} // namespace mahjong
