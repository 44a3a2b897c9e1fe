#pragma once
// The definitions of EqualBombTable, included once by each game's scene source, which instantiates the
// table for its game. Not for other includers.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "core/state/global_units.h"
#include "core/util/geometry.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/plist.h"
#include "engine/progress_timer.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "games/climbing/equal_bomb_table/equal_bomb_table.h"

namespace climbing {

namespace table_detail {

inline CGlobalUnits& Global() { return *CGlobalUnits::getInstance(); }

constexpr uint32_t kFriendRoomRule = 0x08000000;
constexpr const char* kReadyKey = "eb_ready_clock";
constexpr const char* kOutKey = "eb_out_clock";
constexpr const char* kResultKey = "eb_result_clock";
constexpr const char* kFirstCallKey = "eb_first_call";
constexpr int kRingTag = 5005;
const char* const k510kItems[6] = {"num_5", "icon_5", "num_10", "icon_10", "num_k", "icon_k"};

} // namespace table_detail

// ---------------------------------------------------------------------------------------------------
// Small helpers

template <class Game> EqualBombTable<Game>::EqualBombTable() = default;
template <class Game> EqualBombTable<Game>::~EqualBombTable() = default;

template <class Game> gx::Node* EqualBombTable<Game>::Seek(const char* name) const {
    return TLSeekNodeByName(m_pRoot, name);
}
template <class Game> gx::Node* EqualBombTable<Game>::Seek(gx::Node* root, const char* name) const {
    return root ? TLSeekNodeByName(root, name) : nullptr;
}
template <class Game> gx::Node* EqualBombTable<Game>::Seat(int view) const {
    if (view < 0 || view >= kChairs) return nullptr;
    return Seek(Seek("Panel_Players"), Format("Player%d", view).c_str());
}
template <class Game> gx::Node* EqualBombTable<Game>::SeatItem(int view, const char* name) const {
    return Seek(Seat(view), name);
}
template <class Game> void EqualBombTable<Game>::Show(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
template <class Game> void EqualBombTable<Game>::SetText(gx::Node* node, const std::string& text) {
    if (auto* t = dynamic_cast<gx::ui::Text*>(node)) {
        t->setString(text);
    } else if (auto* a = dynamic_cast<gx::ui::TextAtlas*>(node)) {
        a->setString(text);
    } else if (auto* l = dynamic_cast<gx::Label*>(node)) {
        l->setString(text);
    }
}
template <class Game> void EqualBombTable<Game>::SetEnabled(gx::Node* node, bool enabled) {
    if (auto* w = dynamic_cast<gx::ui::Widget*>(node)) {
        w->setEnabled(enabled);
        w->setBright(enabled);
    }
}
template <class Game> void EqualBombTable<Game>::SetColour(gx::Node* node, uint8_t r, uint8_t g, uint8_t b) {
    if (auto* t = dynamic_cast<gx::ui::Text*>(node)) {
        gx::Color4B c;
        c.r = r;
        c.g = g;
        c.b = b;
        c.a = 255;
        t->setTextColor(c);
    } else if (node) {
        node->setColor(gx::Color3B(r, g, b));
    }
}
template <class Game> void EqualBombTable<Game>::SetPicture(gx::Node* node, const std::string& file) {
    if (auto* i = dynamic_cast<gx::ui::ImageView*>(node)) {
        i->loadTexture(file);
    } else if (auto* s = dynamic_cast<gx::Sprite*>(node)) {
        s->setTexture(file);
    }
}
// The one number of the pattern ("%d", "%ld" or "%lld") written in decimal.
template <class Game> std::string EqualBombTable<Game>::Format(const char* pattern, long long value) {
    std::string text(pattern);
    for (const char* conversion : {"%lld", "%ld", "%d"}) {
        const size_t at = text.find(conversion);
        if (at != std::string::npos) return text.replace(at, std::strlen(conversion), std::to_string(value));
    }
    return text;
}
template <class Game> std::string EqualBombTable<Game>::Signed(int64_t value) {
    const auto low = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
    if (low > 0) return "+" + std::to_string(low);
    if (low < 0) return "-" + std::to_string(-static_cast<long long>(low));
    return "0";
}
template <class Game> std::string EqualBombTable<Game>::RoomScoreText(int64_t value) {
    return (value >= 0 ? "+" : "") + TransformToWan(value);
}
template <class Game> void EqualBombTable<Game>::PlaySound(const std::string& path) {
    table_detail::Global().PlayGameSound(path.c_str());
}
template <class Game> int EqualBombTable<Game>::Random(int n) {
    return n <= 0 ? 0 : static_cast<int>(gx::randomSource().lrand48() % n);
}
template <class Game> int EqualBombTable<Game>::ViewOf(int chair) const {
    if (chair < 0 || chair >= kChairs) return -1;
    const uint16_t view = table_detail::Global().SwitchToViewChairID(static_cast<uint16_t>(chair));
    return view < kChairs ? view : -1;
}
template <class Game> int EqualBombTable<Game>::ChairOfView(int view) const {
    if (view < 0 || view >= kChairs) return -1;
    const uint16_t chair = table_detail::Global().SwichToRealChairID(static_cast<uint16_t>(view));
    return chair < kChairs ? chair : -1;
}
template <class Game> bool EqualBombTable<Game>::IsFriendRoom() const {
    return (table_detail::Global().m_ServerConfig.dwServerRule & table_detail::kFriendRoomRule) != 0;
}
template <class Game> bool EqualBombTable<Game>::IsMale(int chair) const {
    if (chair < 0 || chair >= kChairs) return false;
    const tagUserInfo* user = table_detail::Global().GetTableUser(static_cast<uint16_t>(chair));
    return user && user->cbGender != 0;
}
template <class Game> int EqualBombTable<Game>::GetMeChairId() {
    const tagUserInfo* me = table_detail::Global().GetMyUserInfo();
    return me ? me->wChairID : -1;
}

// ---------------------------------------------------------------------------------------------------
// Building the table

template <class Game> bool EqualBombTable<Game>::InitUI() {
    setKeyboardEnabled(true);
    m_nTableStatus = kStatusFree;
    m_pRoot = gx::CSLoader::createNode(std::string(Game::kFolder) + Game::kLayout);
    if (!m_pRoot) return false;
    addChild(m_pRoot);
    if (m_pFrame) m_pFrame->CreateCommUI(m_pRoot, 1, Seek("Panel_Bg"));
    InitPlayersPanel();
    InitCardsPanel();
    InitBalancePanel();
    if (auto* trustee = dynamic_cast<gx::ui::Widget*>(Seek("Panel_Trustee"))) {
        trustee->setTouchEnabled(true);
        trustee->setSwallowTouches(true);
        trustee->setLocalZOrder(2);
        trustee->setVisible(false);
        trustee->addTouchEventListener([this](gx::Ref*, gx::ui::TouchEventType type) {
            if (type == gx::ui::TouchEventType::ENDED) OnCancelTrustee();
        });
    }
    ResetData();
    return true;
}

template <class Game> void EqualBombTable<Game>::InitPlayersPanel() {
    if (auto* ready = dynamic_cast<gx::ui::Widget*>(Seek("btn_ready"))) {
        ready->addTouchEventListener([this](gx::Ref*, gx::ui::TouchEventType type) {
            if (type == gx::ui::TouchEventType::ENDED) OnReadyBtnClick();
        });
        ready->setVisible(false);
    }
    for (int v = 0; v < kChairs; ++v) {
        if (v > 0) {
            SetText(SeatItem(v, "num_cardleft"), "0");
            Show(SeatItem(v, "num_cardleft"), false);
            Show(SeatItem(v, "cardback"), false);
            SetText(SeatItem(v, "nick"), "");
            Show(SeatItem(v, "nick"), false);
            Show(SeatItem(v, "icon_coin"), false);
            SetText(SeatItem(v, "num_coin"), "0");
            Show(SeatItem(v, "num_coin"), false);
        }
        if (auto* head = dynamic_cast<gx::ui::Widget*>(SeatItem(v, "img_head"))) head->setTouchEnabled(false);
        if (auto* head = dynamic_cast<gx::ui::Widget*>(SeatItem(v, "btn_head"))) {
            head->setTag(v);
            head->setTouchEnabled(true);
            head->addTouchEventListener([this, v](gx::Ref*, gx::ui::TouchEventType type) {
                if (type == gx::ui::TouchEventType::ENDED) OnButtonInvite(v);
            });
        }
        for (const char* item : {"num_5", "num_10", "num_k"})
            SetText(SeatItem(v, item), "0");
        for (int k = 0; k < 6; ++k) {
            gx::Node* item = SeatItem(v, table_detail::k510kItems[k]);
            m_f510kX[v][k] = item ? item->getPositionX() : 0.f;
            Show(item, false);
        }
        Show(SeatItem(v, "node_510k"), false);
        SetText(SeatItem(v, "score_get"), "0");
        Show(SeatItem(v, "score_get"), false);
        if (gx::Node* bonus = SeatItem(v, "bomb_bonus")) {
            bonus->setVisible(false);
            bonus->setLocalZOrder(10);
        }
        for (const char* item : {"hint_order", "board_trustee", "icon_ready", "icon_pass"})
            Show(SeatItem(v, item), false);
    }
    Show(Seek("layer_firstscore"), false);
    for (const char* digit : {"num_firstscore0", "num_firstscore1", "num_firstscore2"})
        SetText(Seek(digit), "0");
}

template <class Game> void EqualBombTable<Game>::InitCardsPanel() {
    Show(Seek("nodeTurnScore"), false);
    SetText(Seek("num_turnScore"), "0");
    Show(Seek("board_draw"), false);
    Show(Seek("board_dispatch"), false);
    m_HandCard.SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek("HandCards")));
    m_HandCard.SetCardDate(nullptr, 0, Row::kHand);
    for (int v = 0; v < kChairs; ++v) {
        m_OutCard[v].SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek(Format("OutCards%d", v).c_str())));
        m_LeftCard[v].SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek(Format("LeftCards%d", v).c_str())));
        m_OutCard[v].SetCardDate(nullptr, 0, Row::kOut);
        m_LeftCard[v].SetCardDate(nullptr, 0, Row::kLeft);
    }
    if constexpr (Game::kFriendRow) {
        m_FriendCard.SetCardContrlUI(dynamic_cast<gx::ui::Layout*>(Seek("FriendCards")));
        m_FriendCard.SetCardDate(nullptr, 0, Row::kFriend);
    }
    auto wire = [this](const char* name, std::function<void()> handler) {
        if (auto* button = dynamic_cast<gx::ui::Widget*>(Seek(name))) {
            button->addTouchEventListener([handler](gx::Ref*, gx::ui::TouchEventType type) {
                if (type == gx::ui::TouchEventType::ENDED) handler();
            });
        }
    };
    wire("btn_out", [this] { OnOutBtnClick(); });
    wire("btn_pass", [this] { OnPassBtnClick(); });
    wire("btn_hint", [this] { OnHintBtnClick(); });
    wire("btn_sortcount", [this] { OnSortBtnClick(kTagSortCount); });
    wire("btn_sortvalue", [this] { OnSortBtnClick(kTagSortValue); });
    if (gx::Node* b = Seek("btn_sortcount")) b->setTag(kTagSortCount);
    if (gx::Node* b = Seek("btn_sortvalue")) b->setTag(kTagSortValue);
    Show(Seek("Btns_CardShot"), false);
    Show(Seek("Btns_CardSort"), false);
    Show(Seek("btn_sortcount"), false);
    Show(Seek("btn_sortvalue"), true);

    m_pHandPanel = m_HandCard.m_pCardLayout;
    if (m_pHandPanel) {
        ForwardTouches(m_pHandPanel);
    }
}

