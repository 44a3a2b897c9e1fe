#pragma once
// The table scene both SFT games are built on: four seats played in the order chair c -> c + 3, the
// own hand with touch and slide selection, play / pass / hint, the sort buttons, the ready, turn and
// result clocks, the seats' signs and counters, the tribute and bomb animations, the seat switch and the
// frame's user events. A game supplies its rules, its records and its message handlers through the
// virtual hooks and its resource folder through TableSettings.
//
// Chairs in records are the server's; seats on screen are view chairs (0 = own seat). Main thread only.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/state/base_layer.h"
#include "core/state/notification.h"
#include "engine/types.h"
#include "frame/game_frame_interfaces.h"
#include "games/shedding/common/shedding_cards.h"
#include "games/shedding/sft/sft_card_row.h"
#include "games/shedding/sft/sft_wire.h"

namespace gx {
class Node;
class Touch;
class Event;
class ProgressTimer;
} // namespace gx

namespace sft {

using SearchList = shedding::tagSearchCardT<kMaxCards>;

struct TableSettings {
    const char* folder = "";     // "Game/<game>/"
    const char* layout = "";     // the table layout, "Game/<game>/<game>.csb"
    ValueFn cardValue = nullptr; // logic value of a card of the game's deck, 0 outside it
    RowRules rows;
    const char* resultPanel = "Panel_Result2"; // the result panel's node in the layout
    int decks = kDecks;                         // how often one card byte may appear in a hand
    // The deal does a step and then waits (the first card comes at once, the hand is laid one step
    // after its last card), rather than waiting a step before each card.
    bool dealStepFirst = false;
};

// Local phases of the table.
enum LocalPhase { kPhaseIdle = 0, kPhaseReady = 1, kPhaseDealing = 4, kPhasePlaying = 5, kPhaseOver = 6 };
inline constexpr std::uint8_t kStatusFree = 0;
inline constexpr std::uint8_t kStatusPlay = 102;

class TableScene : public BaseLayer, public CNotifyMonitor, public IGameFrameUISink {
public:
    enum Command {
        CMD_SETTING = 40002,
        CMD_PASS = 40004,
        CMD_HINT = 40005,
        CMD_OUT = 40006,
        CMD_CHAT = 40007,
        CMD_EXIT = 40008,
        CMD_CONTINUE = 40012,
        CMD_QUIT = 40013,
        CMD_SORT_VALUE = 40016,
        CMD_SORT_COUNT = 40017,
        CMD_READY = 40018,
    };
    enum ClockId { CLOCK_TURN = 200 };
    enum ClientSub : std::uint16_t { SUB_C_OUT_CARD = 1, SUB_C_PASS_CARD = 2, SUB_C_TRUSTEE = 3 };
    static constexpr int kViews = 4;
    static constexpr int kDrawnTag = 1000;
    static constexpr int kCountdown = 15;

    explicit TableScene(const TableSettings& settings);
    ~TableScene() override;

    // BaseLayer
    bool InitUI() override;
    void onButtonCmd(int command) override;
    void onEnter() override;
    void onExit() override;
    // CNotifyMonitor
    void Notify(CNotification*) override {}

    // IGameFrameUISink
    void setGameFrameUISink(IGameFrameUI* pFrame) override { m_pFrame = pFrame; }
    // The frame clears the game before it leaves or keeps the table: nothing of it runs on.
    void ClearGame() override { StopTableSteps(); }
    void EventUserEnter(int nChairID) override;
    void EventUserLeave(int nChairID) override;
    void EventUserReady(int nChairID, bool bReady) override;
    void EventUpdateUserScore(int nChairID) override;
    void EventSwitchUserChair(int nFirstChair, int nSecondChair) override;
    bool OnSocketRead(std::uint16_t wMainCmd, std::uint16_t wSubCmd, void* pData,
                      std::uint16_t wSize) override;
    void GetUserPositionInGame(std::uint16_t wChairID, float& x, float& y) override;
    bool GetBubblePosition(std::uint16_t wChairID, gx::Vec2& position) override;
    gx::Vec2 GetChatBtnPos() override { return {1279.5f, 343.f}; }
    gx::Vec2 GetVoiceBtnPos() override;
    gx::Vec2 GetLuckyBtnPos() override;
    void updateRoomNumber(std::string) override {}
    void updateFriendMessageCount(int) override {}
    void updateLookonState(bool bAllowed) override;
    virtual void UpdateUserUI() {}

