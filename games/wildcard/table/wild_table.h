#pragma once
// The second-template table of the wild-card games: the flower-card games ZivIzed (55) and Reredo (65) and
// the wild-card mahjong games RaduZov (58) and Reredo (70). One object per visit to a table: the frame
// builds it through the game factory, hands it the server's main-200 messages (wild_records.h) and the
// table's user events, and passes its replies on. The server decides every outcome; the table mirrors the
// hand from the messages, draws it, lets the own player discard by tap or drag and answer an offered
// operation, and plays for the player when a seat clock runs out.
//
// What a game supplies: a WildTableSettings table (sizes, record sizes, folder, layout, names of its
// animations and which extras it has) and its rule logic, through the card-kind module it is built on
// (FlowerCards<Logic> or TileCards<Logic>, wild_cards.h), which answers the few questions the table asks
// of the rules: the hand order, the operation finders, card removal, the face of a card. Everything else
// is here, once, with the card kind as a setting.
//
// Chairs are server chairs (0xFFFF none): state is held by chair. Seats on screen are views (0 the own
// seat at the bottom, then around the table; two players sit at 0 and 2, three at 0, 1 and 3): every
// per-seat node is held by view. The flower-card tables always walk four chairs, the mahjong tables the
// room's chair count.
//
// Threading: everything runs on the engine's main thread (the frame's calls, the 0.01 s clock tick, the
// per-frame update, the action callbacks). Nothing is locked. A delayed step checks that the node it
// works on still stands.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "core/state/base_layer.h"
#include "core/state/notification.h"
#include "core/state/records.h"
#include "engine/ref.h"
#include "engine/types.h"
#include "frame/game_frame_interfaces.h"
#include "games/wildcard/common/wahua_game_logic.h"
#include "games/wildcard/common/wildcard_mj_game_logic.h"
#include "games/wildcard/table/wild_records.h"

namespace gx {
class Animation;
class Node;
class ProgressTimer;
class Sprite;
class Touch;
class Event;
class Ref;
namespace ui {
class Widget;
class Button;
enum class TouchEventType;
} // namespace ui
} // namespace gx

