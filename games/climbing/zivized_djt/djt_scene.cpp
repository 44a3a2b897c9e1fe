// The skeleton of the DJT table: building the screen by table size, seats and users, the frame's
// anchors, clocks and the resets between games.
#include "games/climbing/zivized_djt/djt_scene.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/progress_timer.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/climbing/zivized_djt/djt_mode_config.h"

namespace {

CGlobalUnits& Global() { return *CGlobalUnits::getInstance(); }

std::string Format(const char* pattern, int value) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

const char* const kPackNames[6] = {"icon_5", "num_5", "icon_10", "num_10", "icon_k", "num_k"};
constexpr const char* kClockKey = "djt_clock";
constexpr const char* kResultClockKey = "djt_result_clock";

} // namespace

WLDJTScene::WLDJTScene() {
    const int chairs = Global().m_ServerConfig.wChairCount;
    m_bBuilt = chairs == 4 || chairs == 6;
    m_Shape = djt::TableShape::Of(chairs);
}

WLDJTScene::~WLDJTScene() = default;

// ---------------------------------------------------------------------------------------------------
// Helpers

gx::Node* WLDJTScene::Seek(const char* name) const { return TLSeekNodeByName(m_pLayout, name); }
gx::Node* WLDJTScene::Seek(gx::Node* root, const char* name) const { return TLSeekNodeByName(root, name); }

gx::Node* WLDJTScene::PlayerPanel(int view) const {
    return view >= 0 && view < m_Shape.players ? m_pPlayer[view] : nullptr;
}

gx::Node* WLDJTScene::PlayerNode(int32_t chair, const char* name) const {
    return Seek(PlayerPanel(ViewOf(chair)), name);
}

gx::Node* WLDJTScene::OutArea(int view) const {
    return view >= 0 && view < m_Shape.players ? Seek(Format("OutCards%d", view).c_str()) : nullptr;
}

gx::Node* WLDJTScene::LeftArea(int view) const {
    return view >= 0 && view < m_Shape.players ? Seek(Format("LeftCards%d", view).c_str()) : nullptr;
}

void WLDJTScene::Show(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void WLDJTScene::SetText(gx::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<gx::ui::Text*>(node))
        label->setString(text);
    else if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(node))
        atlas->setString(text);
}

void WLDJTScene::SetEnabled(gx::Node* node, bool enabled) {
    if (auto* widget = dynamic_cast<gx::ui::Widget*>(node)) {
        widget->setEnabled(enabled);
        widget->setBright(enabled);
    }
}

void WLDJTScene::LoadPicture(gx::Node* node, const std::string& picture) {
    if (auto* image = dynamic_cast<gx::ui::ImageView*>(node)) image->loadTexture(picture);
}

void WLDJTScene::WireButton(gx::Node* node, int command, bool clickSound) {
    auto* widget = dynamic_cast<gx::ui::Widget*>(node);
    if (!widget) return;
    widget->setTag(command);
    widget->setTouchEnabled(true);
    gx::WeakRef<WLDJTScene> self(this);
    widget->addTouchEventListener([self, command, clickSound](gx::Ref*, gx::ui::TouchEventType type) {
        WLDJTScene* scene = self.get();
        if (!scene || type != gx::ui::TouchEventType::ENDED) return;
        if (clickSound) Global().PlayGameSound(BaseLayer::kButtonSound);
        scene->DoCommand(command);
    });
}

const tagUserInfo* WLDJTScene::TableUser(int32_t chair) const {
    if (chair < 0 || chair >= m_Shape.players) return nullptr;
    return Global().GetTableUser(static_cast<unsigned short>(chair));
}

int32_t WLDJTScene::MyChair() const {
    const tagUserInfo* me = Global().GetMyUserInfo();
    if (!me || me->wChairID >= m_Shape.players) return kNoChair;
    return me->wChairID;
}

