#pragma once
// The RazevUrud mahjong table (game kind 83): the third group's table, family C: the magic tile is the one after the opened tile; flowers replaced, the haidi state and the followed tile.
#include <iterator>

#include "games/mahjong/razevurud/razevurud_mj_game_logic.h"
#include "games/mahjong/third/mj3_scene.h"

namespace mahjong {

inline constexpr uint16_t kRazevUrudKind = 83;

// The records under the names the game's messages have.
using RazevUrud_CMD_S_GameEnd = mj3::GameEnd;
using RazevUrud_CMD_C_OperateCard = mjcore::OperateAnswer;

// The voices of the win's kinds, first match first.
inline constexpr mj3::HuKindVoice kRazevUrudHuKindVoices[] = {
    {0x1000, "chr_tianhu"}, {0x800, "chr_fourmagic"}, {0x4000 | 0x4, "chr_gangkai"}, {0x10, "chr_dabao"},
    {0x400, "chr_dujia"},   {0x200, "chr_dandiao"},   {0x100, "chr_bianhu"}};

inline constexpr mj3::ThirdSettings kRazevUrudSceneSettings = [] {
    mj3::ThirdSettings s{
        .table = mj3::kThirdFamilyC,
        .family = mj3::Family::C,
        .end = mj3::EndLayout::RazevUrud,
        .robbedBit = 0x40,
        .huKindVoices = kRazevUrudHuKindVoices,
        .huKindVoiceCount = std::size(kRazevUrudHuKindVoices),
        .piaoVoice = "chr_piao",
        .testGame = mj3::TestGameAction::PiaoAtOwnSeat,
    };
    mjcore::MJTableSettings& t = s.table;
    t.kind = kRazevUrudKind;
    t.folder = "Game/RazevUrud_MJ/";
    t.layoutFile = "Game/RazevUrud_MJ/MaJiangLayer_RazevUrud.csb";
    t.configPlist = "Game/RazevUrud_MJ/config/config.plist";
    t.huButtonKey = "RESULT_TAI";
    return s;
}();

class CRazevUrudMJScene : public mj3::MJ3Scene<CRazevUrudMJGameLogic> {
public:
    CRazevUrudMJScene() : MJ3Scene(kRazevUrudSceneSettings) {}
    explicit CRazevUrudMJScene(unsigned short players) : MJ3Scene(kRazevUrudSceneSettings, players) {}
};

// Registers the RazevUrud table with the game factory.
void registerRazevUrudGameKinds();

} // namespace mahjong
