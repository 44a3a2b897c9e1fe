#pragma once
// The table of the RiviViro 510K game (kind 45): the deal, the pry turns in which bombs are shown, the
// banker's left-bomb pry, the light-play and light-card choices that decide the teams, the climbing play
// with its 5-10-K scores, the balance panel, and the scene state on entry and reconnection. The frame
// creates it through the game factory, hands it its IGameFrameUI and feeds it users, events and the game
// messages of main command 200 (games/climbing/riviviro_510k/yk510k_messages.h); the scene answers
// through IGameFrameUI::SendData.
//
// Four chairs. Per-chair data from the server is kept by server chair, everything on screen by view
// (0 the own seat). The operations are spread over yk510k_scene*.cpp: the skeleton, seats, clocks and
// resets; the game messages; the hand touches, checks, buttons, card areas and effects; the balance
// panel; the scene state. Main thread only.
#include <cstdint>
#include <string>

#include "core/state/base_layer.h"
#include "engine/types.h"
#include "frame/game_frame_interfaces.h"
#include "games/climbing/riviviro_510k/card_contrl_yk510k.h"
#include "games/climbing/riviviro_510k/yk510k_game_logic.h"
#include "games/climbing/riviviro_510k/yk510k_messages.h"
#include "games/climbing/table_common/climbing_table.h"

namespace gx {
class Node;
class Touch;
class Event;
class ProgressTimer;
namespace ui {
class Layout;
class Widget;
} // namespace ui
} // namespace gx

class YK510KScene : public ClimbingTable {
public:
    static constexpr const char* kFolder = "Game/RiviViro_510K/";
    static constexpr const char* kClockTag = "k510_clock";

    // Button commands; the first eight are the buttons' tags in the layout.
    enum Command {
        CMD_PRY = 10001,
        CMD_NOPRY = 10002,
        CMD_LIGHTPLAY = 10003,
        CMD_CANCEL = 10004,
        CMD_SORTTYPE = 10006,
        CMD_SORTVALUE = 10007,
        CMD_BANKER_PRY = 10008,
        CMD_BANKER_NOPRY = 10009,
        CMD_OUT = 10101,
        CMD_PASS,
        CMD_HINT,
        CMD_LIGHTCARD,
        CMD_READY,
        CMD_SHOW_PRYED,
        CMD_CONTINUE,
        CMD_QUIT,
        CMD_CHANGETABLE,
        CMD_SHARE,
    };

    // The clocks that count down on a player's head.
    enum Clock {
        CLOCK_NONE = -1,
        CLOCK_READY = 0,
        CLOCK_PRY,
        CLOCK_LIGHTPLAY,
        CLOCK_LIGHTCARD,
        CLOCK_OUTCARD
    };

    enum SortMode : uint8_t { kSortByType = 1, kSortByValue = 2 };

    YK510KScene();
    ~YK510KScene() override;

    // BaseLayer
    bool InitUI() override;
    void onEnter() override;
    void onExit() override;

    // IGameFrameUISink
    void EventUserEnter(int nChairID) override;
    void EventUserLeave(int nChairID) override;
    void EventUserReady(int nChairID, bool bReady) override;
    void EventSwitchUserChair(int, int) override {}
    // The game has no friend-room rule of its own to send.
    void EventCreateFriendRoomSuccess(const uint32_t*) override {}
    bool OnSocketRead(uint16_t wMainCmd, uint16_t wSubCmd, void* pData, uint16_t wSize) override;
    bool OnSocketSubGameScene(uint8_t cbGameStatus, bool bLookonUser, void* pData, uint16_t wSize) override;
    void updateLookonState(bool bAllowed) override;

    // What a button does (the taps of the layout's buttons end here).
    void DoCommand(int command);

    // Touches on the hand.
    bool onTouchBegan(gx::Touch* touch, gx::Event* event) override;
    void onTouchMoved(gx::Touch* touch, gx::Event* event) override;
    void onTouchEnded(gx::Touch* touch, gx::Event* event) override;
    void onTouchCancelled(gx::Touch* touch, gx::Event* event) override;

    // Checks that enable the buttons.
    bool CheckPryTurn();
    bool CheckBankerPry();
    bool CheckLightCard();
    bool CheckOutCard();

    // Resets between games.
    void ResetUI();
    void ResetData();
    // A snapshot lays the table anew: the next hand's reset, every clock closed and every effect of
    // before taken off the table.
    void ResetTable() override;
    // Whether a playing record can be laid whole: its phase known and the users it names seated.
    bool PlayingStateSound(const k510::CMD_S_StatusPlay& s) const;
    void ResetBalancePanel();
    void InitBalancePanel();
    void ClearHead();