template <class Game> void EqualBombTable<Game>::InitBalancePanel() {
    if (auto* panel = dynamic_cast<gx::ui::Widget*>(Seek("Panel_Result2"))) {
        panel->setSwallowTouches(false);
        panel->setLocalZOrder(3);
    }
    auto wire = [this](const char* name, void (EqualBombTable::*handler)()) {
        if (auto* button = dynamic_cast<gx::ui::Widget*>(Seek(Seek("Panel_Result2"), name))) {
            button->addTouchEventListener([this, handler](gx::Ref*, gx::ui::TouchEventType type) {
                if (type == gx::ui::TouchEventType::ENDED) (this->*handler)();
            });
        }
    };
    wire("btn_continue", &EqualBombTable::OnContinueBtnClick);
    wire("btn_quit", &EqualBombTable::OnQuitBtnClick);
    wire("btn_changetable", &EqualBombTable::OnChangeSitBtnClick);
    wire("btn_share", &EqualBombTable::OnShareBtnClick);
    Show(Seek("btn_changetable"), true);
    Show(Seek("btn_share"), false);
    if (auto* panel = dynamic_cast<gx::ui::Widget*>(Seek("Panel_Result1"))) {
        panel->setTouchEnabled(false);
        panel->setSwallowTouches(true);
    }
    Show(Seek("count_down"), true);
    for (const char* word : {"word_oursscore", "word_othersscore", "num_oursscore", "num_othersscore"})
        Show(Seek(word), true);
    ResetBalancePanel();
}