bool WLDJTScene::IsLooker() const { return m_bLookon || (m_pFrame && m_pFrame->IsLookonUser()); }
bool WLDJTScene::IsMyChair(int32_t chair) const { return chair != kNoChair && chair == MyChair(); }
bool WLDJTScene::FriendRoom() const {
    return (Global().m_ServerConfig.dwServerRule & SERVER_RULE_FRIEND) != 0;
}
bool WLDJTScene::CanSeeCards() const { return !IsLooker() || m_bLookonMaySee; }

int WLDJTScene::ViewOf(int32_t chair) const {
    if (chair < 0 || chair >= m_Shape.players) return -1;
    const unsigned short view = Global().SwitchToViewChairID(static_cast<unsigned short>(chair));
    return view < m_Shape.players ? view : -1;
}

int32_t WLDJTScene::ChairOf(int view) const {
    if (view < 0 || view >= m_Shape.players) return kNoChair;
    const unsigned short chair = Global().SwichToRealChairID(static_cast<unsigned short>(view));
    return chair < m_Shape.players ? chair : kNoChair;
}

void WLDJTScene::PlaySound(const std::string& relative) {
    Global().PlayGameSound((std::string(kFolder) + relative).c_str());
}

void WLDJTScene::PlaySexSound(int32_t chair, const std::string& name) {
    const tagUserInfo* user = TableUser(chair);
    PlaySound(std::string(user && user->cbGender != 0 ? "Male/" : "Female/") + name + ".mp3");
}

int WLDJTScene::Random(int n) { return n > 0 ? static_cast<int>(gx::lrand48() % n) : 0; }

std::string WLDJTScene::RoomScoreText(int64_t score) {
    return (score >= 0 ? "+" : "") + TransformToWan(score);
}

// ---------------------------------------------------------------------------------------------------
// Building the table

bool WLDJTScene::InitUI() {
    if (!m_bBuilt) return false;
    setKeyboardEnabled(true);
    m_cbGameStatus = djt::kStatusFree;
    const bool six = m_Shape.players == 6;
    if (six) {
        m_pLogic = std::make_unique<CDJTGameLogic6P>();
        m_pHand = std::make_unique<CardContrlDJT6P>();
        m_pSearch6 = std::make_unique<tagSearchOutCardDJT6P>();
    } else {
        m_pLogic = std::make_unique<CDJTGameLogic4P>();
        m_pHand = std::make_unique<CardContrlDJT4P>();
        m_pSearch4 = std::make_unique<tagSearchOutCardDJT4P>();
    }
    ClearHints();
    DJTModeConfig& config = *Singleton<DJTModeConfig>::getInstance();
    config.nPlayerCount = m_Shape.players;
    config.cbTotalCards = static_cast<uint8_t>(m_Shape.players * m_Shape.handSize);
    config.cbHandCardCount = static_cast<uint8_t>(m_Shape.handSize);

    m_pLayout = gx::CSLoader::createNode(std::string(kFolder) + (six ? "DJTScene6P.csb" : "DJTScene4P.csb"));
    if (!m_pLayout) return false;
    if (auto* bg = dynamic_cast<gx::ui::Widget*>(Seek("Panel_Bg"))) bg->setTouchEnabled(false);
    if (m_pFrame) m_pFrame->CreateCommUI(m_pLayout, 1, Seek("Panel_Bg"));
    InitCardsPanel();
    InitPlayersPanel();
    InitBalancePanel();
    if (auto* trustee = dynamic_cast<gx::ui::Widget*>(Seek("Panel_Trustee"))) {
        WireButton(trustee, CMD_CANCEL_TRUSTEE, false);
        trustee->setSwallowTouches(true);
        trustee->setLocalZOrder(2);
        trustee->setVisible(false);
    }
    addChild(m_pLayout);
    if (gx::ui::Layout* panel = m_pHand->Panel()) {
        gx::TouchListener* listener = gx::TouchListener::create();
        listener->setSwallowTouches(false);
        listener->onTouchBegan = [this](gx::Touch* t, gx::Event* e) { return onTouchBegan(t, e); };
        listener->onTouchMoved = [this](gx::Touch* t, gx::Event* e) { onTouchMoved(t, e); };
        listener->onTouchEnded = [this](gx::Touch* t, gx::Event* e) { onTouchEnded(t, e); };
        panel->addTouchListener(listener);
    }
    ResetData();
    return true;
}