    // Clocks.
    void StartClock(Clock clock, int32_t chair, int seconds);
    void CloseClock(Clock clock);
    void CloseAllClocks();
    void OnClockTick();
    void OnBalanceClock(float dt);

    // Read-only views for tests and the frame.
    uint8_t GetGameStatus() const { return m_cbGameStatus; }
    int32_t GetPhase() const { return m_nPhase; }
    int32_t GetBanker() const { return m_wBanker; }
    int32_t GetDogleg() const { return m_wDogleg; }
    int32_t GetShownBanker() const { return m_wShownBanker; }
    int32_t GetCurrentOutChair() const { return m_wCurrentOut; }
    int32_t GetCurrentPryChair() const { return m_wCurrentPry; }
    int32_t GetFirstOutChair() const { return m_wFirstOut; }
    int32_t GetLightHolder() const { return m_wLightHolder; }
    uint8_t GetLightCard() const { return m_cbLightCard; }
    uint8_t GetHandCount() const { return m_cbHandCount; }
    const uint8_t* GetHandCards() const { return m_cbHandCards; }
    uint8_t GetCardCount(int chair) const { return chair >= 0 && chair < 4 ? m_cbCardCount[chair] : 0; }
    uint8_t GetTurnCount() const { return m_cbTurnCount; }
    const uint8_t* GetTurnCards() const { return m_cbTurnCards; }
    const tagSearchCardYK510K& GetHints() const { return m_Hints; }
    uint8_t GetHintIndex() const { return m_cbHintIndex; }
    const tagBombPryRecord& GetPryRecord() const { return m_PryRecord; }
    const k510::PryShow& GetPryShow(int chair) const { return m_PryShows[chair & 3]; }
    bool PriedByOthers(uint8_t logicValue) const { return logicValue < 16 && m_bPriedByOthers[logicValue]; }
    bool JokersPriedByOthers() const { return m_bPriedByOthers[16]; }
    int32_t GetCollectedScore(int view) const { return view >= 0 && view < 4 ? m_nCollected[view] : 0; }
    int GetBombsThisTrick() const { return m_nBombsThisTrick; }
    int GetSetting(int which) const {
        return which >= 0 && which < k510::kClockSettings ? m_nSettings[which] : 0;
    }
    Clock GetClock() const { return m_eClock; }
    int GetClockLeft() const { return m_nClockLeft; }
    int32_t GetClockChair() const { return m_wClockChair; }
    int GetBalanceLeft() const { return m_nBalanceLeft; }
    uint8_t GetSortMode() const { return m_cbSortMode; }
    CardContrlYK510K& Hand() { return m_Hand; }

private:
    // Message handlers.
    bool OnSubDispatchCard(const void* data, uint16_t size);
    bool OnSubPryCardNotify(const void* data, uint16_t size);
    bool OnSubPryCardInfo(const void* data, uint16_t size);
    bool OnSubBankerPryLeftBomb(const void* data, uint16_t size);
    bool OnSubConfirmBanker(const void* data, uint16_t size);
    bool OnSubLightPlayChoice(const void* data, uint16_t size);
    bool OnSubLightPlayReply(const void* data, uint16_t size);
    bool OnSubLightCardReply(const void* data, uint16_t size);
    bool OnSubBeginOutCard(const void* data, uint16_t size);
    bool OnSubOutCard(const void* data, uint16_t size);
    bool OnSubPassCard(const void* data, uint16_t size);
    bool OnSubUserScore(const void* data, uint16_t size);
    bool OnSubSetTrustee(const void* data, uint16_t size);
    bool OnSubAnotherLightCard(const void* data, uint16_t size);
    bool OnSubLeftCards(const void* data, uint16_t size);
    bool OnSubBalance(const void* data, uint16_t size);
    bool OnSubModeConfig(const void* data, uint16_t size);

    // Pieces of the table.
    void WireButton(gx::Node* node, int command, bool clickSound = true);
    bool IsSeated() const;

    // The own hand.
    void ShowHand(bool withCounts);
    void SortHandByType();
    void RemoveFromHand(const uint8_t* cards, uint8_t count);
    void UpdateSortButtons();
    void SearchHints(bool againstTurn);
    void ClearHints();
    uint8_t RaisedCards(uint8_t* out, bool sorted);

    // Pry aids.
    void CountByValue(uint8_t (&counts)[18]) const;
    void DisableUnpryable();
    void RaiseAllPryable();
    void JumpPryable();
    void ShowPryButtons(bool banker, bool hasPryable);
    void UpdatePryButtons();
    // Raising aids on a tap; true when an aid raised the cards itself.
    bool RaiseAid(const uint8_t* selected, uint8_t count);
    void StorePryShow(int32_t chair, const uint8_t* cards, uint8_t count);
    void DrawPryBoard(int32_t chair);
    void WritePryBoardNames();

