#pragma once
// The table of the partner trump games (RereZa DodeDa, RirOdaz DuZar, RiviViro VOV, RerUdo Vivuz): seats
// and users, the single seat clock, the command buttons, the trustee covers, the card rows, and the
// routing of the game messages of main command 200 (partner_messages.h). The frame creates it through the
// game factory, hands it its IGameFrameUI and feeds it users, events and messages; the table answers
// through IGameFrameUI::SendData. Each game is a thin class over this one with its own TableSettings and
// rule logic. Main thread only.
//
// Chairs in the records are the server's; seats on screen are views, the own chair at view 0 and the
// others following in chair order.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/state/base_layer.h"
#include "core/state/notification.h"
#include "core/util/node_index.h"
#include "engine/types.h"
#include "frame/game_frame_interfaces.h"
#include "games/partner/table/partner_card_contrl.h"
#include "games/partner/table/partner_rules.h"
#include "games/partner/table/partner_table_settings.h"

namespace gx {
class Node;
class Touch;
class Event;
class ProgressTimer;
namespace ui {
class Layout;
class Widget;
enum class TouchEventType;
} // namespace ui
} // namespace gx

struct tagUserInfo;

namespace partner {

namespace msg {
struct OutCard;
struct GameStart;
struct SelectMain;
struct SendBack;
struct GameBegin;
struct GetScore;
} // namespace msg

class PartnerTableScene : public BaseLayer, public CNotifyMonitor, public IGameFrameUISink {
public:
    static constexpr int kMaxSeats = 5;
    static constexpr int kMaxCards = 45;
    static constexpr int kMaxScoreSlots = 36;
    static constexpr uint8_t kNoChairByte = 255;
    static constexpr uint16_t kNoChair = 0xFFFF;

    // The games' own commands and clocks follow these numbers.
    enum Command : int {
        CMD_FIND_FIRST = 60000,
        CMD_FIND_CONFIRM = 60010,
        CMD_EXIT = 60015,
        CMD_READY = 60016,
        CMD_COLOR_FIRST = 60017,
        CMD_OUT_CARD = 60021,
        CMD_KOU_DI = 60022,
        CMD_EXIT_OK = 60023,
        CMD_EXIT_NO = 60024,
        CMD_LAST_CARD = 60026,
        CMD_BASE_CARD = 60027,
        CMD_SETTING = 60028,
        CMD_CONTINUE = 60029,
        CMD_END = 60030,
        CMD_CHANGE_TABLE = 60031,
        CMD_SURRENDER = 60032,
    };
    enum ClockKind : int {
        CLOCK_READY = 60200,
        CLOCK_OUT_CARD = 60201,
        CLOCK_BOTTOM = 60202,
        CLOCK_KOU_DI = 60203,
        CLOCK_END = 60204,
    };

    PartnerTableScene(const TableSettings& settings, PartnerRules& rules);
    ~PartnerTableScene() override;

    // Engine and BaseLayer.
    void onExit() override;
    bool onTouchBegan(gx::Touch* touch, gx::Event* event) override;
    void onTouchMoved(gx::Touch* touch, gx::Event* event) override;
    void onTouchEnded(gx::Touch* touch, gx::Event* event) override;
    void onTouchCancelled(gx::Touch* touch, gx::Event* event) override;
    void onButtonCmd(int command) override;
    bool InitUI() override;
    void Notify(CNotification*) override {}
    virtual void UpdateUserUI() {}

    // IGameFrameUISink.
    void setGameFrameUISink(IGameFrameUI* frame) override { m_pGameFrameUI = frame; }
    void updateRoomNumber(std::string) override {}
    void updateFriendMessageCount(int) override {}
    void ClearGame() override;
    void EventUserEnter(int chair) override;
    void EventUserLeave(int chair) override;
    void EventUserReady(int chair, bool ready) override;
    void EventUpdateUserScore(int chair) override;
    void EventSwitchUserChair(int, int) override;
    bool OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) override;
    bool OnSocketSubGameScene(uint8_t status, bool looker, void* data, uint16_t size) override;
    void GetUserPositionInGame(uint16_t chair, float& x, float& y) override;
    bool GetBubblePosition(uint16_t chair, gx::Vec2& point) override;
    gx::Vec2 GetChatBtnPos() override { return {1275.f, 350.f}; }
    gx::Vec2 GetVoiceBtnPos() override { return {1240.f, 270.f}; }
    gx::Vec2 GetLuckyBtnPos() override { return {1180.f, 695.f}; }
    void updateLookonState(bool allow) override;

