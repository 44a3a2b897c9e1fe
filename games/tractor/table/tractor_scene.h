#pragma once
// The table of the tractor trump games with two decks (four or three chairs) or three decks (three
// chairs): seats and their users, the deal, the bidding and the clocks. The frame creates it through the
// game factory, hands it its IGameFrameUI and feeds it users, events and the game messages of main
// command 200 (tractor_messages.h); the table answers through IGameFrameUI::SendData. Each game is a thin
// class over this one with its own TableSettings. Main thread only.
//
// Chairs in the records are the server's; seats on screen are views, the own chair at view 0 and the
// others following in chair order.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/state/base_layer.h"
#include "core/state/notification.h"
#include "engine/ref.h"
#include "engine/types.h"
#include "engine/widgets/widget.h"
#include "frame/game_frame_interfaces.h"
#include "games/tractor/table/tractor_card_contrl.h"
#include "games/tractor/table/tractor_messages.h"
#include "games/tractor/table/tractor_table_settings.h"

namespace gx {
class Node;
class Sprite;
class FiniteTimeAction;
class ProgressTimer;
class Touch;
class Event;
namespace ui {
class Layout;
}
} // namespace gx

struct tagUserInfo;
class NodeNameIndex;

namespace tractor {

class TractorTableScene : public BaseLayer, public CNotifyMonitor, public IGameFrameUISink {
public:
    static constexpr int kMaxViews = msg::kMaxChairs;
    static constexpr int kMaxHand = msg::kMaxHand;
    static constexpr int kNoChair = -1;
    static constexpr uint16_t kInvalidChair = 0xFFFF;

    // Game phases (m_nGamePhase). 4 and 5 are named as the games that swap the bottom before the trump
    // colour number them; the others run them the other way round (PlusPhase, SwapPhase).
    enum Phase : int {
        PHASE_IDLE = 0,
        PHASE_READY = 1,
        PHASE_DEAL = 2,
        PHASE_CALL = 3,
        PHASE_SWAP = 4,
        PHASE_PLUS = 5,
        PHASE_PLAY = 6,
        PHASE_GRAB = 7,
        PHASE_BALANCE = 8,
    };
    static constexpr uint8_t kStatusFree = 0;
    static constexpr uint8_t kStatusPlay = 102;

    // Tags of the bid buttons.
    enum BidTag : int { TAG_CALL = 40100, TAG_NO_CALL = 40101, TAG_ADD = 40102, TAG_REDUCE = 40103 };

    explicit TractorTableScene(const TableSettings& settings);
    ~TractorTableScene() override;

    // Engine and BaseLayer.
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(gx::Touch* touch, gx::Event* event) override;
    void onTouchMoved(gx::Touch* touch, gx::Event* event) override;
    void onTouchEnded(gx::Touch* touch, gx::Event* event) override;
    void onTouchCancelled(gx::Touch* touch, gx::Event* event) override;
    void onButtonCmd(int) override {}
    bool InitUI() override;
    gx::Vec2 GetChatBtnPos() override { return {1279.5f, 343.f}; }
    gx::Vec2 GetVoiceBtnPos() override;
    gx::Vec2 GetLuckyBtnPos() override;
    void Notify(CNotification*) override {}

