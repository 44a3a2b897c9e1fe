/*
 * Builds the table from its layout and turns server records into what it shows. InitUI comes
 * first, since it finds the panels the handlers work on. OnSocketRead picks a handler by sub
 * number, and OnSubDispatchCard stores the hand and starts two timers: PileStep sends the cards
 * flying to the seats, HandStep fills the own row. Both watch m_nGamePhase and cut the deal short
 * once it leaves PHASE_DEAL. Seats are drawn by view, counted from the own chair, and ViewOf and
 * ChairOf convert between view and chair.
 */
#include "games/tractor/table/tractor_scene.h"

#include <algorithm>
#include <cstring>

#include "core/state/global_units.h"
#include "core/state/records.h"
#include "core/util/node_index.h"
#include "core/util/node_search.h"
#include "engine/actions.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/progress_timer.h"
#include "engine/widgets/widget.h"
#include "games/tractor/table/tractor_poker.h"
#include "games/tractor/table/tractor_table_text.h"

namespace tractor {

namespace {

// The deal's two timers run under separate keys, so that either can be stopped while the other
// goes on.
constexpr const char* kPileKey = "tractor_pile";
constexpr const char* kHandKey = "tractor_hand";

} // namespace

TractorTableScene::TractorTableScene(const TableSettings& settings)
    : m_Settings(settings), m_DispatchCards(settings.row),
      m_HandCards(settings.row), m_OutCards{TractorCardContrl(settings.row), TractorCardContrl(settings.row),
                                           TractorCardContrl(settings.row), TractorCardContrl(settings.row)},
      m_RevolutionCards{TractorCardContrl(settings.row), TractorCardContrl(settings.row),
                       TractorCardContrl(settings.row), TractorCardContrl(settings.row)} {
    if (m_Settings.fixedChairs != 0) {
        m_nChairCount = m_Settings.fixedChairs;
    } else {
        const int room = Global().m_ServerConfig.wChairCount;
        // Only three- and four-chair rooms have a table; any other count leaves the table without seats,
        // so no chair of a record is ever taken.
        m_nChairCount = room == 3 || (room == 4 && m_Settings.layout4) ? room : 0;
    }
    const bool four = m_nChairCount == 4;
    m_nHandSize = four ? m_Settings.handSize4 : m_Settings.handSize3;
    m_nBottomSize = four ? m_Settings.bottomSize4 : m_Settings.bottomSize3;
    // Holds until a mode configuration arrives, which overwrites all six settings. ResetData
    // leaves the settings alone, so they last from hand to hand.
    m_nClockSetting[msg::CLOCK_PLUS] = m_Settings.defaultPlusSeconds;
    m_DealSound = Sound("Common/dispathCard.mp3");
    ResetData();
}

TractorTableScene::~TractorTableScene() = default;

// ---------------------------------------------------------------------------------------------------
// Helpers

gx::Node* TractorTableScene::Seek(const char* name) const { return Seek(m_pRoot, name); }

// Uses the name index while InitUI has one, and otherwise walks the tree. The index is also passed
// over when the order of children somewhere below `root` has changed, because with equal names
// that order can decide which node is found.
gx::Node* TractorTableScene::Seek(gx::Node* root, const char* name) const {
    if (!root) return nullptr;
    return m_pStartNames && !NamesStale(root) ? m_pStartNames->Find(root, name)
                                              : TLSeekNodeByName(root, name);
}

// Climbs from each reordered parent to the top of the tree; meeting `root` on the way means the
// changed children lie below it. A root beneath the reordered parent is not met, so its look-ups
// may still use the index.
bool TractorTableScene::NamesStale(const gx::Node* root) const {
    for (int i = 0; i < m_nReordered; ++i)
        for (const gx::Node* n = m_pReordered[i]; n; n = n->getParent())
            if (n == root) return true;
    return false;
}

gx::Node* TractorTableScene::SeatPart(int view, const char* name) const { return Seek(Seat(view), name); }

// Does nothing outside InitUI, where no index is set. During the set-up it must be told of a
// parent whose children get a new z-order, or Seek would go on trusting the index there.
void TractorTableScene::Reordered(const gx::Node* parent) {
    if (!m_pStartNames || !parent) return;
    for (int i = 0; i < m_nReordered; ++i)
        if (m_pReordered[i] == parent) return;
    // More than the few the panels reorder: every look-up searches.
    if (m_nReordered == kMaxReordered) {
        m_pStartNames = nullptr;
        return;
    }
    m_pReordered[m_nReordered++] = parent;
}

// Climbs from the target to its ancestors and accepts it only if the pile's panel is among them. A
// target taken off the panel is still alive through the held reference, but its climb ends at
// null.
gx::Node* TractorTableScene::PileTarget(int view) const {
    gx::Node* target = view >= 0 && view < kMaxViews ? m_PileTarget[view].get() : nullptr;
    // Held, so that one the pile lost is told apart: it is no target then.
    for (const gx::Node* n = target; n; n = n->getParent())
        if (n == m_DispatchCards.GetPanel()) return target;
    return nullptr;
}

gx::Node* TractorTableScene::OutNumber(int view) const {
    return view >= 0 && view < kMaxViews ? m_pOutNumber[view] : nullptr;
}

void TractorTableScene::Show(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// A null node fails both casts and is passed over, so a Seek result can be handed in untested when
// a layout lacks the widget. SetTouchable and SetEnabled work the same way.
void TractorTableScene::SetText(gx::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<gx::ui::Text*>(node))
        label->setString(text);
    else if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(node))
        atlas->setString(text);
}

