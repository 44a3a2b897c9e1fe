/*
 * Drives a card table's screen from server messages and the player's buttons. OnSocketRead passes
 * a game message to its handler, and shared steps such as BeginDeal, TakeTablePlay and CloseTrick
 * keep the stored state (current chair, turn play, hand, card counts) in step with the rows and
 * seat signs. Chairs are the server's seats, views are places on the screen, and ViewOf maps one
 * to the other. The player raises cards, VerdictOutCard judges them and DoOut sends them; the hand
 * shrinks later, through TakePlayedCards. LayTableAnew stops the scheduled steps before it resets
 * state and screen.
 */
#include "games/shedding/sft/sft_scene.h"
#include "games/shedding/sft/sft_scene_keys.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/plist.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "frame/game_dialogs.h"

namespace sft {

using namespace scene_keys;

namespace {

// Zero counts as a gain and reads with a plus. Nothing is put before a negative value here, so its
// sign has to come from TransformToWan.
std::string Signed(long long v) { return (v >= 0 ? "+" : "") + TransformToWan(v); }

} // namespace

// CardRow has no default constructor, so the entries of both row arrays are spelled out one by
// one. A longer array would not compile until its new entries are added here.
TableScene::TableScene(const TableSettings& settings)
    : m_Settings(settings), m_Hand(settings.rows), m_Out{CardRow(settings.rows), CardRow(settings.rows),
                                                         CardRow(settings.rows), CardRow(settings.rows)},
      m_Left{CardRow(settings.rows), CardRow(settings.rows), CardRow(settings.rows), CardRow(settings.rows)},
      m_Friend(settings.rows) {}

TableScene::~TableScene() = default;

// ---------------------------------------------------------------------------------------------------
// Small helpers

std::string TableScene::Numbered(const char* pattern, int n) {
    // The pattern must take exactly one int. The result is cut at 63 characters, which is ample
    // for node names such as Player0 but not for long paths.
    char text[64];
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}

gx::Node* TableScene::Seek(const char* name) const { return TLSeekNodeByName(m_pLayout, name); }
gx::Node* TableScene::Seek(gx::Node* root, const char* name) const { return TLSeekNodeByName(root, name); }
gx::Node* TableScene::SeatPart(int view, const char* name) const { return Seek(Seat(view), name); }

// Skips a null node, so the result of a look-up can be passed straight in. The other setters below
// take null in the same way, because dynamic_cast of null gives null.
void TableScene::Show(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// The two label classes are tried in turn, since a layout may use either for a number. A node of
// another type is left as it is.
void TableScene::SetText(gx::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<gx::ui::Text*>(node))
        label->setString(text);
    else if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(node))
        atlas->setString(text);
}

// A Text widget takes its own text colour, at full opacity here; other nodes are tinted as a whole
// through setColor.
void TableScene::SetTextColor(gx::Node* node, const gx::Color3B& c) {
    if (auto* label = dynamic_cast<gx::ui::Text*>(node))
        label->setTextColor(gx::Color4B(c.r, c.g, c.b, 255));
    else if (node)
        node->setColor(c);
}

// Sets the touch state and the look together, so a button that refuses taps also appears dimmed.
void TableScene::SetEnabled(gx::Node* node, bool enabled) {
    if (auto* widget = dynamic_cast<gx::ui::Widget*>(node)) {
        widget->setEnabled(enabled);
        widget->setBright(enabled);
    }
}

void TableScene::SetPicture(gx::Node* node, const std::string& file) {
    if (auto* image = dynamic_cast<gx::ui::ImageView*>(node))
        image->loadTexture(file);
    else if (auto* sprite = dynamic_cast<gx::Sprite*>(node))
        sprite->setTexture(file);
}

bool TableScene::IsLookon() const { return m_pFrame && m_pFrame->IsLookonUser(); }

bool TableScene::IsFriendRoom() const {
    return (Global().m_ServerConfig.dwServerRule & SERVER_RULE_FRIEND) != 0;
}

// Gives kNoChair while the own user record is missing, so callers must compare with kChairs before
// using the result as an index.
std::uint16_t TableScene::GetMeChairID() const {
    const tagUserInfo* me = Global().GetMyUserInfo();
    return me ? me->wChairID : kNoChair;
}

// The kNoChair test is needed because GetMeChairID also returns kNoChair when there is no own
// user; without it, "nobody's turn" would count as the player's own turn.
bool TableScene::IsMyChair(std::uint16_t chair) const { return chair != kNoChair && chair == GetMeChairID(); }

// Gives -1 for a chair that is out of range, kNoChair included if it lies past kChairs, and for a
// view the table does not show. Callers that index an array by view test for this first.
int TableScene::ViewOf(std::uint16_t chair) const {
    if (chair >= kChairs) return -1;
    const std::uint16_t view = Global().SwitchToViewChairID(chair);
    return view < kViews ? view : -1;
}

const tagUserInfo* TableScene::TableUser(std::uint16_t chair) const {
    return chair < kChairs ? Global().GetTableUser(chair) : nullptr;
}

std::uint8_t TableScene::GenderOf(std::uint16_t chair) const {
    const tagUserInfo* user = TableUser(chair);
    return user ? user->cbGender : 0;
}

bool TableScene::CardsSound(const std::uint8_t* cards, std::size_t n) const {
    // The sft:: prefix is required: inside the class the plain name finds this method, which takes
    // no card value or deck count.
    return sft::CardsSound(cards, n, m_Settings.cardValue, m_Settings.decks);
}

// Sends from a local zeroed buffer, as SendData gets a writable pointer and the caller's data is
// const. The payload is limited to kMaxCards + 1 bytes, and a size of 0 sends a null pointer with
// the command alone.
void TableScene::Send(std::uint16_t sub, const void* data, std::uint16_t size) {
    if (!m_pFrame) return;
    std::uint8_t copy[kMaxCards + 1] = {};
    if (data && size > 0) std::memcpy(copy, data, std::min<std::size_t>(size, sizeof copy));
    m_pFrame->SendData(kMainGame, sub, size > 0 ? copy : nullptr, std::min<std::uint16_t>(size, sizeof copy));
}

void TableScene::PlayCommon(const std::string& file) {
    Global().PlayGameSound(Res("Common/" + file).c_str());
}

// Gender 0 selects the female voice. GenderOf also returns 0 for an empty seat, so an unknown
// speaker gets that voice too.
void TableScene::PlayVoice(std::uint8_t gender, const std::string& file) {
    Global().PlayGameSound(Res((gender != 0 ? "Male/" : "Female/") + file).c_str());
}

// ---------------------------------------------------------------------------------------------------
// Building the table