    // The own hand's touches (on the hand panel's listener).
    bool onTouchBegan(gx::Touch* touch, gx::Event* event) override;
    void onTouchMoved(gx::Touch* touch, gx::Event* event) override;
    void onTouchEnded(gx::Touch* touch, gx::Event* event) override;
    void onTouchCancelled(gx::Touch* touch, gx::Event* event) override;

    // Whether the raised cards make a play the own player may make now; also sets "btn_out".
    virtual bool VerdictOutCard();
    void ResetGameDate();
    void ResetGameUI();
    void SetGameClock(std::uint16_t wChairID, int nClockID, int nSeconds);
    void KillGameClock();
    void SetReadyWaitClock();
    void CloseReadyClock();
    void UpdateGongXian(const std::int32_t totals[kChairs]);
    void PlayGongXian(int view, std::int32_t value);
    void PlayBombAni(int view, int count);
    std::uint16_t GetMeChairID() const;

    // Read-only views for the table's own checks and for tests.
    std::uint8_t GetGameStatus() const { return m_cbGameStatus; }
    int GetLocalPhase() const { return m_nLocalPhase; }
    std::uint16_t GetCurrentUser() const { return m_wCurrentUser; }
    std::uint8_t GetHandCount() const { return m_cbHandCount; }
    const std::uint8_t* GetHandCards() const { return m_cbHandCards; }
    std::uint8_t GetCardCount(int chair) const {
        return chair >= 0 && chair < kChairs ? m_cbCardCount[chair] : 0;
    }
    std::uint8_t GetTurnCount() const { return m_cbTurnCount; }
    const std::uint8_t* GetTurnCards() const { return m_cbTurnCards; }
    const SearchList& GetHints() const { return m_Hints; }
    std::uint8_t GetHintIndex() const { return m_cbHintIndex; }
    int GetSortMode() const { return m_nSortMode; }
    bool GetMayPass() const { return m_bMayPass; }
    int GetClockSeconds() const { return m_nClockSeconds; }
    std::uint16_t GetClockChair() const { return m_wClockChair; }
    int GetReadyCountdown() const { return m_nReadyCountdown; }
    int GetResultCountdown() const { return m_nResultCountdown; }
    gx::Node* GetLayout() const { return m_pLayout; }
    CardRow& HandRow() { return m_Hand; }
    CardRow& OutRow(int view) { return m_Out[view & 3]; }
    CardRow& FriendRow() { return m_Friend; }
    gx::Node* Seat(int view) const { return view >= 0 && view < kViews ? m_pSeat[view] : nullptr; }
    const TableSettings& Settings() const { return m_Settings; }

protected:
    // ---- What each game supplies.
    virtual std::uint8_t CardValue(std::uint8_t card) const = 0;
    virtual std::uint8_t CardType(const std::uint8_t* cards, std::uint8_t count) const = 0;
    virtual void SortByValue(std::uint8_t* cards, std::uint8_t count) const = 0;
    virtual void SortByCount(std::uint8_t* cards, std::uint8_t count) const = 0;
    virtual void RemoveCards(const std::uint8_t* removed, std::uint8_t count, std::uint8_t* hand,
                             std::uint8_t handCount) const = 0;
    // The hint list against the table play (empty table: leading).
    virtual void FillHints() = 0;
    // Whether a raised play of some type may go out on the own turn against the table play.
    virtual bool MayPlay(const std::uint8_t* raised, std::uint8_t count) const = 0;
    // The subs every SFT game sends with records of its own (101, 102, 103, 113, 115, 117).
    virtual void OnSubOutCard(const std::uint8_t* data, std::uint16_t size) = 0;
    virtual void OnSubPassCard(const std::uint8_t* data, std::uint16_t size) = 0;
    virtual void OnSubGameConclude(const std::uint8_t* data, std::uint16_t size) = 0;
    virtual void OnSubDispatchCard(const std::uint8_t* data, std::uint16_t size) = 0;
    virtual void OnSubFirstOutCard(const std::uint8_t* data, std::uint16_t size) = 0;
    virtual void OnSubConfig(const std::uint8_t* data, std::uint16_t size) = 0;
    // Messages of main command 200 beyond those every SFT game has; the others are ignored.
    virtual void OnGameMessage(std::uint16_t, const std::uint8_t*, std::uint16_t) {}
    // Commands beyond the shared ones.
    virtual void OnGameButton(int) {}
    // Widgets of the game's own, found and set up when the table is built.
    virtual void InitGameUI() {}
    // What the game runs of its own (a deck being dealt, a delayed step), stopped with the table's.
    virtual void StopGameSteps() {}
    // What the game adds to the table and state resets.
    virtual void ResetGameUIExtra() {}
    virtual void ResetGameDateExtra() {}
    // The line written beside a play in an out row.
    virtual int BadgeLine(const std::uint8_t*, std::uint8_t) const { return 0; }
    virtual void PlayPassSound(std::uint8_t gender) = 0;
    // A completed touch on the hand, before the card under it is taken.
    virtual void BeforeTouchSelect() {}
    // How a tap grows the selection; `picked` are the selected indexes, rightmost first.
    virtual void ExpandSelection(const int* picked, int count) = 0;
    // After the selection has been toggled.
    virtual void AfterTouchToggle() {}
    // Seconds between two cards arriving in the own hand.
    virtual float HandStepSeconds() const = 0;
    // The result panel's buttons beyond continue and quit.
    virtual void OnResultClosed() {}
    // How the own hand lies once it is dealt (1 by value, 2 by count).
    virtual int DealtHandSort() const { return 2; }

