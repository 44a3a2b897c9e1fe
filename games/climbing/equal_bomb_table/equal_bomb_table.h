#pragma once
// The table scene of the equal-bomb climbing games (the RereZa SBF and LBF twins): the seat draw and
// seat swaps, the deal from the pile with its face-up card, turns of play, pass and hint checked by the
// game's rule logic, trustee, the points and score cards of each seat, the first finisher's team score,
// the three clocks, the result panel and the scene state on entry or reconnection.
//
// One design for both games, on the climbing tables' base for what they show as the others do (seats
// and heads, bubbles, the clock ring, the 5, 10 and K counters, the bomb bonus, the win and lose
// boards). A Game class gives the settings (chairs, hand size, folder, subs, record decoders, sizes of
// the draw fan and the deal pile, ...); the game's scene derives from the table and supplies only what
// the games truly do differently: the voices of plays and passes, and the lines of the result panel.
//
// Chairs in the records are the server's; seats on screen are views (the own seat is view 0). Main
// thread only; the animations test the phase at every step and clean up when the game has moved on.
#include <cstdint>
#include <string>

#include "core/state/notification.h"
#include "engine/types.h"
#include "frame/game_frame_interfaces.h"
#include "games/climbing/table_common/climbing_table.h"

namespace gx {
class Node;
class Touch;
class Event;
class ProgressTimer;
namespace ui {
class Layout;
}
} // namespace gx

namespace climbing {

template <class Game> class EqualBombTable : public ClimbingTable, public CNotifyMonitor {
public:
    using Records = typename Game::Records;
    using Logic = typename Game::Logic;
    using Search = typename Game::Search;
    using Row = typename Game::Row;
    using Card = typename Game::Card;
    static constexpr int kChairs = Game::kChairs;
    static constexpr int kMaxCards = Game::kMaxCards;

    enum Phase {
        kPhaseIdle = 0,
        kPhaseReady = 1,
        kPhaseDeal = 2,
        kPhasePlay = 3,
        kPhaseResult = 4,
        kPhaseDraw = 5,
        kPhaseSwap = 6,
    };
    enum TableStatus { kStatusFree = 0, kStatusPlaying = 102 };
    enum SortMode { kSortValue = 1, kSortCount = 2 };
    // Tags of the cards that stay on the boards: the drawn cards (1001 + view) and the face-up card.
    static constexpr int kDrawnTag = 1001;
    static constexpr int kFaceUpTag = 1002;
    // The clock ring on a head.
    static constexpr int kRingTag = 5005;

    EqualBombTable();
    ~EqualBombTable() override;

    // BaseLayer
    bool InitUI() override;
    void onEnter() override;
    void onExit() override;
    // CNotifyMonitor
    void Notify(CNotification*) override {}

    // IGameFrameUISink (the seats' positions, the bubbles, the buttons and a user leaving are the
    // climbing table's)
    void EventUserEnter(int nChairID) override;
    void EventUserReady(int nChairID, bool bReady) override;
    void EventUpdateUserScore(int nChairID) override;
    void EventSwitchUserChair(int nFirstChair, int nSecondChair) override;
    // The twins keep no friend-room rounds and send no rule block.
    void EventCreateFriendRoomSuccess(const uint32_t*) override {}
    void UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult*) override {}
    bool OnSocketRead(uint16_t wMainCmd, uint16_t wSubCmd, void* pData, uint16_t wSize) override;
    bool OnSocketSubGameScene(uint8_t cbGameStatus, bool bLookonUser, void* pData, uint16_t wSize) override;
    void updateLookonState(bool bAllowed) override;
    void UpdateUserUI() {}

    // Hand touch and the play check.
    bool onTouchBegan(gx::Touch* touch, gx::Event* event) override;
    void onTouchMoved(gx::Touch* touch, gx::Event* event) override;
    void onTouchEnded(gx::Touch* touch, gx::Event* event) override;
    void onTouchCancelled(gx::Touch* touch, gx::Event* event) override;
    bool VerdictOutCard();

    // Buttons.
    void OnReadyBtnClick();
    void OnButtonInvite(int view);
    void OnOutBtnClick();
    void OnPassBtnClick();
    void OnHintBtnClick();
    void OnSortBtnClick(int tag);
    void ChangeSortCardBtn();
    void OnCancelTrustee();
    void OnContinueBtnClick();
    void OnQuitBtnClick();
    void OnChangeSitBtnClick();
    void OnShareBtnClick();

