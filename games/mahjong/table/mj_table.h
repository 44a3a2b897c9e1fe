#pragma once
// The mahjong table core: everything the three mahjong groups draw alike, once. One object per visit
// to a table. It holds the hand's state in one neutral form (hands, weaves, flowers, discards, the
// discard in play, the offer, trustee, the clock) sized by the game's MJTableSettings, and the views
// drawn from it: the layout binding and the seats, tile views of hands, weave and discard rows, flowers
// and laid-open hands, the operation menu with its choice lists, the one-second clocks, the trustee
// marks, and the result-panel rows. See games/mahjong/README.md for what a group adds on top.
//
// A group layer (games/mahjong/template is the template group's) derives from MJTableBase: it reads its
// own records, keeps its own message flow and its own snapshot layouts, fills the core's state and calls
// the core's views. MJTable<Logic> then binds a game's tile logic. Chairs are server chairs (0xFFFF
// none); seats on screen are views (0 own at the bottom, 1 right, 2 top, 3 left; see SeatRule).
// Everything runs on the engine's main thread; nothing here takes a lock.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/state/base_layer.h"
#include "core/state/notification.h"
#include "engine/input.h"
#include "engine/plist.h"
#include "engine/types.h"
#include "frame/game_frame_interfaces.h"
#include "games/mahjong/common/mj_records.h"
#include "games/mahjong/table/mj_table_records.h"
#include "games/mahjong/table/mj_table_settings.h"

struct tagUserInfo;
namespace gx {
class FiniteTimeAction;
class Node;
namespace ui {
class ListView;
class Widget;
} // namespace ui
} // namespace gx

namespace mjcore {

inline constexpr uint16_t kMain = 200;

// Clock ids.
enum ClockId { CLOCK_READY = 201, CLOCK_TURN = 202, CLOCK_OTHER = 203, CLOCK_MAGIC = 204 };

// Action tags on the scene.
enum ActionTag { TAG_DICE = 1001, TAG_DEAL = 1002, TAG_HU_VOICE = 1003 };

// Button commands.
enum Command {
    CMD_READY = 50001,
    CMD_CHANGE_TABLE = 50002,
    CMD_GO_BACK = 50007,
    CMD_CANCEL_TRUSTEE = 50015,
};

// Voice tables of the template sound scheme, per gender.
inline constexpr int kTileVoices = 42;
inline constexpr int kTilePanels = 4 + kSeats * 7; // the tile views' panels: four of the table's, seven a seat
inline constexpr int kOperateVoices = 5; // chi, peng, gang, gang_an, buhua
inline constexpr int kHuVoices = 2;      // hu, zimo

class MJTableBase : public BaseLayer, public CNotifyMonitor, public IGameFrameUISink {
public:
    static constexpr int kSeats = mjcore::kSeats;
    static constexpr int kMaxDiscards = mjcore::kMaxDiscards;

    explicit MJTableBase(const MJTableSettings& settings);
    MJTableBase(const MJTableSettings& settings, uint16_t players);
    ~MJTableBase() override;

    // BaseLayer
    void onButtonCmd(int command) override;
    bool InitUI() override;
    void onExit() override;
    // The own hand's touches (the listener does not swallow: the buttons above keep theirs).
    bool onTouchBegan(gx::Touch* touch, gx::Event* event) override;
    void onTouchMoved(gx::Touch* touch, gx::Event* event) override;
    void onTouchEnded(gx::Touch* touch, gx::Event* event) override;
    void onTouchCancelled(gx::Touch* touch, gx::Event* event) override;
    // CNotifyMonitor
    void Notify(CNotification*) override {}

    // IGameFrameUISink; the group answers OnSocketRead and OnSocketSubGameScene.
    void setGameFrameUISink(IGameFrameUI* frame) override { m_frame = frame; }
    void ClearGame() override;
    void EventUserEnter(int chair) override;
    void EventUserLeave(int chair) override;
    void EventUserReady(int chair, bool ready) override;
    void EventUpdateUserScore(int chair) override;
    void EventSwitchUserChair(int, int) override {}
    void GetUserPositionInGame(uint16_t chair, float& x, float& y) override;
    bool GetBubblePosition(uint16_t chair, gx::Vec2& position) override;
    gx::Vec2 GetChatBtnPos() override { return {1280.f, 307.f}; }
    gx::Vec2 GetVoiceBtnPos() override { return {1240.f, 230.f}; }
    gx::Vec2 GetLuckyBtnPos() override { return {1069.f, 705.f}; }
    void updateRoomNumber(std::string) override {}
    void updateFriendMessageCount(int) override {}
    void updateLookonState(bool allow) override;

    virtual void UpdateUserUI() {}

    void InitGameData();
    void ResetGameData();
    bool IsMyselfChair(uint16_t chair) const { return m_myChair != kNoChair && m_myChair == chair; }
    uint16_t GetMeChairID() const;
    // Virtual for games that seat a short table at places of their own.
    virtual uint16_t SwitchViewChairID(uint16_t chair, bool raw = false) const;
    virtual uint16_t SwitchViewIDToChairID(uint16_t seat, bool raw = false) const;
    bool CanUserSeeCard() const;
    // The phase of the game status, by the group's status table.
    Phase PhaseOf(uint8_t status) const;
    // The status byte of the free phase.
    uint8_t FreeStatus() const;