void TractorTableScene::SetTouchable(gx::Node* node, bool touchable) {
    if (auto* widget = dynamic_cast<gx::ui::Widget*>(node)) widget->setTouchEnabled(touchable);
}

void TractorTableScene::SetEnabled(gx::Node* node, bool enabled) {
    if (auto* widget = dynamic_cast<gx::ui::Widget*>(node)) {
        widget->setEnabled(enabled);
        widget->setBright(enabled);
    }
}

TractorPoker* TractorTableScene::NewCard(uint8_t card) {
    TractorPoker* made = m_Spares.Take(card);
    if (!made) made = TractorPoker::CreateCard(card, false);
    // Set for spare and new cards alike: Recycle does not touch this flag, and shot reads it to
    // decide whether the card may move.
    if (made) made->m_bPlacesAtOnce = m_Settings.row.shotsAtOnce;
    return made;
}

// Cards go to the spares while they are still children, because removal drops the parent's
// reference and that may be the last one. Removing them all after the loop also keeps the child
// list unchanged while it is walked.
void TractorTableScene::RemoveCards(gx::Node* parent) {
    if (!parent) return;
    for (gx::Node* child : parent->getChildren())
        if (auto* card = dynamic_cast<TractorPoker*>(child)) m_Spares.Keep(card);
    parent->removeAllChildren();
}

void TractorTableScene::RemoveCard(gx::Node* parent, int tag) {
    gx::Node* child = parent ? parent->getChildByTag(tag) : nullptr;
    if (!child) return;
    if (auto* card = dynamic_cast<TractorPoker*>(child)) m_Spares.Keep(card);
    parent->removeChild(child, true);
}

std::string TractorTableScene::Picture(const char* name) const {
    return std::string(m_Settings.folder) + m_Settings.picturePrefix + name;
}

std::string TractorTableScene::Sound(const char* name) const {
    return std::string(m_Settings.folder) + m_Settings.soundPrefix + name;
}

std::string TractorTableScene::VoiceFolder(bool male) const { return Sound(male ? "Male/" : "Female/"); }

bool TractorTableScene::IsFriendRoom() const {
    return (Global().m_ServerConfig.dwServerRule & SERVER_RULE_FRIEND) != 0;
}

bool TractorTableScene::IsLookon() const { return m_pFrame && m_pFrame->IsLookonUser(); }

// Either sign of a looker is enough, the table's own flag or the frame's answer. Where this holds,
// the deal and ShowOwnHand draw card backs.
bool TractorTableScene::LookerWithoutCards() const { return (m_bLookon || IsLookon()) && !m_bAllowLookon; }

uint16_t TractorTableScene::GetMeChairID() const {
    const tagUserInfo* me = Global().GetMyUserInfo();
    return me ? me->wChairID : kInvalidChair;
}

bool TractorTableScene::IsMyChair(int chair) const { return chair >= 0 && chair == GetMeChairID(); }

// The range is tested before the narrowing cast, as a chair of -1 would otherwise become 65535.
const tagUserInfo* TractorTableScene::TableUser(int chair) const {
    if (chair < 0 || chair >= m_nChairCount) return nullptr;
    return Global().GetTableUser(static_cast<unsigned short>(chair));
}