void WLDJTScene::InitCardsPanel() {
    Show(Seek("nodeTurnScore"), false);
    SetText(Seek("num_turnScore"), "0");
    Show(Seek("board_dispatch"), false);
    Show(Seek("board_draw"), false);
    m_pHand->SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek("HandCards")));
    Show(Seek("Btns_CardShot"), false);
    WireButton(Seek("btn_out"), CMD_OUT, true);
    WireButton(Seek("btn_pass"), CMD_PASS, true);
    WireButton(Seek("btn_hint"), CMD_HINT, true);
    WireButton(Seek("btn_sortcount"), CMD_SORTCOUNT, false);
    WireButton(Seek("btn_sortvalue"), CMD_SORTVALUE, false);
    Show(Seek("btn_sortcount"), true);
    Show(Seek("btn_sortvalue"), false);
    Show(Seek("Btns_CardSort"), false);
}

void WLDJTScene::InitPlayersPanel() {
    WireButton(Seek("btn_ready"), CMD_READY, true);
    Show(Seek("btn_ready"), false);
    gx::Node* info = Seek("board_privateinfo");
    if (auto* w = dynamic_cast<gx::ui::Widget*>(info)) w->setTouchEnabled(false);
    Show(info, false);
    for (const char* name : {"numRoundCur", "numRoundCur2", "numRoundTotal"}) {
        SetText(Seek(info, name), "1");
        Show(Seek(info, name), false);
    }
    for (const char* name : {"symbolDivide", "wordRound1", "wordRound2"})
        Show(Seek(info, name), false);
    SetText(Seek(info, "numTimeOutCard"), "15");
    gx::Node* first = Seek("board_firstscore");
    Show(first, false);
    for (int i = 0; i < 3; ++i)
        SetText(Seek(first, Format("num_firstscore%d", i)), "0");

    gx::Node* choice = Seek("node_typechoice");
    Show(choice, false);
    if (auto* board = dynamic_cast<gx::ui::Widget*>(Seek(choice, "board_typechoice")))
        board->setSwallowTouches(true);
    for (int j = 0; j < 3; ++j) {
        auto* w = dynamic_cast<gx::ui::Widget*>(Seek(choice, Format("board_cardtype%d", j)));
        if (w) {
            w->setTouchEnabled(true);
            gx::WeakRef<WLDJTScene> self(this);
            w->addTouchEventListener([self, j](gx::Ref*, gx::ui::TouchEventType type) {
                WLDJTScene* scene = self.get();
                if (!scene || type != gx::ui::TouchEventType::ENDED) return;
                Global().PlayGameSound(BaseLayer::kButtonSound);
                scene->OnCardTypeChoiceClick(j);
            });
        }
        if (gx::Node* row = Seek(choice, Format("node_cards%d", j))) row->removeAllChildren();
    }

    for (int v = 0; v < m_Shape.players; ++v) {
        m_pPlayer[v] = Seek(Format("Player%d", v).c_str());
        gx::Node* p = m_pPlayer[v];
        for (const char* name : {"nick", "icon_coin", "num_coin", "score_get", "icon_ready", "icon_pass",
                                 "hint_order", "board_trustee", "node_510k", "bg_timer"})
            Show(Seek(p, name), false);
        SetText(Seek(p, "nick"), "");
        SetText(Seek(p, "num_coin"), "0");
        SetText(Seek(p, "score_get"), "0");
        if (auto* head = dynamic_cast<gx::ui::Widget*>(Seek(p, "img_head"))) head->setTouchEnabled(false);
        Show(Seek(p, "img_head"), true);
        if (auto* head = dynamic_cast<gx::ui::Widget*>(Seek(p, "btn_head"))) {
            head->setTag(v);
            head->setTouchEnabled(true);
            gx::WeakRef<WLDJTScene> self(this);
            head->addTouchEventListener([self, v](gx::Ref*, gx::ui::TouchEventType type) {
                WLDJTScene* scene = self.get();
                if (!scene || type != gx::ui::TouchEventType::ENDED) return;
                Global().PlayGameSound(BaseLayer::kButtonSound);
                scene->OnButtonInvite(v);
            });
        }
        for (int k = 0; k < 6; ++k) {
            gx::Node* n = Seek(p, kPackNames[k]);
            m_fPackX[v][k] = n ? n->getPositionX() : 0.f;
            Show(n, false);
            if (k % 2 == 1) SetText(n, "0");
        }
        if (v > 0) {
            SetText(Seek(p, "num_cardleft"), "0");
            Show(Seek(p, "num_cardleft"), false);
            Show(Seek(p, "cardback"), false);
        }
    }
}