    // Read-only views of the state, for the views and for tests.
    const MJTableSettings& Settings() const { return m_settings; }
    uint16_t PlayerCount() const { return m_playerCount; }
    uint16_t MyChair() const { return m_myChair; }
    uint8_t GameStatus() const { return m_gameStatus; }
    int64_t BaseScore() const { return m_baseScore; }
    uint16_t BankerChair() const { return m_bankerChair; }
    uint16_t BankerViewChair() const { return m_bankerViewChair; }
    uint16_t CurrentChair() const { return m_currentChair; }
    uint16_t FlowerChair() const { return m_flowerChair; }
    uint8_t TaskNumber() const { return m_taskNumber; }
    const uint8_t* Dice() const { return m_dice; }
    uint8_t RoundWind() const { return m_roundWind; }
    uint8_t RoundWindCounter() const { return m_roundWindCounter; }
    uint8_t OfferMask() const { return m_offerMask; }
    uint8_t OfferCard() const { return m_offerCard; }
    uint16_t OfferTai() const { return m_offerTai; }
    uint8_t OwnTurnAnswer() const { return m_ownTurnAnswer; }
    uint8_t LastDrawnCard() const { return m_lastDrawnCard; }
    uint8_t HandCount(uint16_t chair) const { return chair < kChairs ? m_handCount[chair] : 0; }
    const uint8_t* OwnHand() const { return m_ownHand; }
    const uint8_t* OwnHandIndex() const { return m_ownHandIndex; }
    uint8_t FlowerCount(uint16_t chair) const { return chair < kChairs ? m_flowerCount[chair] : 0; }
    const uint8_t* Flowers(uint16_t chair) const { return m_flowers[chair < kChairs ? chair : 0]; }
    uint8_t WeaveCount(uint16_t chair) const { return chair < kChairs ? m_weaveCount[chair] : 0; }
    const MJWeave* Weaves(uint16_t chair) const { return m_weaves[chair < kChairs ? chair : 0]; }
    uint8_t DiscardCount(uint16_t chair) const { return chair < kChairs ? m_discardCount[chair] : 0; }
    const uint8_t* Discards(uint16_t chair) const { return m_discards[chair < kChairs ? chair : 0]; }
    uint16_t LastDiscardChair() const { return m_lastDiscardChair; }
    uint16_t OutCardChair() const { return m_outCardChair; }
    uint8_t OutCard() const { return m_outCard; }
    CMD_EnjoinOutItem EnjoinItem() const { return m_enjoinItem; }
    uint32_t HuFlags(uint16_t chair) const { return chair < kChairs ? m_huFlags[chair] : 0; }
    uint8_t LeftCount() const { return m_leftCount; }
    bool OwnTrustee() const { return m_ownTrustee != 0; }
    bool Trustee(uint16_t chair) const { return chair < kChairs && m_trustee[chair]; }
    bool TouchCardEnabled() const { return m_touchEnabled; }
    bool EnterBaoShown() const { return m_enterBao; }
    const int64_t* HistoryScoreShown() const { return m_historyScoreShown; }
    const int64_t* HistoryScoreKept() const { return m_historyScoreKept; }
    const uint8_t* DealtHand() const { return m_dealtHand; }
    int ClockId() const { return m_clockId; }
    uint16_t ClockChair() const { return m_clockChair; }
    int ClockSeconds() const { return m_clockSeconds; }
    gx::Node* ClockView() const { return m_clockView; }
    const OperateAnswer* OperateChoices() const { return m_operateChoices; }

protected:
    // The tile rules of the game (MJTable<Logic> binds them).
    virtual void LogicSortCard(uint8_t cards[], uint8_t count) const = 0;
    // The magic tiles first, each part ascending; a group whose logic has no such sort sorts plainly.
    virtual void LogicSortByMagic(uint8_t cards[], uint8_t count) const { LogicSortCard(cards, count); }
    virtual void LogicOutCardRecord(uint8_t card) = 0;
    virtual uint8_t LogicWeaveCard(uint8_t kind, uint8_t centre, uint8_t out[4], bool dropTaken) const = 0;
    virtual uint8_t LogicWeaveCardShow(uint8_t kind, uint8_t centre, uint8_t out[4]) const = 0;
    virtual bool LogicIsMagic(uint8_t card) const = 0;
    // `barred` lists the tiles whose pengs the server bars from becoming gangs (a logic without the rule
    // ignores it).
    virtual void LogicAnalyseGang(const uint8_t counts[mahjong::kMaxIndex], const MJWeave weaves[],
                                  uint8_t weaveCount, const uint8_t barred[], uint8_t barredCount,
                                  GangChoices& out) const = 0;
    void LogicAnalyseGang(const uint8_t counts[mahjong::kMaxIndex], const MJWeave weaves[], uint8_t weaveCount,
                          GangChoices& out) const {
        LogicAnalyseGang(counts, weaves, weaveCount, nullptr, 0, out);
    }
    // The tiles the server bars from the own gangs (into `out`, at most 4), 0 when none.
    virtual uint8_t BarredGangCards(uint8_t /*out*/[4]) const { return 0; }
    // How many of a chair's weaves show a concealed gang's fourth face to the others (ConcealedTop::ShowCount).
    virtual uint8_t ConcealedShowCount(uint16_t /*chair*/) const { return 4; }