// Counts seats from the own chair, which is view 0. With four chairs and the own chair 2, chair 1
// gives (1 + 4 - 2) % 4 = 3; adding the chair count keeps the sum from going negative. Without an
// own seat at the table there is no view, and the result is kNoChair.
int TractorTableScene::ViewOf(int chair) const {
    const int me = GetMeChairID();
    if (chair < 0 || chair >= m_nChairCount || me >= m_nChairCount) return kNoChair;
    return (chair + m_nChairCount - me) % m_nChairCount;
}

// The inverse of ViewOf: with four chairs and the own chair 2, view 3 gives (3 + 2) % 4 = 1.
int TractorTableScene::ChairOf(int view) const {
    const int me = GetMeChairID();
    if (view < 0 || view >= m_nChairCount || me >= m_nChairCount) return kNoChair;
    return (view + me) % m_nChairCount;
}

// ---------------------------------------------------------------------------------------------------
// Building the table

bool TractorTableScene::InitUI() {
    setKeyboardEnabled(true);
    m_cbSceneStatus = kStatusFree;
    const char* layout = m_nChairCount == 4   ? m_Settings.layout4
                         : m_nChairCount == 3 ? m_Settings.layout3
                                              : nullptr;
    // A room whose chair count was set to 0 by the constructor ends here, before any panel is
    // looked up.
    if (!layout) return false;
    m_pRoot = gx::CSLoader::createNode(std::string(m_Settings.folder) + layout);
    if (!m_pRoot) return false;
    m_pBackground = Seek("Panel_bg");
    if (m_pFrame) m_pFrame->CreateCommUI(m_pRoot, 1, m_pBackground);

    // The panels look up a few hundred widgets as they are set up: from one walk of the tree rather than
    // a walk a widget. Nothing named is added while they are; below a node whose children changed their
    // order the look-ups search again.
    NodeNameIndex names;
    // Taken after CreateCommUI has had the root, so that a widget it may have added there is in
    // the index too.
    names.Take(m_pRoot);
    m_pStartNames = &names;
    m_nReordered = 0;
    // The panels the table reaches from the top again and again, each the only one of its name.
    m_pTrustee = Seek("Panel_Trustee");
    m_pBalance = Seek("Panel_Balance");
    if (m_Settings.privateInfoBoard) m_pPrivateInfo = Seek("board_privateinfo");
    for (int i = 0; i < kMaxViews; ++i)
        m_pOutNumber[i] = Seek(Format("board_outnum%d", i).c_str());
    InitPlayersPanel();
    InitCardsPanel();
    InitCallScorePanel();
    InitSwapBottomPanel();
    InitPlusChoicePanel();
    InitBalancePanel();
    // The index is a local of this function, so the pointer must be cleared before the return.
    // From here on Seek walks the tree.
    m_pStartNames = nullptr;

    if (auto* cover = dynamic_cast<gx::ui::Widget*>(m_pTrustee)) {
        cover->setTouchEnabled(true);
        cover->setSwallowTouches(true);
        OnTouchEnd(cover, [this] { OnCancelTrusteeClick(); });
        cover->setVisible(false);
        // The index is gone by now, so this change of order needs no Reordered call.
        cover->setLocalZOrder(2);
    }
    addChild(m_pRoot);

    if (gx::ui::Layout* hand = m_HandCards.GetPanel()) {
        ForwardTouches(hand);
    }
    return true;
}

