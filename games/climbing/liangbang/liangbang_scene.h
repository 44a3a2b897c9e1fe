#pragma once
// The table of the LiangBang game (kind 47) in its four regional versions, which differ in their resource
// folder and in how many pass voices they have. The frame creates it through the game factory, hands it
// its IGameFrameUI and feeds it users, events and the game messages of main command 200
// (games/climbing/liangbang/liangbang_messages.h); the scene answers through IGameFrameUI::SendData.
//
// Four chairs, the partner opposite. Per-chair data from the server is kept by server chair, what is on
// screen by view (0 the own seat). The operations are spread over liangbang_scene*.cpp: the skeleton,
// seats, clocks and resets; the game messages and the scene state; the hand touches, buttons, card rows,
// the deal animation, effects and voices; the result panel. Main thread only.
#include <cstdint>
#include <string>

#include "core/state/base_layer.h"
#include "engine/types.h"
#include "frame/game_frame_interfaces.h"
#include "games/climbing/liangbang/liangbang_cards.h"
#include "games/climbing/liangbang/liangbang_game_logic.h"
#include "games/climbing/liangbang/liangbang_messages.h"
#include "games/climbing/table_common/climbing_table.h"

namespace gx {
class Node;
class Touch;
class Event;
class ProgressTimer;
} // namespace gx

class LiangBangScene : public ClimbingTable {
public:
    static constexpr int kTagSortCount = 10006;
    static constexpr int kTagSortValue = 10007;
    static constexpr int kMarkerTag = 1001; // + view: the face-up card markers on the deal board

    enum SortMode : int32_t { kSortByCount = 1, kSortByValue = 2 };

    // The resource folder of a region code (the channel id mod 100000).
    static const char* FolderOf(int region);

    LiangBangScene();
    ~LiangBangScene() override;

    // BaseLayer
    bool InitUI() override;
    void onEnter() override;
    void onExit() override;