    // The round and the seats.
    void ResetGameUI();
    // A snapshot's first step, once its record is read and checked: the table laid anew as the next
    // round's reset lays it, with every action sequence, delayed step and clock of before stopped (a deal,
    // the points flying, a seat swap, the result's opening), and what the snapshot carries none of shown
    // as on a table just built.
    void LayTableAnew();
    void SetGameStatus(uint8_t status) { m_bGameStatus = status; }
    bool IsPangGuan() const;
    void SetGameClock(uint16_t chair, int kind, int seconds);
    void OnClock();
    void CloseAllClock();
    void OnBtnCmdExit();
    void OnBtnCmdReady();
    void UpdateuserMsg();
    void ShowPanleOrHide(bool show);
    void SetButtonImage(uint8_t choice);
    void GamePlaySound(bool male, const std::string& name);
    void OnTouchCancelTuoGuan();
    void onButtonFace(int view);
    void onButtonUserScore(int view);

    // The opening of a round: deal, trump call, bottom and bury.
    void OnBtnCmdClickCardColor(uint8_t colour);
    void OnBtnCmdKouDi();
    void SetShotBaseCard();
    // The seats' banker and side flags as the round has them so far.
    virtual void ViewBankerFlag();
    uint8_t GetDealStep() const { return m_bDealStep; }
    const uint8_t* GetHandCards() const { return m_bHandCards.data(); }
    uint8_t GetHandCount() const { return m_bHandCount; }
    uint8_t GetMasterCard() const { return m_bMasterCard; }
    const uint8_t* GetBackCards() const { return m_bBackCards.data(); }
    uint8_t GetCallRank() const { return m_bCallRank; }
    const uint8_t* GetChangeChair() const { return m_bChangeChair; }
    PartnerCardContrl& DrawRow(int view) { return m_DrawCardContrl[static_cast<size_t>(view)]; }
    PartnerCardContrl& BottomRow() { return m_BottomCardContrl; }

    // Hand selection.
    void selectDicard(PartnerPoker* card);
    const std::vector<PartnerPoker*>& KouDiCards() { return BuryChoice(); }
    bool IsBuryStatus() const;
    bool IsPlayStatus() const;
    bool IsDealStatus() const;

    // Trick play and the table views.
    // True when the raised cards make a play the own player may make now.
    bool VerdictOutCard();
    void OnBtnCmdMeOutCard();
    void SelectOutCard(const uint8_t* lead, uint8_t count);
    // The hand's group a card belongs to: the trumps, or its colour.
    uint8_t GroupOf(uint8_t card) const;
    void SerCardColor(uint8_t colour, uint8_t leadCount);
    uint8_t HandFindCardColor(uint8_t colour, uint8_t* out) const;
    void SetCardShot(uint8_t card);
    // The lead come and the hand's group picked out: what the game raises for the follow besides.
    virtual void RaiseFittingCopies(uint8_t, uint8_t) {}
    // A release on the hand in trick play, before the touched cards rise: what the game marks besides.
    virtual void MarkFittingCopies() {}
    void SetAllCardStatus();
    void ClearTableCard();
    void OnBtnCmdLastCard();
    void OnBtnCmdViewBaseCard();
    uint8_t GetLeadCount() const { return m_bLeadCount; }
    const uint8_t* GetLeadCards() const { return m_bLeadCards.data(); }
    uint8_t GetLeadType() const { return m_bLeadType; }
    uint8_t GetTrickCount(uint16_t chair) const { return chair < kMaxSeats ? m_bTrickCount[chair] : 0; }
    uint8_t GetLastTrickCount(uint16_t chair) const {
        return chair < kMaxSeats ? m_bLastTrickCount[chair] : 0;
    }
    uint8_t GetThrowFailCount() const { return m_bThrowFailCount; }
    void SetThrowFail(uint8_t count, uint8_t limit) {
        m_bThrowFailCount = count;
        m_bThrowFailLimit = limit;
    }

    // The seat exchange after the card draw.
    void ClearOnePoker();
    void ClearOnePokerEnd();

    // The banker playing alone, the colour choice the server asked, and the bottom viewer.
    bool GetPlayAlone() const { return m_bPlayAlone; }
    bool GetChooseColorMode() const { return m_bChooseColorMode; }
    PartnerCardContrl& ViewBottomRow() { return m_ViewBottomContrl; }