bool TableScene::InitUI() {
    // Returns false before anything is bound when the layout cannot be loaded. The steps after
    // that accept missing nodes, so a layout may leave out parts that one game does not use.
    setKeyboardEnabled(true);
    m_pLayout = gx::CSLoader::createNode(m_Settings.layout);
    if (!m_pLayout) return false;
    addChild(m_pLayout);
    if (m_pFrame) m_pFrame->CreateCommUI(m_pLayout, 1, Seek("Panel_Bg"));

    gx::Node* players = Seek("Panel_Players");
    gx::Node* boards = Seek("Panel_CardBoards");
    for (int v = 0; v < kViews; ++v) {
        m_pSeat[v] = Seek(players, Numbered("Player%d", v).c_str());
        // The home place is noted before anything moves the seat; LayTableAnew puts the seat back
        // here.
        if (m_pSeat[v]) m_ptSeatHome[v] = m_pSeat[v]->getPosition();
        BindSeat(v);
        m_Out[v].SetCardContrlUI(
            dynamic_cast<gx::ui::Layout*>(Seek(boards, Numbered("OutCards%d", v).c_str())));
        m_Left[v].SetCardContrlUI(
            dynamic_cast<gx::ui::Layout*>(Seek(boards, Numbered("LeftCards%d", v).c_str())));
    }
    m_Hand.SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek(boards, "HandCards")));
    m_Friend.SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek(boards, "FriendCards")));

    gx::Node* shot = Seek("Btns_CardShot");
    gx::Node* sort = Seek("Btns_CardSort");
    SetCMDToButtonByName("btn_out", CMD_OUT, shot);
    SetCMDToButtonByName("btn_pass", CMD_PASS, shot);
    SetCMDToButtonByName("btn_hint", CMD_HINT, shot);
    SetCMDToButtonByName("btn_sortvalue", CMD_SORT_VALUE, sort);
    SetCMDToButtonByName("btn_sortcount", CMD_SORT_COUNT, sort);
    SetCMDToButtonByName("btn_ready", CMD_READY, m_pLayout);
    SetCMDToButtonByName("btn_exit", CMD_EXIT, m_pLayout);
    SetCMDToButtonByName("btn_setting", CMD_SETTING, m_pLayout);
    SetCMDToButtonByName("btn_chat", CMD_CHAT, m_pLayout);
    gx::Node* result = Seek(m_Settings.resultPanel);
    SetCMDToButtonByName("btn_continue", CMD_CONTINUE, result);
    SetCMDToButtonByName("btn_quit", CMD_QUIT, result);

    // These parts start hidden and are shown later by the step that needs them, for example
    // Btns_CardSort by StartTrickPlay or RestoreOwnHand.
    for (const char* hidden : {"btn_ready", "nodeTurnScore", "Btns_CardSort", "Btns_CardShot",
                               m_Settings.resultPanel, "Panel_Trustee", "board_dispatch", "layer_firstscore"})
        Show(Seek(hidden), false);
    if (result) result->setLocalZOrder(2);
    if (auto* panel = dynamic_cast<gx::ui::Widget*>(result)) panel->setSwallowTouches(false);
    // While the trustee cover is visible it catches the touches meant for the table below. A
    // finished tap on it sends SUB_C_TRUSTEE without a payload, and the cover itself goes away
    // when the server's trustee message arrives.
    if (auto* cover = dynamic_cast<gx::ui::Widget*>(Seek("Panel_Trustee"))) {
        cover->setLocalZOrder(3);
        cover->setTouchEnabled(true);
        cover->setSwallowTouches(true);
        cover->addTouchEventListener([this](gx::Ref*, gx::ui::TouchEventType type) {
            if (type == gx::ui::TouchEventType::ENDED) Send(SUB_C_TRUSTEE, nullptr, 0);
        });
    }
    // These two panels hold the seats and the card rows. They let touches through, so that they do
    // not block what lies beneath them.
    for (const char* passThrough : {"Panel_Players", "Panel_CardBoards"})
        if (auto* panel = dynamic_cast<gx::ui::Widget*>(Seek(passThrough))) panel->setSwallowTouches(false);

    if (gx::ui::Layout* panel = m_Hand.m_pCardLayout) {
        ForwardTouches(panel);
    }

    // The game's own interface is set up before the resets, because these end in
    // ResetGameDateExtra and ResetGameUIExtra and those hooks should find it in place.
    InitGameUI();
    ResetGameDate();
    ResetGameUI();
    return true;
}

// Hides the seat's signs and wires its head button. A seat that is missing from the layout is
// skipped.
void TableScene::BindSeat(int v) {
    gx::Node* seat = m_pSeat[v];
    if (!seat) return;
    for (const char* hidden : {"icon_ready", "icon_pass", "hint_order", "board_trustee", "cardback",
                               "num_cardleft", "score_total", "bomb_bonus", "node_510k", "bg_timer"})
        Show(Seek(seat, hidden), false);
    // The other seats keep name and coins hidden until RefreshSeat finds a user there and shows
    // them. View 0 is left as the layout has it.
    if (v != 0)
        for (const char* hidden : {"nick", "icon_coin", "num_coin"})
            Show(Seek(seat, hidden), false);
    if (gx::Node* bonus = Seek(seat, "bomb_bonus")) bonus->setLocalZOrder(10);
    if (auto* head = dynamic_cast<gx::ui::Widget*>(Seek(seat, "img_head"))) head->setTouchEnabled(false);
    if (auto* head = dynamic_cast<gx::ui::Widget*>(Seek(seat, "btn_head"))) {
        head->setTag(v);
        head->setTouchEnabled(true);
        head->addTouchEventListener([this, v](gx::Ref*, gx::ui::TouchEventType type) {
            if (type != gx::ui::TouchEventType::ENDED || !m_pFrame) return;
            // The chair is worked out at the moment of the tap and not when the button is bound,
            // so the handler follows the mapping of views to chairs as it is then. A taken chair
            // opens the user's information, an empty one sends an invitation to the own table.
            const std::uint16_t chair = Global().SwichToRealChairID(static_cast<std::uint16_t>(v));
            if (chair == kNoChair) return;
            if (TableUser(chair)) {
                m_pFrame->ShowGameUserInfo(chair);
            } else if (const tagUserInfo* me = Global().GetMyUserInfo()) {
                m_pFrame->Invitation(me->wTableID, chair);
            }
        });
    }
}

void TableScene::onEnter() {
    BaseLayer::onEnter();
    Global().PlayBGMusic(Res("background.mp3").c_str(), true);
}

// The scheduled steps and clocks are stopped while the scene is still entered, before the base
// class leaves.
void TableScene::onExit() {
    StopTableSteps();
    BaseLayer::onExit();
}

gx::Vec2 TableScene::GetVoiceBtnPos() {
    gx::Node* n = Seek(Seek("Panel_Bg"), "btn_voice");
    return n ? n->getPosition() : gx::Vec2::ZERO;
}

gx::Vec2 TableScene::GetLuckyBtnPos() {
    gx::Node* n = Seek(Seek("Panel_Bg"), "btn_lucky");
    return n ? n->getPosition() : gx::Vec2::ZERO;
}

// The head's position is relative to its parent, so the parent converts it to world coordinates.
// Without a view or a head node the answer is 0, 0.
void TableScene::GetUserPositionInGame(std::uint16_t wChairID, float& x, float& y) {
    x = y = 0.f;
    gx::Node* head = SeatPart(ViewOf(wChairID), "img_head");
    if (!head || !head->getParent()) return;
    const gx::Vec2 world = head->getParent()->convertToWorldSpace(head->getPosition());
    x = world.x;
    y = world.y;
}

// The position is left untouched when the chair has no view or the bubble node is missing, so the
// caller should give it a starting value. Views 2 and 3 return true, and so does an unknown chair.
bool TableScene::GetBubblePosition(std::uint16_t wChairID, gx::Vec2& position) {
    const int view = ViewOf(wChairID);
    if (view < 0) return true;
    if (gx::Node* n = Seek(Seek("Panel_Players"), Numbered("chat_msg%d", view).c_str()))
        position = n->getPosition();
    return view == 2 || view == 3;
}