void TractorTableScene::InitCardsPanel() {
    // Touches on the boards' panel pass on to what lies beneath it.
    if (auto* boards = dynamic_cast<gx::ui::Widget*>(Seek("Panel_CardBoards")))
        boards->setSwallowTouches(false);
    // The pile's cards come back as the hand's, the hand's as the played ones, and so on.
    m_DispatchCards.SetSpares(&m_Spares);
    // All rows draw on the one store of spares, so a card given up by one row can be shown by
    // another.
    m_HandCards.SetSpares(&m_Spares);
    for (int i = 0; i < kMaxViews; ++i) {
        m_OutCards[i].SetSpares(&m_Spares);
        m_RevolutionCards[i].SetSpares(&m_Spares);
    }
    m_DispatchCards.SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek("board_dispatch")));
    Show(m_DispatchCards.GetPanel(), false);
    for (int v = 0; v < kMaxViews; ++v)
        m_PileTarget[v] = Seek(m_DispatchCards.GetPanel(), Format("toPos%d", v).c_str());
    m_HandCards.SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek("board_hand")));
    // The rows are found before their number boards go on top of them (each row is the only one of its
    // name, so the order of the boards' children does not change which is found).
    for (int i = 0; i < m_nChairCount; ++i) {
        // Rows are set up for the table's own seats only; on a three-seat table the fourth row
        // gets no panel, and the resets stop at m_nChairCount likewise.
        m_OutCards[i].SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek(Format("board_out%d", i).c_str())));
        m_RevolutionCards[i].SetCardContrlUI(
            dynamic_cast<gx::ui::Layout*>(Seek(Format("revolutionCards%d", i).c_str())));
    }
    for (int i = 0; i < m_nChairCount; ++i)
        if (gx::Node* number = OutNumber(i)) {
            number->setVisible(false);
            number->setLocalZOrder(2);
            // The panels set up after this one still use the index, so they have to learn of the
            // new order at once.
            Reordered(number->getParent());
        }
}

void TractorTableScene::ResetCardsPanel() {
    // The timers stop before the rows are emptied, or a later step would put cards into a table
    // already cleared.
    unschedule(kPileKey);
    unschedule(kHandKey);
    m_HandCards.Clear();
    m_DispatchCards.RemoveDispatchCards(GetPileCount());
    Show(m_DispatchCards.GetPanel(), false);
    ClearTableRows();
    for (int i = 0; i < m_nChairCount; ++i)
        m_RevolutionCards[i].Clear();
}

void TractorTableScene::ResetUI() {
    Show(m_pTrustee, false);
    ResetPlayersPanel();
    ResetCardsPanel();
    ResetCallScorePanel();
    ResetSwapBottomPanel();
    ResetPlusChoicePanel();
    ResetBalancePanel();
}

void TractorTableScene::ResetHand() {
    CloseAllClock();
    ResetUI();
    ResetData();
}

// Sets the ready button from the own user's status. One who is already ready loses the button and
// moves to PHASE_READY; otherwise the button shows, and the clock starts only when the own user is
// known.
void TractorTableScene::ShowOwnReadyState() {
    const tagUserInfo* me = TableUser(GetMeChairID());
    if (me && me->cbUserStatus == US_READY) {
        Show(Seek(m_pPlayers, "btn_ready"), false);
        m_nGamePhase = PHASE_READY;
        return;
    }
    Show(Seek(m_pPlayers, "btn_ready"), true);
    if (me) SetReadyWaitClock();
}

// Forgets the hand but keeps the clock settings and the chair count. It also runs from the
// constructor, before InitUI has found a panel.
void TractorTableScene::ResetData() {
    std::memset(m_cbHandCardData, 0, sizeof m_cbHandCardData);
    std::memset(m_cbHandCardCount, 0, sizeof m_cbHandCardCount);
    std::memset(m_cbBottomCard, 0, sizeof m_cbBottomCard);
    std::memset(m_cbWorkArea, 0, sizeof m_cbWorkArea);
    std::memset(m_dwSlotTags, 0, sizeof m_dwSlotTags);
    m_cbInsertedCount = 0;
    m_nGamePhase = PHASE_IDLE;
    // A ring still running (a hand ended while a turn was on) would stay on its seat once forgotten.
    for (int c = msg::CLOCK_READY; c <= msg::CLOCK_OUT; ++c)
        CloseClock(c);
    for (int c = 0; c < msg::kClockCount; ++c)
        m_nClockLeft[c] = -1;
    // These two replace the -1 just written with their full setting; the other four clocks stay at
    // -1.
    m_nClockLeft[msg::CLOCK_READY] = m_nClockSetting[msg::CLOCK_READY];
    m_nClockLeft[msg::CLOCK_BALANCE] = m_nClockSetting[msg::CLOCK_BALANCE];
    m_wBankerChair = m_nCallChair = m_wCurrentChair = m_wFirstOutChair = kNoChair;
    m_nPlusColor = kNoTrumpColor;
    m_nFirstOutColor = m_nFaceUpIndex = m_nDealStartChair = m_nDealChair = kNoChair;
    m_nCurScore = m_nLowestScore = m_nHighestScore = m_nLatestBid = 0;
    m_cbFirstOutCount = m_cbLeadType = m_cbBottomCount = 0;
    m_cbFaceUpCard = 0;
    // Steps count from 1, so the card of a step is at index step - 1.
    m_nPileStep = m_nHandStep = 1;
    m_nPileLeft = 0;
    std::memset(m_cbThrowPermissions, 0, sizeof m_cbThrowPermissions);
    m_bThrowAK = m_bThrowTractorAK = false;
    m_cbThrowCount = m_cbForcedCount = 0;
    m_dwBankerPoints = m_dwPlayerPoints = 0;
    m_bScoreHintShown = false;
}