    // Group seams. The answer record of an offer (3 bytes unless the group sends more).
    virtual void SendOperateAnswer(const OperateAnswer& answer);

    // The operation menu and the clocks.
    void BindOperateMenu();
    // A group with a menu of its own (other buttons, other panels) overrides these three.
    virtual void ShowOperateNotify(uint8_t mask, uint8_t card, uint16_t tai);
    virtual void OnBtnOperateAction(gx::Node* button, bool ended);
    virtual void ShowOperateSelect(uint8_t kinds, uint8_t card);
    virtual void ShowOperateSelectGang(uint8_t kinds, uint8_t card);
    // The recycle panel of the menu's "BtnChou" (games with menuChou).
    virtual void ShowOperateSelectRecycle() {}
    void OnBtnOperateSelect(int tag);
    virtual void OnBtnCancelOperate();
    void SendOperateResult(uint8_t code, uint8_t card, uint8_t weaveIndex);
    void SendUserTrustee(bool on);
    void SendUserTimeOut(uint8_t kind);
    void OnGameClock();
    // Above the first list of the panel, raised by `lists` list heights.
    void PlaceCancelAbove(gx::Node* select, int lists = 1);
    // A choice panel's list "OperateSelectList_<number>" (1 up to 4), and every list of a panel emptied
    // and hidden, for groups that fill the lists their own way.
    static gx::ui::ListView* ChoiceList(gx::Node* select, int number);
    static void EmptyChoiceLists(gx::Node* select);

    // Tile views: every draw is complete for what it touches. The views' panels, kTilePanels of them named
    // by TilePanelNames(), are found by LoadgameUI's one walk of the layout and bound from what it found.
    static const char* const* TilePanelNames();
    void CardToSprite(gx::Node* const* panels);
    void ResetTileViews();
    std::string CardPicture(uint8_t card) const;
    // The picture of a tile in a view that never holds a flower at this game (FlowerlessView).
    std::string FlowerlessPicture(uint8_t card, uint8_t view) const;
    // `markMagic` false lays the hand out without the magic tiles' mark and tint.
    void SetMeHandCardUI(const uint8_t* cards, uint8_t count, bool markMagic = true);
    void ResetHandCardUI();
    void SetOtherHandCardUI(uint16_t chair, uint8_t count);
    void SetDiscardCardUI(uint16_t chair, const uint8_t* cards, uint8_t count, bool onlyLast);
    void ShowDiscardCard(uint16_t chair, uint8_t count, bool marker);
    void SetUserWeaveCardTemp(uint16_t chair);
    // Whether another seat sees the fourth face of the chair's concealed gang at weave `weave`
    // (`firstOpen`: the chair's first open weave, -1 none).
    bool ConcealedFourthShown(uint16_t chair, uint16_t seat, int weave, int firstOpen) const;
    // The tiles a weave shows: the record's own with 10-byte weaves, else the logic's from its centre.
    uint8_t WeaveShowTiles(const MJWeave& w, uint8_t out[4]) const;
    // The order the n tiles of a weave are drawn in for its direction type (GetWeaveUIType); the
    // weave's own tiles are drawn as they stand unless a game turns them.
    virtual void ArrangeWeaveTiles(uint16_t /*chair*/, int /*weave*/, int /*type*/, uint8_t /*tiles*/[4],
                                   uint8_t /*n*/) const {}
    // The wide discard piles ("PanelOut%d_2") are used at this table.
    bool WideDiscards() const {
        return m_settings.wideDiscardsUnlessFour ? m_playerCount != 4 : m_playerCount == 2;
    }
    int GetWeaveUIType(uint16_t chair, uint16_t provider) const;
    void UpdateWeaveItemPos(uint16_t seat, int row, int weaveIndex, int plainBefore);
    void SetFlowerCardUI(uint16_t chair, const uint8_t* flowers, uint8_t count, bool onlyLast);
    void SetUserShowCard(uint16_t chair, const uint8_t* cards, uint8_t count);
    // A winner's hand: with winTileLast the winning tile stands last, with shownHandsSorted the rest sorted.
    bool SetWinnerShowCard(uint16_t chair, const uint8_t* cards, uint8_t count, uint8_t winTile);
    void UpdateShowCardOtherUI(uint16_t seat, uint8_t count);
    // The result-panel row of a chair: the banker's first, then the chairs before it.
public:
    int ResultRow(uint16_t chair) const;

protected:
    // Redraws the whole table from the state (all seats).
    void DrawTiles();
    // The hand slots in use for a hand of `count` tiles: all when it holds a drawn tile, else one fewer.
    int UsedHandSlots(uint8_t count) const {
        return count % 3 == 2 ? m_settings.handSlots : m_settings.handSlots - 1;
    }