    // IGameFrameUISink.
    void setGameFrameUISink(IGameFrameUI* frame) override { m_pFrame = frame; }
    void updateRoomNumber(std::string) override {}
    void GetUserPositionInGame(uint16_t chair, float& x, float& y) override;
    bool GetBubblePosition(uint16_t chair, gx::Vec2& point) override;
    void ClearGame() override;
    virtual void UpdateUserUI() {}
    void updateFriendMessageCount(int) override {}
    void EventUserEnter(int chair) override;
    void EventUserLeave(int chair) override;
    void EventUserReady(int chair, bool ready) override;
    void EventUpdateUserScore(int chair) override;
    void EventSwitchUserChair(int, int) override {}
    bool OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) override;
    bool OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) override;
    void updateLookonState(bool allowed) override;

    // Hand selection and the play checks.
    // True when the raised cards make a play the own player may make now.
    bool VerdictOutCard();
    void SetDisTouchableCards();
    void OnOutBtnClick();
    void SetLookonUserTouchLimits();

    // Trick play.
    void InsertLastTurnCards(int chair, const uint8_t* cards, uint8_t count, int winner);
    void OnLastTurnBtnClick();
    void PlayThrowCardsAni(int chair);
    void PlayTractorAni(int chair);
    void PlayPlusKillAni(int chair);
    bool IsTrustee(int chair) const { return Shown(SeatPart(ViewOf(chair), "board_trustee")); }

    // Points, bottom score and balance.
    void UpdateScoreGet(const uint32_t* chairPoints, uint32_t bankerPoints, uint32_t playerPoints);
    void PlayScoreGetAni(int scorer, uint32_t points, uint32_t level);
    void InsertScoreCards(const uint8_t* cards, uint8_t count);
    void PlayScoreCardBtnAni();
    void OnShowScoreCardsBtnClick();
    void PlayBreakHeart5Ani(int chair, uint32_t first, uint32_t second);
    void UpdateHeart5Break(const uint32_t* first, const uint32_t* second);
    // Friend rooms: the rule block goes to the game once the room exists; the rule reply gives the hand
    // counter. Tables without the friend-room board keep the frame's defaults.
    void EventCreateFriendRoomSuccess(const uint32_t* model) override;
    void UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* result) override;
    void SendPrivateCustomRule(const uint32_t* model);
    void SetCustomRuleUI();
    int GetPlayedRounds() const { return m_nPlayedRounds; }
    int GetTotalRounds() const { return m_nTotalRounds; }
    void CloseBalanceClock();
    virtual void OnContinueBtnClick();
    virtual void OnChangeSitBtnClick();
    void ViewXianShang();
    void OnXianShangBtnClick();

    // Resets. ResetHand lays the table anew for the next hand: every clock and scheduled step of the
    // last one stopped, its panels, rows and values gone; the seats' users and totals stay.
    void ResetHand();
    void ResetUI();
    void ResetData();

    // Seats and clocks.
    uint16_t GetMeChairID() const;
    void ClearHead();
    void SetReadyWaitClock();
    // The ready button and clock as the own user's arrival leaves them at a table that starts both then.
    void ShowOwnReadyState();
    void CloseReadyClock();
    void SetOutCardClock();
    void CloseOutCardClock();
    void SetCallScoreClock();
    void CloseCallScoreClock();
    void CloseAllClock();

    // Buttons.
    void OnReadyBtnClick();
    virtual void OnQuitBtnClick();
    void OnShareBtnClick();
    void onButtonInvite(int view);
    void OnCancelTrusteeClick();
    void OnCallBtnsClick(int tag);
    void OnChangeScoreBtnClick(int tag);
    virtual void PlayCallScoreEffect(int score, bool male);

    // Trump choice and bottom exchange.
    // movesPhaseOn: lowering the bottom's cards moves the hand on to the banker's next step, as after the
    // server's message; a restored banker stays in the phase the snapshot names.
    void InsertBottomCards(int trump, bool movesPhaseOn);
    // The banker's just-selected hand cards (indexes into the hand row) go into the exchange board.
    void InsertToBottomBoard(const int* indexes, int count);
    void OnPopUpBottomCard(int slot);
    // The other players' view of the exchange: the bottom face up in the slots (a count above 0) or
    // only the waiting hint.
    void ShowWaitingForSwap(const uint8_t* bottom, uint8_t count);
    void OnSwapBottomCardClick();
    void OnCapitulationClick();
    void OnColorCardClick(int colour);
    void OnCheckColorClick();
    void OnBottomBtnClick();
    void SetNewBottomCards(bool flag = false);
    void SetChoosePlusClock();
    void CloseChoosePlusClock();
    void SetSwapBottomClock();
    void CloseSwapBottomClock();

    // Read-only views (the table's own checks and tests).
    const TableSettings& Settings() const { return m_Settings; }
    gx::Node* GetRoot() const { return m_pRoot; }
    int GetChairCount() const { return m_nChairCount; }
    int GetHandSize() const { return m_nHandSize; }
    int GetBottomSize() const { return m_nBottomSize; }
    int GetPileCount() const { return m_Settings.decks * 54 - m_nBottomSize; }
    uint8_t GetSceneStatus() const { return m_cbSceneStatus; }
    int GetPhase() const { return m_nGamePhase; }
    // The phases of the trump choice and the bottom exchange, in the order the game has them.
    int PlusPhase() const { return m_Settings.shape.swapBeforeTrump ? PHASE_PLUS : PHASE_SWAP; }
    int SwapPhase() const { return m_Settings.shape.swapBeforeTrump ? PHASE_SWAP : PHASE_PLUS; }
    const uint8_t* GetHandCards() const { return m_cbHandCardData; }
    uint8_t GetHandCount(int chair) const {
        return chair >= 0 && chair < kMaxViews ? m_cbHandCardCount[chair] : 0;
    }
    int GetClockSetting(int clock) const { return m_nClockSetting[clock]; }
    int GetClockLeft(int clock) const { return m_nClockLeft[clock]; }
    bool ClockRunning(int clock) const { return m_pClockRing[clock] != nullptr; }
    int GetCallChair() const { return m_nCallChair; }
    int GetCurrentScore() const { return m_nCurScore; }
    int GetLowestScore() const { return m_nLowestScore; }
    int GetHighestScore() const { return m_nHighestScore; }
    int GetLatestBid() const { return m_nLatestBid; }
    int GetBankerChair() const { return m_wBankerChair; }
    int GetTrumpColor() const { return m_nPlusColor; }
    int GetCurrentPlayer() const { return m_wCurrentChair; }
    int GetTrickLeader() const { return m_wFirstOutChair; }
    uint8_t GetLeadCount() const { return m_cbFirstOutCount; }
    uint8_t GetLeadType() const { return m_cbLeadType; }
    bool GetThrowAK() const { return m_bThrowAK; }
    bool GetThrowTractorAK() const { return m_bThrowTractorAK; }
    int GetLeadColor() const { return m_nFirstOutColor; }
    int GetFaceUpIndex() const { return m_nFaceUpIndex; }
    int GetDealChair() const { return m_nDealChair; }
    uint8_t GetInsertedCount() const { return m_cbInsertedCount; }
    uint32_t GetSlotTag(int slot) const { return slot >= 0 && slot < 9 ? m_dwSlotTags[slot] : 0; }
    const uint8_t* GetBottomCards() const { return m_cbBottomCard; }
    uint8_t GetBottomCount() const { return m_cbBottomCount; }
    TractorCardContrl& HandRow() { return m_HandCards; }
    TractorCardContrl& PileRow() { return m_DispatchCards; }
    TractorCardContrl& TableRow(int view) { return m_OutCards[view]; }
    TractorCardContrl& RevolutionRow(int view) { return m_RevolutionCards[view]; }
    // The view seat of a server chair, or -1 when it has none.
    int ViewOf(int chair) const;
    // The server chair of a view seat, or -1.
    int ChairOf(int view) const;