void TractorTableScene::ClearGame() {
    // The frame drops the table next: no clock, delayed step or animation of it may play or send again.
    CloseAllClock();
    CloseBalanceClock();
    cleanup();
}

void TractorTableScene::onEnter() {
    BaseLayer::onEnter();
    Global().PlayBGMusic(Sound("bg_music.mp3").c_str(), true);
}

void TractorTableScene::onExit() {
    CloseAllClock();
    BaseLayer::onExit();
}

gx::Vec2 TractorTableScene::GetVoiceBtnPos() {
    gx::Node* node = Seek(m_pBackground, "btn_voice");
    return node ? node->getPosition() : gx::Vec2();
}

gx::Vec2 TractorTableScene::GetLuckyBtnPos() {
    gx::Node* node = Seek(m_pBackground, "btn_lucky");
    return node ? node->getPosition() : gx::Vec2();
}

// Leaves x and y as they were when the chair has no seat in view or the seat has no head picture.
void TractorTableScene::GetUserPositionInGame(uint16_t chair, float& x, float& y) {
    const int view = ViewOf(chair);
    gx::Node* head = SeatPart(view, "img_head");
    if (!head || !head->getParent()) return;
    // The head's position is given in its parent's space, so the parent does the conversion.
    const gx::Vec2 world = head->getParent()->convertToWorldSpace(head->getPosition());
    x = world.x;
    y = world.y;
}

// `point` is written only when the view's message node exists. The result is false for views 0 and
// 1, and true for views 2 and 3 as well as for a chair without a view.
bool TractorTableScene::GetBubblePosition(uint16_t chair, gx::Vec2& point) {
    const int view = ViewOf(chair);
    if (view < 0) return true;
    if (gx::Node* node = Seek(m_pBackground, Format("chat_msg%d", view).c_str())) point = node->getPosition();
    return view > 1;
}

// ---------------------------------------------------------------------------------------------------
// Messages

bool TractorTableScene::OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) {
    if (main != msg::kMainGame) return true;
    if (sub < msg::SUB_S_MODE_CONFIG || sub > msg::SUB_S_XIANSHANG) return true;
    // The range test above keeps the shift between 0 and 17. Sub 104, for example, is bit 4, so a
    // mask holding 16 skips it. A skipped message returns true, as one that was handled does.
    if (m_Settings.ignoredSubs & (1u << (sub - msg::SUB_S_MODE_CONFIG))) return true;
    switch (sub) {
    case msg::SUB_S_MODE_CONFIG:
        return OnSubModeConfig(data, size);
    case msg::SUB_S_DISPATCH_CARD:
        return OnSubDispatchCard(data, size);
    case msg::SUB_S_CALL_SCORE_NOTIFY:
        return OnSubCallScoreNotify(data, size);
    case msg::SUB_S_CALL_SCORE_INFO:
        return OnSubCallScoreInfo(data, size);
    case msg::SUB_S_SWAP_BOTTOM_CARD:
        return OnSubSwapBottomCard(data, size);
    case msg::SUB_S_SWAP_BOTTOM_AUTO:
        return OnSubSwapBottomAuto(data, size);
    case msg::SUB_S_UPDATE_BANKER_CARDS:
        return OnSubUpdateBankerCards(data, size);
    case msg::SUB_S_CHOOSE_PLUS_COLOR:
        return OnSubChoosePlusColor(data, size);
    case msg::SUB_S_BEGIN_OUT_CARD:
        return OnSubBeginOutCard(data, size);
    case msg::SUB_S_OUT_CARD:
        return OnSubOutCard(data, size);
    case msg::SUB_S_THROW_FAILED:
        return OnSubThrowFailed(data, size);
    case msg::SUB_S_LAST_TURN:
        return OnSubLastTurn(data, size);
    case msg::SUB_S_SET_TRUSTEE:
        return OnSubSetTrustee(data, size);
    case msg::SUB_S_REVOLUTION:
        return OnSubRevolution(data, size);
    case msg::SUB_S_TURN_SCORE:
        return OnSubTurnScore(data, size);
    case msg::SUB_S_GRAB_BOTTOM_SCORE:
        return OnSubGrabBottomScore(data, size);
    case msg::SUB_S_BALANCE:
        return OnSubBalance(data, size);
    case msg::SUB_S_XIANSHANG:
        return OnSubXianShang(data, size);
    default:
        // Every sub of the range has its handler above.
        return true;
    }
}