    // State changes every group makes the same way.
    void OnSetOutCard(uint8_t card, uint8_t slot);
    // Records a weave (new, or a peng upgraded to a gang), takes its tiles out of the hand and redraws.
    void SetWeaveCard(uint16_t chair, uint8_t index, uint8_t code, uint8_t card, uint16_t provider,
                      bool exposed, bool isNew);
    void SetUserTrustee(uint16_t chair, bool on);
    // Discarding by touch. Changing it drops the raised tile and the highlight.
    void SetTouchCardEnable(bool on);
    void OnTouchCardBegan(gx::Vec2 world);
    void OnTouchCardMoved(gx::Vec2 world);
    void OnTouchCardEnded(gx::Vec2 world);
    // A gesture the system took back: nothing is sent, the raise and the highlight are dropped.
    void OnTouchCardCancelled();
    // Sends the discard of an own hand slot (0 based, in handSlots) unless the game refuses the tile.
    void OutCard(uint8_t slot);
    // The chair that fed this chair three weaves (0xFFFF none).
    uint16_t GetChengBaoUser(uint16_t chair) const;
    // The own discard of `card` is refused by the game's guard.
    virtual bool IsEnjoinOutCard(uint8_t card, CMD_EnjoinOutItem item) const;
    // A game that asks before some moves: false holds the discard of `card` from `slot`, or the choice list
    // of an operation button (`kinds` of the button, about `card`), while it asks; the game goes on itself.
    virtual bool ConfirmOutCard(uint8_t /*card*/, uint8_t /*slot*/) { return true; }
    virtual bool ConfirmOperateChoice(uint8_t /*kinds*/, uint8_t /*card*/) { return true; }

    // Dice, deal and movement.
    void PlayDiceSequence(bool twoThrows);
    void PlaySaiZiAction(uint8_t value0, uint8_t value1, bool first);
    // The two dice roll from their places (mirrored left to right without `first`) with the dice sound;
    // each die then runs what `after` appends (its rest, its hide, what follows).
    void RollTwoDice(uint8_t value0, uint8_t value1, bool first,
                     const std::function<void(std::vector<gx::FiniteTimeAction*>&)>& after);
    // One die of `value` rolled above the centre, up to 80 points to either side, and hidden after its roll.
    void PlaySingleSaiZiAction(uint8_t value);
    virtual void StartDealAnimation();
    void StopDealTimer();
    void PlaySendCardAction();
    // The counter panel has faded in at the deal's start: the magic tile, and the round wind where the
    // game shows it then. Virtual for a game with a magic view of its own.
    virtual void OnDealPanelFadedIn();
    // The own dealt tiles' faces in the hand slots (hidden from a looker who may not see them).
    void ShowDealtFaces();
    // The tile counter shows `left` while the deal runs; the wall's own count is left as it is.
    void ShowDealCounter(int left) { UpdateDealCounter(left); }
    // The dropped deal (droppedDeal): the other seats' groups of four appear 0.2 s apart, the own tiles
    // fall 100 points into their places, each with the deal sound and the wall as it stands after its
    // group, and the last to land ends the deal. A seat that cannot be placed leaves it unplayed.
    void PlayDroppedDeal();
    void PlayStartSendCardAction();
    void OnSendCardCallBack(uint8_t group);
    // What is left of a dropped deal when play starts ends without a late done message or redraw.
    void StopDroppedDeal();
    // Play has begun (the start of play, or a restore past the deal): whatever of the deal still runs
    // ends here, the timed deal's flight with its redraw and its done message included.
    void EndDealForPlay();
    void TimerSendCardNew();
    void PlaySendCardMoveAction(int n);
    void PlaySendCardEnd();
    void PlayOwnDrawBob();
    void PlayOutCardUI(int slot, uint8_t played, uint8_t last);
    void PlayOutHandCardUI(int slot, int target);
    void PlaySortCardUI(int target);
    void EndOwnDiscardAnimation();
    void PlaceOwnPlayedTileAtSlot(int slot);
    void PlaceOwnPlayedTileAt(gx::Vec2 world);
    void SetUserPlayingCard(uint16_t chair, uint8_t card, uint8_t slot);
    void PlayPlayingCardToDiscardCard(uint16_t chair, uint8_t count);
    void HidePlayedTile(uint16_t chair);
    void PlayBuhuaUI(uint16_t chair, bool voice);