    // ---- Pieces shared by both games.
    static std::string Numbered(const char* pattern, int n);
    gx::Node* Seek(const char* name) const;
    gx::Node* Seek(gx::Node* root, const char* name) const;
    gx::Node* SeatPart(int view, const char* name) const;
    static void Show(gx::Node* node, bool visible);
    static void SetText(gx::Node* node, const std::string& text);
    static void SetTextColor(gx::Node* node, const gx::Color3B& colour);
    static void SetEnabled(gx::Node* node, bool enabled);
    static void SetPicture(gx::Node* node, const std::string& file);
    std::string Res(const std::string& name) const { return std::string(m_Settings.folder) + name; }
    bool IsLookon() const;
    bool IsFriendRoom() const;
    bool IsMyChair(std::uint16_t chair) const;
    int ViewOf(std::uint16_t chair) const;
    const tagUserInfo* TableUser(std::uint16_t chair) const;
    std::uint8_t GenderOf(std::uint16_t chair) const;
    bool CardsSound(const std::uint8_t* cards, std::size_t n) const;

    void Send(std::uint16_t sub, const void* data, std::uint16_t size);
    void PlayCommon(const std::string& file);
    void PlayVoice(std::uint8_t gender, const std::string& file);

    void DoPass();
    void DoHint();
    void DoOut(std::uint16_t sub);
    void DoSort(int mode);
    void DoContinue();
    void LeaveTable();
    void ClearHints();
    // The raised cards sorted by value.
    std::uint8_t RaisedCards(std::uint8_t* out) const;
    // The raised cards sorted by value when they make a play of any type (type 0 is no play), else 0.
    std::uint8_t RaisedPlay(std::uint8_t* out) const;

