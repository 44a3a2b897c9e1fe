#pragma once
// The table of the ZivIzed DJT game (kind 53): four players with two decks or six with four, jokers
// wild. The draw for seats, the seat swaps, the deal with one face-up card, the turns with the out check
// and the card-type choice board, hints, sorting, trustee, the cards left and the result panel, and the
// scene state on entry or reconnection. The frame creates it through the game factory and feeds it
// users, seat events and the messages of main command 200 (games/climbing/zivized_djt/djt_messages.h).
//
// The player count comes from the room's chair count (4 or 6; nothing is built for another count).
// On ClimbingTable (of 4 or 6 views): seats, users, view mapping and the frame's anchors are the base's.
// Per-chair data from the server is kept by server chair, what is on screen by view chair (0 the own
// seat). Operations are spread over djt_scene*.cpp: skeleton, seats, clocks and resets; the messages;
// the hand, buttons and out check; the table's card areas, animations and sounds; the result panel.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/types.h"
#include "games/climbing/table_common/climbing_table.h"
#include "games/climbing/zivized_djt/djt_card_contrl.h"
#include "games/climbing/zivized_djt/djt_game_logic.h"
#include "games/climbing/zivized_djt/djt_messages.h"

namespace gx {
class Node;
class Touch;
class Event;
class ProgressTimer;
namespace ui {
class Layout;
} // namespace ui
} // namespace gx

class WLDJTScene : public ClimbingTable {
public:
    static constexpr const char* kFolder = "Game/ZivIzed_DJT/";

    enum Command {
        CMD_SORTCOUNT = 10006,
        CMD_SORTVALUE = 10007,
        CMD_READY = 10101,
        CMD_OUT,
        CMD_PASS,
        CMD_HINT,
        CMD_CONTINUE,
        CMD_QUIT,
        CMD_CHANGETABLE,
        CMD_SHARE,
        CMD_CANCEL_TRUSTEE,
    };
    enum SortMode : int32_t { kSortByCount = 1, kSortByValue = 2 };
    enum Clock { CLOCK_NONE, CLOCK_READY, CLOCK_OUTCARD };

    WLDJTScene();
    ~WLDJTScene() override;

    // BaseLayer
    bool InitUI() override;
    void onEnter() override;
    void onExit() override;

    // IGameFrameUISink (the other anchors, score and empty operations are the base's)
    void EventUserEnter(int nChairID) override;
    void EventUserReady(int nChairID, bool bReady) override;
    void EventSwitchUserChair(int first, int second) override;
    bool OnSocketRead(uint16_t wMainCmd, uint16_t wSubCmd, void* pData, uint16_t wSize) override;
    bool OnSocketSubGameScene(uint8_t cbGameStatus, bool bLookonUser, void* pData, uint16_t wSize) override;
    void updateLookonState(bool bAllowed) override;

    // What a button does (every wired widget ends here).
    void DoCommand(int command);
    void OnCardTypeChoiceClick(int index);
    void OnButtonInvite(int view);

    bool onTouchBegan(gx::Touch* touch, gx::Event* event) override;
    void onTouchMoved(gx::Touch* touch, gx::Event* event) override;
    void onTouchEnded(gx::Touch* touch, gx::Event* event) override;
    void onTouchCancelled(gx::Touch* touch, gx::Event* event) override;

    // The card type the raised cards may be played with now, or 0.
    uint8_t VerdictOutCard();
    void InsertTypeChoiceBoard(const uint8_t* cards, uint8_t count, const uint8_t* types, uint8_t kinds);
    void ClearTypeChoiceBoard();

    void ResetUI();
    void ResetData();
    // A snapshot lays the table anew: the next hand's reset with every clock closed.
    void ResetTable() override;
    void ResetBalancePanel();
    void RefreshPlayerView();

    // Clocks.
    void SetReadyWaitClock();
    void CloseReadyClock();
    void SetOutCardClock();
    void CloseOutCardClock();
    void CloseBalanceClock();
    void CloseAllClock();