namespace wildcard {

// What one game of the second template sets.
struct WildTableSettings {
    uint16_t kind = 0;
    CardKind cards = CardKind::Flower;
    const char* folder = "";     // "Game/Zivized_WH" (no trailing slash)
    const char* layoutFile = ""; // the table layout
    uint8_t handSlots = 21;      // "H%d" per seat; the last is the drawn slot
    uint8_t zuheSlots = 10;      // exposed combinations per chair
    uint8_t zuhePlaces = 3;      // card places "E1-%d" per combination
    uint8_t flowerSlots = 0;     // mahjong flower places "B%d" per seat
    uint16_t discardSlots = 136; // discards kept per chair
    uint16_t deck = 136;         // the wall counter starts here
    uint16_t startSize = kFlowerStartSize;
    uint16_t buhuaSize = kFlowerBuhuaSize;
    uint16_t endSize = kFlowerEndSize;
    const char* diceAnimation = "";  // "ZIVE_ShaiziAnimation%d"
    const char* buhuaAnimation = ""; // "qltBuhuaAction"
    bool last5Card = false;          // Reredo flower cards: sub 129 gives the last-five card
    bool caishen = false;            // Reredo mahjong: the wild tile of the hand, sub 130
    bool friendHandCounter = false;  // the friend-room hand counter is written at the start
    bool effectCard = false;         // Reredo flower cards: the xianhua effect shows the drawn card
    uint8_t friendInfoLines = 0;     // lines of "Panel_FriendRoomInfo" (0: no panel)
    int endHandStep = 200;           // mahjong game end: x of the hand per combination (Reredo 180)
};

// Scene status.
enum GameStatus : uint8_t {
    GS_WILD_FREE = 0,
    GS_WILD_STARTED = 101,
    GS_WILD_PLAYING = 103,
    GS_WILD_WAIT_OUT = 104,
    GS_WILD_WAIT_OP = 105,
};

// Seat clock kinds.
enum ClockKind : int32_t { CLOCK_NONE = 0, CLOCK_READY = 201, CLOCK_OUT = 202, CLOCK_OPERATE = 203 };

// Actions on the layout root, found again by tag.
enum ActionTag : int { TAG_START = 9998, TAG_DEAL = 9999, TAG_END_VIEW = 9997 };

// The state of a table's hand and seats, as the handlers keep it: by server chair unless a member says
// otherwise. A fresh table starts from these values (InitUI, and ResetTable).
struct WildTableState {
    uint8_t m_cbGameStatus = GS_WILD_FREE;
    uint8_t m_bLookonSeeCards = 0;
    uint8_t m_bTrustee[kChairs] = {};
    int64_t m_lCellScore = 0;
    // The running friend-room score: the low 32 bits of each hand's score, summed in 64 bits so that no run
    // of server values wraps.
    int64_t m_lFriendScore[kChairs] = {};
    tagUserInfo* m_pMeUserInfo = nullptr;
    FlowerGameEnd m_GameEnd;  // flower cards
    TileGameEnd m_MJGameEnd; // mahjong
    tagUserInfo m_EndUserInfo[kChairs] = {};
    int32_t m_nClockID[kChairs] = {};
    int32_t m_nClockLeft[kChairs] = {-1, -1, -1, -1};
    int32_t m_nClockTotal[kChairs] = {};
    uint16_t m_wBankerChair = 0;
    int32_t m_nDice[4] = {};
    uint16_t m_wCurrentChair = kNoChair;
    uint8_t m_cbHandCardData[kChairs][kMaxHandSlots] = {};
    uint8_t m_cbHandCardCount[kChairs] = {};
    uint16_t m_wOutCardChair = kNoChair;
    uint8_t m_cbOutCardData = 0;
    uint8_t m_cbDiscardCard[kChairs][kMaxDiscards] = {};
    int32_t m_nDiscardCount[kChairs] = {};
    tagWahuaZuheLayout m_ZuheCard[kChairs][WAHUA_ZUHE_SLOTS] = {}; // flower cards
    tagWildMJZuheLayout m_MJZuheCard[kChairs][5] = {};              // mahjong
    int32_t m_nZuheCount[kChairs] = {};
    int32_t m_nLastCardAction[kChairs] = {};
    int32_t m_nWallTakenCount = 0;
    int32_t m_nWallTakenBack = 0;
    // Mahjong: the back draws after kongs and for flower replacements, as the server counts them.
    int32_t m_nKongBackDraws = 0;
    int32_t m_nFlowerBackDraws = 0;
    int32_t m_nBuhuaCount[kChairs] = {};
    uint8_t m_cbUserAction[kChairs] = {};
    uint8_t m_bBuhuaDone = 0;
    int32_t m_nOutCardTimes = 0;
    int32_t m_nOperateTime = 15;
    uint8_t m_cbValueDiscarded[WAHUA_LOGIC_COUNT] = {};
    uint16_t m_wDealStartChair = 0;
    int32_t m_nDealStep = 0;
    uint8_t m_cbCaishenCard = 0;
    int32_t m_nHuaCard[kChairs][kMaxFlowerSlots] = {};
    uint8_t m_bLast5Card = 0;
    uint8_t m_cbLast5Card = 0;
    uint16_t m_wLast5CardChair = kNoChair;
    uint8_t m_cbChiKind[kChairs] = {};
    // Mahjong: the peek-and-pick panel of the last sub 150 (0 until the server enables it; kept across
    // hands).
    uint8_t m_bZuobiEnabled = 0;
    // The friend room's progress record (mahjong and Reredo flower cards); no limit until one comes.
    int32_t m_nPlayedRounds = 0;
    int32_t m_nTotalRounds = -1;
    int32_t m_nHuShu[kChairs] = {};
    // The flower-card answers the operation panel prepared (309, 8 bytes: code, cards[3], count).
    struct FlowerAnswer {
        uint8_t code = 0;
        uint8_t cards[3] = {};
        int32_t count = 0;
    };
    FlowerAnswer m_OpChi, m_OpKaiChi, m_OpGang;
    int32_t m_nSelectIndex = -1;
    bool m_bNewSelect = false;
    bool m_bDragOut = false;
    gx::Vec2 m_ptOutCardStart;
};

class WildTable : public BaseLayer, public CNotifyMonitor, public IGameFrameUISink, public WildTableState {
public:
    static constexpr int kSeats = 4;
    static constexpr int kOutPlaces = 20;