template <class Game> void EqualBombTable<Game>::ResetBalancePanel() {
    gx::Node* result2 = Seek("Panel_Result2");
    for (int v = 0; v < kChairs; ++v) {
        gx::Node* line = Seek(result2, Format("player%d", v).c_str());
        Show(Seek(line, "icon_bankrupt"), false);
        Show(Seek(line, "img_order"), false);
        Show(Seek(Seek("Panel_Result1"), Format("order_nocard%d", v).c_str()), false);
    }
    SetText(Seek(result2, "num_oursscore"), "0");
    SetText(Seek(result2, "num_othersscore"), "0");
    if (Game::kResetBaseScore) {
        SetText(Seek(result2, "num_basescore"), "1");
        Show(Seek(result2, "num_basescore"), true);
        Show(Seek(result2, "icon_restype"), true);
    }
    Show(Seek(result2, "hint_bankrupt"), false);
    SetText(Seek(result2, "count_down"), Format("%d", m_nResultLength));
    Show(Seek("Panel_Result1"), false);
    Show(result2, false);
}

template <class Game> void EqualBombTable<Game>::onEnter() {
    BaseLayer::onEnter();
    table_detail::Global().PlayBGMusic(Path("background.mp3").c_str(), true);
}

template <class Game> void EqualBombTable<Game>::onExit() {
    CloseAllClock();
    BaseLayer::onExit();
}