    // The own hand as the sort mode lays it (1 by value, 2 by count), with group spacing and counts,
    // or as backs to a looker who may not see cards.
    void DrawOwnHand(int sortMode);
    // Whether the table holds the own row's cards: a looker's watched row that a server left zero is
    // known by its count alone, and stays backs even once he is given sight.
    bool HoldsOwnCards() const;
    bool OwnRowFaceUp() const { return !(IsLookon() && !m_bAllowLookon) && HoldsOwnCards(); }
    // The own play has come back from the server: the cards leave the hand and the hand is redrawn.
    void TakeOwnPlay(const std::uint8_t* cards, std::uint8_t count);
    // The cards leave a row of `rowCount`, the rest sorted by value; the row's new count. Only cards the
    // row really held leave it, so a play the server reports wrongly cannot eat the rest of it.
    std::uint8_t RemovePlayed(const std::uint8_t* cards, std::uint8_t count, std::uint8_t* row,
                              std::uint8_t rowCount) const;
    // The play of `who` goes to the table: its tribute and the totals, its out row (all rows cleared
    // first when it leads).
    void LayTablePlay(std::uint16_t who, const std::uint8_t* cards, std::uint8_t count, std::int32_t tribute,
                      const std::int32_t (&tributeTotals)[kChairs]);
    // The cards leave the count of `who`, or the own hand.
    void TakePlayedCards(std::uint16_t who, const std::uint8_t* cards, std::uint8_t count);
    void ShowFinishers(std::uint16_t finishCount, std::uint16_t firstFinish, std::uint16_t secondFinish);
    // A pass: the passer's and the next player's rows clear, the passer's sign and voice.
    void TakePass(std::uint16_t passer, std::uint16_t current);
    // The own turn's play buttons, pass allowed or not, and its hints; a looker gets no buttons.
    void OfferOwnTurn(bool mayPass);
    // The trick is over: its score shows, the table play and the out rows are gone.
    void CloseTrick(std::int32_t turnScore);
    // The current player's clock of `clockSeconds`, the turn seconds from now on.
    void StartTurnClock(std::uint8_t clockSeconds);
    void ClearOutRows();
    void ClearOutRow(std::uint16_t chair);
    void LayPlay(std::uint16_t chair, const std::uint8_t* cards, std::uint8_t count, int kind);
    void ShowPassSign(std::uint16_t chair, bool shown);
    void HidePassSigns();
    void ShowTrusteeSign(std::uint16_t chair, bool shown);
    void ShowFinishSign(std::uint16_t chair, int place);
    void ShowTurnScore(std::int32_t score);
    // Writes the seated chairs' running scores (null: leaves the texts) and, when asked, shows them.
    void ShowRunningScores(const std::int32_t* scores, bool show);
    void ShowSeatScores();
    void RefreshSeat(int view);
    // Pass signs of a restored turn, counted from the current chair.
    void RestorePassSigns(std::uint16_t tableChair);
    void RemoveDrawnCards();
    void ShowDrawnCards(const std::uint8_t cards[kChairs]);
    // Deals the own hand card by card; stops and lays the hand whole when the phase changes.
    void StartHandDealing();
    void OpenResultClock();
    // The entry on a free table: the ready button when the record names the own chair, and the ready
    // clock a player at a free table has.
    void RestoreFree(bool looker, const void* data, std::uint16_t size);

    // Every clock, countdown and scheduled step of the table stops: the turn, ready and result clocks,
    // the own hand's deal, a seat switch (whose seats are refreshed at once) and the game's own steps.
    void StopTableSteps();
    // A snapshot's first step once its record is read whole: the table is laid anew by the reset the
    // next hand uses, with nothing of before still running or shown (a kept table across a lost link
    // then ends as a fresh one fed the same snapshot).
    void LayTableAnew();