    WildTable(const WildTableSettings& settings, uint16_t players);
    ~WildTable() override;

    // BaseLayer
    bool InitUI() override;
    void onButtonCmd(int) override;
    void onExit() override;
    void update(float dt) override;
    // CNotifyMonitor
    void Notify(CNotification*) override {}

    // IGameFrameUISink
    void setGameFrameUISink(IGameFrameUI* frame) override { m_pGameFrame = frame; }
    void ClearGame() override;
    void EventUserEnter(int chair) override;
    void EventUserLeave(int chair) override;
    void EventUserReady(int chair, bool ready) override;
    void EventUpdateUserScore(int) override {}
    void EventSwitchUserChair(int, int) override {}
    bool OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) override;
    bool OnSocketSubGameScene(uint8_t status, bool lookon, void* data, uint16_t size) override;
    void GetUserPositionInGame(uint16_t chair, float& x, float& y) override;
    bool GetBubblePosition(uint16_t chair, gx::Vec2& position) override;
    gx::Vec2 GetChatBtnPos() override { return {1280.f, 220.f}; }
    gx::Vec2 GetVoiceBtnPos() override { return {1240.f, 150.f}; }
    gx::Vec2 GetLuckyBtnPos() override { return {1069.f, 705.f}; }
    void updateRoomNumber(std::string) override {}
    void updateFriendMessageCount(int) override {}
    void updateLookonState(bool allow) override;
    void EventCreateFriendRoomSuccess(const uint32_t* model) override;
    void UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* result) override;
    void SendPrivateCustomRule(const uint32_t* model);

    virtual void UpdateUserUI() {}
    void InitData();
    // Puts the table back as InitUI leaves it: every action and clock stopped, the state fresh, the idle
    // table shown (a fuzz run starts each input from here rather than from a new layout).
    void ResetTable();
    // A snapshot's first step once its record is read whole: every clock, action sequence and delayed
    // step of before stops (the start and its deal, a discard in flight, a game end still to open), the
    // hand's state goes and the idle table is laid as a new hand lays it; what a room keeps across hands
    // (its running scores, rounds, turn seconds and the peek-and-pick switch) stays.
    void LayTableAnew();

    // Chairs and seats.
    uint16_t GetMeChairID() const;
    uint16_t SwitchViewChairID(uint16_t chair, bool raw = false) const;
    uint16_t SwitchViewIDToChairID(uint16_t view, bool raw = false) const;
    // SwitchViewChairID of every chair, and GetMeChairID into `me`, from one look-up of the own user (the
    // seat clocks ask a hundred times a second).
    std::array<uint16_t, kChairs> SwitchViewChairIDs(uint16_t* me = nullptr) const;
    // The same into views[kChairs] and me.
    void ViewsOfChairs(uint16_t* views, uint16_t& me) const;

    // Seat clocks (0.01 s tick, hundredths).
    void SetTimeClock(uint16_t chair, int32_t kind, int seconds);
    void CloseTimeClock(uint16_t chair);
    void TimeUpdate(float dt);
    bool ClocksDrawnEmpty() const;

    const WildTableSettings& Settings() const { return m_settings; }
    gx::Node* GetLayout() const { return m_pRootNode; }
    bool IsFlower() const { return m_settings.cards == CardKind::Flower; }
    // Chairs the table walks: four for the flower cards, the room's count for mahjong.
    uint16_t SeatLoop() const { return IsFlower() ? uint16_t(kChairs) : m_wPlayerCount; }
    // A radial clock of a seat view, for tests.
    gx::ProgressTimer* Clock(uint16_t view) const { return view < kSeats ? m_pClock[view] : nullptr; }
    // A touched seat's head picture, whichever seat it is: opens the information of the chair seen there.
    void onBtnFace(gx::Node* sender);

    // --- The table's construction: its seats, its frame and the layout's nodes and positions ----------
    uint16_t m_wPlayerCount = 4;
    IGameFrameUI* m_pGameFrame = nullptr;
    gx::Node* m_pRootNode = nullptr;
    gx::ProgressTimer* m_pClock[kSeats] = {};
    gx::Vec2 m_ptHandSlot[kMaxHandSlots];
    gx::Vec2 m_ptOperateCard[kSeats];