    // Read-only views for tests and the frame.
    int Players() const { return m_Shape.players; }
    const djt::TableShape& Shape() const { return m_Shape; }
    uint8_t GetGameStatus() const { return m_cbGameStatus; }
    int32_t GetPhase() const { return m_nPhase; }
    int32_t GetCurrentChair() const { return m_wCurrentUser; }
    int32_t GetFirstFinisher() const { return m_wFirstFinisher; }
    uint8_t GetHandCount() const { return m_cbHandCount; }
    const uint8_t* GetHandCards() const { return m_cbHandCards; }
    uint8_t GetCardCount(int chair) const {
        return chair >= 0 && chair < djt::kMaxPlayers ? m_cbCardCount[chair] : 0;
    }
    uint8_t GetTurnCount() const { return m_cbTurnCount; }
    const uint8_t* GetTurnCards() const { return m_cbTurnCards; }
    uint8_t GetTurnType() const { return m_cbTurnType; }
    uint8_t GetFriendCount() const { return m_cbFriendCount; }
    int GetHintCount() const;
    int32_t GetHintIndex() const { return m_nHintIndex; }
    int32_t GetSortMode() const { return m_nSortMode; }
    int32_t GetBombsInTurn() const { return m_nBombsInTurn; }
    int32_t GetPoints(int view) const { return view >= 0 && view < djt::kMaxPlayers ? m_nPoints[view] : 0; }
    int64_t GetRoomScore(int chair) const {
        return chair >= 0 && chair < djt::kMaxPlayers ? m_lRoomScore[chair] : 0;
    }
    const djt::CMD_S_ModeConfigDJT& GetClockTotals() const { return m_Clocks; }
    Clock GetClock() const { return m_eClock; }
    int GetClockLeft() const { return m_nClockLeft; }
    int GetBalanceLeft() const { return m_nResultLeft; }
    CardContrlDJT* Hand() const { return m_pHand.get(); }
    const CDJTGameLogic* Logic() const { return m_pLogic.get(); }

private:
    bool OnSubModeConfig(const void* data, uint16_t size);
    bool OnSubDrawCard(const void* data, uint16_t size);
    bool OnSubDispatchCard(const void* data, uint16_t size);
    bool OnSubSwapRoomScore(const void* data, uint16_t size);
    bool OnSubBeginOutCard(const void* data, uint16_t size);
    bool OnSubOutCard(const void* data, uint16_t size);
    bool OnSubPassCard(const void* data, uint16_t size);
    bool OnSubUserScore(const void* data, uint16_t size);
    bool OnSubSetTrustee(const void* data, uint16_t size);
    bool OnSubFriedCards(const void* data, uint16_t size);
    bool OnSubLeftCards(const void* data, uint16_t size);
    bool OnSubBalance(const void* data, uint16_t size);
    void RestorePlaying(const djt::CMD_S_StatusPlayDJT& s);

    // Building.
    void InitCardsPanel();
    void InitPlayersPanel();
    void InitBalancePanel();

    // Helpers.
    gx::Node* OutArea(int view) const;
    gx::Node* LeftArea(int view) const;
    void WireButton(gx::Node* node, int command, bool clickSound);
    void PlaySexSound(int32_t chair, const std::string& name) { PlayGenderSound(chair, name + ".mp3"); }

    // The own hand and the play controls.
    void ShowHand();
    void ShowPlayButtons(bool outEnabled, bool passEnabled);
    void HidePlayButtons();
    void UpdateSortButtons();
    void ChangeSortCardBtn();
    void SearchHints();
    void ClearHints();
    void DoOut();
    void DoPass();
    void DoHint();
    void DoSort(int tag);
    void DoContinue();
    void DoChangeTable();
    void DoShare();
    void SendOut(uint8_t type, const uint8_t* cards, uint8_t count);
    void SetLookonUserTouchLimits();
    void AfterTouchSelection();
    int TopCardAt(const gx::Vec2& local) const;