    // Card areas and table pieces.
    void SetOutCard(int32_t chair, const uint8_t* cards, uint8_t count);
    void SetLeftCard(int32_t chair, const uint8_t* cards, uint8_t count);
    void ClearOutAreas();
    void ShowPassIcon(int32_t chair, bool shown);
    void ShowNoPryIcon(int32_t chair, bool shown);
    void ClearNoPryIcons();
    void PutBankerIcon(int32_t chair);
    void UpdateCardLeft(int32_t chair);
    void ShowCollected(int32_t chair, int32_t score, const int32_t (&counts)[3]);
    void UpdateFirstScore();
    void ShowLightCard(uint8_t card, bool withSound);
    void ShowDarkPlay(bool animated);
    void MakeDogleg(int32_t chair, bool animated);
    void ShowOrder(int32_t chair, int rank);
    void ShowTrustee(int32_t chair, bool on);
    void SetTurnScore(int32_t score);
    void SetMultiple(int32_t multiple);

    // The deal.
    void BuildDeck(uint8_t faceUp, int32_t position);
    void DealTick();
    void HandTick();
    void FinishDeal();

    // Effects.
    void PlayOutEffect(int32_t chair, const uint8_t* cards, uint8_t count, bool following);
    void PlayFrames(gx::Node* parent, const char* name, const char* plist, const char* prefix,
                    gx::Vec2 position, gx::Vec2 anchor, float scale, int z, float delay, float hold);
    void PlayResultAnimation(int64_t total, bool freePlay);
    void PlayDoglegAnimation(int32_t chair);

    // Buttons.
    void DoOut();
    void DoPass();
    void DoHint();
    void DoPry(bool banker, bool pry);
    void DoLightCard();
    void DoSort(SortMode mode);
    void DoHead(int view);
    void DoContinue();
    void DoQuit();
    void DoChangeTable();
    void StopBalanceClock();
    void AfterTouch();
    void UpdateTouchButtons();

    // The playing scene state.
    bool RestorePlaying(const k510::CMD_S_StatusPlay& s);
    void SetLookonUserTouchLimits();

    YK510KGameLogic m_GameLogic;

    CardContrlYK510K m_Hand;
    gx::ui::Layout* m_pHandPanel = nullptr;

    // Game state.
    uint8_t m_cbGameStatus = k510::kStatusFree;
    int32_t m_nPhase = k510::kPhaseNone;
    uint8_t m_cbHandCards[k510::kMaxCards] = {};
    uint8_t m_cbHandCount = 0;
    uint8_t m_cbCardCount[k510::kPlayers] = {};
    uint8_t m_cbTurnCards[k510::kMaxCards] = {};
    uint8_t m_cbTurnCount = 0;
    tagSearchCardYK510K m_Hints = {};
    uint8_t m_cbHintIndex = 0;
    tagBombPryRecord m_PryRecord = {};
    k510::PryShow m_PryShows[k510::kPlayers];
    bool m_bPriedByOthers[17] = {};
    uint8_t m_cbLightCard = 0;
    int32_t m_wBanker = kNoChair;
    int32_t m_wDogleg = kNoChair;
    int32_t m_wShownBanker = kNoChair;
    int32_t m_wCurrentPry = kNoChair;
    int32_t m_wCurrentOut = kNoChair;
    int32_t m_wFirstOut = kNoChair;
    int32_t m_wLightHolder = kNoChair;
    int32_t m_nCollected[kViews] = {};
    int m_nBombsThisTrick = 0;
    bool m_bBalanceShownToLooker = false;
    int32_t m_nFaceUpPosition = 0;
    int32_t m_nDealStart = 0;
    uint8_t m_cbFaceUpCard = 0;
    int32_t m_nSettings[k510::kClockSettings] = {15, 15, 20, 20, 15, 15};
    uint8_t m_cbSortMode = kSortByType;
    bool m_bPryBoardShown = false;

    // The deal in progress.
    uint8_t m_cbDealHand[k510::kMaxCards] = {};
    uint8_t m_cbDealCount = 0;
    int m_nDeckDealt = 0;
    int m_nHandDealt = 0;

    // Clock.
    Clock m_eClock = CLOCK_NONE;
    int32_t m_wClockChair = kNoChair;
    int m_nClockLeft = 0;
    int m_nClockFull = 0;
    gx::ProgressTimer* m_pClockRing = nullptr;
    int m_nBalanceLeft = 15;

    // Hand touches.
    gx::Vec2 m_ptStart;
    bool m_bTouching = false;
    bool m_bHasStart = false; // the gesture began on a card
};