protected:
    // --- What the card-kind module answers from the game's rules --------------------------------------
    // Lays out a copy of the chair's hand for display (flower cards fill the display types too).
    virtual void OrderHand(uint16_t chair, int32_t* types, uint8_t* cards, int count, bool drawnApart) = 0;
    // Flower cards: the cards an operation (0x01, 0x02, 0x04, 0x08, 0x10) would take.
    virtual void FindCards(uint8_t op, const uint8_t* hand, int handCount, uint8_t card, uint8_t* out,
                           int& outCount) = 0;
    virtual bool RemoveCards(const uint8_t* remove, uint8_t removeCount, uint8_t* hand, uint8_t handCount) = 0;
    // Flower cards: the face 0..35; mahjong: the picture index 0..41 (255 for neither).
    virtual uint8_t CardValue(uint8_t card) const = 0;
    // Flower cards: the yaozhang cards from the second throw.
    virtual void SetCardLogicOrder(uint16_t banker, const int32_t* dice) = 0;
    virtual const uint8_t* YaozhangCards() const = 0;

    // --- Handlers ------------------------------------------------------------------------------------
    bool OnSubGameStart(const void* data, uint16_t size);
    bool OnSubGameEnd(const void* data, uint16_t size);
    bool OnSubTrustee(const void* data, uint16_t size);
    bool OnSubDealEnd();
    bool OnSubGameSendSingleCard(const void* data, uint16_t size);
    bool OnSubGameTellUserToOutCard(const void* data, uint16_t size);
    bool OnSubGameOutCard(const void* data, uint16_t size);
    bool OnSubGameTaohua(const void* data, uint16_t size);
    bool OnSubGameLuopai(const void* data, uint16_t size);
    bool OnSubGameTellUserToOpCard(const void* data, uint16_t size);
    bool OnSubGameBuhua(const void* data, uint16_t size);
    bool OnSubGameOpCard(const void* data, uint16_t size);
    bool OnSubGameQiangGanghu(const void* data, uint16_t size);
    bool OnSubSendLast5Card(const void* data, uint16_t size);
    bool OnSubShengpaijieduan();
    bool OnSubFriendRoomInfo(const void* data, uint16_t size);

    // Every clock, action sequence and delayed step of the table stops.
    void StopTableSteps();
    // A friend room's running score beside each of the first `chairs` chairs; an empty seat shows none.
    void ShowFriendScores(uint16_t chairs);

    // --- Restore from the snapshot -------------------------------------------------------------------
    void RestoreFree(int64_t cellScore);
    void RestoreHeader(const Snapshot& s);
    void RestoreStart(const Snapshot& s);
    void RestorePlay(const Snapshot& s);
    void SetGamePlayingBaseInfo(const Snapshot& s);

    // --- The peek-and-pick panel (mahjong) ---------------------------------------------------------
    static constexpr int kZuobiFaces = 42, kZuobiPlaces = 5;
    void BindZuobi(gx::Node* root);
    void BindZuobiFaces();
    void OnSubZuobi(const void* data, uint16_t size);
    void qltZuobi(gx::Node* sender, gx::ui::TouchEventType event, int type);
    void HideZuobi();

    // --- Views ---------------------------------------------------------------------------------------
    void ShowPlayerHandCard(uint16_t chair, const uint8_t* cards, int count, bool withDrawn, int mode);
    void SetHandCardPostion();
    void HideOwnCardFaces();
    void SetCardValueImageData(gx::Node* image, gx::Node* button, uint8_t card);
    void ShowUserZuhePaiInfo();
    void TurnTakenTile(gx::Node* const places[6], const tagWildMJZuheLayout& z, uint16_t ownerView);
    void ShowLeftCardPanel();
    void ShowCaishen();
    void ShowBuhuaInfo();
    void ShowLast5CardInfo();
    void SetBankInfo(uint16_t banker);
    void ShowDifenInfo(int64_t score);
    void ShowStart(bool);
    void HideStart();
    void UpdateUserInfo(const tagUserInfo* user);
    void SetUserTrustee(uint16_t chair, bool on);
    void AddOutCard(uint16_t chair, uint8_t card, uint8_t flag);
    void ShowOutCards(uint16_t chair);
    void PlayActionOutCard(uint16_t chair);
    void PlayActionLuozi(uint16_t chair, uint8_t flag);
    void PlayStartAction(bool twoThrows);
    void Yaoshaizi(int a, int b);
    void Fapai();
    void DealStep();
    void DealEnd();
    void PlayYaozhangAction();
    void ShowYaozhangInfo();
    void PlayBuhuaAction(uint16_t chair);
    void PlayXianhuaAction(uint16_t chair, uint8_t card);
    void PlayerChiGangAction(uint16_t chair, uint8_t code);
    void ShowPlayerOpPanel(uint8_t mask, uint8_t chiKind);
    void HidePlayerOpPanel();
    void ShowHuShu();
    void ShowGameEndInfo();
    void ShowFlowerGameEnd();
    void ShowTileGameEnd();
    bool ShowEndRowUser(gx::Node* row, uint16_t chair);
    void AddFriendEndScore(gx::Node* row, uint16_t chair, int64_t score, bool seated);
    void HideGameEndInfo();
    void WriteFriendHandCounter();
    gx::Node* FriendSummary(int which) const;
    static constexpr int kFriendModelWords = 10;
    static constexpr int kMaxClockSeconds = 86400;

    // --- Own play ------------------------------------------------------------------------------------
    // The hand's touch handlers, called by the listener on "Panel_Touch" (the layer's own touch handler
    // stays off).
    bool onTouchBegan(gx::Touch* touch, gx::Event* event) override;
    void onTouchMoved(gx::Touch* touch, gx::Event* event) override;
    void onTouchEnded(gx::Touch* touch, gx::Event* event) override;
    void onTouchCancelled(gx::Touch* touch, gx::Event* event) override;
    void Chupai(uint8_t card);
    bool CheckCanOutCard(uint8_t) const { return true; }
    void AutoOutCard(uint16_t chair);
    void AutoCaozuoCard(uint16_t chair);
    void GamePlayButton(gx::Node* sender, int tag);
    void onButtonFace(uint16_t view);
    void onButtonInvite(uint16_t view);

    // --- Sounds --------------------------------------------------------------------------------------
    void PlayOutCardSound(uint16_t chair, uint8_t card);
    void PlayOpCardSound(uint16_t chair, uint8_t code);
    void PlayBuhuaSound(uint16_t chair);
    void PlayXianhuaSound(uint16_t chair);
    void PlayTaohuaSound(uint16_t chair);
    void PlayVoice(const tagUserInfo* user, const char* kind, const std::string& clip);
    void PlayChairVoice(uint16_t chair, const char* kind, const std::string& clip);