    // A new deal: the own hand is taken when its cards are sound (false: the deal is refused whole), a
    // looker's ended game is cleared, and the turn, counts, signs and rows start afresh.
    bool BeginDeal(std::uint16_t current, const std::uint8_t (&counts)[kChairs],
                   const std::uint8_t (&hands)[kChairs][kMaxCards]);
    // The same with the own hand alone (null when the own user has no chair).
    bool BeginDeal(std::uint16_t current, const std::uint8_t (&counts)[kChairs], const std::uint8_t* ownHand);
    // The deal is over: the rows clear and the play buttons take no touch until the own hand is laid.
    void PrepareTrickPlay();
    // The first play is awaited: the own hand is laid by count, the turn clock runs.
    void StartTrickPlay(std::uint8_t clockSeconds);
    // The player who just played leads again (the out record names him next): he keeps the turn, the
    // table is empty and the hints are those of a lead, so his lead passes the out check and a hint never
    // passes on it.
    void LeadAgain();
    // The table play now lies before `current`, whose clock runs.
    void TakeTablePlay(std::uint16_t current, const std::uint8_t* cards, std::uint8_t count,
                       std::uint8_t clockSeconds);
    // The deal has ended: no clock runs and the trustee cover is gone.
    void CloseDeal();
    // The base score of a result panel, hidden in a friend room; true in a friend room.
    bool ShowBaseScore(gx::Node* panel, std::int32_t baseScore);
    // The coins a friend room's result gives each seated chair, beside the seat.
    void ShowRoomCoins(const std::int32_t (&coins)[kChairs]);
    // One row of a result panel: the user's face, or none and the row emptied of `texts`, its nickname
    // and place sign for a chair without a user (else an earlier result's player stays in it).
    // False when the row has no user to fill it.
    bool ShowResultRow(gx::Node* row, const tagUserInfo* user, std::initializer_list<const char*> texts);

    // Entry and reconnection. A free table or a status the table does not play is taken whole here; true
    // leaves the record of a running game to the game.
    bool EnterRunningGame(std::uint8_t status, bool looker, const void* data, std::uint16_t size);
    // The running game's turn, clock seconds and card counts; a looker gets no buttons.
    void RestoreTurnState(bool looker, std::uint16_t current, std::uint8_t clockSeconds,
                          std::uint8_t turnCount, const std::uint8_t* turnCards,
                          const std::uint8_t (&counts)[kChairs]);
    // Trustee signs (the own trustee is cancelled unless looking on) and a friend room's scores.
    void RestoreSeatSigns(const std::uint8_t (&trustee)[kChairs], const std::int64_t (&roomScore)[kChairs],
                          bool looker);
    // Whether a snapshot's own row can be taken: a sound row always; an unsound one (a server leaves the
    // watched row zero) only for a looker, who holds backs for the count: the row is cleared for him.
    bool TakeOwnRow(std::uint8_t* cards, std::size_t rowSize, bool sound, bool looker) const;
    // The own hand of `count` sound cards; false when it is empty.
    bool RestoreOwnHand(const std::uint8_t* cards, std::uint8_t count, bool looker);
    // The play on the table and the pass signs of those who let it stand.
    void RestoreTablePlay(std::uint16_t turnUser, const std::uint8_t* cards, std::uint8_t count);
    // The own turn's buttons and the turn clock of a restored trick.
    void ResumeTurn(bool mayPass, bool looker);

    // The handlers of the subs every SFT game shares (104, 105, 111, 112).
    void OnSubChangeTrustee(const std::uint8_t* data, std::uint16_t size);
    void OnSubUserScore(const std::uint8_t* data, std::uint16_t size);
    void OnSubDrawCard(const std::uint8_t* data, std::uint16_t size);
    void OnSubSwapRoomScore(const std::uint8_t* data, std::uint16_t size);

    const TableSettings m_Settings;
    IGameFrameUI* m_pFrame = nullptr;

    gx::Node* m_pLayout = nullptr;
    gx::Node* m_pSeat[kViews] = {};
    CardRow m_Hand;
    CardRow m_Out[kViews];
    CardRow m_Left[kViews];
    CardRow m_Friend;