// ---------------------------------------------------------------------------------------------------
// Messages and buttons

bool TableScene::OnSocketRead(std::uint16_t wMainCmd, std::uint16_t wSubCmd, void* pData,
                              std::uint16_t wSize) {
    if (wMainCmd != kMainGame) return true;
    // A missing record is treated as an empty one, so the readers never get a length without bytes
    // behind it.
    if (!pData) wSize = 0;
    const auto* data = static_cast<const std::uint8_t*>(pData);
    switch (wSubCmd) {
    case 104:
        OnSubChangeTrustee(data, wSize);
        break;
    case 105:
        OnSubUserScore(data, wSize);
        break;
    case 111:
        OnSubDrawCard(data, wSize);
        break;
    case 112:
        OnSubSwapRoomScore(data, wSize);
        break;
    case 101:
        OnSubOutCard(data, wSize);
        break;
    case 102:
        OnSubPassCard(data, wSize);
        break;
    case 103:
        OnSubGameConclude(data, wSize);
        break;
    case 113:
        OnSubDispatchCard(data, wSize);
        break;
    case 115:
        OnSubFirstOutCard(data, wSize);
        break;
    case 117:
        OnSubConfig(data, wSize);
        break;
    default:
        // Commands that are not shared go to the game's own handler. The result is true even when
        // a handler refuses its record.
        OnGameMessage(wSubCmd, data, wSize);
        break;
    }
    return true;
}

// The sign is set for the chair in the message, while the cover is touched for the own chair
// alone. A looker never gets the cover, since tapping it would send a command.
void TableScene::OnSubChangeTrustee(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_ChangeTrustee msg;
    if (!ReadChangeTrustee(data, size, msg)) return;
    ShowTrusteeSign(msg.wChairID, msg.bTrustee);
    m_bMayPass = false;
    if (IsMyChair(msg.wChairID) && !IsLookon()) Show(Seek("Panel_Trustee"), msg.bTrustee);
}

void TableScene::OnSubUserScore(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_WinScore msg;
    // The text is updated without revealing the labels; they stay hidden until PrepareTrickPlay
    // shows them.
    if (ReadWinScore(data, size, msg)) ShowRunningScores(msg.lScore, false);
}

void TableScene::OnSubDrawCard(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_DrawCard msg;
    if (!ReadDrawCard(data, size, m_Settings.cardValue, msg)) return;
    // The drawn cards are kept in the scene as well as shown; ResetGameDate clears the copy.
    std::memcpy(m_cbDrawCards, msg.cbCard, sizeof m_cbDrawCards);
    ShowDrawnCards(m_cbDrawCards);
}

void TableScene::OnSubSwapRoomScore(const std::uint8_t* data, std::uint16_t size) {
    CMD_S_SwapRoomScore msg;
    if (!IsFriendRoom() || !ReadSwapRoomScore(data, size, msg)) return;
    std::copy(std::begin(msg.lScore), std::end(msg.lScore), m_lRoomScore);
}

// The status is set before the record is read, so a refused record still leaves the table marked
// as free. After a good one the table is laid anew, and LayTableAnew also works out m_nLocalPhase,
// which the test for an already ready player below relies on.
void TableScene::RestoreFree(bool looker, const void* data, std::uint16_t size) {
    m_cbGameStatus = kStatusFree;
    CMD_S_StatusFree free;
    if (!ReadStatusFree(data, size, free)) return;
    LayTableAnew();
    if (looker) {
        Show(Seek("Panel_Trustee"), false);
        m_bAllowLookon = false;
    }
    if (looker || IsLookon() || !Global().GetMyUserInfo() || m_nLocalPhase == kPhaseReady) return;
    // The ready button is shown if the record names the own chair, but the waiting clock starts in
    // either case.
    if (IsMyChair(free.wChairID)) Show(Seek("btn_ready"), true);
    SetReadyWaitClock();
}

void TableScene::StopTableSteps() {
    unschedule(kResultKey);
    unschedule(kDealKey);
    // A seat switch may be cut off halfway, so the seats are filled in again at once. The test
    // must come before unschedule, or there would be no way to tell that the step was pending.
    if (isScheduled(kSwitchKey)) {
        unschedule(kSwitchKey);
        for (int v = 0; v < kViews; ++v)
            RefreshSeat(v);
    }
    KillGameClock();
    CloseReadyClock();
    StopGameSteps();
}

// Brings the scene back to an empty table between games. The steps are stopped first, so that none
// of them acts on a table that has already been reset.
void TableScene::LayTableAnew() {
    StopTableSteps();
    Show(Seek(m_Settings.resultPanel), false);
    ResetGameUI();
    ResetGameDate();
    OnResultClosed();
    m_bGameEnded = false;
    m_bMayPass = false;
    m_lTribute = 0;
    m_nReadyCountdown = kCountdown;
    const tagUserInfo* me = Global().GetMyUserInfo();
    // The reset tells nothing about readiness, so the phase is taken from the user's status: a
    // player who is already ready is not asked again.
    m_nLocalPhase = me && me->cbUserStatus == US_READY ? kPhaseReady : kPhaseIdle;
    Show(Seek("btn_ready"), false);
    SetShotTouchable(true);
    RemoveDrawnCards();
    for (int v = 0; v < kViews; ++v) {
        if (gx::Node* seat = Seat(v)) {
            // A running move would go on shifting the seat after setPosition, so actions are
            // stopped first.
            seat->stopAllActions();
            seat->setPosition(m_ptSeatHome[v]);
        }
        if (gx::Node* bonus = SeatPart(v, "bomb_bonus")) {
            // The bonus may be stopped while enlarged, so its scale is put back by hand and it is
            // hidden without waiting for the end of its sequence.
            bonus->stopAllActions();
            bonus->setScale(1.f);
            bonus->setVisible(false);
        }
        Show(SeatPart(v, "score_total"), false);
        const tagUserInfo* user = TableUser(Global().SwichToRealChairID(static_cast<std::uint16_t>(v)));
        Show(SeatPart(v, "icon_ready"), user && user->cbUserStatus == US_READY);
    }
}

// Returns true just for a running game, when the caller should go on to restore it. The free state
// is handled completely here, and any other status is stored and ends the restore.
bool TableScene::EnterRunningGame(std::uint8_t status, bool looker, const void* data, std::uint16_t size) {
    if (!data) size = 0;
    // The status is the table's even when its record is refused: a ready event during a running game
    // must not mark the seat ready.
    m_cbGameStatus = status;
    if (status == kStatusFree) {
        RestoreFree(looker, data, size);
        return false;
    }
    return status == kStatusPlay;
}