bool TractorTableScene::OnSubModeConfig(const void* data, uint16_t size) {
    msg::ModeConfig config;
    // The record is read into a local, so a refused one changes no setting.
    if (!msg::ReadModeConfig(data, size, config)) return false;
    // The seconds are counted down as signed numbers; a value beyond that range is taken as its largest.
    for (int c = 0; c < msg::kClockCount; ++c)
        m_nClockSetting[c] = static_cast<int>(std::min<uint32_t>(config.seconds[c], 0x7FFFFFFF));
    // Only these two take the new seconds now; the remaining time of the other clocks is left as
    // it is, so one that is running is not disturbed.
    m_nClockLeft[msg::CLOCK_READY] = m_nClockSetting[msg::CLOCK_READY];
    m_nClockLeft[msg::CLOCK_BALANCE] = m_nClockSetting[msg::CLOCK_BALANCE];
    // A friend room with the info board shows the play seconds there; the other tables show the
    // balance seconds on the balance panel.
    if (IsFriendRoom() && m_Settings.privateInfoBoard)
        SetText(Seek(m_pPrivateInfo, "numTimeOutCard"), std::to_string(m_nClockSetting[msg::CLOCK_OUT]));
    else
        SetText(Seek(m_pBalance, "count_down"), std::to_string(m_nClockSetting[msg::CLOCK_BALANCE]));
    return true;
}