void WLDJTScene::onEnter() {
    BaseLayer::onEnter();
    Global().PlayBGMusic((std::string(kFolder) + "background.mp3").c_str(), true);
}

void WLDJTScene::onExit() {
    CloseAllClock();
    BaseLayer::onExit();
}

// ---------------------------------------------------------------------------------------------------
// Resets

void WLDJTScene::ResetPlayerPanel(int view) {
    gx::Node* p = PlayerPanel(view);
    if (gx::Node* out = OutArea(view)) out->removeAllChildren();
    if (gx::Node* left = LeftArea(view)) left->removeAllChildren();
    for (const char* name : {"hint_order", "board_trustee", "icon_pass"})
        Show(Seek(p, name), false);
    SetText(Seek(p, "score_get"), "0");
    Show(Seek(p, "score_get"), false);
    if (view > 0) {
        SetText(Seek(p, "num_cardleft"), "0");
        Show(Seek(p, "num_cardleft"), false);
        Show(Seek(p, "cardback"), false);
    }
    gx::Node* pack = Seek(p, "node_510k");
    Show(pack, false);
    for (int k = 0; k < 6; ++k) {
        gx::Node* n = Seek(p, kPackNames[k]);
        if (!n) continue;
        n->setPositionX(m_fPackX[view][k]);
        Show(n, false);
        if (k % 2 == 1) SetText(n, "0");
    }
}

void WLDJTScene::ResetUI() {
    gx::Node* first = Seek("board_firstscore");
    Show(first, false);
    for (int i = 0; i < 3; ++i)
        SetText(Seek(first, Format("num_firstscore%d", i)), "0");
    Show(Seek("btn_sortcount"), true);
    Show(Seek("btn_sortvalue"), false);
    Show(Seek("Btns_CardSort"), false);
    Show(Seek("nodeTurnScore"), false);
    SetText(Seek("num_turnScore"), "0");
    ClearTypeChoiceBoard();
    for (const char* name : {"board_dispatch", "board_draw"}) {
        gx::Node* n = Seek(name);
        if (n) {
            n->stopAllActions();
            n->removeAllChildren();
        }
        Show(n, false);
    }
    if (gx::Node* f = Seek("FriendCards")) f->removeAllChildren();
    for (int v = 0; v < m_Shape.players; ++v)
        ResetPlayerPanel(v);
    if (m_pHand) m_pHand->SetCardDate(nullptr, 0);
    HidePlayButtons();
    Show(Seek("Panel_Trustee"), false);
    ResetBalancePanel();
}

void WLDJTScene::ResetData() {
    for (const char* key : {"djt_draw", "djt_deal", "djt_hand", "djt_first_order"})
        unschedule(key);
    if (m_pHand && m_pHand->Panel()) m_pHand->Panel()->stopAllActions();
    m_nPhase = djt::kPhaseNone;
    m_wCurrentUser = m_wFirstFinisher = m_wDrawServing = m_wFaceUpChair = m_wDealServing = kNoChair;
    m_nReadyLeft = m_Clocks.readySeconds;
    m_nResultLeft = m_Clocks.resultSeconds;
    std::memset(m_cbCardCount, 0, sizeof m_cbCardCount);
    std::memset(m_cbHandCards, 0, sizeof m_cbHandCards);
    m_cbHandCount = 0;
    std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
    m_cbTurnCount = m_cbTurnType = 0;
    std::memset(m_cbFriendCards, 0, sizeof m_cbFriendCards);
    m_cbFriendCount = 0;
    std::fill(std::begin(m_nPoints), std::end(m_nPoints), 0);
    m_Draw = {};
    m_nDrawServed = 0;
    m_cbFaceUpCard = 0;
    m_nFaceUpIndex = m_nDeckDealt = m_nHandShown = 0;
    ClearHints();
    m_nHintIndex = 0;
    m_nBombsInTurn = 0;
    m_nSortMode = kSortByValue;
    for (auto& pair : m_nSwap)
        pair[0] = pair[1] = -1;
}