    // The turn's time, the seat that called the trump, and the partner-call button chosen.
    uint32_t GetOutCardTime() const { return m_nOutCardTime; }
    uint8_t GetCallCardChair() const { return m_bCallCardChair; }
    uint8_t GetFindSelect() const { return m_bFindSelect; }

    // Round end and results.
    void ClearBaseCard();
    void ShowEndWinLostScore();
    // Drops the end's bottom-score and result steps still to come.
    void CancelEndSteps();
    // Takes the last round's result away, shown or still to open.
    void ClearEndInfo();
    void OnBtnCmdJiXuGame();
    void OnTouchShowTableScore();
    bool OwnOnBankerSide() const;
    int32_t GetEndScore(uint16_t chair) const { return chair < kMaxSeats ? m_lEndScore[chair] : 0; }

    // Points and the sides.
    void ShowDefenAnima(bool fly, int points);
    bool InBankerSide(uint16_t chair) const;
    // Points of the banker side (banker and partner) and of the others.
    void SidePoints(int& banker, int& others) const;
    int GetScoreLevel() const { return m_nScoreLevel; }
    int SeatPoints(uint16_t chair) const;

    // Read-only views (tests and the table's own checks).
    const TableSettings& Settings() const { return m_Settings; }
    const std::string& ResFolder() const { return m_strResFolder; }
    const std::string& LayoutName() const { return m_strLayout; }
    const std::string& FirstGameKey() const { return m_strFirstKey; }
    int FirstGame() const { return m_nFirstGame; }
    const std::vector<std::string>& PlistTexts() const { return m_strPlistText; }
    gx::Node* GetRoot() const { return m_pRoot; }
    uint8_t GetGameStatus() const { return m_bGameStatus; }
    uint8_t GetPartnerChair() const { return m_bPartnerChair; }
    uint8_t GetCurrentChair() const { return m_bCurrentChair; }
    uint8_t GetBankerChair() const { return m_bBankerChair; }
    int32_t GetCellScore() const { return m_lCellScore; }
    uint16_t GetClockChair() const { return m_wClockChair; }
    int GetClockSeconds() const { return m_nClockSeconds; }
    gx::ProgressTimer* GetClockNode() const { return m_pClockTimer; }
    bool GetAllowLookon() const { return m_bAllowLookon; }
    bool GetSurrender() const { return m_bSurrender; }
    float GetDealSeconds() const { return m_fDealSeconds; }
    uint8_t GetEndClockSeconds() const { return m_bEndClockSeconds; }
    uint16_t GetLastWinnerView() const { return m_wLastWinnerView; }
    PartnerCardContrl& HandRow() { return m_HandCardContrl; }
    PartnerCardContrl& PlayedRow(int view) { return m_PlayedCardContrl[static_cast<size_t>(view)]; }
    PartnerCardContrl& LastTrickRow(int view) { return m_LastTrickContrl[static_cast<size_t>(view)]; }
    PartnerCardContrl& ScoreRow() { return m_ScoreCardContrl; }
    // Hands a seat's score cards to the table (the points Part fills them from the server).
    void SetScoreCards(uint16_t chair, const uint8_t* cards, uint8_t count);
    // The view seat of a server chair, or 0xFFFF.
    uint16_t ViewOf(uint16_t chair) const;
    uint16_t ChairOf(uint16_t view) const;

protected:
    bool OnSubChangeTrustee(const void* data, uint16_t size);
    bool OnSubUserStandUp(const void* data, uint16_t size);
    bool OnSubGameEnd(const void* data, uint16_t size);
    bool OnSubUserInAgain(const void* data, uint16_t size);
    // The reconnection summary's side points: the digit boards where the game has them.
    virtual void ShowSummarySides(int64_t banker, int64_t others);
    bool RestoreFree(const uint8_t* p, uint16_t size);
    // The snapshot of a running round. The base rebuilds the game's one playing record (RestorePlay); a
    // game with a record of its own per status answers it itself.
    virtual bool RestoreGame(uint8_t status, const uint8_t* p, uint16_t size);
    // The steps every playing record shares: seats, trump, the trick on the table, the last trick, the
    // score cards and the own hand. The game's own values and its sides and phase are its hooks.
    bool RestorePlay(const uint8_t* p, uint16_t size);
    struct RestoredPlay {
        const uint8_t* record = nullptr;
        uint16_t seconds = 0; // left on the running phase's clock
        bool ownBanker = false;
        bool ownTurn = false; // the own chair's turn, not looking on
        bool lookon = false;
    };
    // What a game's playing record carries besides the shared fields, taken before the table is drawn.
    virtual void RestorePlayValues(const uint8_t*) {}
    // The sides (seat flags, trump pictures, points) and the running phase; false refuses the record.
    virtual bool RestorePlaySides(const RestoredPlay&) { return true; }
    void RestoreBottom(const uint8_t* p);
    // Each chair's point cards from a block of `stride` bytes per chair, the first byte its count (taken
    // into m_bScoreCount already), and the seat's points shown; false where a chair has no seat on the
    // screen, which ends the restore there.
    bool RestoreScoreCards(const uint8_t* block, int stride);
    // The trump-call panel's marks: every colour marked, then unmarked for each held card of the rank.
    void RestoreCallMarks(uint8_t callRank);
    void RestoreBuryPhase(const RestoredPlay& r);
    void RestoreTurn(const RestoredPlay& r);
    bool OnSubHistoryScore(const void* data, uint16_t size);
    bool OnSubGetScore(const void* data, uint16_t size);
    bool OnSubFindInfor(const void* data, uint16_t size);
    bool OnSubGameStart(const void* data, uint16_t size);
    bool OnSubSendCard2(const void* data, uint16_t size);
    bool OnSubGameBegin(const void* data, uint16_t size);
    bool OnSubSelectMainCard(const void* data, uint16_t size);
    bool OnSubSendBackCard(const void* data, uint16_t size);
    // The commands beyond the ones every partner game binds; the base takes the four colour buttons'.
    virtual void OnGameCommand(int command);
    // Binds the trump-call buttons and whatever else the game's layout carries commands on; the base
    // binds the four colour buttons.
    virtual void BindGameCommands();
    // The game's own widgets as the table is built, and as each round is reset.
    virtual void InitGameWidgets() {}
    virtual void ResetGameParts() {}
    // A touch on the hand outside the bury and play, where a game's calling reads the hand (RiviViro
    // VOV's knocks and dog call); began also says whether a hand card was taken.
    virtual void OnCallingTouchBegan(const gx::Vec2&, bool) {}
    virtual void OnCallingTouchEnded() {}
    // What a looker saw of the sides' points, cleared with the result panel: the base resets the side
    // digits where the game has them.
    virtual void ClearLookerSides();
    // Where a game keeps its call rank besides the table (RerUdo Vivuz's rule logic reads a static).
    virtual void OnCallRank(uint8_t) {}
    // The messages beyond the ones every partner game reads: each game routes its own subs to their
    // handlers (sub 122 means another message in each); the base takes them without reading.
    virtual bool OnGameMessage(uint16_t, const void*, uint16_t) { return true; }
    bool OnSubOutCard(const void* data, uint16_t size);
    // A dealt card as it reaches the hand: the trump-call buttons it opens (fast: the deal sped up).
    virtual void MarkDealtCard(uint8_t card, bool fast);
    // The start record's values only the game shows, taken before the seats are cleared.
    virtual void OnStartParts(const msg::GameStart&) {}
    // The deal started and the first-seat text hidden: what the game shows over it.
    virtual void OnDealStarted(const msg::GameStart&) {}
    // The card draw's record values only the game keeps, and the draw's rows cleared.
    virtual void OnBeginParts(const msg::GameBegin&) {}
    virtual void OnDrawCleared() {}
    // The trump picture at the banker's seat; true when the game has shown all of the call itself.
    virtual bool ShowTrumpAtBanker(uint16_t, uint8_t, const tagUserInfo*) { return false; }
    // The trump and banker called: the base takes the master card and shows it at the banker's seat.
    virtual bool OnTrumpSelected(const msg::SelectMain& select);
    // The bottom reaching the banker, before the bury starts or ends: the panels the game closes.
    virtual void OnBottomArrived(const msg::SendBack&) {}
    // The bury starting: its clock (the status set here where the game has one for it).
    virtual int BuryClock(const msg::SendBack&);
    // What a seat that is not the banker sees while the banker buries.
    virtual void ShowBuryWait();
    // The bury done: the partner call the game opens before the seats' score buttons (true: it did).
    virtual bool OpenCallAfterBury(const msg::SendBack&, bool) { return false; }
    // The bury done and the seats' score buttons reset: the first trick opens.
    virtual void OpenPlayAfterBury(const msg::SendBack& back, bool ownBanker, bool seated);
    // A play taken, the calling panels closed: the sides and views the game redraws with it.
    virtual void OnPlayTaken(const msg::OutCard&) {}
    // A seat's point cards taken: the marks the record carries besides the cards (RereZa DodeDa's red
    // fives), then the points shown; false leaves the other side's level where it is.
    virtual void ShowPointMarks(const msg::GetScore&) {}
    virtual bool ShowTakenPoints(const msg::GetScore& take, bool outside, int points, int bank, int others);
    // The partner known by its call: its seat's flags and the sides' points.
    virtual void ShowPartnerFound(uint8_t seat, const tagUserInfo& user);
    // The turn messages the round's end takes off the table.
    virtual void ClearTurnMessages();
    // The result panel's win flag, its words and the sides' points; the points shown below on the panel
    // are the ones left in sides.
    struct ResultSides {
        int64_t bankScore, otherScore;
        int64_t bankPoints, otherPoints;
        bool ownBanker;
    };
    virtual void ShowResultSides(gx::Node* panel, const tagUserInfo& me, ResultSides& sides);
    // The seat the trick's winner is measured from (lead: the trick's first play).
    virtual uint8_t TrickLeader(const msg::OutCard& play, bool lead);