    // Sounds and effects. Virtual for groups whose voices come from tables of their own.
    virtual void LoadSoundConfig();
    // The variant counts of a gender (0 woman, 1 man) from its sound plist, read once by LoadSoundConfig;
    // a group that counts keys of its own counts them here from the same dictionary.
    virtual void CountVoices(int gender, const gx::ValueMap& dict);
    // A count of the plist (0 for a missing key, at most 255).
    static uint8_t VoiceCount(const gx::ValueMap& dict, const std::string& key);
    virtual void PlayCardSound(uint16_t chair, uint8_t card);
    void PlayOperateAnimation(uint16_t chair, uint8_t code, bool exposed);
    // The voice of a chi, peng or gang (`word` "chi", "peng" or "gang"); true when the group spoke it,
    // false leaves it to the core's voice tables.
    virtual bool PlayOperateVoice(uint16_t /*chair*/, const char* /*word*/, bool /*exposed*/) { return false; }
    virtual void PlayHuSound(uint16_t chair, uint16_t provider);
    virtual void PlayBuhuaSound(uint16_t chair);
    void PlayFangPaoAni(uint16_t chair, int winners);
    // A winner's voice due `delay` s from now, under the tag 1003 + chair: each winner of one discard keeps
    // its own, and a later step of the same winner takes the place of the one still due.
    void RunWinVoiceStep(uint16_t chair, float delay, std::function<void()> step);
    // An operation's picture at a seat's played-tile spot with its burst, gone after 0.7 s (also for the
    // other short effects drawn like it); false when the picture is missing, which starts the burst only
    // when asked.
    bool PlayEffectPicture(uint16_t seat, const std::string& file, bool burstWithoutPicture);
    // The tile every player followed with, in `panel`: its face (a flower keeps the face shown before)
    // grows in 0.1 s, stays 0.8 s and shrinks away in 0.2 s, then the panel hides.
    void PlayFollowedTile(gx::Node* panel, uint8_t card);
    // The piao picture over a chair's seat (nothing without its picture).
    void PlayPiaoPicture(uint16_t chair);
    void PlayBackgroundMusic();
    // The voice file of a key in a gender's folder ("<folder>sound/<gender>/<key>[_<variant>].mp3") and
    // the gender of a chair's user (-1: no user, or no voice for it).
    std::string GenderVoiceFile(int gender, const char* key, int variant) const { return VoiceFile(gender, key, variant); }
    int ChairGender(uint16_t chair) const { return GenderOf(chair); }
    // Draws every chair's standing hand from the state.
    void DrawHands(bool markMagic = true);
    void SetGameClock(uint16_t chair, int id, int seconds);
    void CloseAllClock();
    void MoveOutCardToDiscards(uint16_t chair, uint8_t card);
    void RecountOwnHand();
    void SendData(uint16_t sub, const void* data = nullptr, uint16_t size = 0);
    void SendFrame(uint16_t main, uint16_t sub);
    bool IsLookon() const;
    bool IsFriendRoom() const;
    const tagUserInfo* TableUser(uint16_t chair) const;
    // Turn discarding on exactly when it is the own turn and the server does not play for the player.
    void UpdateTouchForTurn();