    std::uint8_t m_cbGameStatus = kStatusFree;
    int m_nLocalPhase = kPhaseIdle;
    bool m_bLookon = false;
    bool m_bAllowLookon = false;
    std::uint16_t m_wCurrentUser = kNoChair;
    std::uint8_t m_cbTurnCount = 0;
    std::uint8_t m_cbTurnCards[kMaxCards] = {};
    std::uint8_t m_cbHandCount = 0;
    std::uint8_t m_cbHandCards[kMaxCards] = {};
    std::uint8_t m_cbCardCount[kChairs] = {};
    SearchList m_Hints = {};
    std::uint8_t m_cbHintIndex = 0;
    int m_nSortMode = 0;
    bool m_bMayPass = false;
    std::uint8_t m_cbOutSeconds = 0;
    std::uint8_t m_cbDrawCards[kChairs] = {};
    std::int64_t m_lRoomScore[kChairs] = {};
    std::int32_t m_lTribute = 0;
    bool m_bGameEnded = false;
    bool m_bExitBoxOpen = false;

    std::uint16_t m_wClockChair = kNoChair;
    int m_nClockSeconds = 0;
    gx::ProgressTimer* m_pClockRing = nullptr;
    // The seat's clock face the turn clock showed; it is hidden again whether or not a ring was drawn.
    gx::Node* m_pClockFace = nullptr;
    int m_nReadyCountdown = kCountdown;
    bool m_bReadyClock = false;
    gx::ProgressTimer* m_pReadyRing = nullptr;
    int m_nResultCountdown = kCountdown;

    int m_nDealtCards = 0;
    bool m_bSliding = false;
    // Where the seats stand when the table is built: a seat switch swings them and back.
    gx::Vec2 m_ptSeatHome[kViews];
    gx::Vec2 m_ptSlideStart;

    void SetShotTouchable(bool touchable);

private:
    void ClockTick();
    void ReadyTick();
    void ResultTick();
    gx::Node* OwnClockFace();
    void DealHandTick();
    void FinishHandDealing();
    int HitCard(const gx::Vec2& local) const;
    void BindSeat(int view);
};

// The table of a game whose rules class offers the shared shedding logic's value, type, sort, remove and
// hint search, and whose config record carries the hand's dealing step and the turn seconds.
template <typename Logic, typename Config> class GameTable : public TableScene {
public:
    using TableScene::TableScene;

    const Config& GetConfig() const { return m_Config; }

protected:
    std::uint8_t CardValue(std::uint8_t card) const override { return m_GameLogic.GetCardLogicValue(card); }
    std::uint8_t CardType(const std::uint8_t* cards, std::uint8_t count) const override {
        return m_GameLogic.GetCardType(cards, count);
    }
    void SortByValue(std::uint8_t* cards, std::uint8_t count) const override {
        m_GameLogic.SortCardListDescend(cards, count);
    }
    void SortByCount(std::uint8_t* cards, std::uint8_t count) const override {
        m_GameLogic.SortCardListCount(cards, count);
    }
    void RemoveCards(const std::uint8_t* removed, std::uint8_t count, std::uint8_t* hand,
                     std::uint8_t handCount) const override {
        m_GameLogic.RemoveCardList(removed, count, hand, handCount);
    }
    void FillHints() override {
        ClearHints();
        // A search that fails leaves no hint rather than a half-filled list.
        try {
            if (m_GameLogic.SearchOutCard(m_cbHandCards, m_cbHandCount, m_cbTurnCards, m_cbTurnCount,
                                          &m_Hints) == 0)
                ClearHints();
        } catch (...) {
            ClearHints();
        }
    }
    float HandStepSeconds() const override { return m_Config.fHandStepSeconds; }
    // A config record replaces the last; its turn seconds stand until a play names others. The game's
    // ReadConfig is found beside its record.
    void OnSubConfig(const std::uint8_t* data, std::uint16_t size) override {
        Config config;
        if (!ReadConfig(data, size, config)) return;
        m_Config = config;
        m_cbOutSeconds = config.cbOutSeconds;
    }

    Logic m_GameLogic;
    Config m_Config;
};

} // namespace sft