    // Seats, clocks and scores.
    void RefreshPlayerView();
    void SetReadyWaitClock();
    void OnReadyClock();
    void CloseReadyClock();
    void SetOutCardClock();
    void OnOutCardClock();
    void CloseOutCardClock();
    void OnBalanceClock();
    void CloseBalanceClock();
    void CloseAllClock();
    void UpdatePlayerScoreGet(int view, const int32_t (&counts)[3]);
    void Set510kPosL(int view, int kinds, const int32_t (&counts)[3]);
    void Set510kPosR(int view, int kinds, const int32_t (&counts)[3]);
    void UpdateFirstScore();
    void SetLookonUserTouchLimits();
    int GetMeChairId();
    void ResetUI();
    void ResetData();
    // A snapshot lays the table anew: the next hand's reset with every clock closed and the deal's and
    // the draw's boards emptied.
    void ResetTable() override;
    void ResetBalancePanel();

    // Boards and animations.
    void SetDrawCards(int count);
    void RemoveDrawCards(int count);
    void SetDispatchCards(uint8_t card, int place, int count);
    void RemoveDispatchCards(int count);
    void PlayBombAni(int view, int count);
    void PlayBombBonusAni(int view, int64_t bonus);
    void PlayWinAni();
    void PlayLoseAni(bool lost);

    // Read-only views for the table's checks and tests.
    int GetTableStatus() const { return m_nTableStatus; }
    int GetPhase() const { return m_nPhase; }
    int GetCurrentChair() const { return m_nCurrentChair; }
    int GetOutClockSeconds() const { return m_nOutClockSeconds; }
    int GetReadySeconds() const { return m_nReadySeconds; }
    int GetResultSeconds() const { return m_nResultSeconds; }
    uint8_t GetHandCount() const { return m_cbHandCount; }
    const uint8_t* GetHandCards() const { return m_cbHandCards; }
    uint8_t GetCardCount(int chair) const { return chair >= 0 && chair < kChairs ? m_cbCardCount[chair] : 0; }
    uint8_t GetTurnCount() const { return m_cbTurnCount; }
    const uint8_t* GetTurnCards() const { return m_cbTurnCards; }
    const Search& GetHints() const { return m_Hints; }
    int GetHintIndex() const { return m_nHintIndex; }
    int GetSortMode() const { return m_nSortMode; }
    int GetFirstFinisher() const { return m_nFirstFinisher; }
    int GetPartnerChair() const { return m_nPartnerChair; }
    int GetSeatPoints(int view) const { return view >= 0 && view < kChairs ? m_nSeatPoints[view] : 0; }
    bool IsLookon() const { return IsLooker(); }
    Row& HandRow() { return m_HandCard; }
    Row& OutRow(int view) { return m_OutCard[view]; }
    Row& LeftRow(int view) { return m_LeftCard[view]; }
    Row& FriendRow() { return m_FriendCard; }

protected:
    // What the games voice differently.
    virtual void PlayOutCardEffect(uint8_t type, uint8_t value, uint8_t count, bool male,
                                   uint8_t previousType, uint8_t previousCount) = 0;
    virtual void PlayPassEffect(bool male) = 0;
    virtual void PlayDealEffect(bool male) = 0;
    virtual void PlayFaceUpEffect(bool male) = 0;
    virtual void PlayFirstPlaceEffect(bool male) = 0;
    // The game's own lines of the result panels (places, names, points, its friend-room scores).
    virtual void FillResult(const typename Records::Balance& result) = 0;

    // Message handlers.
    bool OnSubDrawCard(const void* data, uint16_t size);
    bool OnSubSwapRoomScore(const void* data, uint16_t size);
    bool OnSubDispatchCard(const void* data, uint16_t size);
    // Whether the scene state holds the rows the restore shows: the own hand, or the partner's once the
    // own hand is empty.
    bool RowsKnown(const typename Records::StatusPlay& s);
    bool OnSubBeginOutCard(const void* data, uint16_t size);
    bool OnSubOutCard(const void* data, uint16_t size);
    bool OnSubOutBomb(const void* data, uint16_t size);
    bool OnSubPassCard(const void* data, uint16_t size);
    bool OnSubUserScore(const void* data, uint16_t size);
    bool OnSubChangeTrustee(const void* data, uint16_t size);
    bool OnSubFriedCards(const void* data, uint16_t size);
    bool OnSubLeftCards(const void* data, uint16_t size);
    bool OnSubBalance(const void* data, uint16_t size);
    bool OnSubModeConfig(const void* data, uint16_t size);

