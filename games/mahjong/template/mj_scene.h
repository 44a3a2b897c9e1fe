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
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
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

// A win as the table shows it, whatever record a game's server lays it out in.
struct HuShown {
    uint16_t provideChair = kNoChair;
    uint8_t huCard = 0;
    uint16_t value[kChairs] = {}; // a game's win value or tai count, for its win voice
    uint32_t huFlags[kChairs] = {};
    uint8_t handCount[kChairs] = {};
    uint8_t hands[kChairs][mjcore::kMaxHandSlots] = {};
};

inline HuShown ShownOf(const MJ_CMD_S_HuResultValues& r) {
    HuShown h;
    h.provideChair = r.provideChair;
    h.huCard = r.huCard;
    for (int c = 0; c < kChairs; ++c) {
        h.value[c] = r.value[c];
        h.huFlags[c] = r.huFlags[c];
        h.handCount[c] = r.handCount[c];
        for (int i = 0; i < kMaxHand; ++i)
            h.hands[c][i] = r.hands[c][i];
    }
    return h;
}

// A hand's end as the result panel shows it, whatever record a game's server lays it out in.
struct EndShown {
    uint8_t taskDone = 0;
    bool drawn = false;
    uint16_t provideChair = kNoChair;
    uint8_t huCard = 0;
    bool won[kChairs] = {};
    uint8_t bankrupt[kChairs] = {};
    uint8_t handCount[kChairs] = {};
    uint8_t hands[kChairs][kMaxHand] = {};
    int32_t score[kChairs] = {};
    int64_t baseScore = 0;
    int64_t goldChange[kChairs] = {};
};

// The neutral end of a game's own end record whose fields carry the template's names (taskDone, endKind,
// provideChair, huCard, bankrupt, handCount, hands, score, baseScore, goldChange); `won(c)` says whether
// chair c won. A game's hand rows may be shorter than the template's.
template <class GameEnd, class Won> EndShown EndShownOf(const GameEnd& r, Won won) {
    EndShown e;
    e.taskDone = r.taskDone;
    e.drawn = r.endKind == 1;
    e.provideChair = r.provideChair;
    e.huCard = r.huCard;
    for (int c = 0; c < kChairs; ++c) {
        e.won[c] = won(c);
        e.bankrupt[c] = r.bankrupt[c];
        e.handCount[c] = r.handCount[c];
        const size_t n = std::min(std::size(e.hands[c]), std::size(r.hands[c]));
        std::copy_n(r.hands[c], n, e.hands[c]);
        e.score[c] = r.score[c];
        e.goldChange[c] = r.goldChange[c];
    }
    e.baseScore = r.baseScore;
    return e;
}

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

    // A win and a hand's end on the table, from a game's own records.
    void ShowHuResult(const HuShown& h);
    void ShowGameEnd(const EndShown& e);
    // Where the games of the group tell the win and the end differently (the template's by default).
    // The win voice of a winner.
    virtual void PlayWinVoice(uint16_t chair, uint16_t provider, uint32_t flags, uint16_t value);
    virtual bool MultipleWinBanner() const { return true; }
    // A discarder's played tile goes back to its seat's display place when its discard wins (else it is
    // shown where it stands).
    virtual bool DiscardBackOnWin() const { return true; }
    // The game's items of a chair's row ("R_Panel_Detail", and the template's contracting row).
    virtual void FillResultDetail(gx::Node* row, uint16_t chair, const EndShown& e);
    // The badge of a chair (empty: none).
    virtual std::string ResultBadge(uint16_t chair, const EndShown& e) const;
    // The number of the wind picture of a chair in result row `row`.
    virtual int ResultWindNumber(uint16_t chair, int row) const;
    // The scores of a chair's row beside its gold change: in a friend room the room's score takes the
    // gold's place.
    virtual void FillResultScore(gx::Node* row, uint16_t chair, const EndShown& e);
    // The win or lose picture of the own player is shown at this table.
    virtual bool ResultWinLoseShown() const { return m_playerCount == 2; }
    virtual void PlayEndSound(const EndShown& e);
    // The end stops the scene's own running actions (a win voice still due among them).
    virtual bool EndStopsActions() const { return true; }
    // The hand's base score beside the table's is written by its low 32 bits, as a signed number.
    virtual bool ResultBaseScoreLow32() const { return false; }
    void FillResultRow(int row, uint16_t chair, const EndShown& e, float delay);

    // The handlers of the records that are as wide as a game's hands, flowers and weaves.
    bool ApplyStartSend(const MJ_WideStartSend& r);
    bool ApplyStartOut(const MJ_WideStartOut& r);
    bool ApplyStatusDeal(const MJ_WideStatusDeal& r, bool lookon);
    bool ApplyStatusFlower(const MJ_WideStatusFlower& r);
    bool ApplyStatusPlay(uint8_t status, const MJ_WideStatusPlay& r);

    // Snapshots, by status.
    bool RestoreFree(const void* data, uint16_t size, bool lookon);
    bool RestoreDice(const void* data, uint16_t size, bool lookon);
    bool RestoreDeal(const void* data, uint16_t size, bool lookon);
    bool RestoreFlower(const void* data, uint16_t size);
    bool RestorePlay(const void* data, uint16_t size);
    // The playing snapshot in the template's layout (checked as it is read), restored as `status`.
    bool RestorePlayAs(uint8_t status, const void* data, uint16_t size);
    void BeginRestore(uint8_t status, uint16_t banker);
    void RestoreTrustee(const uint8_t trustee[kChairs]);
    void DrawRestoredTable(bool counter);
    // Hand counts as dealt: 14 for the banker, 13 for the others, `own` for the own chair.
    void DealtCounts(uint8_t own);
    void CopyOwnHand(const uint8_t* tiles, uint8_t count);

    MJ_CMD_S_GameConfig m_config = {};
    // The template's last end record, for its rows' items and badges.
    MJ_CMD_S_GameEnd m_end = {};
};

// A game of the template group: its settings and its tile logic.
template <class Logic> using MJScene = mjcore::MJTable<MJSceneBase, Logic>;

} // namespace mjt