bool TractorTableScene::OnSubDispatchCard(const void* data, uint16_t size) {
    msg::DispatchCard deal;
    if (!msg::ReadDispatchCard(data, size, m_Settings.shape, m_nChairCount, m_nHandSize, deal)) return false;
    // A looker still watching the last balance gets a clean table for the new hand.
    if (m_Settings.lookerResetBeforeDeal && IsLookon() &&
        (m_bBalanceReceived || m_Settings.lookerResetOnEveryDeal)) {
        ResetHand();
    }

    // Called once per deal, at one of two places that hidesXianShangOnDeal chooses: before the
    // seats are updated or after the looker's limits are set.
    auto showFriendPanel = [this] {
        if (!IsFriendRoom() || !m_Settings.privateInfoBoard) return;
        gx::Node* panel = m_pPrivateInfo;
        if (panel && !panel->isVisible()) panel->setVisible(true);
    };
    if (m_Settings.hidesXianShangOnDeal) Show(Seek(m_pPlayers, "btn_xianshang"), false);
    Show(m_pGamble, true);
    Show(Seek(m_pPlayers, "btn_showscorecards"), true);
    m_cbSceneStatus = kStatusPlay;
    // Must be set before the first PileStep and HandStep, since either one ends the dealing when
    // it finds another phase.
    m_nGamePhase = PHASE_DEAL;
    if (m_Settings.hidesXianShangOnDeal) showFriendPanel();
    for (int v = 0; v < m_nChairCount; ++v)
        Show(SeatPart(v, "icon_ready"), false);
    for (int c = 0; c < m_nChairCount; ++c)
        m_cbHandCardCount[c] = deal.counts[c];
    // A looker who came to a free table learns his limits with the hand, as one who came during it.
    if (IsLookon()) {
        // The limits come first and the allowed buttons after them, so that the limits cannot take
        // those touches away again.
        SetLookonUserTouchLimits();
        if (m_bAllowLookon) {
            for (int i = 1; i <= 3; ++i)
                SetTouchable(ScorePointer(i), true);
            SetTouchable(Seek(m_pPlayers, "btn_showscorecards"), true);
        }
    }
    if (!m_Settings.hidesXianShangOnDeal) showFriendPanel();

    const int me = GetMeChairID();
    if (const tagUserInfo* user = TableUser(me))
        Global().PlayGameSound((VoiceFolder(user->cbGender != 0) + "begin_dispatch.mp3").c_str());

    std::memset(m_cbHandCardData, 0, sizeof m_cbHandCardData);
    // Without an own seat the count is 0, which keeps `me` from indexing past the hands. The
    // reader has already held each count within the hand size.
    const int ownCount = me < m_nChairCount ? deal.counts[me] : 0;
    if (ownCount > 0) std::memcpy(m_cbHandCardData, deal.hands[me], ownCount);
    if (m_Settings.shape.dealFaceUp) {
        // The index is unsigned in the record. Clamped to the int range, a huge value matches no
        // card of the pile, where a plain cast could make it negative.
        m_nFaceUpIndex = static_cast<int>(std::min<uint32_t>(deal.faceUpIndex, 0x7FFFFFFF));
        m_cbFaceUpCard = deal.faceUpCard;
    } else {
        // A negative index equals no step - 1, which starts at 0, so PileStep lets every card
        // remove itself.
        m_nFaceUpIndex = kNoChair;
        m_cbFaceUpCard = 0;
    }

    m_DispatchCards.SetDispatchCards(m_cbFaceUpCard, m_nFaceUpIndex, GetPileCount());
    Show(m_DispatchCards.GetPanel(), true);
    m_nPileStep = m_nHandStep = 1;
    m_nDealStartChair = m_nDealChair = static_cast<int>(deal.startChair);

    // The pile: one card to a seat per step.
    unschedule(kPileKey);
    unschedule(kHandKey);
    // The first card leaves at once and the timer takes the rest. With 100 cards, PileStep leaves
    // 99, and the repeat count of 98 stands for 99 runs, the first one not being counted as a
    // repeat.
    m_nPileLeft = GetPileCount();
    const float delay = m_nChairCount == 4 ? m_Settings.dealDelay4 : m_Settings.dealDelay3;
    PileStep();
    if (m_nPileLeft > 0)
        schedule([this](float) { PileStep(); }, delay, static_cast<unsigned>(m_nPileLeft - 1), 0.f, kPileKey);

    // The own hand: one card into the row per step, then the sorted hand.
    m_HandCards.Clear();
    if (LookerWithoutCards()) {
        // This looker sees backs for a full hand at once, whatever count the record gives, and no
        // hand timer is started.
        m_HandCards.SetCardBack(static_cast<uint8_t>(m_nHandSize));
        return true;
    }
    if (ownCount == 0) return true;
    // A server that sends a looker the watched count but not its cards: he sees that many backs.
    const auto blank = [](uint8_t c) { return c == 0; };
    if (IsLookon() && std::all_of(m_cbHandCardData, m_cbHandCardData + ownCount, blank)) {
        m_HandCards.SetCardBack(static_cast<uint8_t>(ownCount));
        return true;
    }
    HandStep();
    // With 25 cards, the call above shows the first, 24 timed runs show the others, and the 25th
    // finds m_nHandStep at 26 and goes to EndHandPiece. One repeat fewer would leave the hand
    // unsorted.
    schedule(
        [this, ownCount](float) {
            if (m_nHandStep > ownCount)
                EndHandPiece();
            else
                HandStep();
        },
        m_Settings.handStepSeconds, static_cast<unsigned>(ownCount - 1), 0.f, kHandKey);
    return true;
}

