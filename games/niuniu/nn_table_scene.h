#pragma once
// The NiuNiu table, written once for the three games: the six-player table (COM_NiuNiuScene, kind 20),
// the four-player table (COM_SRNiuNiuScene, kind 21) and the five-player table (COM_WRNiuNiuScene,
// kind 22). A traits class names each table's seat count, rules, cards, record codec and the few places
// where its banker choice, bets, deal, own hand and timings differ (nn_scenes.h).
//
// The table lives inside the game frame: the frame hands it its IGameFrameUI, then feeds it users,
// snapshots and game messages through IGameFrameUISink. The server decides everything; the table shows
// the hand, counts down one clock at a time and sends the player's choices. Anything that can leave the
// table (IGameFrameUI::ExitGame may drop the scene at once) is the last thing a handler does.
#include <cstdint>
#include <string>

#include "core/state/base_layer.h"
#include "core/state/notification.h"
#include "frame/game_frame_interfaces.h"
#include "games/niuniu/nn_card.h"
#include "games/niuniu/nn_game_logic.h"
#include "games/niuniu/nn_messages.h"

namespace gx {
class Sprite;
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
class TextAtlas;
class Widget;
} // namespace ui
} // namespace gx

// Command numbers of the table's buttons.
enum NNCommand : int {
    NN_CMD_TABLE_CLOSE = 60000,
    NN_CMD_TABLE_OPEN = 60001,
    NN_CMD_OPEN_NO_NIU = 60013,
    NN_CMD_OPEN_NIU = 60014,
    NN_CMD_EXIT = 60015,
    NN_CMD_READY = 60016,
    NN_CMD_ADD_SCORE_0 = 60019,
    NN_CMD_SETTINGS = 60028,
    NN_CMD_EXIT_AGAIN = 60030,
    NN_CMD_CHANGE_TABLE = 60031,
    NN_CMD_QIANG_0 = 60040,
};

// Clock ids.
enum NNClock : int {
    NN_CLOCK_READY = 60200,
    NN_CLOCK_CALL = 60201,
    NN_CLOCK_SCORE = 60202,
    NN_CLOCK_OPEN = 60203,
    NN_CLOCK_OPENED = 60204,
    NN_CLOCK_END = 60205,
};

template <class Traits>
class NNTableScene : public BaseLayer, public CNotifyMonitor, public IGameFrameUISink {
public:
    static constexpr int N = Traits::kSeats;
    using Logic = typename Traits::Logic;
    using Row = typename Traits::Row;
    using Poker = typename Traits::Poker;

    NNTableScene();
    ~NNTableScene() override;

    // BaseLayer
    bool InitUI() override;
    void onButtonCmd(int command) override;
    // CNotifyMonitor
    void Notify(CNotification* notification) override;
    // IGameFrameUISink
    void setGameFrameUISink(IGameFrameUI* frame) override { m_pFrame = frame; }
    void ClearGame() override;
    void EventUserEnter(int chair) override;
    void EventUserLeave(int chair) override;
    void EventUserReady(int chair, bool ready) override;
    void EventUpdateUserScore(int) override {}
    void EventSwitchUserChair(int, int) override {}
    bool OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) override;
    bool OnSocketSubGameScene(uint8_t status, bool lookOn, void* data, uint16_t size) override;
    void GetUserPositionInGame(uint16_t chair, float& x, float& y) override;
    bool GetBubblePosition(uint16_t chair, gx::Vec2& position) override;
    gx::Vec2 GetChatBtnPos() override { return {1275, 330}; }
    gx::Vec2 GetVoiceBtnPos() override { return {1240, 260}; }
    gx::Vec2 GetLuckyBtnPos() override { return {1180, 695}; }
    void updateRoomNumber(std::string) override {}
    void updateFriendMessageCount(int) override {}
    void updateTableLockState(bool locked) override;
    void updateLookonState(bool canSee) override;
    virtual void UpdateUserUI() {}

    // Touch: the niu selection on the own hand.
    bool onTouchBegan(gx::Touch* touch, gx::Event* event) override;
    void onTouchMoved(gx::Touch* touch, gx::Event* event) override;
    void onTouchEnded(gx::Touch* touch, gx::Event* event) override;
    void onTouchCancelled(gx::Touch* touch, gx::Event* event) override;
    void onExit() override;

    // Player actions.
    void OnBtnCallBanker(uint16_t choice);
    void OnBtnAddScore(int64_t valueOrAmount);
    void OnBtnOpenCard(bool withNiu);
    void OnBtnCmdReady();
    void OnBtnCmdExit();

    // --- What tests and the frame may look at ------------------------------------------------------------
    int phase() const { return m_nPhase; }
    uint8_t gameStatus() const { return m_cbGameStatus; }
    int clockId() const { return m_nClockID; }
    int clockSeconds() const { return m_nClockSeconds; }
    uint16_t clockChair() const { return m_wClockChair; }
    bool clockRunning() const;
    uint16_t banker() const { return m_wBankerUser; }
    bool takingPart(int chair) const { return chair >= 0 && chair < N && m_bPlayStatus[chair]; }
    const uint8_t* ownCards() const { return m_cbHandCard; }
    uint8_t announcedType(int chair) const { return chair >= 0 && chair < N ? m_cbAnnounced[chair] : 0; }
    int liftedSum() const { return m_nLiftedSum; }
    int dealtCount(int view) const { return view >= 0 && view < N ? m_nDealt[view] : 0; }
    int64_t offeredBet(int k) const { return m_lBetValues[k]; }
    gx::Node* root() const { return m_pRoot; }
    // The own hand's card sprites in hand order (the hand row, or the four- and five-player own-hand
    // sprites); null entries where there is no card.
    NNPokerSprite* handCard(int i) const;
    Row& seatRow(int view) { return m_SeatRows[view]; }
    Row& handRow() { return m_HandRow; }
    gx::Sprite* typeLabel(int view) const { return m_pTypeLabel[view]; }