// First step of restoring a running game: the later steps read the current chair, the clock
// seconds and the card counts stored here. turnCards must hold turnCount bytes, and turnCount must
// not exceed the size of m_cbTurnCards.
void TableScene::RestoreTurnState(bool looker, std::uint16_t current, std::uint8_t clockSeconds,
                                  std::uint8_t turnCount, const std::uint8_t* turnCards,
                                  const std::uint8_t (&counts)[kChairs]) {
    // Either source is enough to count as a looker: the caller's flag or what the frame says now.
    // The other restore steps join the two in the same way.
    looker = looker || IsLookon();
    m_cbGameStatus = kStatusPlay;
    m_bLookon = looker;
    if (looker) {
        Show(Seek("Panel_Trustee"), false);
        m_bAllowLookon = false;
        Show(Seek("Btns_CardShot"), false);
        Show(Seek("Btns_CardSort"), false);
    }
    CloseReadyClock();
    Show(Seek("btn_ready"), false);
    m_nLocalPhase = kPhasePlaying;
    m_wCurrentUser = current;
    m_cbOutSeconds = clockSeconds;
    m_cbTurnCount = turnCount;
    std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
    std::memcpy(m_cbTurnCards, turnCards, turnCount);
    std::memcpy(m_cbCardCount, counts, sizeof m_cbCardCount);
}

// Room scores are copied before ShowSeatScores prints them at the end. Outside a friend room they
// are neither stored nor shown.
void TableScene::RestoreSeatSigns(const std::uint8_t (&trustee)[kChairs],
                                  const std::int64_t (&roomScore)[kChairs], bool looker) {
    looker = looker || IsLookon();
    if (IsFriendRoom()) std::copy(std::begin(roomScore), std::end(roomScore), m_lRoomScore);
    for (std::uint16_t c = 0; c < kChairs; ++c) {
        Show(SeatPart(ViewOf(c), "icon_ready"), false);
        ShowTrusteeSign(c, trustee[c] != 0);
        if (IsMyChair(c) && trustee[c] != 0) {
            if (looker) {
                Show(Seek("Panel_Trustee"), false);
            } else {
                // A returning player found under trustee sends one zero byte with SUB_C_TRUSTEE,
                // unlike the tap on the cover, which sends no payload. The cover is not opened
                // here; the server's answer decides it. A looker sends nothing.
                const std::uint8_t zero = 0;
                Send(SUB_C_TRUSTEE, &zero, 1);
            }
        }
    }
    if (IsFriendRoom()) ShowSeatScores();
}

// Decides whether a row of own cards can be used. A player's unsound row is refused, while a
// looker's is accepted with its cards zeroed, so that the count alone remains and HoldsOwnCards
// later tells the difference. rowSize is in bytes and must cover the whole row.
bool TableScene::TakeOwnRow(std::uint8_t* cards, std::size_t rowSize, bool sound, bool looker) const {
    if (sound) return true;
    if (!looker && !IsLookon()) return false;
    std::memset(cards, 0, rowSize);
    return true;
}

// Returns false for an empty hand, which is stored as empty but not drawn. The stored cards are
// kept in value order even though the row is drawn sorted by count, as DrawOwnHand sorts a copy.
bool TableScene::RestoreOwnHand(const std::uint8_t* cards, std::uint8_t count, bool looker) {
    looker = looker || IsLookon();
    std::memset(m_cbHandCards, 0, sizeof m_cbHandCards);
    m_cbHandCount = count;
    if (count == 0) return false;
    std::memcpy(m_cbHandCards, cards, count);
    SortByValue(m_cbHandCards, count);
    DrawOwnHand(2);
    if (!looker) Show(Seek("Btns_CardSort"), true);
    return true;
}

// Old pass signs are hidden before the new ones are worked out, since RestorePassSigns can only
// add them. With kNoChair nobody has a play on the table, and the rows stay empty.
void TableScene::RestoreTablePlay(std::uint16_t turnUser, const std::uint8_t* cards, std::uint8_t count) {
    ClearOutRows();
    if (turnUser != kNoChair) LayPlay(turnUser, cards, count, CardRow::kOut);
    HidePassSigns();
    RestorePassSigns(turnUser);
}

// Expects RestoreTurnState to have run, because the turn's owner and the remaining seconds come
// from there. The clock starts for whoever's turn it is, the buttons are offered just for the own
// one.
void TableScene::ResumeTurn(bool mayPass, bool looker) {
    looker = looker || IsLookon();
    if (IsMyChair(m_wCurrentUser)) {
        gx::Node* shot = Seek("Btns_CardShot");
        SetEnabled(Seek(shot, "btn_pass"), mayPass);
        if (looker) {
            Show(shot, false);
        } else {
            Show(shot, true);
            FillHints();
            VerdictOutCard();
        }
    }
    SetGameClock(m_wCurrentUser, CLOCK_TURN, m_cbOutSeconds);
}

// ---------------------------------------------------------------------------------------------------
// The deal and its end

bool TableScene::BeginDeal(std::uint16_t current, const std::uint8_t (&counts)[kChairs],
                           const std::uint8_t (&hands)[kChairs][kMaxCards]) {
    // The own hand is picked by chair; without a chair a null hand is passed on, and the other
    // overload then deals no own cards.
    const std::uint16_t me = GetMeChairID();
    return BeginDeal(current, counts, me < kChairs ? hands[me] : nullptr);
}

bool TableScene::BeginDeal(std::uint16_t current, const std::uint8_t (&counts)[kChairs],
                           const std::uint8_t* ownHand) {
    const std::uint16_t me = GetMeChairID();
    // Without a chair or a hand the own count is 0. That is not an error: the deal goes on and the
    // own row stays empty.
    const std::uint8_t own = me < kChairs && ownHand ? counts[me] : 0;
    // A looker without sight may be sent zeros for the watched hand: he is dealt backs for the count.
    const bool sound = own > 0 && CardsSound(ownHand, own);
    // Refused before any state changes, so a bad deal leaves the table as it was. For example, 27
    // unsound cards stop a player's deal, but a looker without sight goes on with a count of 27
    // and a zeroed hand.
    if (own > 0 && !sound && !(IsLookon() && !m_bAllowLookon)) return false;
    // A looker may still have the last game's result open, so it is closed here and the old table
    // cleared before the new deal is stored.
    if (IsLookon() && m_bGameEnded) {
        Show(Seek(m_Settings.resultPanel), false);
        ResetGameUI();
        ResetGameDate();
    }
    m_nLocalPhase = kPhaseDealing;
    m_cbGameStatus = kStatusPlay;
    ClearHints();
    m_wCurrentUser = current;
    m_cbTurnCount = 0;
    std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
    std::memcpy(m_cbCardCount, counts, sizeof m_cbCardCount);
    for (int v = 0; v < kViews; ++v)
        Show(SeatPart(v, "icon_ready"), false);
    std::memset(m_cbHandCards, 0, sizeof m_cbHandCards);
    // The count is kept even when the cards are not copied. DrawOwnHand can then lay backs, and
    // TakeOwnPlay can lower the number without knowing the cards.
    m_cbHandCount = own;
    if (sound) std::memcpy(m_cbHandCards, ownHand, own);
    Show(Seek("Btns_CardShot"), false);
    RemoveDrawnCards();
    ClearOutRows();
    return true;
}

// Changes whether the three buttons take touches and leaves their look and visibility alone,
// unlike SetEnabled.
void TableScene::SetShotTouchable(bool touchable) {
    gx::Node* shot = Seek("Btns_CardShot");
    for (const char* name : {"btn_out", "btn_pass", "btn_hint"})
        if (auto* w = dynamic_cast<gx::ui::Widget*>(Seek(shot, name))) w->setTouchEnabled(touchable);
}