    // IGameFrameUISink
    void EventUserEnter(int nChairID) override;
    void EventUserLeave(int nChairID) override;
    void EventUserReady(int nChairID, bool bReady) override;
    void EventSwitchUserChair(int nFirstChair, int nSecondChair) override;
    void EventCreateFriendRoomSuccess(const uint32_t* pFriendRoomModel) override;
    void UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* pResult) override;
    bool OnSocketRead(uint16_t wMainCmd, uint16_t wSubCmd, void* pData, uint16_t wSize) override;
    bool OnSocketSubGameScene(uint8_t cbGameStatus, bool bLookonUser, void* pData, uint16_t wSize) override;
    void updateLookonState(bool bAllowed) override;

    void SendPrivateCustomRule(const uint32_t* pFriendRoomModel);
    // The own chair, 0xFFFF without an own user.
    uint16_t GetMeChairId() const;

    // Touches on the hand.
    bool onTouchBegan(gx::Touch* touch, gx::Event* event) override;
    void onTouchMoved(gx::Touch* touch, gx::Event* event) override;
    void onTouchEnded(gx::Touch* touch, gx::Event* event) override;
    void onTouchCancelled(gx::Touch* touch, gx::Event* event) override;

    // The play check that enables the out button.
    bool VerdictOutCard();

    // Buttons.
    void OnOutBtnClick();
    void OnPassBtnClick();
    void OnHintBtnClick();
    void OnSortBtnClick(int tag);
    void OnCancelTrusteeClick();
    void OnReadyBtnClick();
    void OnButtonInvite(int view);
    void OnContinueBtnClick();
    void OnQuitBtnClick();
    void OnChangeSitBtnClick();
    void OnShareBtnClick();

    // Resets.
    void ResetUI();
    void ResetData();
    // A snapshot lays the table anew: the next hand's reset with every clock closed, the deal's board
    // taken away and a seat swap put where it ends.
    void ResetTable() override;
    // The deal's pile, its face-up card and the holders' marks off the table, the board hidden.
    void ClearDealBoard();
    // A seat swap of the draw ended: both panels where the swap takes them back to and every seat
    // filled with its user.
    void SettleSeatSwap();
    void ResetBalancePanel();
    void ClearHead();

    // Clocks.
    void SetReadyWaitClock();
    void CloseReadyClock();
    void SetOutCardClock();
    void CloseOutCardClock();
    void CloseBalanceClock();
    void CloseAllClock();

    // Read-only views for tests and the frame.
    const std::string& Folder() const { return m_strFolder; }
    uint8_t GetGameStatus() const { return m_cbGameStatus; }
    int32_t GetPhase() const { return m_nPhase; }
    int32_t GetSortMode() const { return m_nSortMode; }
    int32_t GetCurrentChair() const { return m_wCurrentChair; }
    int32_t GetOutClockSeconds() const { return m_nOutClock; }
    int32_t GetReadyClockSeconds() const { return m_nReadyLeft; }
    int32_t GetResultClockSeconds() const { return m_nResultLeft; }
    bool ReadyClockRunning() const { return m_bReadyClock; }
    bool OutClockRunning() const { return m_bOutClock; }
    bool ResultClockRunning() const { return m_bResultClock; }
    int32_t GetClockLength(int which) const { return which >= 0 && which < 3 ? m_nClockLength[which] : 0; }
    uint8_t GetHandCount() const { return m_cbHandCount; }
    const uint8_t* GetHandCards() const { return m_cbHandCards; }
    uint8_t GetCardCount(int chair) const { return chair >= 0 && chair < 4 ? m_cbCardCount[chair] : 0; }
    uint8_t GetTurnCount() const { return m_cbTurnCount; }
    const uint8_t* GetTurnCards() const { return m_cbTurnCards; }
    uint8_t GetFriendCount() const { return m_cbFriendCount; }
    const uint8_t* GetFriendCards() const { return m_cbFriendCards; }
    const tagSearchCardLIANGBANG& GetHints() const { return m_Hints; }
    uint8_t GetHintIndex() const { return m_cbHintIndex; }
    int GetBombsThisTurn() const { return m_nBombsThisTurn; }
    int32_t GetFirstFinisher() const { return m_wFirstFinisher; }
    int32_t GetSeatPoints(int view) const { return view >= 0 && view < 4 ? m_nSeatPoints[view] : 0; }
    int64_t GetRoomScore(int chair) const { return chair >= 0 && chair < 4 ? m_lRoomScore[chair] : 0; }
    CardContrlLIANGBANG& Hand() { return m_Hand; }