    void InitPlayersPanel();
    void InitCardsPanel();
    void InitBalancePanel();

    // Helpers the games' scenes use too.
    gx::Node* SeatItem(int view, const char* name) const { return Seek(PlayerPanel(view), name); }
    static void SetColour(gx::Node* node, uint8_t r, uint8_t g, uint8_t b);
    std::string Path(const std::string& name) const { return std::string(Game::kFolder) + name; }
    std::string Voice(bool male, const std::string& name) const {
        return Path(std::string(male ? "Male/" : "Female/") + name);
    }
    // The pattern's one number ("%d", "%ld" or "%lld") written in decimal, whatever its width.
    static std::string Format(const char* pattern, long long value);
    // The user's sex on a chair (false: none or female).
    bool IsMale(int chair) const;
    bool IsOwnChair(int chair) { return chair >= 0 && chair == GetMeChairId(); }
    bool MaySeeCards() const { return CanSeeCards() && !m_bHandHidden; }

    // The own hand shown face up sorted by value or by count (or its backs for a looker who may not
    // see), stretched and labelled.
    void ShowOwnHand(bool byValue);
    void ShowRowSortedByCount(Row& row, const uint8_t* cards, uint8_t count, int type);
    void ClearHints();
    void FillHints(bool freeLead);
    void SendPass();
    void ShowSeatCardCount(int chair);
    // The topmost hand card under a point of the hand panel, or -1.
    int HitCard(const gx::Vec2& local);
    void ClearTurn();
    static uint8_t RemoveFromList(const typename Records::CardList& played, uint8_t* cards, uint8_t count);
    void StopBoards();
    // A clock ring with its digits on a seat's head.
    void StartRing(int view, int seconds, int length, bool firstFaceByRule);
    void UpdateRing(int seconds);
    void RemoveRing();
    // ClimbingTable: the rows keep their cards.
    void ClearPlayedRow(int view) override;

    Logic m_GameLogic;
    gx::ui::Layout* m_pHandPanel = nullptr;
    Row m_HandCard;
    Row m_OutCard[kChairs];
    Row m_LeftCard[kChairs];
    Row m_FriendCard;

    int m_nTableStatus = kStatusFree;
    int m_nPhase = kPhaseIdle;
    int m_nCurrentChair = -1;
    int m_nOutClockSeconds = 0;
    int m_nReadyLength = 15, m_nTurnLength = 15, m_nResultLength = 15;
    int m_nReadySeconds = 15, m_nResultSeconds = 15;
    uint8_t m_cbHandCards[kMaxCards] = {};
    uint8_t m_cbHandCount = 0;
    // The watched hand's faces are not in the records (a server fills the row only for who may see
    // it): the looker gets backs for its count whatever he may see.
    bool m_bHandHidden = false;
    uint8_t m_cbCardCount[kChairs] = {};
    uint8_t m_cbTurnCards[kMaxCards] = {};
    uint8_t m_cbTurnCount = 0;
    uint8_t m_cbRuleSpare = 0, m_cbTwoRuleActive = 0, m_cbTwoRule = 0;
    int m_nBombSound = 0;
    int m_nFirstFinisher = -1;
    bool m_bFirstMale = false;
    int m_nSeatPoints[kChairs] = {};
    int m_nPartnerChair = -1;
    uint8_t m_cbFriendCards[kMaxCards] = {};
    uint8_t m_cbFriendCount = 0;
    uint8_t m_cbScoreCards[72] = {};
    uint8_t m_cbScoreCardCount = 0;
    Search m_Hints = {};
    int m_nHintIndex = 0;
    typename Records::DrawCard m_Draw;
    int m_nDrawingChair = -1;
    typename Records::DispatchCard m_Deal;
    int m_nFaceUpChair = -1;
    int m_nDealChair = -1;
    int m_nPileCounter = 0;
    int m_nHandCounter = 0;
    // Seat swaps: the two views and the panels' places before the swap.
    struct Swap {
        int a = -1, b = -1;
        gx::Vec2 placeA, placeB;
    };
    Swap m_Swaps[Game::kSwapSlots];
    int64_t m_lRoomScores[kChairs] = {};
    int m_nSortMode = kSortCount;
    gx::Vec2 m_ptSlideStart;
    gx::ProgressTimer* m_pRing = nullptr;
    int m_nRingView = -1;
};

} // namespace climbing