// The play buttons stay dead from here until StartTrickPlay. The null scores reveal the running
// totals without changing their text.
void TableScene::PrepareTrickPlay() {
    m_nLocalPhase = kPhasePlaying;
    ClearOutRows();
    SetShotTouchable(false);
    ShowRunningScores(nullptr, true);
}

// A looker gets no sort buttons and no live play buttons here; LayTableAnew makes the play buttons
// touchable again for the next table.
void TableScene::StartTrickPlay(std::uint8_t clockSeconds) {
    if (!IsLookon()) {
        SetShotTouchable(true);
        DrawOwnHand(2);
        Show(Seek("Btns_CardSort"), true);
    }
    StartTurnClock(clockSeconds);
    Show(Seek("nodeTurnScore"), true);
    // DrawOwnHand sorted a copy for the screen, so the stored hand is put in value order
    // separately.
    SortByValue(m_cbHandCards, m_cbHandCount);
}

// Stores the play that has to be beaten and starts the next player's clock; drawing is left to
// LayTablePlay. The array is zeroed first, so a shorter play leaves no cards of a longer one
// behind its count.
void TableScene::TakeTablePlay(std::uint16_t current, const std::uint8_t* cards, std::uint8_t count,
                               std::uint8_t clockSeconds) {
    m_wCurrentUser = current;
    m_cbTurnCount = count;
    std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
    std::memcpy(m_cbTurnCards, cards, count);
    StartTurnClock(clockSeconds);
}

// For a chair that leads with nothing to beat. The old play is emptied before FillHints and
// VerdictOutCard run, so neither works with it still stored.
void TableScene::LeadAgain() {
    m_cbTurnCount = 0;
    std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
    ClearHints();
    if (!IsMyChair(m_wCurrentUser) || IsLookon()) return;
    FillHints();
    VerdictOutCard();
}

void TableScene::StartTurnClock(std::uint8_t clockSeconds) {
    m_cbOutSeconds = clockSeconds;
    SetGameClock(m_wCurrentUser, CLOCK_TURN, clockSeconds);
}

void TableScene::CloseDeal() {
    m_nLocalPhase = kPhaseOver;
    Show(Seek("Panel_Trustee"), false);
    KillGameClock();
    CloseReadyClock();
}

// The result tells the caller whether this is a friend room, where the base score has no meaning
// on the panel and is hidden with its caption.
bool TableScene::ShowBaseScore(gx::Node* panel, std::int32_t baseScore) {
    const bool friendRoom = IsFriendRoom();
    Show(Seek(panel, "word_basescore"), !friendRoom);
    Show(Seek(panel, "num_basescore"), !friendRoom);
    if (!friendRoom) SetText(Seek(panel, "num_basescore"), std::to_string(baseScore));
    return friendRoom;
}

void TableScene::ShowRoomCoins(const std::int32_t (&coins)[kChairs]) {
    for (std::uint16_t c = 0; c < kChairs; ++c)
        if (TableUser(c))
            SetText(SeatPart(ViewOf(c), "num_coin"), (coins[c] >= 0 ? "+" : "") + TransformToWan(coins[c]));
}