protected:
    // What the games check differently. A leader's play (n raised cards R) or a follower's, with H the
    // hand's cards of the lead colour: the default follows the lead colour and nothing more.
    virtual int PlayCardType(const uint8_t* cards, uint8_t count) const;
    virtual bool CheckLeadPlay(const uint8_t* cards, uint8_t count) const;
    virtual bool CheckFollowSameColour(const uint8_t* cards, uint8_t count) const;
    // Raises the pairs a follower must play when holding more lead-colour cards than the lead.
    virtual void ForceFollowPairs(int) {}
    // The lead's card type that calls for pairs in reply (pair help on a tap).
    virtual bool LeadWantsPairs() const { return false; }
    // A leader's play of card type `type` was made: notes what the follow checks need of it.
    virtual void NoteLeadPlay(const uint8_t*, uint8_t, int) {}
    // A follower's play of the lead's count that a game judges by its own rule: 1 allowed, 0 refused,
    // -1 the shared colour rule decides.
    virtual int FollowVerdict(const uint8_t*, uint8_t) const { return -1; }
    // Whether the lead's arrival greys and raises the followers' cards.
    virtual bool LeadLimitsFollowers() const { return true; }

    int OwnHandCount() const;
    int CountInLeadColour(const uint8_t* cards, int count) const;
    // The topmost hand card whose hit area holds a point of the hand row, or -1.
    int HitCard(const gx::Vec2& local) const;
    bool TouchAllowed() const;

    // Message handlers of the shared subs.
    bool OnSubModeConfig(const void* data, uint16_t size);
    bool OnSubDispatchCard(const void* data, uint16_t size);
    bool OnSubCallScoreNotify(const void* data, uint16_t size);
    bool OnSubCallScoreInfo(const void* data, uint16_t size);
    bool OnSubChoosePlusColor(const void* data, uint16_t size);
    bool OnSubSwapBottomCard(const void* data, uint16_t size);
    bool OnSubSwapBottomAuto(const void* data, uint16_t size);
    bool OnSubUpdateBankerCards(const void* data, uint16_t size);
    bool TakeBankerCards(const void* data, uint16_t size, bool redraw);
    bool OnSubBeginOutCard(const void* data, uint16_t size);
    bool OnSubOutCard(const void* data, uint16_t size);
    bool OnSubThrowFailed(const void* data, uint16_t size);
    bool OnSubLastTurn(const void* data, uint16_t size);
    bool OnSubSetTrustee(const void* data, uint16_t size);
    bool OnSubRevolution(const void* data, uint16_t size);
    bool OnSubTurnScore(const void* data, uint16_t size);
    bool OnSubGrabBottomScore(const void* data, uint16_t size);
    bool OnSubBalance(const void* data, uint16_t size);
    bool OnSubXianShang(const void* data, uint16_t size);
    void RestorePhase(const msg::Snapshot& snap);
    void OnReconnectHandle_CallScore(const msg::Snapshot& snap);
    void OnReconnectHandle_ChoosePlus(const msg::Snapshot& snap);
    void OnReconnectHandle_SwapBottom(const msg::Snapshot& snap);
    void OnReconnectHandle_OutCards(const msg::Snapshot& snap, uint8_t ownTableCount);
    void OnReconnectHandle_GrabBottom(const msg::Snapshot& snap);
    void ShowBankerMarks();
    void InitBalancePanel();
    void ResetBalancePanel();
    // What a balance shows and hides: the board under "Panel_Balance" where the game has one.
    gx::Node* BalanceBoard();
    void OnBalanceClock();
    void WriteSideDigits(uint32_t bankerPoints, uint32_t playerPoints);
    // A hidden sprite of a frame animation and the action that plays it; null when it is not there.
    gx::Sprite* FrameSprite(const std::string& plistStem, const std::string& pictureStem, float delay,
                            gx::FiniteTimeAction** animate) const;
    void ShowHeartMark(gx::Node* mark, const std::string& picture, float after);
    // Hides a heart-five mark together with a show still due from the hand's animation.
    static void HideHeartMark(gx::Node* mark);
    static constexpr int kHeartMarkShowTag = 7004;
    // The flights and pictures a trick's points and heart-five breaks put on the players panel; they go
    // with the hand, so a reset takes away those still running.
    static constexpr int kTurnEffectTag = 7005;
    // The voice of a play; a play that broke a heart five says so where the game voices it.
    virtual void PlayOutCardEffect(int chair, int type, const uint8_t* cards, uint8_t count, bool larger,
                                   bool plusKill, bool heartFive);
    // The result picture (and voice) of a balance on the panel.
    virtual void ShowBalanceResult(const msg::Balance& balance, gx::Node* panel);
    // The title of a balance whose own total is zero.
    virtual const char* EvenTitle() const { return "icon_nowinlose.png"; }
    // Takes played cards out of the own hand and redraws it.
    void RemoveOwnCards(const uint8_t* cards, uint8_t count);
    // Shows a play in a seat's table row, sorted with the trump and marked.
    void ShowPlay(int view, const uint8_t* cards, uint8_t count);
    // Empties every seat's table row and its count, and ends a failed throw still on show there.
    void ClearTableRows();
    void PlayAnimation(int chair, const char* name, gx::Vec2 anchor, gx::Vec2 position, int z);
    static bool Shown(gx::Node* node) { return node && node->isVisible(); }

    // Panels.
    void InitPlayersPanel();
    void ResetPlayersPanel();
    void InitCardsPanel();
    void ResetCardsPanel();
    void InitCallScorePanel();
    void ResetCallScorePanel();
    void InitSwapBottomPanel();
    void ResetSwapBottomPanel();
    void InitPlusChoicePanel();
    void ResetPlusChoicePanel();
    gx::Node* Slot(int slot) const;
    // Sorts the own hand with the trump colour and shows it (backs to a looker without leave).
    void ShowHandWithPlus(uint8_t* cards, int count);
    void SortHandWithPlus(uint8_t* cards, int count) const;
    int WorkCount() const { return m_nHandSize + m_cbBottomCount; }

    // Small helpers.
    gx::Node* Seek(const char* name) const;
    gx::Node* Seek(gx::Node* root, const char* name) const;
    gx::Node* Seat(int view) const { return view >= 0 && view < kMaxViews ? m_pSeat[view] : nullptr; }
    gx::Node* SeatPart(int view, const char* name) const;
    // A change of order among the children of parent while the panels are set up: the look-ups from it
    // and from above it search the tree again.
    void Reordered(const gx::Node* parent);
    bool NamesStale(const gx::Node* root) const;
    // Where the pile sends a view's cards; null for a view off the table.
    gx::Node* PileTarget(int view) const;
    // The blinking pointers at the score cards' button, 1 to 3.
    gx::Node* ScorePointer(int i) const { return i >= 1 && i <= 3 ? m_pScorePointer[i] : nullptr; }
    // The number board of a view's trick row; null for a view off the table.
    gx::Node* OutNumber(int view) const;
    static void Show(gx::Node* node, bool visible);
    static void SetText(gx::Node* node, const std::string& text);
    static void SetTouchable(gx::Node* node, bool touchable);
    static void SetEnabled(gx::Node* node, bool enabled);
    // The action is kept as it is in the widget's listener: a table binds a few dozen buttons as it is
    // built, and a listener holding a function object of its own would cost one allocation each.
    template <class Action> static void OnTouchEnd(gx::Node* node, Action action) {
        auto* widget = dynamic_cast<gx::ui::Widget*>(node);
        if (!widget) return;
        widget->addTouchEventListener([action](gx::Ref*, gx::ui::TouchEventType type) {
            if (type == gx::ui::TouchEventType::ENDED) action();
        });
    }
    // Cards shown outside the rows (the exchange board, the last trick) come from and go back to the
    // rows' spares too: a card taken is what a new one would be.
    TractorPoker* NewCard(uint8_t card);
    // Removes the children of parent (the one of the tag), keeping the cards among them.
    void RemoveCards(gx::Node* parent);
    void RemoveCard(gx::Node* parent, int tag);
    std::string Picture(const char* name) const;
    std::string Sound(const char* name) const;
    std::string VoiceFolder(bool male) const;
    bool IsFriendRoom() const;
    bool IsLookon() const;
    bool LookerWithoutCards() const;
    bool IsMyChair(int chair) const;
    const tagUserInfo* TableUser(int chair) const;
    void ResetGetScore(gx::Node* seat);
    void HideSideMarks();
    void EmptySeat(int view);
    // Shows the own hand sorted, face up with trump marks, or as backs to a looker without leave. The
    // marks may be those of another trump colour than the table's.
    void ShowOwnHand();
    void ShowOwnHand(int markColour);

    // Deal animation.
    void PileStep();
    void HandStep();
    void EndHandPiece();

    // The ring-and-number clock shared by the clocks, on a seat's head.
    struct ClockParts {
        gx::Node* head = nullptr;
        gx::Node* back = nullptr;
        gx::Node* number = nullptr;
    };
    void BindClockParts();
    // A seat's clock parts; null for no seat of the table.
    const ClockParts* ClockPartsOf(const gx::Node* seat) const;
    void StartClock(int clock, int view);
    void TickClock(int clock);
    void CloseClock(int clock);
    void ClockReachedZero(int clock);
    static const char* ClockKey(int clock);

    const TableSettings& m_Settings;
    // The table's widgets by name while its panels are set up (null after).
    NodeNameIndex* m_pStartNames = nullptr;
    static constexpr int kMaxReordered = 4;
    const gx::Node* m_pReordered[kMaxReordered] = {};
    int m_nReordered = 0;
    IGameFrameUI* m_pFrame = nullptr;
    gx::Node* m_pRoot = nullptr;
    gx::Node* m_pPlayers = nullptr;
    gx::Node* m_pCallScore = nullptr;
    gx::Node* m_pSwapBottom = nullptr;
    gx::Node* m_pSwapBoard = nullptr;
    gx::Node* m_pPlusChoice = nullptr;
    gx::Node* m_pSeat[kMaxViews] = {};
    // Widgets looked up again and again, bound as the table is built: each is the only one of its name
    // below the panel it is sought in, and no named widget is added, moved or taken away later.
    gx::Node* m_pBackground = nullptr;
    gx::Node* m_pTrustee = nullptr;
    gx::Node* m_pBalance = nullptr;
    gx::Node* m_pPrivateInfo = nullptr; // the first of its name from the top
    gx::Node* m_pOutNumber[kMaxViews] = {};
    gx::Node* m_pGamble = nullptr;
    gx::Node* m_pScorePointer[4] = {}; // from 1
    gx::Node* m_pBidNumber = nullptr;
    ClockParts m_ClockParts[kMaxViews];
    gx::Node* m_pScoreCardSlot[4][6] = {}; // by colour, the places of the score cards taken
    static constexpr int kBottomSlots = 9;
    gx::Node* m_pSlot[kBottomSlots] = {}; // the exchange board's places
    gx::RefPtr<gx::Node> m_PileTarget[kMaxViews];
    std::string m_DealSound;

    CardSpares m_Spares; // shared by the rows below
    TractorCardContrl m_DispatchCards;
    TractorCardContrl m_HandCards;
    TractorCardContrl m_OutCards[kMaxViews];
    TractorCardContrl m_RevolutionCards[kMaxViews];

    int m_nChairCount = 0;
    int m_nHandSize = 0;
    int m_nBottomSize = 0;

    uint8_t m_cbSceneStatus = kStatusFree;
    int m_nGamePhase = PHASE_IDLE;
    uint8_t m_cbHandCardData[kMaxHand] = {};
    uint8_t m_cbHandCardCount[kMaxViews] = {};
    uint8_t m_cbBottomCard[9] = {};
    uint8_t m_cbBottomCount = 0;
    uint8_t m_cbWorkArea[TractorCardContrl::kMaxCards] = {};
    uint8_t m_cbInsertedCount = 0;
    uint32_t m_dwSlotTags[9] = {};
    int m_wBankerChair = kNoChair;
    int m_nPlusColor = kNoTrumpColor;
    int m_nCallChair = kNoChair;
    int m_nCurScore = 0;
    int m_nLowestScore = 0;
    int m_nHighestScore = 0;
    int m_nLatestBid = 0;
    int m_wCurrentChair = kNoChair;
    int m_wFirstOutChair = kNoChair;
    uint8_t m_cbFirstOutCount = 0;
    uint8_t m_cbLeadType = 0;
    int m_nFirstOutColor = kNoChair;
    int m_nFaceUpIndex = kNoChair;
    uint8_t m_cbFaceUpCard = 0;
    int m_nDealStartChair = kNoChair;
    int m_nDealChair = kNoChair;
    int m_nPileStep = 1;
    int m_nHandStep = 1;
    int m_nPileLeft = 0;
    bool m_bLookon = false;
    bool m_bAllowLookon = false;
    bool m_bBalanceReceived = false;

    uint32_t m_dwBankerPoints = 0;
    uint32_t m_dwPlayerPoints = 0;
    bool m_bScoreHintShown = false;
    uint8_t m_cbThrowPermissions[6] = {};
    uint8_t m_cbThrowCards[kMaxHand] = {};
    uint8_t m_cbThrowCount = 0;
    uint8_t m_cbForcedCards[kMaxHand] = {};
    uint8_t m_cbForcedCount = 0;
    bool m_bThrowAK = false;
    bool m_bThrowTractorAK = false;
    gx::Vec2 m_ptDragStart;

    int m_nPlayedRounds = 0;
    int m_nTotalRounds = 0;

    int m_nClockSetting[msg::kClockCount] = {15, 15, 60, 60, 15, 15};
    int m_nClockLeft[msg::kClockCount] = {15, -1, -1, -1, -1, 15};
    gx::ProgressTimer* m_pClockRing[msg::kClockCount] = {};
    gx::Node* m_pClockSeat[msg::kClockCount] = {};
};

} // namespace tractor