// ---------------------------------------------------------------------------------------------------
// Seats and user events

template <class Game> void EqualBombTable<Game>::EventUserEnter(int nChairID) {
    if (nChairID < 0 || nChairID >= kChairs) return;
    const tagUserInfo* user = table_detail::Global().GetTableUser(static_cast<uint16_t>(nChairID));
    const int view = ViewOf(nChairID);
    if (!user || view < 0) return;
    Show(Seat(view), true);
    SetText(SeatItem(view, "nick"), user->szNickName);
    Show(SeatItem(view, "nick"), true);
    SetText(SeatItem(view, "num_coin"), IsFriendRoom() ? std::string("+0") : TransformToWan(user->lScore));
    Show(SeatItem(view, "num_coin"), true);
    Show(SeatItem(view, "icon_coin"), true);
    table_detail::Global().loadFaceImage(SeatItem(view, "img_head"), user->dwUserID, user->wFaceID,
                                         user->dwCustomFaceVer, false);
    if (user->cbUserStatus == US_READY) {
        Show(SeatItem(view, "icon_ready"), true);
        if (IsOwnChair(nChairID)) {
            Show(Seek("btn_ready"), false);
            m_nPhase = kPhaseReady;
        }
    }
}

template <class Game> void EqualBombTable<Game>::EventUserLeave(int nChairID) {
    const int view = ViewOf(nChairID);
    if (view < 0) return;
    if (IsFriendRoom())
        for (int v = 0; v < kChairs; ++v)
            SetText(SeatItem(v, "num_coin"), "+0");
    m_OutCard[view].SetCardDate(nullptr, 0, Row::kOut);
    if (view > 0) {
        SetText(SeatItem(view, "num_cardleft"), "0");
        Show(SeatItem(view, "num_cardleft"), false);
        Show(SeatItem(view, "cardback"), false);
    }
    SetText(SeatItem(view, "num_coin"), "0");
    Show(SeatItem(view, "num_coin"), false);
    Show(SeatItem(view, "icon_coin"), false);
    SetText(SeatItem(view, "nick"), "");
    Show(SeatItem(view, "icon_ready"), false);
    SetPicture(SeatItem(view, "img_head"), Path("img_head.png"));
    for (const char* item : {"num_5", "num_10", "num_k"})
        SetText(SeatItem(view, item), "0");
    Show(SeatItem(view, "node_510k"), false);
}

template <class Game> void EqualBombTable<Game>::EventUserReady(int nChairID, bool) {
    if (m_nTableStatus == kStatusPlaying) return;
    if (IsOwnChair(nChairID)) {
        Show(Seek("btn_ready"), false);
        m_nPhase = kPhaseReady;
        CloseReadyClock();
        gx::Node* result2 = Seek("Panel_Result2");
        if (m_bLookon && result2 && result2->isVisible()) {
            result2->stopAllActions();
            if (gx::Node* result1 = Seek("Panel_Result1")) result1->stopAllActions();
            Show(result2, false);
            CloseBalanceClock();
            ResetUI();
            ResetData();
        }
    }
    if (nChairID >= 0 && nChairID < kChairs &&
        table_detail::Global().GetTableUser(static_cast<uint16_t>(nChairID)))
        Show(SeatItem(ViewOf(nChairID), "icon_ready"), true);
}

template <class Game> void EqualBombTable<Game>::EventUpdateUserScore(int nChairID) {
    if (IsFriendRoom() || nChairID < 0 || nChairID >= kChairs) return;
    const tagUserInfo* user = table_detail::Global().GetTableUser(static_cast<uint16_t>(nChairID));
    if (user) SetText(SeatItem(ViewOf(nChairID), "num_coin"), TransformToWan(user->lScore));
}

