#pragma once
// The XiangShan mahjong table (game kind 51): the template table with XiangShan's tile logic, folder and
// layout, the round wind, the enter-bao marker, and the tile just taken from another chair refused as
// a discard unless the player has a chengbao user.
#include "games/mahjong/template/mj_scene.h"
#include "games/mahjong/xiangshan/xiangshan_mj_game_logic.h"

namespace mahjong {

inline constexpr uint16_t kXiangShanKind = 51;

using XiangShan_CMD_S_GameConfig = mjt::MJ_CMD_S_GameConfig;
using XiangShan_CMD_S_GameStart = mjt::MJ_CMD_S_GameStart;
using XiangShan_CMD_S_StartSend = mjt::MJ_CMD_S_StartSend;
using XiangShan_CMD_S_StartOut = mjt::MJ_CMD_S_StartOut;
using XiangShan_CMD_S_OutCard = mjt::MJ_CMD_S_OutCard;
using XiangShan_CMD_S_SendCard = mjt::MJ_CMD_S_SendCard;
using XiangShan_CMD_S_OperateNotify = mjt::MJ_CMD_S_OperateNotify;
using XiangShan_CMD_S_OperateResult = mjt::MJ_CMD_S_OperateResult;
using XiangShan_CMD_S_HuResult = mjt::MJ_CMD_S_HuResult;
using XiangShan_CMD_S_GameEnd = mjt::MJ_CMD_S_GameEnd;
using XiangShan_CMD_S_Trustee = mjt::MJ_CMD_S_Trustee;
using XiangShan_CMD_S_OperateCancel = mjt::MJ_CMD_S_OperateCancel;
using XiangShan_CMD_S_HistoryScore = mjt::MJ_CMD_S_HistoryScore;
using XiangShan_CMD_S_ReplaceCard = mjt::MJ_CMD_S_ReplaceCard;
using XiangShan_CMD_C_OutCard = mjt::MJ_CMD_C_OutCard;
using XiangShan_CMD_C_OperateCard = mjt::MJ_CMD_C_OperateCard;
using XiangShan_CMD_C_Trustee = mjt::MJ_CMD_C_Trustee;
using XiangShan_CMD_C_TimeOut = mjt::MJ_CMD_C_TimeOut;

inline constexpr mjt::MJSceneSettings kXiangShanSceneSettings{
    .kind = kXiangShanKind,
    .folder = "Game/XiangShan_MJ/",
    .layoutFile = "Game/XiangShan_MJ/MaJiangLayer_XiangShan.csb",
    .configPlist = "Game/XiangShan_MJ/config/config.plist",
    .roundWind = true,
    .enterBao = true,
    .discardGuard = mjcore::DiscardGuard::EnjoinUnlessChengbao,
};

class CXiangShanMJScene : public mjt::MJScene<CXiangShanMJGameLogic> {
public:
    CXiangShanMJScene() : MJTable(kXiangShanSceneSettings) {}
    explicit CXiangShanMJScene(unsigned short players) : MJTable(kXiangShanSceneSettings, players) {}
};

// Registers the XiangShan table with the game factory.
void registerXiangShanGameKinds();

} // namespace mahjong
