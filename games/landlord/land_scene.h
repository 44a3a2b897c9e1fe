#pragma once
// The table of the landlord game (kind 104): seats, the deal, calling and snagging the landlord, plays
// with their sounds and animations, hints and the play check, the unseen-card counter and the result.
// The frame creates it through the game factory, hands it its IGameFrameUI and feeds it users, events
// and the game messages of main command 200 (games/landlord/land_messages.h); the scene answers through
// IGameFrameUI::SendData. Main thread only.
//
// Chairs in the records are the server's; the seats on screen are views (the local player is view 0;
// with three chairs the global state maps them, with two the other player sits at view 3).
#include <cstdint>
#include <string>

#include "core/state/base_layer.h"
#include "engine/types.h"
#include "frame/card_contrl.h"
#include "frame/game_frame_interfaces.h"
#include "games/landlord/land_game_logic.h"
#include "games/landlord/land_messages.h"

namespace gx {
class Node;
class Sprite;
class ProgressTimer;
class Touch;
class Event;
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
class TextAtlas;
class Widget;
} // namespace ui
} // namespace gx

class LandScene : public BaseLayer, public IGameFrameUISink {
public:
    static constexpr int kViews = 4;
    static constexpr uint16_t kNoChair = land::kNoChair;

    // Button commands.
    enum Command {
        CMD_CONTINUE = 40001,
        CMD_NO_CALL = 40003,
        CMD_PASS = 40004,
        CMD_HINT = 40005,
        CMD_OUT_CARD = 40006,
        CMD_CHANGE_TABLE = 40007,
        CMD_GO_BACK = 40008,
        CMD_CALL_1 = 40013,
        CMD_CALL_2 = 40014,
        CMD_CALL_3 = 40015,
        CMD_CARD_COUNTER = 40016,
        CMD_CALL_LAND = 40017,
        CMD_NO_CALL_LAND = 40018,
        CMD_SNAG = 40019,
        CMD_NO_SNAG = 40020,
    };

    // Clock ids, the tag of the ring sprite.
    enum ClockId { CLOCK_OUT_CARD = 200, CLOCK_CALL = 202, CLOCK_SNAG = 203 };

    LandScene();
    ~LandScene() override;

    // BaseLayer
    bool InitUI() override;
    void onButtonCmd(int command) override;
    void onExit() override;

    // IGameFrameUISink
    void setGameFrameUISink(IGameFrameUI* pFrame) override { m_pFrame = pFrame; }
    void ClearGame() override;
    void EventUserEnter(int nChairID) override;
    void EventUserLeave(int nChairID) override;
    void EventUserReady(int nChairID, bool bReady) override;
    void EventUpdateUserScore(int nChairID) override;
    void EventSwitchUserChair(int, int) override {}
    bool OnSocketRead(uint16_t wMainCmd, uint16_t wSubCmd, void* pData, uint16_t wSize) override;
    bool OnSocketSubGameScene(uint8_t cbGameStatus, bool bLookonUser, void* pData, uint16_t wSize) override;
    void GetUserPositionInGame(uint16_t wChairID, float& x, float& y) override;
    bool GetBubblePosition(uint16_t wChairID, gx::Vec2& position) override;
    gx::Vec2 GetChatBtnPos() override { return {1240.f, 345.f}; }
    gx::Vec2 GetVoiceBtnPos() override { return {1240.f, 265.f}; }
    gx::Vec2 GetLuckyBtnPos() override { return {1270.f, 680.f}; }
    void updateRoomNumber(std::string strRoomNumber) override;
    void updateFriendMessageCount(int) override {}
    void updateLookonState(bool bAllowed) override;

    // Hand interaction.
    bool onTouchBegan(gx::Touch* touch, gx::Event* event) override;
    void onTouchMoved(gx::Touch* touch, gx::Event* event) override;
    void onTouchEnded(gx::Touch* touch, gx::Event* event) override;
    void onTouchCancelled(gx::Touch* touch, gx::Event* event) override;
    // Whether the raised cards make a play the local player may make now.
    bool VerdictOutCard();
    // The automatic plays after every play and pass.
    void AIOutCard();
    // The automatic play still due a second after the turn came.
    void CancelAIOutCard();

