#pragma once
// The LongYou mahjong table (game kind 84): the third group's table, family C with its single die (sub 123) and the magic tile given again at the start of play.
#include <iterator>

#include "games/mahjong/longyou/longyou_mj_game_logic.h"
#include "games/mahjong/third/mj3_scene.h"

namespace mahjong {

inline constexpr uint16_t kLongYouKind = 84;

// The records under the names the game's messages have.
using LongYou_CMD_S_GameEnd = mj3::GameEnd;
using LongYou_CMD_C_OperateCard = mjcore::OperateAnswer;

// The voices of the win's kinds, first match first; the qi-dui has a second voice for a hand of more
// than two of its fan.
inline constexpr mj3::HuKindVoice kLongYouHuKindVoices[] = {
    {0x4000, "chr_qingfeng"}, {0xF00000, "chr_shisanyao"}, {0x400, "chr_qidui", "chr_qidui_vip"},
    {0x10000, "chr_tianhu"},  {0x20000, "chr_dihu"},       {0x80, "chr_baotou"},
    {0x1000, "chr_qingyise"}, {0x2000, "chr_hunyise"},     {0x800, "chr_penghu"},
    {0x10, "chr_haidi"},      {0x4, "chr_gangkai"},        {0x40, "chr_quanluodi"},
    {0x20, "chr_dandiao"}};

inline constexpr mj3::ThirdSettings kLongYouSceneSettings = [] {
    mj3::ThirdSettings s{
        .table = mj3::kThirdFamilyC,
        .family = mj3::Family::C,
        .end = mj3::EndLayout::LongYou,
        .robbedBit = 0x08,
        .singleDie = true,
        .longStartOut = true,
        .huKindVoices = kLongYouHuKindVoices,
        .huKindVoiceCount = std::size(kLongYouHuKindVoices),
        .testGame = mj3::TestGameAction::Leave,
    };
    mjcore::MJTableSettings& t = s.table;
    t.kind = kLongYouKind;
    t.folder = "Game/LongYou_MJ/";
    t.layoutFile = "Game/LongYou_MJ/MaJiangLayer_LongYou.csb";
    t.configPlist = "Game/LongYou_MJ/config/config.plist";
    return s;
}();

class CLongYouMJScene : public mj3::MJ3Scene<CLongYouMJGameLogic> {
public:
    CLongYouMJScene() : MJ3Scene(kLongYouSceneSettings) {}
    explicit CLongYouMJScene(unsigned short players) : MJ3Scene(kLongYouSceneSettings, players) {}
};

// Registers the LongYou table with the game factory.
void registerLongYouGameKinds();

} // namespace mahjong