void WLDJTScene::ClearHead() {
    for (int v = 1; v < m_Shape.players; ++v) {
        gx::Node* p = PlayerPanel(v);
        if (gx::Node* out = OutArea(v)) out->removeAllChildren();
        SetText(Seek(p, "score_get"), "0");
        Show(Seek(p, "score_get"), false);
        Show(Seek(p, "icon_coin"), false);
        SetText(Seek(p, "num_coin"), "0");
        Show(Seek(p, "num_coin"), false);
        SetText(Seek(p, "nick"), "");
        Show(Seek(p, "nick"), false);
        Show(Seek(p, "icon_ready"), false);
        LoadPicture(Seek(p, "img_head"), std::string(kFolder) + "img_head.png");
    }
}

// ---------------------------------------------------------------------------------------------------
// Users

void WLDJTScene::EventUserEnter(int nChairID) {
    const tagUserInfo* user = TableUser(nChairID);
    const int view = ViewOf(nChairID);
    if (!user || view < 0) return;
    gx::Node* p = m_pPlayer[view];
    Show(p, true);
    SetText(Seek(p, "nick"), user->szNickName);
    Show(Seek(p, "nick"), true);
    SetText(Seek(p, "num_coin"), FriendRoom() ? "+0" : TransformToWan(user->lScore));
    Show(Seek(p, "num_coin"), true);
    Show(Seek(p, "icon_coin"), true);
    Global().loadFaceImage(Seek(p, "img_head"), user->dwUserID, user->wFaceID, user->dwCustomFaceVer, false);
    if (user->cbUserStatus == US_READY) {
        Show(Seek(p, "icon_ready"), true);
        if (IsMyChair(nChairID)) {
            Show(Seek("btn_ready"), false);
            m_nPhase = djt::kPhaseReady;
        }
    }
}

void WLDJTScene::EventUserLeave(int nChairID) {
    const int view = ViewOf(nChairID);
    if (view < 0) return;
    if (FriendRoom())
        for (int v = 0; v < m_Shape.players; ++v)
            SetText(Seek(m_pPlayer[v], "num_coin"), "+0");
    gx::Node* p = m_pPlayer[view];
    if (gx::Node* out = OutArea(view)) out->removeAllChildren();
    SetText(Seek(p, "score_get"), "0");
    Show(Seek(p, "score_get"), false);
    Show(Seek(p, "icon_coin"), false);
    SetText(Seek(p, "num_coin"), "0");
    Show(Seek(p, "num_coin"), false);
    SetText(Seek(p, "nick"), "");
    Show(Seek(p, "nick"), false);
    Show(Seek(p, "icon_ready"), false);
    LoadPicture(Seek(p, "img_head"), std::string(kFolder) + "img_head.png");
    if (FriendRoom()) {
        gx::Node* info = Seek("board_privateinfo");
        Show(info, false);
        SetText(Seek(info, "numRoundCur"), "1");
        SetText(Seek(info, "numRoundCur2"), "1");
    }
}

void WLDJTScene::EventUserReady(int nChairID, bool) {
    if (m_cbGameStatus == djt::kStatusPlay) return;
    const int view = ViewOf(nChairID);
    if (view < 0) return;
    if (IsMyChair(nChairID)) {
        Show(Seek("btn_ready"), false);
        m_nPhase = djt::kPhaseReady;
        CloseReadyClock();
        gx::Node* result = Seek("Panel_Result2");
        if (IsLooker() && result && result->isVisible()) {
            CloseBalanceClock();
            ResetUI();
            ResetData();
        }
    }
    Show(Seek(m_pPlayer[view], "icon_ready"), true);
}