    // Table and data resets.
    void ResetGameDate();
    void ResetGameUI();
    void SetGameClock(uint16_t wChairID, int nClockID, int nSeconds);
    void KillGameClock();

    // Sounds.
    void PlayOtherEffect(uint8_t cbGender, int nNumber);
    void PlayOutCardEffect(uint16_t wChairID, uint8_t cbCardType, const uint8_t* cbCards, uint8_t cbCount);

    // Read-only views for the table's own checks (and tests).
    uint8_t GetGameStatus() const { return m_cbGameStatus; }
    uint16_t GetCurrentUser() const { return m_wCurrentUser; }
    uint16_t GetBankerUser() const { return m_wBankerUser; }
    uint8_t GetHandCount() const { return m_cbHandCardCount; }
    const uint8_t* GetHandCards() const { return m_cbHandCardData; }
    uint8_t GetCardCount(int chair) const { return chair >= 0 && chair < 3 ? m_cbCardCount[chair] : 0; }
    uint8_t GetTurnCount() const { return m_cbTurnCardCount; }
    const uint8_t* GetTurnCards() const { return m_cbTurnCardData; }
    const tagSearchCardResult& GetHintResult() const { return m_SearchResult; }
    uint8_t GetHintIndex() const { return m_cbSearchIndex; }
    const uint8_t* GetUnseenCounter() const { return m_cbRemainCount; }
    const land::CMD_S_GameConfig& GetConfig() const { return m_Config; }
    int GetClockId() const { return m_nClockID; }
    int GetClockSeconds() const { return m_nClockLeft; }
    uint16_t GetClockChair() const { return m_wClockChair; }
    uint8_t GetSnagCount() const { return m_cbSnagCount; }
    int GetResultCountdown() const { return m_nResultLeft; }
    gx::Node* GetLayout() const { return m_pLayout; }
    CardContrl& HandRow(int view) { return m_HandCard[view]; }
    CardContrl& OutRow(int view) { return m_OutCard[view]; }
    CardContrl& BottomRow() { return m_BottomCard; }
    // The seat of a server chair, or 0xFFFF.
    uint16_t SwitchViewChairID(uint16_t wChairID) const;

private:
    // Message handlers.
    bool OnSubGameConfig(const void* data, uint16_t size);
    bool OnSubGameStart(const void* data, uint16_t size);
    bool OnSubCallScore(const void* data, uint16_t size);
    bool OnSubBankerInfo(const void* data, uint16_t size);
    bool OnSubOutCard(const void* data, uint16_t size);
    bool OnSubPassCard(const void* data, uint16_t size);
    bool OnSubGameConclude(const void* data, uint16_t size);
    bool OnSubBaseScore(const void* data, uint16_t size);
    bool OnSubTrustee(const void* data, uint16_t size);
    bool OnSubCardRecord(const void* data, uint16_t size);
    bool OnSubSnagLand(const void* data, uint16_t size);
    bool OnSubTaskInfo(const void* data, uint16_t size);

    // Pieces of the table.
    gx::Node* Seek(const char* name) const;
    gx::Node* Seek(gx::Node* root, const char* name) const;
    void Show(gx::Node* node, bool visible);
    void SetText(gx::Node* node, const std::string& text);
    void SetButtonEnabled(gx::Node* node, bool enabled);
    bool IsLookon();
    bool IsMyChair(uint16_t chair);
    uint16_t MyChair();
    const tagUserInfo* TableUser(uint16_t chair);
    // Gender folder of a user's voice.
    static int VoiceFolder(uint8_t cbGender);

