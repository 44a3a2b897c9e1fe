#pragma once
// The template group's mahjong table (XiangShan and the games told as departures from it): its main-200
// records (games/mahjong/template/mj_messages.h), its message flow and its table snapshots, on the
// mahjong table core (games/mahjong/table/mj_table.h), which holds the state and draws it. The frame
// builds it through the game factory, hands it the server's main-200 messages, the snapshot and the
// table's user events, and passes its replies on. The server decides every outcome. Main thread only.
//
// A game is one MJSceneSettings table plus its tile logic: `MJScene<Logic>`. Chairs are server chairs
// (0xFFFF none); seats on screen are views (0 own at the bottom, 1 right, 2 top, 3 left; two players face
// each other at 0 and 2, a third player sits at 3).
#include <cstdint>
#include <string>

#include "games/mahjong/table/mj_table.h"
#include "games/mahjong/template/mj_messages.h"

namespace mjt {

using MJSceneSettings = mjcore::MJTableSettings;
using mjcore::CLOCK_READY;
using mjcore::CLOCK_TURN;
using mjcore::CMD_CANCEL_TRUSTEE;
using mjcore::CMD_CHANGE_TABLE;
using mjcore::CMD_GO_BACK;
using mjcore::CMD_READY;
using mjcore::TAG_DEAL;
using mjcore::TAG_DICE;
using mjcore::TAG_HU_VOICE;

// Game statuses.
enum GameStatus : uint8_t {
    GS_MJ_FREE = 0,
    GS_MJ_DICE = 101,
    GS_MJ_DEAL = 102,
    GS_MJ_FLOWER = 103,
    GS_MJ_PLAY = 104,
};

using WeaveItem = mjcore::MJWeave;

class MJSceneBase : public mjcore::MJTableBase {
public:
    explicit MJSceneBase(const MJSceneSettings& settings);
    MJSceneBase(const MJSceneSettings& settings, uint16_t players);

    bool OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) override;
    bool OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) override;

    const MJ_CMD_S_GameConfig& Config() const { return m_config; }

protected:
    // Message handlers: false (and nothing changed) for a record that is refused.
    bool OnSubGameConfig(const void* data, uint16_t size);
    bool OnSubGameStart(const void* data, uint16_t size);
    bool OnSubStartSend(const void* data, uint16_t size);
    bool OnSubStartOut(const void* data, uint16_t size);
    bool OnSubOutCard(const void* data, uint16_t size);
    bool OnSubSendCard(const void* data, uint16_t size);
    bool OnSubOperateNotify(const void* data, uint16_t size);
    bool OnSubOperateResult(const void* data, uint16_t size);
    bool OnSubHuResult(const void* data, uint16_t size);
    bool OnSubGameEnd(const void* data, uint16_t size);
    bool OnSubTrustee(const void* data, uint16_t size);
    bool OnSubOperateCancel(const void* data, uint16_t size);
    bool OnSubHistoryScore(const void* data, uint16_t size);
    bool OnSubLeftCount(const void* data, uint16_t size);
    bool OnSubGameEnterBao(const void* data, uint16_t size);
    bool OnSubReplaceCard(const void* data, uint16_t size);

    // The result rows: the badge of a chair (empty: none) and one row filled and slid in.
    std::string ResultBadge(uint16_t chair, const MJ_CMD_S_GameEnd& r) const;
    void FillResultRow(int row, uint16_t chair, const MJ_CMD_S_GameEnd& r, float delay);

    // Snapshots, by status.
    bool RestoreFree(const void* data, uint16_t size, bool lookon);
    bool RestoreDice(const void* data, uint16_t size, bool lookon);
    bool RestoreDeal(const void* data, uint16_t size, bool lookon);
    bool RestoreFlower(const void* data, uint16_t size);
    bool RestorePlay(const void* data, uint16_t size);
    void BeginRestore(uint8_t status, uint16_t banker);
    void RestoreTrustee(const uint8_t trustee[kChairs]);
    void DrawRestoredTable(bool counter);
    // Hand counts as dealt: 14 for the banker, 13 for the others, `own` for the own chair.
    void DealtCounts(uint8_t own);
    void CopyOwnHand(const uint8_t* tiles, uint8_t count);

    MJ_CMD_S_GameConfig m_config = {};
};

// A game of the template group: its settings and its tile logic.
template <class Logic> using MJScene = mjcore::MJTable<MJSceneBase, Logic>;

} // namespace mjt