protected:
    // Set-up.
    void InitData();
    void findWidgets();
    void checkTableLockState();
    void ResetGameUI();
    void UpdateUserScore();
    void ViewSitDownLaterPlayer();
    // The bet, grab and open buttons and the open hint.
    void HideHandButtons();
    bool IsPangGuan();
    bool IsMePlaying();
    bool IsCoinEnough();

    // Messages.
    bool OnSubGameStart(const void* data, uint16_t size);
    bool OnSubAddScore(const void* data, uint16_t size);
    bool OnSubSendCard(const void* data, uint16_t size);
    bool OnSubGameEnd(const void* data, uint16_t size);
    bool OnSubOpenCard(const void* data, uint16_t size);
    bool OnSubCallBanker(const void* data, uint16_t size);
    bool OnSubUpdateScore(const void* data, uint16_t size);
    bool OnSubChangeTrustee(const void* data, uint16_t size);
    bool OnSubViewCallBanker(const void* data, uint16_t size);
    bool OnSubUserStandUp(const void* data, uint16_t size);
    bool OnSubGameEndOK();
    void OnSceneFree(const NNFreeScene& s);
    void OnSceneCall(const NNGrabScene& s);
    void OnSceneScore(const NNBetScene& s);
    void OnScenePlay(const NNPlayScene& s);

    // Clocks.
    void SetGameClock(uint16_t chair, int id, int seconds);
    void CloseAllClock();
    void OnClockTick(float dt);
    bool ClockPhaseMatches(int id) const;
    void ShowClockDisplay(int id, int seconds);
    void OnClockTimeout(int id);
    void ShowMessage(const std::string& text);
    void HideMessage();
    void ShowTimedMessage(int word);
    void ClearAdMsgText();
    void ShowClockDigits(bool show, int seconds);

    // Flow and effects.
    void GameBeginParticle();
    void GameCallBanker();
    void GamePlayQiangZhuang(float dt);
    void ShowBankerChosen(bool anchoredMiddle);
    void GameStartQiangZhuang();
    void ShowBetButtons();
    void StartDeal();
    void DealFly();
    void DealPlace();
    void DealByChair();
    uint16_t NextDealChair(uint16_t chair) const;
    void GameOverSendCard();
    void ShowSeatCards(int view, uint8_t* cards, uint8_t type, bool slide);
    // Redraws a seat's row; the kept type pictures were children of the row and go with its old cards.
    void LaySeatRow(int view, uint8_t* cards, uint8_t count, uint8_t type, bool slide);
    void OnViewCOM_NiuNiuAction(int view, uint8_t type, bool animate);
    void AddTypePictures(int view, uint8_t type, bool keep, bool animate, bool middleAnchor);
    void ArrangeFourOfAKind(uint8_t* cards);
    void RemoveTypePictures();
    // Cancels the result's panel, coins and numbers still to come and hides the panel.
    void StopResultStillToCome();
    // Ends everything of the table still running or to come: the deal and its end, the banker's choice
    // and roll, the clock, a timed message, the result's steps and every passing picture.
    void StopAllRunning();
    // The table as a fresh one stands before its first hand, the seated users kept: what a snapshot
    // starts from, whatever the table showed or had running before.
    void LayTableAnew();
    // Shows the end panel with only the one result's sub-panel and picture: the shipped layout leaves
    // all three visible.
    void ShowEndPanelOnly(gx::Node* panel, gx::Node* sprite);
    void GameEndPlayWin();
    void GameEndPlayLost(bool draw);
    void GameEndPlayActionCoin();
    void GameEndPlayActionCoin2();
    void GoldIconFlyEffect(int fromView, int toView);
    void GameEndPlayActionNumb();
    void FlyCoins(bool fromLosers, bool toWinners);
    void ShowBetOnSeat(uint16_t chair, int64_t shown, bool scaled);
    void ApplyNiuArrangement(uint16_t chair, const uint8_t niu[3], const uint8_t two[2]);
    void SetOwnHandShown(bool show);
    void LayOwnHand(uint8_t count, bool faceUp);
    void LowerOwnHand();
    void SendOpen(bool withNiu);
    gx::Vec2 SeatWorld(int view) const;
    gx::Vec2 SeatInTable(int view) const;
    std::string Word(int key) const;
    gx::Node* Seek(const char* name) const;
    gx::Node* SeekIn(gx::Node* parent, const char* name) const;
    tagUserInfo* TableUser(uint16_t chair);
    uint16_t ViewOf(uint16_t chair);
    uint16_t MyChair();
    int64_t MyScore();

    NNCodec m_Codec{Traits::kVariant};
    Logic m_GameLogic;
    IGameFrameUI* m_pFrame = nullptr;
    gx::Node* m_pRoot = nullptr;

    // Panels and single widgets.
    gx::Node* m_pPanelBk = nullptr;
    gx::ui::Text* m_pTextWord = nullptr;
    gx::Node* m_pPanelEnd = nullptr;
    gx::Node* m_pPanelWin = nullptr;
    gx::Node* m_pSprWin = nullptr;
    gx::Node* m_pPanelLose = nullptr;
    gx::Node* m_pSprLose = nullptr;
    gx::Node* m_pPanelPing = nullptr;
    gx::Node* m_pSprPing = nullptr;
    gx::Node* m_pPanelCardInfo = nullptr;
    gx::Node* m_pImagePin = nullptr;
    gx::ui::TextAtlas* m_pTimeCount = nullptr;
    gx::Node* m_pHelpView = nullptr;
    gx::Node* m_pHandMe = nullptr;

    // Per view.
    gx::Node* m_pUser[N] = {};
    gx::ui::Text* m_pUserName[N] = {};
    gx::ui::Text* m_pTextCoin[N] = {};
    gx::ui::TextAtlas* m_pAddScore[N] = {};
    gx::ui::ImageView* m_pFace[N] = {};
    gx::Node* m_pUserInfoBk[N] = {};
    gx::ui::ImageView* m_pUserReady[N] = {};
    gx::Node* m_pInvitation[N] = {};
    gx::Node* m_pUserFlag[N] = {};
    gx::ui::ImageView* m_pEndNumb[N] = {};
    gx::Vec2 m_EndNumbHome[N] = {};
    std::string m_strReadyPicture[N]; // the ready mark's own picture, before a grab choice replaces it
    gx::ui::TextAtlas* m_pEndNumbText[N] = {};
    gx::Node* m_pChoice[N] = {};
    gx::ui::ImageView* m_pQiang[N] = {};
    gx::Node* m_pTrustee[N] = {};
    gx::ui::TextAtlas* m_pCalc[4] = {};
    gx::Node* m_pSlot[5] = {};
    NNPokerSprite* m_pMeCards[5] = {};

    // Buttons.
    gx::ui::Widget* m_pBtnTableClose = nullptr;
    gx::ui::Widget* m_pBtnTableOpen = nullptr;
    gx::ui::Widget* m_pBtnReady = nullptr;
    gx::ui::Widget* m_pBtnAddScore[4] = {};
    gx::ui::Widget* m_pBtnQiang[4] = {};
    gx::ui::Widget* m_pBtnOpenNiu = nullptr;
    gx::ui::Widget* m_pBtnOpenNoNiu = nullptr;

    Row m_HandRow;
    Row m_SeatRows[N];
    gx::Sprite* m_pTypeBg[N] = {};
    gx::Sprite* m_pTypeLabel[N] = {};
    std::string m_strWords[13];

    // Hand state.
    int m_nPhase = 0;
    uint8_t m_cbGameStatus = 0;
    uint16_t m_wClockChair = NN_NO_CHAIR;
    int m_nClockID = 0;
    int m_nClockSeconds = 15;
    uint16_t m_wMeChair = NN_NO_CHAIR;
    uint16_t m_wBankerUser = NN_NO_CHAIR;
    uint16_t m_wPlayerCount = 0;
    uint16_t m_wRollChairs[N] = {};
    uint16_t m_wRollCount = 0;
    int m_nRollStep = 0;
    int64_t m_lBetUnit = 10;
    int32_t m_lBaseScore = 0;
    int64_t m_lBetValues[4] = {}; // six and five: the offered values; four: the own chair's amounts
    uint16_t m_wBankerTimes = 1;
    bool m_bPlayStatus[N] = {};
    uint8_t m_cbHandCard[5] = {};
    uint8_t m_cbSelectThree[3] = {};
    uint8_t m_cbSelectTwo[2] = {};
    int m_nLiftedCount = 0;
    int m_nLiftedSum = 0;
    uint8_t m_cbSeatCards[N][5] = {};
    uint8_t m_cbAnnounced[N] = {};
    int64_t m_lScores[N] = {};
    int64_t m_lResult[N] = {};
    bool m_bMsgShown = false;
    bool m_bOwnOpened = false;
    bool m_bLookonCanSee = false;
    bool m_bBetSent = false;
    uint16_t m_wDealChair = NN_NO_CHAIR;
    int m_nDealt[N] = {};
    int m_nLosers = 0;
    int m_nWinners = 0;
    // Four-player grab turns.
    uint16_t m_wAskedNow = NN_NO_CHAIR;
    uint16_t m_wAskedBefore = 255;
    uint8_t m_cbPartChairs[N] = {};
    uint8_t m_cbPartCount = 0;
};