private:
    void BindLayout();
    gx::Animation* DiceAnimation(int face);
    // The flower replacement's strip, or the flower cards' xianhua strip.
    gx::Animation* StripAnimation(bool xianhua);
    void SendGame(uint16_t sub, const void* data, uint16_t size);
    void SendTrustee(bool on);
    void SendTileOperate(uint8_t code, uint8_t kind, uint8_t tile);
    void SendFlowerOperate(const FlowerAnswer& answer);
    bool IsLookon() const;
    bool IsFriendRoom() const;
    bool CanSeeOwnCards() const;
    bool ValidChair(uint16_t chair) const { return chair < SeatLoop(); }
    RecordShape Shape() const;
    const tagUserInfo* TableUser(uint16_t chair) const;
    bool SlotUsable(int slot) const;
    gx::Node* SlotTarget(int slot) const;
    uint8_t SelectedCard() const;
    void ShowDragCard(const gx::Vec2& at);
    void RemoveDragCard();
    bool OwnTurn() const;
    std::string CardPicture(uint8_t card) const;
    std::string DiceAnimationName(int face) const;
    gx::Node* SeatNode(uint16_t view, const char* name) const;

    WildTableSettings m_settings;

    struct Seat {
        gx::Node* panel = nullptr;
        gx::Node* invite = nullptr;
        gx::Node* face = nullptr;
        gx::Node* name = nullptr;
        gx::Node* score = nullptr;
        gx::Node* ready = nullptr;
        gx::Node* banker = nullptr;
        gx::Node* hu = nullptr;
        gx::Node* trustee = nullptr;
        gx::Node* dots[3] = {};
        gx::Node* hua = nullptr;
        gx::Node* huaText = nullptr;
        gx::Node* taohua = nullptr;
        gx::Node* hand = nullptr;
        gx::Node* slot[kMaxHandSlots] = {};
        gx::Node* eat = nullptr;
        gx::Node* zuhe[WAHUA_ZUHE_SLOTS] = {};
        gx::Node* place[WAHUA_ZUHE_SLOTS][6] = {};
        gx::Node* out = nullptr;
        gx::Node* outPlace[kOutPlaces] = {};
        gx::Node* outFace[kOutPlaces] = {}; // a discard place's picture, "Image_6285"
        gx::Node* flowerRow = nullptr;
        gx::Node* flower[kMaxFlowerSlots] = {};
        gx::Node* operate = nullptr;
        gx::Node* effect = nullptr;
    };
    Seat m_seat[kSeats];
    // Own slot children.
    gx::Node* m_slotCard[kMaxHandSlots] = {};
    gx::Node* m_slotLogo[kMaxHandSlots] = {};
    gx::Node* m_slotButton[kMaxHandSlots] = {};

    gx::Node* m_cellText = nullptr;
    gx::Node* m_idleImage = nullptr;
    gx::Node* m_arrowPanel = nullptr;
    gx::Node* m_arrow = nullptr;
    gx::Node* m_shengpai = nullptr;
    gx::Node* m_leftPanel = nullptr;
    gx::Node* m_leftCard[8] = {};
    gx::Node* m_leftTextPanel = nullptr;
    gx::Node* m_leftText = nullptr;
    gx::Node* m_caishen = nullptr;
    gx::Node* m_caishenCard = nullptr;
    gx::Node* m_dicePanel = nullptr;
    gx::Sprite* m_die[2] = {};
    gx::Node* m_yaozhangPanel = nullptr;
    gx::Node* m_yaozhangDie[2] = {};
    gx::Node* m_reel[3] = {};
    gx::Node* m_touchPanel = nullptr;
    gx::Node* m_backCardPanel = nullptr;
    gx::Node* m_backCard[4] = {};
    gx::Node* m_buhuaPanel = nullptr;
    gx::Node* m_operateCardPanel = nullptr;
    gx::Node* m_showOpPanel = nullptr;
    gx::Node* m_caozuo = nullptr;
    gx::Node* m_btnHu = nullptr;
    gx::Node* m_btnGuo = nullptr;
    gx::Node* m_btnGang = nullptr;
    gx::Node* m_btnPeng = nullptr;
    gx::Node* m_btnChi = nullptr;
    gx::Node* m_huShuText = nullptr;
    gx::Node* m_panelTihuan = nullptr;
    gx::Node* m_panelChi = nullptr;
    gx::Node* m_panelGang = nullptr;
    gx::Node* m_panelHu = nullptr;
    gx::Node* m_panelKaigang = nullptr;
    gx::Node* m_chiChoice[3] = {};
    gx::Node* m_gangChoice[4] = {};
    gx::Node* m_taohuaPanel = nullptr;
    gx::Node* m_btnTaohuaRoot = nullptr;
    gx::Node* m_startPanel = nullptr;
    gx::Node* m_friendInfo = nullptr;
    gx::Node* m_tuoguan = nullptr;
    gx::Node* m_last5Panel = nullptr;
    gx::Node* m_last5Card = nullptr;
    gx::Node* m_endPanel = nullptr;
    gx::Node* m_endRow[kSeats] = {};
    gx::Node* m_btnContinue = nullptr;
    gx::Node* m_btnChangeTable = nullptr;
    gx::Node* m_btnTuichu = nullptr;
    gx::Node* m_btnShare = nullptr;
    gx::Node* m_zuobi = nullptr;
    gx::Node* m_zuobiSheet = nullptr;
    gx::Node* m_zuobiPlace[kZuobiPlaces] = {};
    gx::Node* m_zuobiFace[kZuobiFaces] = {};
    bool m_bZuobiFacesBound = false;
    std::map<std::string, gx::RefPtr<gx::Animation>> m_animations;
    bool m_bDiceFramesRead = false;
};

} // namespace wildcard