    // The table layout and the seats.
    bool LoadgameUI();
    // Names a group binds from the whole layout, sought in LoadgameUI's one walk of it (most layouts lack
    // a name or two, and a missing name costs a walk of all of it); null where none. GroupMark(i) is the
    // node of the i-th name, null where the layout lacks it.
    static constexpr size_t kGroupMarks = 8;
    virtual void GroupMarkNames(const char* (&names)[kGroupMarks]) const { (void)names; }
    gx::Node* GroupMark(size_t i) const { return i < kGroupMarks ? m_groupMark[i] : nullptr; }
    // The hand's views as a fresh table shows them, the clock with them (it belongs to the hand shown).
    void ResetGameUI();
    // The table laid anew, by the one step every next hand and every snapshot takes before it writes its
    // record: nothing of before runs on (the scene's own sequences, the dice with their done message, the
    // deal, a win voice due, a group's timed step, the clocks and countdowns, the result's timed opening)
    // or shows (panels, the offer, the selection, the played tiles, the result). What the table keeps
    // across hands (the configuration, a friend room's running totals, the room's switches) stays.
    void ResetTable();
    virtual void SetUserBankerFlag();
    void SetBaseScoreUI();
    void SetShengZhangUI(bool show);
    void SetQuanfengUI(bool show);
    // The counter panel, with `card` in "GoldCard" when it is a tile. Virtual for a group whose indicator
    // shows more than one tile or hides it without one.
    virtual void SetMagicCardUI(uint8_t card, bool show);
    // The hand's magic tile for the counter panel (0: the game has none).
    virtual uint8_t MagicCard() const { return 0; }
    // What a group or game keeps of a hand beyond the core's state, cleared with it by ResetGameData.
    virtual void ResetGameExtras() {}
    // What a group or game shows of a hand beyond the core's views, cleared with them by ResetGameUI.
    virtual void ResetGameUIExtras() {}
    void UpdateLeftCardCount();
    void SetSeatUser(uint16_t chair);
    // A seat's head, name, score and marks hidden, its invite shown.
    void ClearSeat(uint16_t seat);
    // The seat panels laid anew by the seat mapping as it stands, for a game whose mapping moves: a seat
    // without a chair hidden, every chair's seat filled from its user (its invite without one) with the
    // chair's trustee mark; the banker marks are the hand's to draw.
    void LaySeats();
    void SetSeatScore(uint16_t seat, const tagUserInfo& user, uint16_t chair);
    void SetTrusteeMark(uint16_t seat, bool on);
    void OnFaceTouched(uint16_t seat);
    void OnInviteTouched(uint16_t seat);
    // The hand's task panel (shown to a player while the task feature is on and the hand has a task).
    void SetTaskUI();
    // The won task's medal pops up on the result and goes `delay` - 1 s later.
    void PopTaskMedal(float delay);
    void ClearTaskAni();
    void HideTaskUI();
    bool TaskShown() const;
    std::string TaskPlist() const;
    // The test panel: its button follows the server's test switch; the panel is the scene's child.
    static constexpr int kTestPanelTag = 200;
    void UpdateTestSatus();
    void OnBtnTestControl();
    bool ForwardTestReturn(const void* data, uint16_t size);
    // The look-on data message (sub 110) is taken and ignored; the test reply (sub 211) goes to the panel.
    bool OnSubLookOnData(const void* /*data*/, uint16_t /*size*/) { return true; }
    bool OnSubTestControl(const void* data, uint16_t size) { return ForwardTestReturn(data, size); }
    void RemoveTestPanel();
    // The friend-room running scores on the seats.
    void SetHistoryScoreUI();
    // The discard in play in its seat's display, without animation (a restored table).
    void SetCurrentOutCardUI(uint16_t chair, uint8_t card);
    // The result panel: shown after a wait, counted down from the result time, rows slid in.
    void BindResultPanel();
    void ShowResultPanelAfter(float delay);
    void ShowResultPanel(bool show);
    void OnEndClock();
    void StopResultCountdown();
    void SlideResultRow(int row, bool fromRight, float delay);
    // A result row's amounts emptied (gold change, score, a friend room's hand and running scores), for a
    // chair whose user has left: figures without their player are nobody's.
    static void ClearResultRowAmounts(gx::Node* row);
    void HideOperateMenu() { ShowOperateNotify(0, 0, 0); }

public:
    // The layout and its held nodes (null until the layout is loaded).
    gx::Node* GetLayout() const { return m_layout; }
    gx::Node* SeatPanel(uint16_t seat) const { return seat < kSeats ? m_user[seat] : nullptr; }
    gx::Node* ResultPanel() const { return m_resultPanel; }
    gx::Node* HandSlot(uint16_t seat, int slot) const {
        return seat < kSeats && slot >= 0 && slot < m_settings.handSlots ? m_handSlot[seat][slot] : nullptr;
    }
    gx::Node* DiscardSlot(uint16_t seat, int slot) const {
        return seat < kSeats && slot >= 0 && slot < m_discardCapacity ? m_discardSlot[seat][slot] : nullptr;
    }
    gx::Node* WeaveSlot(uint16_t seat, int weave, int tile) const {
        return seat < kSeats && weave >= 0 && weave < m_settings.weaveSlots && tile >= 0 && tile < 4
                   ? m_weaveSlot[seat][weave * 4 + tile]
                   : nullptr;
    }
    gx::Node* ResultWeaveSlot(int row, int weave, int tile) const {
        return row >= 0 && row < kChairs && weave >= 0 && weave < m_settings.weaveSlots && tile >= 0 && tile < 4
                   ? m_rWeaveSlot[row][weave * 4 + tile]
                   : nullptr;
    }
    gx::Node* FlowerSlot(uint16_t seat, int slot) const {
        return seat < kSeats && slot >= 0 && slot < m_settings.flowerSlots ? m_flowerSlot[seat][slot]
                                                                          : nullptr;
    }
    gx::Node* ShowSlot(uint16_t seat, int slot) const {
        return seat < kSeats && slot >= 0 && slot < m_settings.handSlots ? m_showSlot[seat][slot] : nullptr;
    }
    int SelectedSlot() const { return m_selectedSlot; }
    // Highlights the discards and weave tiles equal to the touched tile (white again without a touch).
    // Virtual for a game that checks the tints it leaves.
    virtual void UpdateSameCardUI(uint8_t card);
    void SelectSlot(int slot) { m_selectedSlot = slot; }

protected:
    IGameFrameUI* m_frame = nullptr;
    MJTableSettings m_settings;

    uint16_t m_myChair = kNoChair;
    uint16_t m_playerCount = 0;
    uint8_t m_gameStatus = 0;
    uint8_t m_lookonMaySee = 0;
    int64_t m_baseScore = 0;
    uint8_t m_readyTime = 0, m_resultTime = 0, m_discardTime = 0, m_operateTime = 0;
    uint8_t m_testSwitch = 0;
    uint8_t m_showBaseScore = 0;
    uint16_t m_bankerChair = kNoChair;
    uint16_t m_bankerViewChair = kNoChair;
    uint8_t m_roundWind = 0, m_roundWindCounter = 0, m_showRoundWind = 0;
    int64_t m_historyScoreKept[kChairs] = {};
    int64_t m_historyScoreShown[kChairs] = {};
    uint8_t m_discardCapacity = 20;

    // Hand values.
    uint16_t m_currentChair = kNoChair;
    uint16_t m_flowerChair = kNoChair;
    uint8_t m_taskNumber = 255;
    uint8_t m_dice[4] = {};
    uint8_t m_offerMask = 0, m_offerCard = 0;
    uint16_t m_offerTai = 0;
    uint8_t m_ownTurnAnswer = 0;
    uint8_t m_lastDrawnCard = 0;
    uint8_t m_handCount[kChairs] = {};
    uint8_t m_ownHand[kMaxHandSlots] = {};
    uint8_t m_ownHandIndex[mahjong::kMaxIndex] = {};
    uint8_t m_flowerCount[kChairs] = {};
    uint8_t m_flowers[kChairs][kMaxFlowerSlots] = {};
    uint8_t m_weaveCount[kChairs] = {};
    MJWeave m_weaves[kChairs][kMaxWeaveSlots] = {};
    uint16_t m_lastDiscardChair = kNoChair;
    uint16_t m_outCardChair = kNoChair;
    uint8_t m_outCard = 0;
    CMD_EnjoinOutItem m_enjoinItem = {};
    uint8_t m_discardCount[kChairs] = {};
    uint8_t m_discards[kChairs][kMaxDiscards] = {};
    uint32_t m_huFlags[kChairs] = {};
    uint8_t m_leftCount = 0;
    uint8_t m_ownTrustee = 0;
    bool m_trustee[kChairs] = {};
    bool m_enterBao = false;
    bool m_touchEnabled = false;
    uint8_t m_dealtHand[kMaxHandSlots] = {};