void TractorTableScene::PileStep() {
    // Moves one pile card towards the seat whose turn it is, then passes to the next seat. The
    // count drops before the other tests, so it follows the timer's runs even when a run moves no
    // card.
    if (m_nPileLeft <= 0) return;
    --m_nPileLeft;
    const int view = ViewOf(m_nDealChair);
    if (view < 0) return;
    // The sound plays on steps 1, 3, 5 and so on, once for two cards.
    if (m_Settings.dealSound && m_nPileStep % 2 == 1) Global().PlayGameSound(m_DealSound.c_str());
    gx::ui::Layout* pile = m_DispatchCards.GetPanel();
    if (!pile) return;
    // The game has moved on while cards were still flying: the timer stops, the count goes to 0,
    // and the rest of the pile is removed.
    if (m_nGamePhase != PHASE_DEAL) {
        unschedule(kPileKey);
        m_nPileLeft = 0;
        pile->stopAllActions();
        m_DispatchCards.RemoveDispatchCards(GetPileCount());
        return;
    }
    gx::Node* card = pile->getChildByTag(m_nPileStep - 1);
    gx::Node* target = PileTarget(view);
    if (card && target) {
        const float seconds = m_nChairCount == 4 ? m_Settings.pileMove4 : m_Settings.pileMove3;
        auto* move = gx::MoveTo::create(seconds, target->getPosition());
        // The step counts from 1; the server's index may sit at the top of the int range.
        if (m_nPileStep - 1 == m_nFaceUpIndex)
            card->runAction(move);
        else
            card->runAction(gx::Sequence::create(move, gx::RemoveSelf::create(), nullptr));
    }
    ++m_nPileStep;
    // Steps down one chair and wraps round: a four-seat deal from chair 0 goes 0, 3, 2, 1. Adding
    // the count before the -1 keeps chair 0 from giving a negative remainder.
    m_nDealChair = (m_nDealChair + m_nChairCount - 1) % m_nChairCount;
}

void TractorTableScene::HandStep() {
    if (m_nGamePhase == PHASE_DEAL) {
        if (m_Settings.dealShowsHandSoFar) {
            // Lays the row anew with the first m_nHandStep cards, still in the order they were
            // dealt; the other way adds the one new card to the row.
            m_HandCards.SetCardDate(m_cbHandCardData, static_cast<uint8_t>(m_nHandStep), POKER_HAND);
            m_HandCards.AppendPlusSymbol(m_nPlusColor);
        } else {
            m_HandCards.DispatchHandCard(m_cbHandCardData[m_nHandStep - 1]);
        }
        ++m_nHandStep;
        return;
    }
    // Bidding or a snapshot came first: the whole hand at once.
    unschedule(kHandKey);
    m_HandCards.Clear();
    ShowOwnHand();
}

// Ends the piecewise deal: the row is replaced by the sorted hand. This sort is made without a
// trump, though the marks follow m_nPlusColor.
void TractorTableScene::EndHandPiece() {
    unschedule(kHandKey);
    const TractorRules& r = *m_Settings.rules;
    rules::SortCardListDescend(r, m_cbHandCardData, static_cast<uint8_t>(m_nHandSize), kNoTrumpColor);
    rules::SortCardListByColorNoPlus(r, m_cbHandCardData, static_cast<uint8_t>(m_nHandSize));
    const int me = GetMeChairID();
    // The sorts run over the whole hand field but only the first cards are shown, which counts on
    // the empty slots (0) ending up last.
    m_HandCards.SetCardDate(m_cbHandCardData, me < m_nChairCount ? m_cbHandCardCount[me] : 0, POKER_HAND);
    m_HandCards.AppendPlusSymbol(m_nPlusColor);
}

void TractorTableScene::ShowOwnHand() { ShowOwnHand(m_nPlusColor); }

// `markColour` decides only which cards get the plus symbol; the order of the hand follows
// m_nPlusColor. The two can therefore differ, while the version without a parameter uses
// m_nPlusColor for both.
void TractorTableScene::ShowOwnHand(int markColour) {
    const int me = GetMeChairID();
    const uint8_t count = me >= 0 && me < m_nChairCount ? m_cbHandCardCount[me] : 0;
    if (LookerWithoutCards()) {
        // Returns before the sorts, so a looker without cards gets as many backs as the hand holds
        // and the stored cards keep their order.
        m_HandCards.Clear();
        m_HandCards.SetCardBack(count);
        return;
    }
    const TractorRules& r = *m_Settings.rules;
    rules::SortCardListDescend(r, m_cbHandCardData, static_cast<uint8_t>(m_nHandSize), kNoTrumpColor);
    if (m_nPlusColor != kNoTrumpColor)
        rules::SortCardListByColorWithPlus(r, m_cbHandCardData, static_cast<uint8_t>(m_nHandSize), m_nPlusColor);
    else
        rules::SortCardListByColorNoPlus(r, m_cbHandCardData, static_cast<uint8_t>(m_nHandSize));
    m_HandCards.SetCardDate(m_cbHandCardData, count, POKER_HAND);
    m_HandCards.AppendPlusSymbol(markColour);
}

} // namespace tractor