// Returns true for a taken seat, whose texts the caller still has to fill. For an empty seat the
// row is blanked here, including the labels named in texts, so that nothing of an earlier result
// remains.
bool TableScene::ShowResultRow(gx::Node* row, const tagUserInfo* user,
                               std::initializer_list<const char*> texts) {
    gx::Node* head = Seek(row, "img_head");
    Show(head, user != nullptr);
    if (user) {
        Global().loadFaceImage(head, user->dwUserID, user->wFaceID, user->dwCustomFaceVer, false);
        return true;
    }
    Show(Seek(row, "img_order"), false);
    SetText(Seek(row, "text_nick"), "");
    for (const char* text : texts)
        SetText(Seek(row, text), "");
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Buttons

void TableScene::onButtonCmd(int command) {
    switch (command) {
    case CMD_SETTING:
        if (m_pFrame) m_pFrame->ShowSettingView("");
        break;
    case CMD_CHAT:
        if (m_pFrame) m_pFrame->ShowChatView();
        break;
    case CMD_PASS:
        DoPass();
        break;
    case CMD_HINT:
        DoHint();
        break;
    case CMD_OUT:
        DoOut(SUB_C_OUT_CARD);
        break;
    case CMD_EXIT:
    case CMD_QUIT:
        LeaveTable();
        break;
    case CMD_CONTINUE:
        DoContinue();
        break;
    case CMD_SORT_VALUE:
        // Sort mode 1 is by card value and mode 2 by the number of equal cards; DrawOwnHand and
        // DoSort use the same numbers.
        DoSort(1);
        break;
    case CMD_SORT_COUNT:
        DoSort(2);
        break;
    case CMD_READY:
        if (m_pFrame && !IsLookon()) m_pFrame->SendReady();
        break;
    default:
        OnGameButton(command);
        break;
    }
}

// A free table is left at once. During a game the player is asked first, and the flag keeps a
// second press from opening another box over the first.
void TableScene::LeaveTable() {
    if (!m_pFrame) return;
    if (m_cbGameStatus == kStatusFree) {
        m_pFrame->ExitGame(false);
        return;
    }
    if (m_bExitBoxOpen) return;
    const char* text = Global().language("ExitGame");
    // Open before asking: a platform box may answer at once.
    m_bExitBoxOpen = true;
    // A false return is taken to mean that no box was opened, so the flag is cleared; otherwise
    // the exit button would stay dead.
    if (!game_dialogs::askTwoButtons(this, text ? text : "ExitGame", [this](bool confirmed) {
            m_bExitBoxOpen = false;
            if (confirmed && m_pFrame) m_pFrame->ExitGame(true);
        }))
        m_bExitBoxOpen = false;
}

void TableScene::ClearHints() {
    // Zeroing the bytes works as long as the hint record stays plain data; it must not be given
    // members such as std::vector. A search count of 0 makes the hint button act as a pass.
    std::memset(&m_Hints, 0, sizeof m_Hints);
    m_cbHintIndex = 0;
}

// The caller's buffer must have room for a full hand, as every card may be raised. The cards come
// out in value order and not in the order of the row.
std::uint8_t TableScene::RaisedCards(std::uint8_t* out) const {
    const std::uint8_t n = m_Hand.GetShotCard(out);
    SortByValue(out, n);
    return n;
}

// Gives 0 when the raised cards form no known type. The buffer is filled either way, so the
// returned count decides whether it may be used.
std::uint8_t TableScene::RaisedPlay(std::uint8_t* out) const {
    const std::uint8_t n = RaisedCards(out);
    return n > 0 && CardType(out, n) != 0 ? n : 0;
}

// Judges the raised cards and sets the out button to match. The button is lit when it is the own
// turn in a running game, the cards form a type and MayPlay accepts them. It must be called again
// whenever the raised cards, the turn or the play to beat change.
bool TableScene::VerdictOutCard() {
    std::uint8_t raised[kMaxCards] = {};
    const std::uint8_t n =
        IsMyChair(m_wCurrentUser) && m_cbGameStatus == kStatusPlay ? RaisedPlay(raised) : 0;
    const bool ok = n > 0 && MayPlay(raised, n);
    SetEnabled(Seek(Seek("Btns_CardShot"), "btn_out"), ok);
    return ok;
}

void TableScene::DoPass() {
    // The player who leads a trick has nothing to pass on.
    if (m_cbTurnCount == 0 && IsMyChair(m_wCurrentUser)) return;
    Send(SUB_C_PASS_CARD, nullptr, 0);
    // The turn is given up locally without waiting for the server, so VerdictOutCard turns down
    // any play made in between.
    m_wCurrentUser = kNoChair;
    ClearHints();
    m_Hand.UnShotAllCard();
    m_bMayPass = false;
}

void TableScene::DoHint() {
    if (m_Hints.cbSearchCount == 0) {
        DoPass();
        return;
    }
    // Repeated presses go round the hints. With 3 of them, index 2 raises the last one and stores
    // (2 + 1) % 3 = 0, so the next press starts again with the first.
    const int at = m_cbHintIndex % m_Hints.cbSearchCount;
    m_Hand.SetShootCard(m_Hints.cbResultCard[at], m_Hints.cbCardCount[at], true);
    m_cbHintIndex = static_cast<std::uint8_t>((at + 1) % m_Hints.cbSearchCount);
    VerdictOutCard();
}

void TableScene::DoOut(std::uint16_t sub) {
    std::uint8_t cards[kMaxCards] = {};
    const std::uint8_t n = RaisedCards(cards);
    // The check is run again at the press, so the state of the button alone is not relied on. It
    // also sets the button anew.
    if (n == 0 || !VerdictOutCard()) return;
    const std::vector<std::uint8_t> bytes = WriteOutCard(cards, n);
    Send(sub, bytes.data(), static_cast<std::uint16_t>(bytes.size()));
    // With no current chair a quick second press fails in VerdictOutCard and the play is not sent
    // twice. The hand still holds the cards; they leave it in TakeOwnPlay.
    m_wCurrentUser = kNoChair;
    ClearHints();
}

void TableScene::DoSort(int mode) {
    if (mode == m_nSortMode) return;
    // A single card has no order to change, and a hand of two is not sorted by count. TakeOwnPlay
    // follows the same limit when a hand shrinks to two.
    if (mode == 1 && m_cbHandCount <= 1) return;
    if (mode == 2 && m_cbHandCount <= 2) return;
    DrawOwnHand(mode);
    // The row has been rebuilt, so no card is raised any more and there is nothing to play.
    SetEnabled(Seek(Seek("Btns_CardShot"), "btn_out"), false);
}

// Clears the finished game before reporting ready, so a deal that follows meets an empty table. A
// looker closes the result without reporting.
void TableScene::DoContinue() {
    ResetGameUI();
    ResetGameDate();
    Show(Seek(m_Settings.resultPanel), false);
    OnResultClosed();
    if (m_pFrame && !IsLookon()) m_pFrame->SendReady();
}

// ---------------------------------------------------------------------------------------------------
// Rows

void TableScene::DrawOwnHand(int sortMode) {
    // The mode is stored even when the row is laid face down, because DoSort and TakeOwnPlay
    // compare with it.
    m_nSortMode = sortMode;
    gx::Node* sort = Seek("Btns_CardSort");
    // One sort button is visible at a time, and it offers the order that is not on screen: after
    // sorting by value the count button appears, after any other mode the value button.
    Show(Seek(sort, "btn_sortvalue"), sortMode != 1);
    Show(Seek(sort, "btn_sortcount"), sortMode == 1);
    if (!OwnRowFaceUp()) {
        m_Hand.SetCardBack(m_cbHandCount);
        return;
    }
    // Sorting a copy leaves the stored hand in its own order. The row must be filled before it is
    // stretched and its equal cards are counted.
    std::uint8_t cards[kMaxCards] = {};
    std::memcpy(cards, m_cbHandCards, m_cbHandCount);
    if (sortMode == 2)
        SortByCount(cards, m_cbHandCount);
    else
        SortByValue(cards, m_cbHandCount);
    m_Hand.SetCardDate(cards, m_cbHandCount, CardRow::kHand);
    m_Hand.StretchCards();
    m_Hand.ShowEachSameCardCount();
}

std::uint8_t TableScene::RemovePlayed(const std::uint8_t* cards, std::uint8_t count, std::uint8_t* row,
                                      std::uint8_t rowCount) const {
    // Works on removed places being zero and ending up behind the remaining cards after the sort.
    // A row of 5 less a play of 2 then reads three cards and a zero, so the result is 3.
    RemoveCards(cards, count, row, rowCount);
    SortByValue(row, rowCount);
    std::uint8_t left = 0;
    while (left < rowCount && row[left] != 0)
        ++left;
    return left;
}

// One zero byte within the count means that the cards are not known. An empty hand passes as
// known.
bool TableScene::HoldsOwnCards() const {
    return std::none_of(m_cbHandCards, m_cbHandCards + m_cbHandCount, [](std::uint8_t c) { return c == 0; });
}

// Takes the own play out of the hand and redraws what remains. The hand count and the own entry of
// the seat counts are set to the same number, because RestorePassSigns reads the latter.
void TableScene::TakeOwnPlay(const std::uint8_t* cards, std::uint8_t count) {
    Show(Seek("Btns_CardShot"), false);
    // A row known by its count alone goes down by the cards played.
    const std::uint8_t left = HoldsOwnCards() ? RemovePlayed(cards, count, m_cbHandCards, m_cbHandCount)
                              : m_cbHandCount > count ? static_cast<std::uint8_t>(m_cbHandCount - count)
                                                      : std::uint8_t{0};
    m_cbHandCount = left;
    const std::uint16_t me = GetMeChairID();
    if (me < kChairs) m_cbCardCount[me] = left;
    if (left >= 2) {
        // The player's order is kept, except that two cards go back to value order. A hand of 5
        // sorted by count that plays 3 has 2 left and is drawn in mode 1; with 4 left it would
        // stay in mode 2.
        DrawOwnHand(m_nSortMode == 1 || left == 2 ? 1 : 2);
    } else if (left == 1) {
        // A single card needs no stretching and no count of equal cards, so it is laid directly
        // and not through DrawOwnHand.
        if (!OwnRowFaceUp())
            m_Hand.SetCardBack(1);
        else
            m_Hand.SetCardDate(m_cbHandCards, 1, CardRow::kHand);
    } else {
        m_Hand.SetCardDate(nullptr, 0, CardRow::kHand);
        Show(Seek("Panel_Trustee"), false);
        Show(Seek("Btns_CardSort"), false);
    }
}

void TableScene::LayTablePlay(std::uint16_t who, const std::uint8_t* cards, std::uint8_t count,
                              std::int32_t tribute, const std::int32_t (&tributeTotals)[kChairs]) {
    m_lTribute = tribute;
    Show(Seek("Btns_CardShot"), false);
    // m_cbTurnCount must still describe the play before this one, so call this ahead of
    // TakeTablePlay. Zero means that a new trick begins, and the old plays are cleared from all
    // seats.
    if (m_cbTurnCount == 0) ClearOutRows();
    UpdateGongXian(tributeTotals);
    if (tribute != 0) PlayGongXian(ViewOf(who), tribute);
    LayPlay(who, cards, count, CardRow::kOut);
}

// The subtraction is done in int and held at 0: a seat believed to have 3 cards that plays 5 ends
// with 0 and does not wrap round to 254.
void TableScene::TakePlayedCards(std::uint16_t who, const std::uint8_t* cards, std::uint8_t count) {
    if (IsMyChair(who))
        TakeOwnPlay(cards, count);
    else if (who < kChairs)
        m_cbCardCount[who] = static_cast<std::uint8_t>(std::max(0, m_cbCardCount[who] - count));
}

void TableScene::ShowFinishers(std::uint16_t finishCount, std::uint16_t firstFinish,
                               std::uint16_t secondFinish) {
    if (finishCount != 0) ShowFinishSign(firstFinish, 1);
    if (finishCount == 2) ShowFinishSign(secondFinish, 2);
}

// The passer's row makes way for the pass sign. The next player's row is cleared as well, since
// his earlier play is over once his turn comes.
void TableScene::TakePass(std::uint16_t passer, std::uint16_t current) {
    ClearHints();
    m_wCurrentUser = current;
    ClearOutRow(passer);
    ClearOutRow(current);
    ShowPassSign(passer, true);
    PlayPassSound(GenderOf(passer));
}

// Does not look at whose turn it is, so the caller must have stored the own chair as the current
// one; otherwise VerdictOutCard keeps the out button off.
void TableScene::OfferOwnTurn(bool mayPass) {
    gx::Node* shot = Seek("Btns_CardShot");
    if (IsLookon()) {
        Show(shot, false);
        return;
    }
    FillHints();
    Show(shot, true);
    SetEnabled(Seek(shot, "btn_pass"), mayPass);
    VerdictOutCard();
}

// Zeroing the turn count is what makes the next player a leader: DoPass then refuses his pass, and
// LayTablePlay clears the rows for his play.
void TableScene::CloseTrick(std::int32_t turnScore) {
    ShowTurnScore(turnScore);
    m_cbTurnCount = 0;
    std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
    ClearOutRows();
    Show(Seek("Btns_CardShot"), false);
}

void TableScene::ClearOutRows() {
    for (CardRow& row : m_Out)
        row.SetCardDate(nullptr, 0, CardRow::kOut);
}

void TableScene::ClearOutRow(std::uint16_t chair) {
    const int view = ViewOf(chair);
    if (view >= 0) m_Out[view].SetCardDate(nullptr, 0, CardRow::kOut);
}

// The badge line is worked out from the cards by the game, and the row's rules decide whether a
// badge is shown for it. A chair without a view is skipped.
void TableScene::LayPlay(std::uint16_t chair, const std::uint8_t* cards, std::uint8_t count, int kind) {
    const int view = ViewOf(chair);
    if (view < 0) return;
    m_Out[view].SetCardDate(cards, count, kind, BadgeLine(cards, count));
}

void TableScene::ShowPassSign(std::uint16_t chair, bool shown) {
    Show(SeatPart(ViewOf(chair), "icon_pass"), shown);
}

void TableScene::HidePassSigns() {
    for (int v = 0; v < kViews; ++v)
        Show(SeatPart(v, "icon_pass"), false);
}

void TableScene::ShowTrusteeSign(std::uint16_t chair, bool shown) {
    Show(SeatPart(ViewOf(chair), "board_trustee"), shown);
}

void TableScene::ShowFinishSign(std::uint16_t chair, int place) {
    gx::Node* sign = SeatPart(ViewOf(chair), "hint_order");
    if (!sign) return;
    SetPicture(sign, Res(Numbered("hint_rank%d.png", place)));
    sign->setVisible(true);
}

void TableScene::ShowTurnScore(std::int32_t score) {
    Show(Seek("nodeTurnScore"), true);
    SetText(Seek("num_turnScore"), std::to_string(score));
}

// Null scores leave the texts alone, and show set to false leaves the visibility alone, so the two
// jobs can be done separately. Totals are written for taken chairs only, but shown for empty ones
// too.
void TableScene::ShowRunningScores(const std::int32_t* scores, bool show) {
    for (std::uint16_t c = 0; c < kChairs; ++c) {
        gx::Node* total = SeatPart(ViewOf(c), "score_total");
        if (show) Show(total, true);
        if (scores && TableUser(c)) SetText(total, std::to_string(scores[c]));
    }
}

void TableScene::ShowSeatScores() {
    for (std::uint16_t c = 0; c < kChairs; ++c)
        if (TableUser(c)) SetText(SeatPart(ViewOf(c), "num_coin"), Signed(m_lRoomScore[c]));
}

void TableScene::RefreshSeat(int view) {
    const std::uint16_t chair = Global().SwichToRealChairID(static_cast<std::uint16_t>(view));
    const tagUserInfo* user = TableUser(chair);
    // This test also protects the index below: TableUser gives null for a chair outside the table,
    // so m_lRoomScore is read with a valid chair.
    if (!user || !Seat(view)) return;
    Seat(view)->setVisible(true);
    SetText(SeatPart(view, "nick"), user->szNickName);
    Show(SeatPart(view, "nick"), true);
    gx::Node* coin = SeatPart(view, "num_coin");
    // A friend room shows the signed score of the room, other tables the user's own total.
    SetText(coin, IsFriendRoom() ? Signed(m_lRoomScore[chair]) : TransformToWan(user->lScore));
    Show(coin, true);
    Show(SeatPart(view, "icon_coin"), true);
    Global().loadFaceImage(SeatPart(view, "img_head"), user->dwUserID, user->wFaceID, user->dwCustomFaceVer,
                           false);
}

// Works out who has passed from the distance between the last play and the current chair, as the
// turn moves to lower chair numbers. With four chairs and chair 0 to move, a last play by 3 means
// that 2 and 1 passed, a play by 2 that 1 passed, and a play by 1 that nobody did.
void TableScene::RestorePassSigns(std::uint16_t tableChair) {
    if (m_wCurrentUser >= kChairs || tableChair >= kChairs) return;
    const std::uint16_t cur = m_wCurrentUser;
    auto sign = [&](int step) {
        const std::uint16_t c = static_cast<std::uint16_t>((cur + step) % kChairs);
        // A chair without cards has finished and was skipped, so it did not pass.
        if (m_cbCardCount[c] > 0) ShowPassSign(c, true);
    };
    if (tableChair == (cur + 3) % kChairs) {
        sign(1);
        sign(2);
    } else if (tableChair == (cur + 2) % kChairs) {
        sign(1);
    }
}

void TableScene::RemoveDrawnCards() {
    gx::Node* boards = Seek("Panel_CardBoards");
    if (!boards) return;
    for (int v = 0; v < kViews; ++v)
        boards->removeChildByTag(kDrawnTag + v);
}

// Earlier cards are removed first, as the new ones reuse the same tags. A chair with card 0 gets
// no picture, but its ready sign is still hidden.
void TableScene::ShowDrawnCards(const std::uint8_t cards[kChairs]) {
    gx::Node* boards = Seek("Panel_CardBoards");
    RemoveDrawnCards();
    for (std::uint16_t c = 0; c < kChairs; ++c) {
        const int view = ViewOf(c);
        if (view < 0) continue;
        Show(SeatPart(view, "icon_ready"), false);
        gx::Node* at = Seek(boards, Numbered("drawn_card%d", view).c_str());
        if (!boards || !at || cards[c] == 0) continue;
        CardSprite* card = CardSprite::CreateCard(cards[c], false);
        if (!card) continue;
        card->SetCardData(cards[c]);
        card->setScale(0.4f);
        card->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
        card->setPosition(at->getPosition());
        boards->addChild(card, 1, kDrawnTag + view);
    }
}

// ---------------------------------------------------------------------------------------------------
// Resets

void TableScene::ResetGameDate() {
    m_wCurrentUser = kNoChair;
    m_cbTurnCount = 0;
    std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
    m_cbHandCount = 0;
    std::memset(m_cbHandCards, 0, sizeof m_cbHandCards);
    std::memset(m_cbCardCount, 0, sizeof m_cbCardCount);
    ClearHints();
    // Mode 0 matches neither sort mode, so the first call of DoSort is not turned down as a
    // repeat.
    m_nSortMode = 0;
    std::memset(m_cbDrawCards, 0, sizeof m_cbDrawCards);
    m_nResultCountdown = kCountdown;
    ResetGameDateExtra();
}

// Puts the screen back to its state before a deal; the stored hand and counts belong to
// ResetGameDate, and callers run both.
void TableScene::ResetGameUI() {
    unschedule(kResultKey);
    Show(Seek("board_dispatch"), false);
    if (m_Hand.m_pCardLayout) m_Hand.m_pCardLayout->stopAllActions();
    for (int v = 0; v < kViews; ++v) {
        m_Out[v].SetCardDate(nullptr, 0, CardRow::kOut);
        m_Left[v].SetCardDate(nullptr, 0, CardRow::kOut);
        for (const char* hidden : {"board_trustee", "icon_pass", "hint_order"})
            Show(SeatPart(v, hidden), false);
        SetText(SeatPart(v, "score_total"), "0");
        SetText(SeatPart(v, "gxnum"), "0");
        // View 0 is skipped: the own cards are shown in the hand row and not as a card back at the
        // seat.
        if (v != 0) Show(SeatPart(v, "cardback"), false);
    }
    Show(Seek("layer_firstscore"), false);
    Show(Seek("nodeTurnScore"), false);
    SetText(Seek("num_turnScore"), "0");
    Show(Seek("Panel_Trustee"), false);
    m_Hand.SetCardDate(nullptr, 0, CardRow::kHand);
    Show(Seek("Btns_CardShot"), false);
    SetEnabled(Seek(Seek("Btns_CardShot"), "btn_out"), false);
    Show(Seek("Btns_CardSort"), false);
    m_Friend.SetCardDate(nullptr, 0, CardRow::kOther);
    gx::Node* result = Seek(m_Settings.resultPanel);
    SetText(Seek(result, "count_down"), "15");
    Show(Seek(result, "hint_bankrupt"), false);
    for (int i = 0; i < kViews; ++i)
        Show(Seek(Seek(result, Numbered("player%d", i).c_str()), "icon_bankrupt"), false);
    ResetGameUIExtra();
}

// ---------------------------------------------------------------------------------------------------
// Tribute and bombs

void TableScene::UpdateGongXian(const std::int32_t totals[kChairs]) {
    for (std::uint16_t c = 0; c < kChairs; ++c)
        if (TableUser(c)) SetText(SeatPart(ViewOf(c), "gxnum"), std::to_string(totals[c]));
}

// The seat that earns the bonus shows three times the value, as the three others pay it once each:
// a value of 100 gives +300 there and -100 elsewhere.
void TableScene::PlayGongXian(int view, std::int32_t value) {
    for (int v = 0; v < kViews; ++v) {
        gx::Node* bonus = SeatPart(v, "bomb_bonus");
        if (!bonus) continue;
        // A second bonus may arrive while the first is still running. The old sequence is stopped,
        // or its Hide would take the new number away early.
        bonus->stopAllActions();
        // The factor is a long long, so tripling a large 32-bit value does not overflow.
        const long long shown = v == view ? 3LL * value : value;
        SetText(bonus, (v == view ? "+" : "-") + std::to_string(shown));
        SetTextColor(bonus, v == view ? gx::Color3B(234, 77, 62) : gx::Color3B(23, 192, 159));
        bonus->setScale(1.f);
        bonus->setVisible(true);
        // The number grows for 0.2 seconds, holds for 0.3, shrinks for 0.8 and is then hidden, 1.3
        // seconds in all.
        bonus->runAction(gx::Sequence::create(gx::ScaleTo::create(0.2f, 3.f), gx::DelayTime::create(0.3f),
                                              gx::ScaleTo::create(0.8f, 1.f), gx::Hide::create(), nullptr));
    }
}

// Plays the bomb pictures over a seat's out row. A count from 7 to 19, both included, gets the
// line picture with stars behind it; any other count gets the plain bomb.
void TableScene::PlayBombAni(int view, int count) {
    if (view < 0 || view >= kViews || !m_Out[view].m_pCardLayout) return;
    gx::ui::Layout* row = m_Out[view].m_pCardLayout;
    const gx::Size size = row->getContentSize();
    const bool line = count >= 7 && count <= 19;
    // The anchor shifts the picture sideways from the middle of the row: for view 1 it extends
    // mostly or wholly to the left, for view 3 to the right, and for the others it is centred.
    const float ax = view == 1 ? (line ? 0.8f : 1.f) : view == 3 ? (line ? 0.2f : 0.f) : 0.5f;
    auto frames = [&](const char* plist, const char* prefix, float delay) -> gx::Animation* {
        const gx::ValueMap map = gx::getValueMapFromFile(Res(plist));
        const auto it = map.find("Frames");
        // The plist holds the number of frames, and the pictures are numbered from 1. A missing
        // entry, or a number outside 1 to 200, gives no animation, and play then does nothing.
        const int n = it == map.end() ? 0 : it->second.asInt();
        if (n <= 0 || n > 200) return nullptr;
        gx::Animation* animation = gx::Animation::create();
        for (int k = 1; k <= n; ++k)
            animation->addSpriteFrameWithFile(Res(prefix + std::to_string(k) + ".png"));
        animation->setDelayPerUnit(delay);
        return animation->getFrames().empty() ? nullptr : animation;
    };
    auto play = [&](gx::Animation* animation, int z, float y, float linger) {
        if (!animation) return;
        gx::Sprite* sprite = gx::Sprite::create();
        if (!sprite) return;
        sprite->setName("bomb_ani");
        sprite->setAnchorPoint(gx::Vec2(ax, 0.2f));
        sprite->setPosition(gx::Vec2(size.width / 2, y));
        // The sprite waits out the half second's delay unseen, is shown as its frames start and
        // removes itself after lingering, so nobody has to keep a pointer to it.
        sprite->setVisible(false);
        row->addChild(sprite, z);
        sprite->runAction(gx::Sequence::create(gx::DelayTime::create(0.5f), gx::Show::create(),
                                               gx::Animate::create(animation), gx::DelayTime::create(linger),
                                               gx::RemoveSelf::create(), nullptr));
    };
    if (!line) {
        play(frames("bomb.plist", "", 0.1f), 2, 0.f, 0.f);
        return;
    }
    play(frames("bombLine.plist", "", 0.2f), 2, 0.f, 0.8f);
    // The stars have the lower z order and so lie behind the line picture, a third of the row's
    // height further up.
    play(frames("bombStar.plist", "bomb_star", 0.1f), 1, size.height / 3, 0.f);
}

} // namespace sft