    void DrawHand();
    // A looker whose watched hand came without cards gets that many backs.
    void TakeLookerBacks(uint8_t count);
    // Takes a play out of a looker's hand of backs and named cards.
    void RemoveFromLookerHand(const uint8_t* cards, uint8_t count);
    void HideActionButtons();
    void ShowCallButtons(uint16_t current);
    void ShowPlayButtons();
    void UpdateCardCounts();
    void UpdateSnagInfo();
    // The two-chair opponent's card-count label beside its row of backs (made on first use when asked).
    gx::ui::TextAtlas* OpponentCountLabel(bool make);
    void UpdateUnseenCounter();
    void SubtractUnseen(const uint8_t* cards, uint8_t count);
    void ResetUnseen();
    void ComputeHint();
    void ClearHint();
    void SetBottomCards(const uint8_t* cards);
    void StartTopBarCycle();
    void StartTopBarCycleTimer();
    void StopTopBarCycle();
    void SwapTopBar();
    void StopResultCountdown();
    // The table as the next hand finds it, the seats and the room's values kept: every step of the hand
    // before ended (the deal, the start's call step, the bottom cards' and raised cards' steps, the
    // automatic play, the result and its countdown, the clock, the top bar's cycle) and its rows,
    // marks, panels and data cleared. A start and every snapshot of a hand begin with it.
    void LayTableAnew();
    void ShowCallPicture(uint16_t chair, const std::string& picture);
    void HideAllCallPictures();
    void ShowTrustee(uint16_t chair, bool on);
    void DoPass();
    void DoOutCard();
    void DoHint();
    void DoContinue(bool changeTable);
    void DealTick();
    void ClockTick();
    void ResultTick();
    void ShowResultScores(const land::CMD_S_GameConclude& result);
    // Raised cards of the hand row, sorted descending.
    uint8_t GetRaisedCards(uint8_t* out);
    // The topmost card of the hand row under a point of the hand panel, or -1.
    int HitCard(const gx::Vec2& local) const;

    IGameFrameUI* m_pFrame = nullptr;
    CLandGameLogic m_GameLogic;

    gx::Node* m_pLayout = nullptr;
    gx::Node* m_pUser[kViews] = {};
    gx::Node* m_pUserOther[kViews] = {};
    CardContrl m_HandCard[kViews];
    CardContrl m_OutCard[kViews];
    CardContrl m_BottomCard;
    gx::ui::Layout* m_pHandPanel = nullptr;

    // Game state.
    uint8_t m_cbGameStatus = land::kStatusFree;
    int32_t m_lBaseScore = 0;
    land::CMD_S_GameConfig m_Config;
    bool m_bWarned[kViews] = {};
    uint8_t m_cbSnagCount = 0;
    uint16_t m_wChairCount = 0;
    uint16_t m_wBankerUser = kNoChair;
    uint16_t m_wCurrentUser = kNoChair;
    uint8_t m_cbTurnCardData[land::kMaxCards] = {};
    uint8_t m_cbTurnCardCount = 0;
    uint8_t m_cbHandCardData[land::kMaxCards] = {};
    uint8_t m_cbHandCardCount = 0;
    uint8_t m_cbCardCount[land::kPlayers] = {};
    uint8_t m_cbRemainCount[land::kCounterSlots] = {};
    uint8_t m_cbBankerCard[land::kBottomCards] = {};
    bool m_bBankerCardKnown = false;
    tagSearchCardResult m_SearchResult = {};
    uint8_t m_cbSearchIndex = 0;
    int m_nDealCount = 0;
    bool m_bAllowLookon = false;
    int64_t m_lScoreBefore[land::kPlayers] = {};

    // Clock.
    uint16_t m_wClockChair = kNoChair;
    int m_nClockID = 0;
    int m_nClockLeft = 0;
    gx::ProgressTimer* m_pClockRing = nullptr;

    int m_nResultLeft = 0;
    bool m_bTopBarCycle = false;

    // Drag selection.
    gx::Vec2 m_ptDragStart;
    bool m_bDragging = false;
};