private:
    // Message handlers.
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
    bool OnSubModeConfig(const void* data, uint16_t size);
    bool RestorePlaying(const liangbang::CMD_S_StatusPlayLIANGBANG& s, bool looker);

    // Pieces of the table.
    gx::Node* Row(const char* pattern, int view) const;
    void WireButton(gx::Node* node, void (LiangBangScene::*handler)());
    static int Region();

    // The own hand and the hints.
    void ShowHand(bool withCounts);
    void ShowPlayButtons(bool shown);
    void UpdateSortButtons();
    void ChangeSortCardBtn();
    void SearchHints(bool againstTurn);
    void ClearHints();
    uint8_t RaisedCards(uint8_t* out);
    bool SmartRaise(const uint8_t* selected, uint8_t count);
    void SendPass();
    // Counts the cards left in a list whose removed cards were zeroed and sorted to its end.
    static uint8_t Remaining(const uint8_t* cards, uint8_t count);

    // Seats and boards.
    void UpdatePlayerScoreGet(int view, const uint32_t (&counts)[3]);
    void UpdateFirstScore();
    void SetCustomRuleUI();
    void ShowCardLeft(int32_t chair);
    void ShowPassMark(int32_t chair, bool shown);
    void ShowRank(int32_t chair, int rank);
    void SetTurnScore(int32_t score);
    void SetLookonUserTouchLimits();
    void StartClockOn(int view, int seconds, int length, bool warn);
    void RemoveClockFrom(int view);

    // Card rows and the deal board.
    void SetOutCard(int32_t chair, const uint8_t* cards, uint8_t n, float s);
    void SetLeftCard(int32_t chair, const uint8_t* cards, uint8_t n);
    void SetFriendCard(const uint8_t* cards, uint8_t n);
    void ClearOutRow(int32_t chair);
    void ClearAllOutRows();
    void SetDispatchCards(uint8_t card, int32_t place, int n);
    void RemoveDispatchCards(int n);
    void RemoveFaceUpCard();
    void DealCardStep();
    void DealFaceUpStep();
    void HandStep();
    void HandFinalStep();
    void ShowHandSorted();

    // Effects and voices.
    void PlayBombAni(int32_t chair);
    void PlayOutCardEffect_Single(uint8_t value, int32_t chair);
    void PlayOutCardEffect_Couple(uint8_t value, int32_t chair);
    void PlayOutCardEffect_Triple(int32_t chair);
    void PlayOutCardEffect_Bomb(int32_t chair, uint8_t count, uint8_t turnCountBefore);
    void PlayOutVoice(int32_t chair, const uint8_t* cards, uint8_t count, bool following, uint8_t turnBefore);
    void PlayFollowVoice(int32_t chair);
    void PlayWinAni(bool freePlay);
    void PlayLoseAni(bool lost, bool freePlay);
    void PlayResultBoards(const std::string& board, const std::string& word, const std::string& ray, bool won);

    // Result panel.
    void InitBalancePanel();
    void OnBalanceClock();

    LiangBangGameLogic m_GameLogic;

    CardContrlLIANGBANG m_Hand;
    gx::ui::Layout* m_pHandPanel = nullptr;
    gx::Vec2 m_SeatPos[2];

    // Table state.
    uint8_t m_cbGameStatus = liangbang::kStatusFree;
    int32_t m_nPhase = liangbang::kPhaseNone;
    int32_t m_nSortMode = kSortByCount;
    int32_t m_wCurrentChair = kNoChair;
    int32_t m_nOutClock = -1;
    int32_t m_nClockLength[3] = {15, 15, 15}; // ready, turn, result
    int32_t m_nReadyLeft = 15;
    int32_t m_nResultLeft = 15;
    uint8_t m_cbHandCards[liangbang::kMaxCards] = {};
    uint8_t m_cbHandCount = 0;
    uint8_t m_cbCardCount[liangbang::kPlayers] = {};
    uint8_t m_cbTurnCards[liangbang::kMaxCards] = {};
    uint8_t m_cbTurnCount = 0;
    uint8_t m_cbFriendCards[liangbang::kMaxCards] = {};
    uint8_t m_cbFriendCount = 0;
    int m_nBombsThisTurn = 0;
    int32_t m_wFirstFinisher = kNoChair;
    int32_t m_nSeatPoints[kViews] = {};
    tagSearchCardLIANGBANG m_Hints = {};
    uint8_t m_cbHintIndex = 0;
    int32_t m_nFaceUpPlace = 0;
    int32_t m_wFaceUpHolder = kNoChair;
    int32_t m_wSecondHolder = kNoChair;
    int32_t m_wDealChair = 0;
    int32_t m_nDealCounter = 1;
    int32_t m_nHandCounter = 1;
    uint8_t m_cbFaceUpCard = 0;
    int32_t m_nSwap[2] = {-1, -1};
    int64_t m_lRoomScore[liangbang::kPlayers] = {};
    int32_t m_nRoundsPlayed = 0;
    int32_t m_nRoundsTotal = -1;
    uint8_t m_cbFirstGender = 0;

    // Clocks.
    bool m_bReadyClock = false;
    bool m_bOutClock = false;
    bool m_bResultClock = false;
    int m_nClockView = -1;
    gx::ProgressTimer* m_pClockRing = nullptr;

    // Hand touches.
    gx::Vec2 m_ptStart;
    bool m_bTouching = false;
};