void WLDJTScene::EventUpdateUserScore(int nChairID) {
    if (FriendRoom()) return;
    const tagUserInfo* user = TableUser(nChairID);
    const int view = ViewOf(nChairID);
    if (!user || view < 0) return;
    const int64_t score = user->lScore;
    SetText(Seek(m_pPlayer[view], "num_coin"), score < 1000000 ? i2str(score) : TransformToWan(score));
}

void WLDJTScene::OnButtonInvite(int view) {
    const int32_t chair = ChairOf(view);
    if (chair == kNoChair || !m_pFrame) return;
    if (TableUser(chair)) {
        m_pFrame->ShowGameUserInfo(static_cast<uint16_t>(chair));
        return;
    }
    if (const tagUserInfo* me = Global().GetMyUserInfo())
        m_pFrame->Invitation(me->wTableID, static_cast<uint16_t>(chair));
}

// ---------------------------------------------------------------------------------------------------
// The frame's anchors

gx::Vec2 WLDJTScene::GetVoiceBtnPos() {
    gx::Node* n = Seek(Seek("Panel_Bg"), "btn_voice");
    return n ? n->getPosition() : gx::Vec2::ZERO;
}

gx::Vec2 WLDJTScene::GetLuckyBtnPos() {
    gx::Node* n = Seek(Seek("Panel_Bg"), "btn_lucky");
    return n ? n->getPosition() : gx::Vec2::ZERO;
}

void WLDJTScene::GetUserPositionInGame(uint16_t wChairID, float& x, float& y) {
    gx::Node* head = Seek(PlayerPanel(ViewOf(wChairID)), "img_head");
    if (!head || !head->getParent()) return;
    const gx::Vec2 world = head->getParent()->convertToWorldSpace(head->getPosition());
    x = world.x;
    y = world.y;
}

bool WLDJTScene::GetBubblePosition(uint16_t wChairID, gx::Vec2& position) {
    const int view = ViewOf(wChairID);
    if (view < 0) return true;
    if (gx::Node* bubble = Seek(Seek("Panel_Bg"), Format("chat_msg%d", view)))
        position = bubble->getPosition();
    return m_Shape.players == 6 ? view >= 4 : view >= 2;
}

void WLDJTScene::updateLookonState(bool bAllowed) {
    m_bLookonMaySee = bAllowed;
    if (m_cbHandCount == 0 || !m_pHand) return;
    if (!bAllowed) {
        m_pHand->SetCardBack(m_cbHandCount);
        return;
    }
    uint8_t shown[djt::kMaxHand];
    std::memcpy(shown, m_cbHandCards, sizeof shown);
    if (m_cbHandCount > 2)
        m_pLogic->SortCardListCount(shown, m_cbHandCount);
    else
        m_pLogic->SortCardListDescend(shown, m_cbHandCount);
    m_pHand->SetCardDate(shown, m_cbHandCount);
    m_pHand->ShowEachSameCardCount();
}

// ---------------------------------------------------------------------------------------------------
// Clocks

void WLDJTScene::StartHeadClock(Clock kind, int32_t chair, int left, int total, bool warnAtStart) {
    const int view = ViewOf(chair);
    if (view < 0) return;
    m_eClock = kind;
    m_wClockChair = chair;
    m_nClockLeft = left;
    m_nClockTotal = total;
    gx::Node* head = Seek(PlayerPanel(view), "img_head");
    auto* picture = gx::Sprite::create();
    picture->setTexture(std::string(kFolder) + (warnAtStart ? "board_timer2.png" : "board_timer1.png"));
    m_pClockRing = gx::ProgressTimer::create(picture);
    m_pClockRing->setType(gx::ProgressTimer::Type::RADIAL);
    m_pClockRing->setReverseDirection(true);
    const float start = total > 0 ? std::min(100.f, 100.f * left / total) : 100.f;
    m_pClockRing->setPercentage(start);
    if (head && head->getParent()) {
        m_pClockRing->setPosition(head->getPosition());
        head->getParent()->addChild(m_pClockRing, 5);
        m_pClockRing->runAction(
            gx::ProgressFromTo::create(static_cast<float>(std::max(left, 0)), start, 0.f));
    }
    gx::Node* timer = Seek(head, "bg_timer");
    Show(timer, true);
    if (auto* digits = dynamic_cast<gx::ui::TextAtlas*>(Seek(timer, "num_timer")))
        digits->setProperty(std::to_string(left),
                            std::string(kFolder) + (warnAtStart ? "num_timer2.png" : "num_timer1.png"), 50,
                            69, "0");
    schedule([this](float) { OnHeadClockTick(); }, 1.f, kClockKey);
}

