/*
 * Describes the QuZhou table almost wholly as data. One constant block holds the offsets of the
 * message and snapshot fields, the switches and the asset paths, and the scene class hands it to
 * the shared first-group scene together with the QuZhou tile logic. The message names are aliases
 * of the group's records, so a change in what the server sends is a change of offsets here, not of
 * a struct.
 */
#pragma once
// The QuZhou mahjong (game kind 61): the plainest of the group, with the round wind, the shengzhang marker, the friend-room share button and rounds, and clocks of 15 and 20 seconds before the configuration arrives.
#include "games/mahjong/first/mj_first_scene.h"
#include "games/mahjong/quzhou/quzhou_mj_game_logic.h"

namespace mahjong {

inline constexpr uint16_t kQuZhouKind = 61;

// The records under the names the game's messages have; each is the group's record read from its layout.
using QuZhou_CMD_S_GameConfig = mjf::GameConfig;
using QuZhou_CMD_S_GameStart = mjf::GameStart;
using QuZhou_CMD_S_StartSend = mjf::StartSend;
using QuZhou_CMD_S_StartOut = mjf::StartOut;
using QuZhou_CMD_S_OutCard = mjf::OutCard;
using QuZhou_CMD_S_SendCard = mjf::SendCard;
using QuZhou_CMD_S_OperateNotify = mjf::OperateNotify;
using QuZhou_CMD_S_OperateResult = mjf::OperateResult;
using QuZhou_CMD_S_HuResult = mjf::HuResult;
using QuZhou_CMD_S_GameEnd = mjf::GameEnd;
using QuZhou_CMD_S_Trustee = mjf::Trustee;
using QuZhou_CMD_S_OperateCancel = mjf::OperateCancel;
using QuZhou_CMD_S_HistoryScore = mjf::HistoryScore;
using QuZhou_CMD_S_ReplaceCard = mjf::ReplaceCard;
using QuZhou_CMD_S_LeftCount = uint8_t;
using QuZhou_CMD_S_StatusFree = mjf::Snapshot;
using QuZhou_CMD_S_StatusDice = mjf::Snapshot;
using QuZhou_CMD_S_StatusDeal = mjf::Snapshot;
using QuZhou_CMD_S_StatusFlower = mjf::Snapshot;
using QuZhou_CMD_S_StatusPlay = mjf::Snapshot;
using QuZhou_CMD_C_OperateCard = mjcore::OperateAnswer;
using QuZhou_CMD_C_OutCard = uint8_t;
using QuZhou_CMD_C_Trustee = uint8_t;
using QuZhou_CMD_C_TimeOut = uint8_t;

// The lambda lets the group's table be copied and then changed field by field, while the result is
// still a compile-time constant.
inline constexpr mjf::FirstSettings kQuZhouSettings = [] {
    // The designated members must stay in the order in which their types declare them, or this
    // does not compile. Offsets and sizes have to agree with each other: in the deal snapshot the
    // hand starts at 14, the trustee flags follow at 28 and their four bytes end at the size, 32.
    // An inserted field therefore moves the offsets after it and the size. kAbsent stands where a
    // record has no such field, and members left out keep their type's defaults.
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
            .gameEnd = {251, 4, 7, 23, 27, 27, 135, 139, 195, 211, 219, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent, mjf::kAbsent},
            .snapshots =
                {
                        .dice = {.size = 17, .showBase = 0, .showWind = 1, .banker = 2, .dice = 4, .task = 8, .magic = 9, .wind = 10, .counter = 11, .done = 12, .trustee = 13},
                        .deal = {.size = 32, .showBase = 0, .showWind = 1, .banker = 2, .dice = 4, .task = 8, .magic = 9, .wind = 10, .counter = 11, .done = 12, .trustee = 28, .ownCount = 13, .hand = 14},
                        .flower = {.size = 66, .showBase = 0, .showWind = 1, .banker = 2, .dice = 6, .task = 11, .magic = 10, .wind = 12, .counter = 13, .flowerUser = 4, .left = 14, .ownCount = 15, .hand = 16, .flowerCounts = 30, .flowers = 34},
                        .play = {.size = 415, .showBase = 0, .showWind = 1, .banker = 6, .dice = 2, .task = 13, .magic = 12, .wind = 15, .counter = 16, .trustee = 411, .flowerUser = 10, .left = 14, .chairCounts = 288, .hand = 292, .current = 8, .marker = 17, .sendFlag = 18, .offerCard = 19, .offerMask = 20, .offerTai = 21, .outUser = 23, .outCard = 25, .discardCounts = 26, .discards = 30, .enjoin = 286, .weaveCounts = 307, .weaves = 311, .elapsed = 407},
                },
            },
        .shareButton = true,
        .friendRounds = true,
        .customRuleOnConfig = true,
    };
    // t refers to the table inside s, so these writes end up in the returned settings; what is not
    // set here keeps its value from kFirstGroupTable.
    mjcore::MJTableSettings& t = s.table;
    t.kind = kQuZhouKind;
    t.folder = "Game/QuZhou_MJ/";
    t.layoutFile = "Game/QuZhou_MJ/MaJiangLayer_QuZhou.csb";
    t.configPlist = "Game/QuZhou_MJ/config/config.plist";
    return s;
}();

// Adds no behaviour of its own: what sets this table apart comes from kQuZhouSettings and the tile
// logic given as the template argument.
class CQuZhouMJScene : public mjf::FirstScene<CQuZhouMJGameLogic> {
public:
    CQuZhouMJScene() : FirstScene(kQuZhouSettings) {}
    // Being explicit, it keeps a bare number from turning into a scene unnoticed.
    explicit CQuZhouMJScene(unsigned short players) : FirstScene(kQuZhouSettings, players) {}
};

// Registers the QuZhou table with the game factory.
void registerQuZhouGameKinds();

} // namespace mahjong