    // Held layout nodes.
    gx::Node* m_layout = nullptr;
    gx::Node* m_tableImage = nullptr;
    gx::Node* m_baseScoreText = nullptr;
    gx::Node* m_fengquanPanel = nullptr;
    gx::Node* m_fengquan = nullptr;
    gx::Node* m_fengquanCounter = nullptr;
    gx::Node* m_shengzhang = nullptr;
    gx::Node* m_btnTest = nullptr;
    gx::Node* m_resultPanel = nullptr;
    gx::Node* m_trusteePanel = nullptr;
    gx::Node* m_operatePanel = nullptr;
    gx::Vec2 m_operatePanelPos;
    gx::Node* m_selectChi = nullptr;
    gx::Node* m_selectGang = nullptr;
    gx::Node* m_selectChou = nullptr; // the recycle panel, where the game has one
    gx::Node* m_goldPanel = nullptr;
    gx::Vec2 m_goldPanelPos;
    gx::Node* m_leftCountText = nullptr;
    gx::Node* m_taskPanel = nullptr;
    gx::Node* m_quanPanel = nullptr;
    gx::Node* m_aniPanel = nullptr;
    gx::Node* m_btnReady = nullptr;
    gx::Node* m_btnCancelOperate = nullptr;
    gx::Node* m_diceSprite[2] = {};
    gx::Node* m_allCard = nullptr;
    gx::Node* m_user[kSeats] = {};
    gx::Node* m_readyFlag[kSeats] = {};
    gx::Node* m_bankerFlag[kSeats] = {};
    gx::Node* m_face[kSeats] = {};
    gx::Node* m_invite[kSeats] = {};
    gx::Node* m_trusteeMark[kSeats] = {};
    gx::Node* m_trusteeDot[kSeats][3] = {}; // the mark's blinking dots, "tpoint1" .. "tpoint3"
    gx::Node* m_groupMark[kGroupMarks] = {};
    gx::Node* m_name[kSeats] = {};
    gx::Node* m_score[kSeats] = {};

    // Tile slots, by seat.
    gx::Node* m_handPanel[kSeats] = {};
    gx::Vec2 m_handPanelPos[kSeats];
    bool m_handPanelShown[kSeats] = {}; // as the layout shows it: a laid-open hand hides it, a reset shows it again
    gx::Node* m_handSlot[kSeats][kMaxHandSlots] = {};
    gx::Vec2 m_ownSlotPos[kMaxHandSlots];
    gx::Node* m_showPanel[kSeats] = {};
    gx::Vec2 m_showPanelPos[kSeats];
    gx::Node* m_showSlot[kSeats][kMaxHandSlots] = {};
    gx::Node* m_weavePanel[kSeats] = {};
    gx::Node* m_weaveGroup[kSeats][kMaxWeaveSlots] = {};
    gx::Node* m_weaveSlot[kSeats][kMaxWeaveSlots * 4] = {};
    gx::Vec2 m_weaveSlotPos[kSeats][kMaxWeaveSlots * 4];
    // How the layout's sample weaves turn and place the face of a first or third tile.
    struct WeaveFaces {
        float sideRotation[2] = {}; // a sideways tile of type 0 and of type 2
        float plainRotation = 0;
        gx::Vec2 sidePos, plainPos;
    };
    WeaveFaces m_weaveFaces[kSeats];
    gx::Node* m_operateShow[kSeats] = {};
    gx::Vec2 m_operateShowPos[kSeats];
    float m_operateShowScale[kSeats] = {1, 1, 1, 1};
    gx::Node* m_flowerPanel[kSeats] = {};
    gx::Node* m_flowerSlot[kSeats][kMaxFlowerSlots] = {};
    gx::Node* m_discardPanel[kSeats] = {};
    gx::Node* m_discardPanel2[kSeats] = {};
    gx::Node* m_discardSlot[kSeats][kMaxDiscardSlots] = {};
    gx::Node* m_outFlag = nullptr;
    gx::Node* m_handCardMove = nullptr;
    // Result-panel rows, by row.
    gx::Node* m_rShowSlot[kChairs][kMaxHandSlots] = {};
    gx::Node* m_rWeavePanel[kChairs] = {};
    gx::Node* m_rWeaveGroup[kChairs][kMaxWeaveSlots] = {};
    gx::Node* m_rWeaveSlot[kChairs][kMaxWeaveSlots * 4] = {};
    gx::Vec2 m_rWeaveSlotPos[kMaxWeaveSlots * 4];
    WeaveFaces m_rWeaveFaces; // of the first result row, for every row
    gx::Node* m_rFlowerSlot[kChairs][kMaxFlowerSlots] = {};
    int m_selectedSlot = -1;