void WLDJTScene::OnHeadClockTick() {
    if (m_eClock == CLOCK_NONE) return;
    const bool ready = m_eClock == CLOCK_READY;
    // A turn clock also ends when nobody has the turn any more.
    if (m_nClockLeft <= 0 || (!ready && m_wCurrentUser == kNoChair)) {
        CloseAllHeadClocks();
        if (ready && m_pFrame) m_pFrame->ExitGame(false);
        return;
    }
    --m_nClockLeft;
    if (ready) m_nReadyLeft = m_nClockLeft;
    const bool warn = m_nClockLeft <= 5;
    if (warn && m_pClockRing && m_pClockRing->getSprite())
        m_pClockRing->getSprite()->setTexture(std::string(kFolder) + "board_timer2.png");
    gx::Node* timer = Seek(PlayerPanel(ViewOf(m_wClockChair)), "bg_timer");
    if (auto* digits = dynamic_cast<gx::ui::TextAtlas*>(Seek(timer, "num_timer")))
        digits->setProperty(std::to_string(m_nClockLeft),
                            std::string(kFolder) + (warn ? "num_timer2.png" : "num_timer1.png"), 50, 69, "0");
    if (ready && m_nClockLeft <= 0) {
        CloseAllHeadClocks();
        if (m_pFrame) m_pFrame->ExitGame(false);
    }
}

void WLDJTScene::CloseAllHeadClocks() {
    unschedule(kClockKey);
    if (m_pClockRing) m_pClockRing->removeFromParent();
    m_pClockRing = nullptr;
    Show(Seek(PlayerPanel(ViewOf(m_wClockChair)), "bg_timer"), false);
    m_eClock = CLOCK_NONE;
    m_wClockChair = kNoChair;
    m_nClockLeft = 0;
}

void WLDJTScene::SetReadyWaitClock() {
    if (IsLooker() || m_eClock == CLOCK_READY) return;
    CloseAllHeadClocks();
    // The ready clock starts in its calm colours whatever the seconds left.
    StartHeadClock(CLOCK_READY, MyChair(), m_nReadyLeft, m_Clocks.readySeconds, false);
}

void WLDJTScene::CloseReadyClock() {
    if (m_eClock == CLOCK_READY) CloseAllHeadClocks();
}

void WLDJTScene::SetOutCardClock() {
    CloseAllHeadClocks();
    if (m_nOutSeconds <= 0) return;
    StartHeadClock(CLOCK_OUTCARD, m_wCurrentUser, m_nOutSeconds, m_Clocks.outSeconds, m_nOutSeconds <= 5);
}

void WLDJTScene::CloseOutCardClock() {
    if (m_eClock == CLOCK_OUTCARD) CloseAllHeadClocks();
}

void WLDJTScene::CloseBalanceClock() {
    unschedule(kResultClockKey);
    m_bResultClock = false;
}

void WLDJTScene::CloseAllClock() {
    CloseReadyClock();
    CloseOutCardClock();
    CloseBalanceClock();
}

void WLDJTScene::StartBalanceClock() {
    CloseBalanceClock();
    m_bResultClock = true;
    SetText(Seek(Seek("Panel_Result2"), "count_down"), std::to_string(m_nResultLeft));
    schedule([this](float) { OnBalanceClock(); }, 1.f, kResultClockKey);
}