template <class Game> void EqualBombTable<Game>::EventSwitchUserChair(int a, int b) {
    m_nPhase = kPhaseSwap;
    Swap* slot = nullptr;
    for (Swap& s : m_Swaps)
        if (s.a < 0 && s.b < 0) {
            slot = &s;
            break;
        }
    if (!slot || a < 0 || b < 0 || a >= kChairs || b >= kChairs) return;
    slot->a = a;
    slot->b = b;
    if (a == b) return;
    gx::Node* seatA = Seat(a);
    gx::Node* seatB = Seat(b);
    if (!seatA || !seatB) return;
    slot->placeA = seatA->getPosition();
    slot->placeB = seatB->getPosition();
    seatA->runAction(
        gx::Sequence::create(gx::DelayTime::create(0.5f), gx::MoveTo::create(0.5f, slot->placeB)));
    seatB->runAction(
        gx::Sequence::create(gx::DelayTime::create(0.5f), gx::MoveTo::create(0.5f, slot->placeA)));
    gx::Node* board = Seek("board_draw");
    gx::Node* cardA = board ? board->getChildByTag(kDrawnTag + a) : nullptr;
    gx::Node* cardB = board ? board->getChildByTag(kDrawnTag + b) : nullptr;
    if (cardA && cardB) {
        const gx::Vec2 pa = cardA->getPosition(), pb = cardB->getPosition();
        cardA->runAction(gx::Sequence::create(gx::DelayTime::create(0.5f), gx::MoveTo::create(0.5f, pb)));
        cardB->runAction(gx::Sequence::create(gx::DelayTime::create(0.5f), gx::MoveTo::create(0.5f, pa)));
    }
}

template <class Game> void EqualBombTable<Game>::RefreshPlayerView() {
    if (gx::Node* board = Seek("board_draw"))
        for (int v = 0; v < kChairs; ++v)
            board->removeChildByTag(kDrawnTag + v);
    for (const Swap& s : m_Swaps) {
        if (s.a < 0 || s.b < 0 || s.a == s.b) continue;
        if (gx::Node* seatA = Seat(s.a)) {
            seatA->stopAllActions();
            seatA->setPosition(s.placeA);
        }
        if (gx::Node* seatB = Seat(s.b)) {
            seatB->stopAllActions();
            seatB->setPosition(s.placeB);
        }
    }
    for (int chair = 0; chair < kChairs; ++chair) {
        const tagUserInfo* user = table_detail::Global().GetTableUser(static_cast<uint16_t>(chair));
        const int view = ViewOf(chair);
        if (!user || view < 0) continue;
        SetText(SeatItem(view, "nick"), user->szNickName);
        Show(SeatItem(view, "nick"), true);
        SetText(SeatItem(view, "num_coin"),
                IsFriendRoom() ? RoomScoreText(m_lRoomScores[chair]) : TransformToWan(user->lScore));
        Show(SeatItem(view, "num_coin"), true);
        table_detail::Global().loadFaceImage(SeatItem(view, "img_head"), user->dwUserID, user->wFaceID,
                                             user->dwCustomFaceVer, false);
    }
}

template <class Game> void EqualBombTable<Game>::updateLookonState(bool bAllowed) {
    m_bLookonAllowed = bAllowed;
    if constexpr (Game::kFriendRow) Show(m_FriendCard.m_pCardLayout, bAllowed);
    if (m_cbHandCount == 0) return;
    if (!bAllowed) {
        m_HandCard.SetCardBack(m_cbHandCount);
        return;
    }
    if (m_cbHandCount == 1) {
        m_HandCard.SetCardDate(m_cbHandCards, 1, Row::kHand);
        return;
    }
    uint8_t cards[kMaxCards];
    std::memcpy(cards, m_cbHandCards, m_cbHandCount);
    Logic::SortCardListDescend(cards, m_cbHandCount);
    if (m_cbHandCount > 2) Logic::SortCardListCount(cards, m_cbHandCount);
    m_HandCard.SetCardDate(cards, m_cbHandCount, Row::kHand);
    m_HandCard.StretchCards();
    m_HandCard.ShowEachSameCardCount();
}

template <class Game> void EqualBombTable<Game>::SetLookonUserTouchLimits() {
    for (const char* name : {"Btns_CardShot", "Btns_CardSort", "btn_ready", "btn_share", "btn_changetable"})
        Show(Seek(name), false);
}

template <class Game>
void EqualBombTable<Game>::GetUserPositionInGame(uint16_t wChairID, float& x, float& y) {
    gx::Node* head = SeatItem(ViewOf(wChairID), "img_head");
    if (!head || !head->getParent()) return;
    const gx::Vec2 world = head->getParent()->convertToWorldSpace(head->getPosition());
    x = world.x;
    y = world.y;
}