    // The clock running now (one at a time).
    int m_clockId = 0;
    uint16_t m_clockChair = kNoChair;
    int m_clockSeconds = 0;
    gx::Node* m_clockView = nullptr;
    OperateAnswer m_operateChoices[kMaxChoices] = {};
    gx::Node* m_btnHuAction = nullptr;

    // The result panel's rows (banker first) with their layout positions, and its countdown.
    gx::Node* m_resultRow[kChairs] = {};
    gx::Vec2 m_resultRowPos[kChairs];
    gx::Node* m_endTime = nullptr;

    // Touch state of the own hand.
    bool m_touchInProgress = false;
    int m_beganSlot = -1;
    int m_tapCount = 0;
    bool m_handAnimating = false;
    float m_handCardMoveScale = 1.f;

    // The deal: the step counter and the four tiles that fly in.
    uint8_t m_dealStep = 0;
    gx::Node* m_sendCardPanel = nullptr;
    float m_sendCardScale = 1.f;
    gx::Node* m_sendCard[4] = {};
    gx::Vec2 m_sendCardPos[4];
    gx::Node* m_outLayer = nullptr;

    // Voice variant counts by gender (0 woman, 1 man).
    uint8_t m_tileVoices[2][kTileVoices] = {};
    uint8_t m_operateVoices[2][kOperateVoices] = {};
    uint8_t m_huVoices[2][kHuVoices] = {};

    // The own tile shown in a hand slot (0 none), the slot under a world point (-1 none; with
    // extendedOnSelected the raised slot also owns the place it rose from), and raising a slot (the drag
    // tile prepared too while discarding is allowed, unless withDragTile is off).
    uint8_t OwnTileAtSlot(int slot) const;
    int HitSlot(gx::Vec2 world, bool extendedOnSelected, bool* onlyExtended) const;
    void RaiseSlot(int slot, gx::Vec2 world, bool withDragTile = true);

private:
    // Sorts a laid-open hand up to its first 0 byte when the game shows them sorted; the tiles it holds.
    uint8_t SortShownHand(uint8_t* hand, uint8_t count) const;
    void LayShownHand(uint16_t chair, const uint8_t* cards, uint8_t count, uint8_t flowerlessView);
    bool InSelectedExtended(gx::Vec2 world) const;
    bool TouchRefused() const;
    void ShowDealtSlots(uint16_t seat, int shown);
    void UpdateDealCounter(int left);
    int GenderOf(uint16_t chair) const;
    std::string SoundFolder() const;
    std::string VoiceFile(int gender, const char* key, int variant) const;
};

// A group's table bound to a game's tile logic. `Base` is the group layer (MJTableBase or a class
// derived from it).
template <class Base, class Logic> class MJTable : public Base {
public:
    using Base::Base;
    Logic& GameLogic() { return m_logic; }
    const Logic& GameLogic() const { return m_logic; }

protected:
    using Weave = typename Logic::WeaveItemType;

    void LogicSortCard(uint8_t cards[], uint8_t count) const override { m_logic.SortCard(cards, count); }
    void LogicOutCardRecord(uint8_t card) override { m_logic.OutCardRecord(card); }
    uint8_t LogicWeaveCard(uint8_t kind, uint8_t centre, uint8_t out[4], bool dropTaken) const override {
        return m_logic.GetWeaveCard(kind, centre, out, dropTaken);
    }
    uint8_t LogicWeaveCardShow(uint8_t kind, uint8_t centre, uint8_t out[4]) const override {
        // A logic whose weaves always carry their own tiles has no show form of its own.
        if constexpr (requires { m_logic.GetWeaveCardShow(kind, centre, out); })
            return m_logic.GetWeaveCardShow(kind, centre, out);
        else
            return mahjong::tiles::WeaveTilesShow(kind, centre, out);
    }
    bool LogicIsMagic(uint8_t card) const override { return m_logic.IsMagicCard(card); }
    void LogicAnalyseGang(const uint8_t counts[mahjong::kMaxIndex], const MJWeave weaves[], uint8_t weaveCount,
                          const uint8_t barred[], uint8_t barredCount, GangChoices& out) const override {
        Weave records[kMaxWeaveSlots] = {};
        const uint8_t n = weaveCount < kMaxWeaveSlots ? weaveCount : static_cast<uint8_t>(kMaxWeaveSlots);
        for (uint8_t i = 0; i < n; ++i)
            ToRecord(weaves[i], records[i]);
        typename Logic::OperateDataType choices{};
        if constexpr (requires { m_logic.AnalyseGangCardOperate(counts, records, n, barred, barredCount, choices); })
            m_logic.AnalyseGangCardOperate(counts, records, n, barred, barredCount, choices);
        else
            m_logic.AnalyseGangCardOperate(counts, records, n, choices);
        (void)barred;
        (void)barredCount;
        FromRecord(choices, out);
    }

    Logic m_logic;
};

} // namespace mjcore