    void OnOutCard(const msg::OutCard& play);
    void PlayOutVoice(uint16_t seat, const uint8_t* cards, uint8_t count, bool lead, uint8_t winner);
    void PlayEffectAt(uint16_t view, const char* animation, float scale, gx::Vec2 offset);
    uint8_t LastPlayIndex() const { return m_Settings.seats; }

    // The topmost hand card under a point of the world, or null.
    PartnerPoker* HitCard(PartnerCardContrl& row, const gx::Vec2& world) const;
    static bool IsGrey(const PartnerPoker* card);
    void ShowBuryRow();

    void DealStep(bool fast);
    void StartDeal(float interval, bool fast);
    void StopDeal();
    // Lays out the own hand, as backs with no trump mark for a looker without leave.
    void ShowOwnHand(const uint8_t* cards, uint8_t count);
    bool SeesCards() const { return !IsPangGuan() || m_bAllowLookon; }
    // The card the rows mark trumps by.
    virtual uint8_t RowZhuCard() const;
    void SetRowsZhuCard(uint8_t card);
    void SetCallRank(uint8_t rank);
    void RefreshThrowFailText();
    void ShowSeatFlags(uint8_t banker);
    void ShowFirstUser(uint8_t seat, const std::string& plist);
    void ShowSideDigits(int64_t banker, int64_t others);
    gx::Node* ColourButton(uint8_t colour) const;
    // The voice that names a colour as the trump.
    static const char* TrumpVoice(uint8_t colour);