template <class Game> bool EqualBombTable<Game>::GetBubblePosition(uint16_t wChairID, gx::Vec2& position) {
    const int view = ViewOf(wChairID);
    if (view < 0) return true;
    if (gx::Node* anchor = Seek(Seek("Panel_Bg"), Format("chat_msg%d", view).c_str()))
        position = anchor->getPosition();
    return view >= Game::kBubbleLeftFrom;
}

template <class Game> gx::Vec2 EqualBombTable<Game>::GetVoiceBtnPos() {
    gx::Node* button = Seek(Seek("Panel_Bg"), "btn_voice");
    return button ? button->getPosition() : gx::Vec2();
}

template <class Game> gx::Vec2 EqualBombTable<Game>::GetLuckyBtnPos() {
    gx::Node* button = Seek(Seek("Panel_Bg"), "btn_lucky");
    return button ? button->getPosition() : gx::Vec2();
}

// ---------------------------------------------------------------------------------------------------
// Clocks

template <class Game> void EqualBombTable<Game>::StartRing(int view, int seconds, int length, const char*) {
    RemoveRing();
    gx::Node* head = SeatItem(view, "img_head");
    if (!head) return;
    const char* picture = seconds > 5 ? "board_timer1.png" : "board_timer2.png";
    if (gx::Sprite* sprite = gx::Sprite::create(Path(picture))) {
        m_pRing = gx::ProgressTimer::create(sprite);
        if (m_pRing) {
            m_pRing->setType(gx::ProgressTimer::Type::RADIAL);
            m_pRing->setReverseDirection(true);
            m_pRing->setTag(table_detail::kRingTag);
            const float start = length > 0 ? std::clamp(100.f * seconds / length, 0.f, 100.f) : 0.f;
            m_pRing->setPercentage(start);
            const gx::Size& size = head->getContentSize();
            m_pRing->setPosition(gx::Vec2(size.width / 2, size.height / 2));
            head->addChild(m_pRing, 5);
            m_pRing->runAction(
                gx::ProgressFromTo::create(static_cast<float>(std::max(seconds, 0)), start, 0.f));
        }
    }
    m_nRingView = view;
    Show(Seek(head, "bg_timer"), true);
    UpdateRing(seconds);
}

template <class Game> void EqualBombTable<Game>::UpdateRing(int seconds) {
    gx::Node* head = SeatItem(m_nRingView, "img_head");
    if (auto* digits = dynamic_cast<gx::ui::TextAtlas*>(Seek(head, "num_timer"))) {
        digits->setProperty(Format("%d", seconds), Path(seconds > 5 ? "num_timer1.png" : "num_timer2.png"),
                            50, 69, "0");
    }
    if (seconds <= 5 && m_pRing && m_pRing->getSprite())
        m_pRing->getSprite()->setTexture(Path("board_timer2.png"));
}

template <class Game> void EqualBombTable<Game>::RemoveRing() {
    if (m_pRing) m_pRing->removeFromParent();
    m_pRing = nullptr;
    Show(Seek(SeatItem(m_nRingView, "img_head"), "bg_timer"), false);
    m_nRingView = -1;
}

template <class Game> void EqualBombTable<Game>::SetReadyWaitClock() {
    if (m_pFrame && m_pFrame->IsLookonUser()) return;
    unschedule(table_detail::kOutKey);
    StartRing(0, m_nReadySeconds, m_nReadyLength, table_detail::kReadyKey);
    schedule([this](float) { OnReadyClock(); }, 1.f, table_detail::kReadyKey);
}

template <class Game> void EqualBombTable<Game>::OnReadyClock() {
    if (m_nReadySeconds < 1) {
        CloseReadyClock();
        if (m_pFrame) m_pFrame->ExitGame(false);
        return;
    }
    --m_nReadySeconds;
    UpdateRing(m_nReadySeconds);
}

template <class Game> void EqualBombTable<Game>::CloseReadyClock() {
    unschedule(table_detail::kReadyKey);
    if (Game::kReadyCloseZeroes) m_nReadySeconds = 0;
    RemoveRing();
}

template <class Game> void EqualBombTable<Game>::SetOutCardClock() {
    const int view = ViewOf(m_nCurrentChair);
    if (view < 0) return;
    unschedule(table_detail::kReadyKey);
    StartRing(view, m_nOutClockSeconds, m_nTurnLength, table_detail::kOutKey);
    schedule([this](float) { OnOutCardClock(); }, 1.f, table_detail::kOutKey);
}

