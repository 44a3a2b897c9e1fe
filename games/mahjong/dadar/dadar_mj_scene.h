#pragma once
// The DadAr mahjong table (game kind 67): the third group's table, family Z: the bao and magic choice settle the magic tile; weaves carry their own tiles and the answer to an offer names them.
#include <iterator>

#include "games/mahjong/dadar/dadar_mj_game_logic.h"
#include "games/mahjong/third/mj3_scene.h"

namespace mahjong {

inline constexpr uint16_t kDadArKind = 67;

// The records under the names the game's messages have.
using DadAr_CMD_S_GameEnd = mj3::GameEnd;
using DadAr_CMD_C_OperateCard = mj3::OperateAnswerWithTiles;

// The own gangs of DadAr's magic-aware analysis as the table's choices: the first tile of each way.
inline void FromRecord(const tagOperateWeaveDataDadAr& d, mjcore::GangChoices& out) {
    out = {};
    for (uint8_t i = 0; i < d.cbCount && out.count < kMaxGangChoices; ++i) {
        out.cards[out.count] = d.cbCardData[i][0];
        out.weaveIndex[out.count] = d.cbWeaveIndex[i];
        ++out.count;
    }
}

// The voices of the win's kinds, first match first.
inline constexpr mj3::HuKindVoice kDadArHuKindVoices[] = {
    {0x08, "chr_qianggang"}, {0x40, "chr_qingyise"}, {0x20, "chr_duiduihu"}, {0x400, "chr_pinghu"}};

inline constexpr mj3::ThirdSettings kDadArSceneSettings = [] {
    mj3::ThirdSettings s{
        .table = mj3::kThirdFamilyZ,
        .family = mj3::Family::Z,
        .end = mj3::EndLayout::DadAr,
        .robbedBit = 0x08,
        .huKindVoices = kDadArHuKindVoices,
        .huKindVoiceCount = std::size(kDadArHuKindVoices),
        .testGame = mj3::TestGameAction::ProposeMagic,
        .testMagicCard = 0x37,
    };
    mjcore::MJTableSettings& t = s.table;
    t.kind = kDadArKind;
    t.folder = "Game/DadAr_MJ/";
    t.layoutFile = "Game/DadAr_MJ/MaJiangLayer_DadAr.csb";
    t.configPlist = "Game/DadAr_MJ/config/config.plist";
    t.enterBao = true;
    t.weaveRecordBytes = 10;
    t.huButtonKey = "RESULT_TAI";
    return s;
}();

class CDadArMJScene : public mj3::MJ3Scene<CDadArMJGameLogic> {
public:
    CDadArMJScene() : MJ3Scene(kDadArSceneSettings) {}
    explicit CDadArMJScene(unsigned short players) : MJ3Scene(kDadArSceneSettings, players) {}
};

// Registers the DadAr table with the game factory.
void registerDadArGameKinds();

} // namespace mahjong