    gx::Node* Seek(const char* name) const;
    gx::Node* Seek(gx::Node* root, const char* name) const;
    // Gives the layout's button of that name the command, as SetCMDToButtonByName over the layout does.
    void BindCommand(const char* name, int command);
    gx::Node* Seat(int view) const;
    // A seat's place on the screen, where the frame's chat bubbles are anchored.
    gx::Vec2 SeatWorldPosition(uint16_t view) const;
    gx::Node* SeatPart(int view, const char* name) const;
    static void Show(gx::Node* node, bool visible);
    static void SetText(gx::Node* node, const std::string& text);
    // Loads the picture into an image view; any other node is left as it is.
    static void LoadImage(gx::Node* node, const std::string& path);
    gx::ui::Layout* PanelOf(const char* name) const;
    bool IsFriendRoom() const;
    uint16_t MyChair() const;
    std::string Path(const char* below) const;
    PartnerPoker* NewCard(uint8_t card) const;

    const TableSettings& m_Settings;
    PartnerRules& m_GameLogic;
    IGameFrameUI* m_pGameFrameUI = nullptr;
    gx::Node* m_pRoot = nullptr;
    NodeNameIndex m_Widgets;
    std::array<gx::Node*, kMaxSeats> m_pSeats{}; // the seats' panels, bound as the table is built

    std::string m_strResFolder;
    std::string m_strLayout;
    std::string m_strFirstKey;
    int32_t m_nChannelID = 0;
    int32_t m_nFirstGame = 0;
    std::vector<std::string> m_strPlistText;