    // Table pieces (player panels, card areas, animations, sounds).
    void SetDrawCards(int n);
    void RemoveDrawCards(int n);
    void SetDispatchCards(uint8_t card, int32_t index, int total);
    void RemoveDispatchCards(int n);
    void DrawServe();
    void DealTick();
    void HandTick();
    void FinishHand();
    void SetOutCard(int32_t chair, const uint8_t* cards, uint8_t count, uint8_t type, float scale);
    void SetLeftCard(int32_t chair, const uint8_t* cards, uint8_t count);
    void SetFriendCard(const uint8_t* cards, uint8_t count);
    void OrderForShow(const uint8_t* cards, uint8_t count, uint8_t type, uint8_t* out);
    void LayCards(gx::Node* area, const uint8_t* cards, uint8_t count, float step, float left, bool twoRows);
    void ClearOutAreas();
    void ShowPassIcon(int32_t chair, bool shown);
    void UpdateCardLeft(int32_t chair);
    void SetTurnScore(int32_t points);
    void UpdatePlayerScoreGet(int view, const uint32_t (&counts)[3]);
    void UpdateFirstScore();
    void ShowOrder(int32_t chair, int place);
    void PlayBombAni(int32_t chair);
    void PlayOutSound(int32_t chair, const uint8_t* cards, uint8_t count, uint8_t type, bool following);
    void PlayOutCardEffect_Bomb(int32_t chair, uint8_t count);
    void ResetPlayerPanel(int view);

    // The one ring with digits on a player's head that the ready and turn clocks share.
    void StartHeadClock(Clock kind, int32_t chair, int left, int total, bool warnAtStart);
    void OnHeadClockTick();
    void CloseAllHeadClocks();

    // Result.
    void PlayResultAnimation(int64_t total);
    void StartBalanceClock();
    void OnBalanceClock();

    djt::TableShape m_Shape;
    bool m_bBuilt = false;
    std::unique_ptr<CDJTGameLogic> m_pLogic;
    std::unique_ptr<CardContrlDJT> m_pHand;
    std::unique_ptr<tagSearchOutCardDJT4P> m_pSearch4;
    std::unique_ptr<tagSearchOutCardDJT6P> m_pSearch6;

    // Game state.
    uint8_t m_cbGameStatus = djt::kStatusFree;
    int32_t m_nPhase = djt::kPhaseNone;
    uint8_t m_cbHandCards[djt::kMaxHand] = {};
    uint8_t m_cbHandCount = 0;
    uint8_t m_cbCardCount[djt::kMaxPlayers] = {};
    uint8_t m_cbTurnCards[djt::kMaxHand] = {};
    uint8_t m_cbTurnCount = 0;
    uint8_t m_cbTurnType = 0;
    uint8_t m_cbFriendCards[djt::kMaxHand] = {};
    uint8_t m_cbFriendCount = 0;
    int32_t m_wCurrentUser = kNoChair;
    int32_t m_wFirstFinisher = kNoChair;
    djt::CMD_S_ModeConfigDJT m_Clocks;
    int32_t m_nOutSeconds = 0; // seconds of the turn clock to start
    int32_t m_nPoints[djt::kMaxPlayers] = {};
    int64_t m_lRoomScore[djt::kMaxPlayers] = {};
    djt::CMD_S_DrawCardDJT m_Draw;
    int32_t m_wDrawServing = kNoChair;
    int m_nDrawServed = 0;
    uint8_t m_cbFaceUpCard = 0;
    int32_t m_nFaceUpIndex = 0;
    int32_t m_wFaceUpChair = kNoChair;
    int32_t m_wDealServing = kNoChair;
    int32_t m_nDeckDealt = 0;
    int32_t m_nHandShown = 0;
    uint8_t m_cbDealHand[djt::kMaxHand] = {};
    int32_t m_nHintIndex = 0;
    int32_t m_nSortMode = kSortByValue;
    int32_t m_nBombsInTurn = 0;
    int32_t m_nSwap[2][2] = {{-1, -1}, {-1, -1}};
    gx::Vec2 m_SwapSaved[2][2];

    // Clocks.
    Clock m_eClock = CLOCK_NONE;
    int32_t m_wClockChair = kNoChair;
    int m_nClockLeft = 0;
    int m_nClockTotal = 0;
    gx::ProgressTimer* m_pClockRing = nullptr;
    int m_nReadyLeft = 15;
    int m_nResultLeft = 15;
    bool m_bResultClock = false;

    // Hand touches.
    gx::Vec2 m_ptStart;
    bool m_bSliding = false;
};