template <class Game> void EqualBombTable<Game>::OnOutCardClock() {
    if (m_nOutClockSeconds < 1 || m_nCurrentChair < 0) {
        CloseOutCardClock();
        return;
    }
    --m_nOutClockSeconds;
    UpdateRing(m_nOutClockSeconds);
}

template <class Game> void EqualBombTable<Game>::CloseOutCardClock() {
    unschedule(table_detail::kOutKey);
    RemoveRing();
    m_nOutClockSeconds = 0;
}

template <class Game> void EqualBombTable<Game>::CloseBalanceClock() { unschedule(table_detail::kResultKey); }

template <class Game> void EqualBombTable<Game>::CloseAllClock() {
    CloseReadyClock();
    CloseOutCardClock();
    CloseBalanceClock();
}

// ---------------------------------------------------------------------------------------------------
// Points and score cards

template <class Game> void EqualBombTable<Game>::UpdatePlayerScoreGet(int view, const int32_t (&counts)[3]) {
    if (view < 0 || view >= kChairs) return;
    SetText(SeatItem(view, "score_get"), Format("%d", m_nSeatPoints[view]));
    Show(SeatItem(view, "score_get"), true);
    const char* numbers[3] = {"num_5", "num_10", "num_k"};
    const char* icons[3] = {"icon_5", "icon_10", "icon_k"};
    for (int k = 0; k < 3; ++k)
        SetText(SeatItem(view, numbers[k]), Format("%d", counts[k]));
    for (int k = 0; k < 6; ++k)
        if (gx::Node* item = SeatItem(view, table_detail::k510kItems[k]))
            item->setPositionX(m_f510kX[view][k]);
    int kinds = 0;
    for (int32_t c : counts)
        if (c != 0) ++kinds;
    if (view < Game::kPackLeftViews)
        Set510kPosL(view, kinds, counts);
    else
        Set510kPosR(view, kinds, counts);
    for (int k = 0; k < 3; ++k) {
        if (counts[k] == 0) continue;
        Show(SeatItem(view, "node_510k"), true);
        Show(SeatItem(view, icons[k]), true);
        Show(SeatItem(view, numbers[k]), true);
    }
}

// The shown kinds take the places of the kinds in order from the left; a two-digit count pushes every
// later item 12 further.
template <class Game> void EqualBombTable<Game>::Set510kPosL(int view, int, const int32_t (&counts)[3]) {
    int slot = 0;
    float push = 0.f;
    for (int k = 0; k < 3; ++k) {
        if (counts[k] == 0) continue;
        gx::Node* number = SeatItem(view, table_detail::k510kItems[2 * k]);
        gx::Node* icon = SeatItem(view, table_detail::k510kItems[2 * k + 1]);
        if (icon) icon->setPositionX(m_f510kX[view][2 * slot + 1] + push);
        if (number) number->setPositionX(m_f510kX[view][2 * slot] + push);
        if (counts[k] >= 10) push += 12.f;
        ++slot;
    }
}

// The mirror: the shown kinds take the places from the kings' towards the fives'; a two-digit count
// moves its own icon and everything on its left 12 further left.
template <class Game> void EqualBombTable<Game>::Set510kPosR(int view, int, const int32_t (&counts)[3]) {
    int slot = 2;
    float push = 0.f;
    for (int k = 2; k >= 0; --k) {
        if (counts[k] == 0) continue;
        gx::Node* number = SeatItem(view, table_detail::k510kItems[2 * k]);
        gx::Node* icon = SeatItem(view, table_detail::k510kItems[2 * k + 1]);
        if (number) number->setPositionX(m_f510kX[view][2 * slot] - push);
        if (counts[k] >= 10) push += 12.f;
        if (icon) icon->setPositionX(m_f510kX[view][2 * slot + 1] - push);
        --slot;
    }
}

template <class Game> void EqualBombTable<Game>::UpdateFirstScore() {
    const int v = ViewOf(m_nFirstFinisher);
    if (v < 0) return;
    int64_t total = 0; // a sum of 32-bit server counts
    for (int k = 0; k < kChairs; k += 2)
        total += m_nSeatPoints[(v + k) % kChairs];
    SetText(Seek("num_firstscore2"), Format("%d", (total / 100) % 100));
    SetText(Seek("num_firstscore1"), Format("%d", (total / 10) % 10));
    SetText(Seek("num_firstscore0"), Format("%d", total % 10));
}

// ---------------------------------------------------------------------------------------------------
// Resets