    uint8_t m_bGameStatus = 0;
    std::array<uint8_t, kMaxCards> m_bHandCards{};
    uint8_t m_bHandCount = 0;
    uint8_t m_bBankerChair = kNoChairByte;
    uint8_t m_bPartnerChair = kNoChairByte;
    uint8_t m_bMasterCard = kNoChairByte;
    uint8_t m_bCurrentChair = kNoChairByte;
    std::array<std::array<uint8_t, kMaxCards>, kMaxSeats> m_bTrickCards{};
    std::array<uint8_t, kMaxSeats> m_bTrickCount{};
    std::array<std::array<uint8_t, kMaxCards>, kMaxSeats> m_bLastTrickCards{};
    std::array<uint8_t, kMaxSeats> m_bLastTrickCount{};
    std::array<std::array<uint8_t, kMaxScoreSlots>, kMaxSeats> m_bScoreCards{};
    std::array<uint8_t, kMaxSeats> m_bScoreCount{};
    uint16_t m_wLastWinnerView = kNoChair;
    bool m_bAllowLookon = false;
    uint16_t m_wClockChair = kNoChair;
    int m_nClockSeconds = 0;
    int m_nClockKind = 0;
    gx::ProgressTimer* m_pClockTimer = nullptr;
    int32_t m_lCellScore = 1;
    float m_fDealSeconds = 15.f;
    uint8_t m_bEndClockSeconds = 15;
    gx::Node* m_pMasterCardSprite = nullptr;
    uint8_t m_bDealStep = 0;
    bool m_bSurrender = false;
    bool m_bClockRunning = false;
    std::array<uint8_t, 8> m_bBackCards{};
    uint8_t m_bChangeChair[2] = {255, 255};
    uint8_t m_bCallRank = 0;
    uint8_t m_bThrowFailCount = 0;
    uint8_t m_bThrowFailLimit = 0;
    bool m_bChooseColorMode = false;
    uint8_t m_bBottomMultiple = 255;
    bool m_bPlayAlone = false;
    uint32_t m_nOutCardTime = 15;
    uint8_t m_bCallCardChair = kNoChairByte;
    // The cards chosen for the bury point into the hand row; they hold only while the row keeps its cards.
    std::vector<PartnerPoker*>& BuryChoice();
    std::vector<PartnerPoker*> m_vecKouDiCards;
    uint32_t m_nKouDiLayout = 0;
    // The bury choice as the current gesture found it, put back when the gesture is taken back.
    std::vector<PartnerPoker*> m_vecKouDiAtTouch;
    uint32_t m_nKouDiAtTouchLayout = 0;
    uint8_t m_bFindSelect = kNoChairByte;
    std::array<std::string, kMaxSeats> m_strEndName{};
    std::array<int64_t, kMaxSeats> m_lEndUserScore{};
    std::array<bool, kMaxSeats> m_bEndSeated{};
    std::array<int32_t, kMaxSeats> m_lEndCardScore{};
    std::array<int32_t, kMaxSeats> m_lEndOutError{};
    std::array<int32_t, kMaxSeats> m_lEndSidePoints{};
    std::array<int32_t, kMaxSeats> m_lEndScore{};
    std::array<int32_t, kMaxSeats> m_lEndThrowPenalty{};
    uint8_t m_bEndBottomTimes = 0;
    bool m_bBankerLost = false;
    bool m_bEndDouble = false;
    int32_t m_nEndResult = 0;
    int32_t m_lEndStage = 0, m_lEndXianText = 0, m_lEndBankerText = 0;
    int m_nScoreLevel = 0;
    int m_nMarkTotal = 0;
    std::array<uint8_t, kMaxCards> m_bLeadCards{};
    uint8_t m_bLeadCount = 0;
    uint8_t m_bLeadType = 0;
    std::array<bool, kMaxSeats> m_bTrickShown{};
    uint8_t m_bLastPlayIndex = 0;

    PokerMarks m_Marks;
    PartnerCardContrl m_HandCardContrl;
    std::vector<PartnerCardContrl> m_PlayedCardContrl;
    // Where the seats and their played rows stand as the table is built; a seat swap stopped halfway is
    // put back there.
    std::vector<gx::Vec2> m_SeatHome;
    std::vector<gx::Vec2> m_PlayedHome;
    std::vector<PartnerCardContrl> m_DrawCardContrl;
    std::vector<PartnerCardContrl> m_LastTrickContrl;
    PartnerCardContrl m_BottomCardContrl;
    PartnerCardContrl m_ScoreCardContrl;
    PartnerCardContrl m_EndBottomContrl;
    PartnerCardContrl m_ViewBottomContrl;
};

} // namespace partner
