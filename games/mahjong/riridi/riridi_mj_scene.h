#pragma once
// The RiriDi mahjong table (game kind 71): the third group's table, family A, ShengZhou's messages and end-of-hand layout in its own folder.
#include "games/mahjong/riridi/riridi_mj_game_logic.h"
#include "games/mahjong/third/mj3_scene.h"

namespace mahjong {

inline constexpr uint16_t kRiriDiKind = 71;

// The records under the names the game's messages have.
using RiriDi_CMD_S_GameEnd = mj3::GameEnd;
using RiriDi_CMD_C_OperateCard = mjcore::OperateAnswer;

inline constexpr mj3::ThirdSettings kRiriDiSceneSettings = [] {
    mj3::ThirdSettings s{
        .table = mj3::kThirdFamilyA,
        .family = mj3::Family::A,
        .end = mj3::EndLayout::ShengZhou,
        .robbedBit = 0x40,
        .testGame = mj3::TestGameAction::None,
    };
    mjcore::MJTableSettings& t = s.table;
    t.kind = kRiriDiKind;
    t.folder = "Game/RiriDi_MJ/";
    t.layoutFile = "Game/RiriDi_MJ/MaJiangLayer_RiriDi.csb";
    t.configPlist = "Game/RiriDi_MJ/config/config.plist";
    return s;
}();

class CRiriDiMJScene : public mj3::MJ3Scene<CRiriDiMJGameLogic> {
public:
    CRiriDiMJScene() : MJ3Scene(kRiriDiSceneSettings) {}
    explicit CRiriDiMJScene(unsigned short players) : MJ3Scene(kRiriDiSceneSettings, players) {}
};

// Registers the RiriDi table with the game factory.
void registerRiriDiGameKinds();

} // namespace mahjong
