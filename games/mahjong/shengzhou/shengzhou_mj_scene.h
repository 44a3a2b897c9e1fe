#pragma once
// The ShengZhou mahjong table (game kind 60): the third group's table, family A: the magic tile from the game start, an opened-tile throw after the deal, concealed gangs shown on the server's word.
#include "games/mahjong/shengzhou/shengzhou_mj_game_logic.h"
#include "games/mahjong/third/mj3_scene.h"

namespace mahjong {

inline constexpr uint16_t kShengZhouKind = 60;

// The records under the names the game's messages have.
using ShengZhou_CMD_S_GameEnd = mj3::GameEnd;
using ShengZhou_CMD_C_OperateCard = mjcore::OperateAnswer;

inline constexpr mj3::ThirdSettings kShengZhouSceneSettings = [] {
    mj3::ThirdSettings s{
        .table = mj3::kThirdFamilyA,
        .family = mj3::Family::A,
        .end = mj3::EndLayout::ShengZhou,
        .robbedBit = 0x40,
        .testGame = mj3::TestGameAction::None,
    };
    mjcore::MJTableSettings& t = s.table;
    t.kind = kShengZhouKind;
    t.folder = "Game/ShengZhou_MJ/";
    t.layoutFile = "Game/ShengZhou_MJ/MaJiangLayer_ShengZhou.csb";
    t.configPlist = "Game/ShengZhou_MJ/config/config.plist";
    return s;
}();

class CShengZhouMJScene : public mj3::MJ3Scene<CShengZhouMJGameLogic> {
public:
    CShengZhouMJScene() : MJ3Scene(kShengZhouSceneSettings) {}
    explicit CShengZhouMJScene(unsigned short players) : MJ3Scene(kShengZhouSceneSettings, players) {}
};

// Registers the ShengZhou table with the game factory.
void registerShengZhouGameKinds();

} // namespace mahjong