template <class Game> void EqualBombTable<Game>::ResetData() {
    m_nCurrentChair = -1;
    m_nOutClockSeconds = -1;
    m_nReadySeconds = m_nReadyLength;
    m_nResultSeconds = m_nResultLength;
    std::memset(m_cbHandCards, 0, sizeof m_cbHandCards);
    m_cbHandCount = 0;
    std::memset(m_cbCardCount, 0, sizeof m_cbCardCount);
    ClearTurn();
    m_cbRuleSpare = m_cbTwoRuleActive = m_cbTwoRule = 0;
    m_nBombSound = 0;
    m_nFirstFinisher = -1;
    std::fill(std::begin(m_nSeatPoints), std::end(m_nSeatPoints), 0);
    m_nPartnerChair = -1;
    std::memset(m_cbFriendCards, 0, sizeof m_cbFriendCards);
    m_cbFriendCount = 0;
    std::memset(m_cbScoreCards, 0, sizeof m_cbScoreCards);
    m_cbScoreCardCount = 0;
    ClearHints();
    m_Draw = typename Records::DrawCard();
    m_nDrawingChair = -1;
    m_Deal = typename Records::DispatchCard();
    m_nFaceUpChair = -1;
    m_nDealChair = -1;
    m_nPileCounter = 0;
    m_nHandCounter = 0;
    if (!Game::kSwapKeptOnReset)
        for (Swap& s : m_Swaps)
            s = Swap();
    m_nSortMode = kSortCount;
}

template <class Game> void EqualBombTable<Game>::ResetUI() {
    CloseBalanceClock();
    if (m_pHandPanel) m_pHandPanel->stopAllActions();
    for (int v = 0; v < kChairs; ++v) {
        m_OutCard[v].SetCardDate(nullptr, 0, Row::kOut);
        m_LeftCard[v].SetCardDate(nullptr, 0, Row::kLeft);
        for (const char* item : {"board_trustee", "icon_pass", "hint_order"})
            Show(SeatItem(v, item), false);
        for (const char* item : {"num_5", "num_10", "num_k"})
            SetText(SeatItem(v, item), "0");
        for (int k = 0; k < 6; ++k) {
            gx::Node* item = SeatItem(v, table_detail::k510kItems[k]);
            if (item) item->setPositionX(m_f510kX[v][k]);
            Show(item, false);
        }
        Show(SeatItem(v, "node_510k"), false);
        SetText(SeatItem(v, "score_get"), "0");
        if (v > 0) {
            SetText(SeatItem(v, "num_cardleft"), "0");
            Show(SeatItem(v, "num_cardleft"), false);
            Show(SeatItem(v, "cardback"), false);
        }
    }
    for (const char* digit : {"num_firstscore0", "num_firstscore1", "num_firstscore2"})
        SetText(Seek(digit), "0");
    Show(Seek("layer_firstscore"), false);
    Show(Seek("nodeTurnScore"), false);
    SetText(Seek("num_turnScore"), "0");
    Show(Seek("Panel_Trustee"), false);
    m_HandCard.SetCardDate(nullptr, 0, Row::kHand);
    Show(Seek("Btns_CardShot"), false);
    SetEnabled(Seek("btn_out"), false);
    Show(Seek("Btns_CardSort"), false);
    if constexpr (Game::kFriendRow) m_FriendCard.SetCardDate(nullptr, 0, Row::kFriend);
    Show(Seek("btn_sortcount"), false);
    Show(Seek("btn_sortvalue"), true);
    ResetBalancePanel();
}

template <class Game> void EqualBombTable<Game>::ClearHead() {
    for (int v = 1; v < kChairs; ++v) {
        m_OutCard[v].SetCardDate(nullptr, 0, Row::kOut);
        SetText(SeatItem(v, "num_cardleft"), "0");
        Show(SeatItem(v, "num_cardleft"), false);
        Show(SeatItem(v, "cardback"), false);
        SetText(SeatItem(v, "num_coin"), "0");
        Show(SeatItem(v, "num_coin"), false);
        Show(SeatItem(v, "icon_coin"), false);
        SetText(SeatItem(v, "nick"), "");
        Show(SeatItem(v, "icon_ready"), false);
        SetPicture(SeatItem(v, "img_head"), Path("img_head.png"));
        for (const char* item : {"num_5", "num_10", "num_k"})
            SetText(SeatItem(v, item), "0");
        Show(SeatItem(v, "node_510k"), false);
    }
}

template <class Game> void EqualBombTable<Game>::ClearTurn() {
    std::memset(m_cbTurnCards, 0, sizeof m_cbTurnCards);
    m_cbTurnCount = 0;
}

template <class Game> void EqualBombTable<Game>::ClearHints() {
    std::memset(&m_Hints, 0, sizeof m_Hints);
    m_nHintIndex = 0;
}

} // namespace climbing

#include "games/climbing/equal_bomb_table/equal_bomb_table_flow.h"
