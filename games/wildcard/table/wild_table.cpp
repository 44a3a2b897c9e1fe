// Construction, layout binding, the idle table, dispatch, seats, clocks, trustee, buttons and sounds of
// the second-template table.
#include "games/wildcard/table/wild_table.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>
#include <vector>

#include "core/net/wire.h"
#include "core/state/global.h"
#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "engine/sprite_frame_cache.h"
#include "games/wildcard/table/wild_table_util.h"

namespace wildcard {

using namespace view;

namespace {

// The seats share one scheduled tick under this key. SetTimeClock replaces it, CloseTimeClock and
// StopTableSteps remove it, so two ticks never count the same clocks down at double speed.
constexpr const char* kClockKey = "wild_seat_clock";
constexpr const char* kClockNormal = "majiang/timer_normal.png";
constexpr const char* kClockWarn = "majiang/timer_warn.png";

} // namespace

WildTable::WildTable(const WildTableSettings& settings, uint16_t players) : m_settings(settings) {
    // A configuration beyond four chairs cannot be held or drawn; the table keeps four.
    m_wPlayerCount = players > kChairs ? uint16_t(kChairs) : players;
    // InitData leaves these scores alone because they last from hand to hand, so they are zeroed
    // here before the first friend-room record arrives.
    std::memset(m_lFriendScore, 0, sizeof m_lFriendScore);
}

WildTable::~WildTable() = default;

// ---------------------------------------------------------------------------------------------------
// Chairs and seats

uint16_t WildTable::GetMeChairID() const {
    // Answers kNoChair when there is no own user or the chair is not below four. A result that is
    // not kNoChair can therefore index the per-chair arrays directly.
    const tagUserInfo* me = Global().GetMyUserInfo();
    return me && me->wChairID < kChairs ? me->wChairID : kNoChair;
}

namespace {
// Two or three players sit across the table, not side by side.
uint16_t SpreadView(uint16_t view, uint16_t players, bool raw) {
    // Works on views counted from the own seat, which is 0. With two players view 1 becomes 2,
    // with three players view 2 becomes 3, and other views pass unchanged. `raw` skips the move.
    // SwitchViewIDToChairID undoes the same two cases, so the two must be changed together.
    if (view >= WildTable::kSeats) return kNoChair;
    if (!raw) {
        if (players == 2 && view == 1)
            view = 2;
        else if (players == 3 && view == 2)
            view = 3;
    }
    return view;
}
} // namespace

uint16_t WildTable::SwitchViewChairID(uint16_t chair, bool raw) const {
    // A chair off the table is turned away before Global is asked. The answer may still be
    // kNoChair, so callers test it against kSeats before they index m_seat.
    if (chair >= kChairs) return kNoChair;
    return SpreadView(Global().SwitchToViewChairID(chair), m_wPlayerCount, raw);
}

std::array<uint16_t, kChairs> WildTable::SwitchViewChairIDs(uint16_t* me) const {
    std::array<uint16_t, kChairs> views;
    uint16_t own = kNoChair;
    ViewsOfChairs(views.data(), own);
    if (me) *me = own;
    return views;
}

void WildTable::ViewsOfChairs(uint16_t* views, uint16_t& me) const {
    CGlobalUnits& g = Global();
    const tagUserInfo* own = g.GetMyUserInfo();
    // `me` can be a real chair while the views below are still kNoChair, for instance when the own
    // user has a chair number but no table. Callers have to test each view and not rely on `me`
    // alone.
    me = own && own->wChairID < kChairs ? own->wChairID : kNoChair;
    // The seats turn with the own chair, which sits at the bottom; nothing has a seat while the own
    // user has no chair among the room's.
    const unsigned count = g.m_ServerConfig.wChairCount;
    // The own chair must lie below the room's chair count. That keeps the difference below from
    // wrapping under zero and the modulus from being zero. With four chairs and own chair 3, chair
    // 0 gets (0 + 4 - 3) % 4 = view 1 and chair 3 gets view 0.
    const bool seated = own && count != 0 && own->wTableID != INVALID_TABLE && own->wChairID < count;
    for (unsigned c = 0; c < kChairs; ++c)
        views[c] = seated && c < count
                       ? SpreadView(static_cast<uint16_t>((c + count - own->wChairID) % count), m_wPlayerCount, false)
                       : kNoChair;
}

uint16_t WildTable::SwitchViewIDToChairID(uint16_t view, bool raw) const {
    if (view >= kSeats) return kNoChair;
    // The seat spread is undone before Global is asked, since Global knows nothing of it. With two
    // players, the seat drawn at view 2 is turned back to view 1 and then to its real chair.
    if (!raw) {
        if (m_wPlayerCount == 2 && view == 2)
            view = 1;
        else if (m_wPlayerCount == 3 && view == 3)
            view = 2;
    }
    const uint16_t chair = Global().SwichToRealChairID(view);
    return chair < kChairs ? chair : kNoChair;
}

bool WildTable::IsLookon() const { return m_pGameFrame && m_pGameFrame->IsLookonUser(); }

bool WildTable::IsFriendRoom() const { return (Global().m_ServerConfig.dwServerRule & SERVER_RULE_FRIEND) != 0; }

// A player sees the own hand whatever the flag says. The flag from updateLookonState counts for a
// looker alone.
bool WildTable::CanSeeOwnCards() const { return !IsLookon() || m_bLookonSeeCards != 0; }

const tagUserInfo* WildTable::TableUser(uint16_t chair) const {
    return chair < kChairs ? Global().GetTableUser(chair) : nullptr;
}

RecordShape WildTable::Shape() const {
    // Built afresh from the settings at each call and handed to the record readers, which check
    // sizes, chairs and counts against it. A setting that changes a record's layout has to be
    // copied here, or the reader works with the default from RecordShape.
    RecordShape s;
    s.kind = m_settings.cards;
    s.chairs = SeatLoop();
    s.handSlots = m_settings.handSlots;
    s.flowerSlots = m_settings.flowerSlots;
    s.caishen = m_settings.caishen;
    s.startSize = m_settings.startSize;
    s.buhuaSize = m_settings.buhuaSize;
    s.discardSlots = m_settings.discardSlots;
    s.zuheSlots = m_settings.zuheSlots;
    s.last5Card = m_settings.last5Card;
    return s;
}

gx::Node* WildTable::SeatNode(uint16_t view, const char* name) const {
    return view < kSeats ? Child(m_seat[view].panel, name) : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Construction

bool WildTable::InitUI() {
    setKeyboardEnabled(true);
    // The layer's own touch handler would hand every touch to the hand a second time, beside the
    // listener on "Panel_Touch" that the hand uses: a single tap would raise and discard at once.
    m_cbGameStatus = GS_WILD_FREE;
    m_bLookonSeeCards = 0;
    m_nOperateTime = 15;
    m_pRootNode = gx::CSLoader::createNode(m_settings.layoutFile);
    // Without the layout nothing has been added, scheduled or bound yet, so the caller gets a
    // plain failure.
    if (!m_pRootNode) return false;
    addChild(m_pRootNode);
    if (IsFlower())
        if (gx::LayoutTimeline* timeline = UILayoutTimeline(m_settings.layoutFile)) {
            // The flower-card layout carries a timeline that loops from frame 0 on the root node.
            // Because it runs there, later code stops its own root actions by tag and not all at
            // once.
            m_pRootNode->runAction(timeline);
            timeline->gotoFrameAndPlay(0, true);
        }
    if (m_pGameFrame) m_pGameFrame->CreateCommUI(m_pRootNode, 100, TLSeekNodeByName(m_pRootNode, "Image_MJ"));
    // Binding has to come before the touch forwarding, the user display and InitData, since these
    // work on the node pointers that it fills.
    BindLayout();

    ForwardTouches(m_touchPanel);

    scheduleUpdate();
    UpdateUserUI();
    Global().StopBGMusic();
    Global().PlayBGMusic((std::string(m_settings.folder) + "/sound/back_music.mp3").c_str(), true);
    InitData();
    return true;
}

namespace {
// A button's touch-ended hook.
template <class F> void OnEnded(gx::Node* node, F f) {
    // A null node or one that is no widget is passed over, so the binder can hand in whatever the
    // layout search returned. The callback is copied into the listener and fires on the end of a
    // touch, not on its start or when it is cancelled.
    auto* widget = dynamic_cast<gx::ui::Widget*>(node);
    if (!widget) return;
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([f](gx::Ref*, gx::ui::TouchEventType type) {
        if (type == gx::ui::TouchEventType::ENDED) f();
    });
}
} // namespace

void WildTable::BindLayout() {
    gx::Node* root = m_pRootNode;
    // Every button made through this helper ends in GamePlayButton, which tells them apart by
    // pointer, node name or parent. A new button therefore needs a case there as well as a binding
    // here.
    auto button = [this](gx::Node* b, int tag = 0) {
        OnEnded(b, [this, b, tag] { GamePlayButton(b, tag); });
    };
    m_cellText = Child(root, "Text_CellScore");
    SetLabel(m_cellText, "0");
    m_idleImage = Child(root, "Image_6");
    m_arrowPanel = Child(root, "Panel_Jiantou");
    m_arrow = Child(m_arrowPanel, "Image_Jiantou");
    if (m_settings.caishen) m_shengpai = Child(root, "Image_Shengpai");
    if (m_arrow) {
        // The move and the scale each take 0.8 seconds, so the repeat has no jump. The move's
        // positions are relative to the arrow's panel, which leaves the panel free to be placed
        // anywhere without disturbing the bobbing.
        auto* bob = gx::Spawn::create(
            gx::Sequence::create(gx::MoveTo::create(0.4f, {0.f, 10.f}), gx::MoveTo::create(0.4f, {0.f, 0.f})),
            gx::Sequence::create(gx::ScaleTo::create(0.4f, 1.1f), gx::ScaleTo::create(0.4f, 1.0f)));
        m_arrow->runAction(gx::RepeatForever::create(bob));
    }

    // Numbered rows of nodes are bound from one pass over their parent's children.
    gx::Node* users[kSeats];
    TLNumberedChildren(Child(root, "PanelUser"), "User", 0, kSeats, users);
    for (uint16_t v = 0; v < kSeats; ++v) {
        Seat& s = m_seat[v];
        s.panel = users[v];
        // The order of these names is the order of the indices read below. The two flower-card
        // names must stay last, because a mahjong seat is searched with the count shortened by
        // two.
        static constexpr std::string_view kSeatNodes[] = {"invite",     "face",   "name",         "userScore2",
                                                          "readyFlag",  "bankerFlag", "huFlag", "trustee_user",
                                                          "Panel_Hua", "Image_Taohua"};
        gx::Node* seat[std::size(kSeatNodes)];
        // The flower cards' marks are not sought on a mahjong seat.
        const size_t sought = IsFlower() ? std::size(kSeatNodes) : std::size(kSeatNodes) - 2;
        TLNamedChildren(s.panel, kSeatNodes, sought, seat);
        s.invite = seat[0];
        s.face = seat[1];
        s.name = seat[2];
        s.score = seat[3];
        s.ready = seat[4];
        s.banker = seat[5];
        s.hu = seat[6];
        s.trustee = seat[7];
        TLNumberedChildren(s.trustee, "tpoint", 1, 3, s.dots);
        // On a mahjong seat entries 8 and 9 of the array were not sought and hold nothing usable,
        // so they are read inside this branch alone.
        if (IsFlower()) {
            s.hua = seat[8];
            s.huaText = Child(s.hua, "Text_59");
            s.taohua = seat[9];
        }
        // The callbacks keep the view and not a chair. Which chair sits at a view depends on the
        // own chair, so it is worked out when the button is touched.
        OnEnded(s.invite, [this, v] { onButtonInvite(v); });
        OnEnded(s.face, [this, v] { onButtonFace(v); });
        Show(s.face, false);
        SetLabel(s.name, "");
        SetLabel(s.score, "");
        Show(s.trustee, false);
        if (s.panel) {
            gx::Sprite* picture = gx::Sprite::create(kClockNormal);
            // If the clock picture cannot be loaded, an empty sprite stands in, so the timer still
            // has a sprite to work with and the seat still gets a clock.
            if (!picture) picture = gx::Sprite::create();
            m_pClock[v] = gx::ProgressTimer::create(picture);
            m_pClock[v]->setType(gx::ProgressTimer::Type::RADIAL);
            m_pClock[v]->setReverseDirection(true);
            m_pClock[v]->setAnchorPoint({0.f, 0.f});
            // The clock is placed from the seat's hu flag, offset by its lower left corner. A seat
            // without that flag gets the clock at (-51, -52) in its panel.
            const gx::Vec2 at = s.hu ? s.hu->getPosition() : gx::Vec2{};
            m_pClock[v]->setPosition({at.x - 51.f, at.y - 52.f});
            m_pClock[v]->setPercentage(0.f);
            s.panel->addChild(m_pClock[v]);
        }
    }

    if (IsFlower()) {
        m_yaozhangPanel = Child(root, "Panel_YaozhangInfo");
        m_yaozhangDie[0] = Child(m_yaozhangPanel, "Image_Shaizi1");
        m_yaozhangDie[1] = Child(m_yaozhangPanel, "Image_Shaizi2");
        gx::Node* scroll = Child(m_yaozhangPanel, "ScrollView");
        for (int k = 0; k < 3; ++k)
            m_reel[k] = scroll ? TLSeekNodeByName(scroll, Format("Panel_%d", k + 1).c_str()) : nullptr;
        Show(m_yaozhangDie[0], false);
        Show(m_yaozhangDie[1], false);
    }
    m_leftPanel = Child(root, "Panel_LeftCardCnt");
    TLNumberedChildren(m_leftPanel, "LeftCard", 0, 8, m_leftCard);
    m_leftTextPanel = Child(m_leftPanel, "Panel_Text");
    m_leftText = Child(m_leftTextPanel, "Text2");
    SetLabel(m_leftText, Format("%d", m_settings.deck));
    if (m_settings.caishen) {
        m_caishen = Child(m_leftPanel, "Caishen");
        m_caishenCard = Child(m_caishen, "Card");
    }
    m_dicePanel = Child(root, "Panel_Yaoshaizi");
    for (int d = 0; d < 2; ++d)
        if (gx::Node* holder = ChildN(m_dicePanel, "Panel_Shaizi%d", d + 1)) {
            // The dice are sprites made here inside the layout's holders. If a holder is missing
            // its die stays unset, so users of m_die must allow for that.
            m_die[d] = gx::Sprite::create();
            holder->addChild(m_die[d]);
        }
    Show(m_dicePanel, false);

    gx::Node* hands[kSeats];
    TLNumberedChildren(root, "Panel_Hand", 0, kSeats, hands);
    for (uint16_t v = 0; v < kSeats; ++v) {
        Seat& s = m_seat[v];
        s.hand = hands[v];
        TLNumberedChildren(s.hand, "H", 1, m_settings.handSlots, s.slot);
        // The other seats need just their slots. Seat 0 is the own hand and also keeps home
        // positions, card faces and, for flower cards, a logo and a button per slot.
        if (v != 0) continue;
        for (int i = 0; i < m_settings.handSlots; ++i) {
            // The home positions are taken from the untouched layout. Read later, they could be
            // those of a card that is raised or being dragged.
            if (s.slot[i]) m_ptHandSlot[i] = s.slot[i]->getPosition();
            m_slotCard[i] = Child(s.slot[i], "Card");
            if (IsFlower()) {
                m_slotLogo[i] = Child(m_slotCard[i], "magic_logo");
                m_slotButton[i] = Child(m_slotCard[i], "Button");
                // Tag 1 marks the buttons on the hand cards. GamePlayButton returns at once for
                // that tag, so these touches play no button sound and send nothing.
                button(m_slotButton[i], 1);
            }
        }
    }
    m_touchPanel = Child(root, "Panel_Touch");
    // The hand listens on this panel, which covers other nodes. Not swallowing the touch lets it
    // reach the widgets beneath too.
    if (auto* w = dynamic_cast<gx::ui::Widget*>(m_touchPanel)) w->setSwallowTouches(false);
    if (!IsFlower()) {
        m_backCardPanel = Child(m_seat[0].hand, "Panel_BackCard");
        TLNumberedChildren(m_backCardPanel, "Image_", 1, 4, m_backCard);
        m_buhuaPanel = Child(root, "Panel_Buhua");
        gx::Node* rows[kSeats];
        TLNumberedChildren(m_buhuaPanel, "Panel_", 1, kSeats, rows);
        for (uint16_t v = 0; v < kSeats; ++v) {
            m_seat[v].flowerRow = rows[v];
            TLNumberedChildren(m_seat[v].flowerRow, "B", 1, m_settings.flowerSlots, m_seat[v].flower);
        }
    }
    gx::Node* eats[kSeats];
    gx::Node* outs[kSeats];
    TLNumberedChildren(root, "Panel_Eat", 0, kSeats, eats);
    TLNumberedChildren(root, "Panel_OutCard", 0, kSeats, outs);
    for (uint16_t v = 0; v < kSeats; ++v) {
        Seat& s = m_seat[v];
        s.eat = eats[v];
        TLNumberedChildren(s.eat, "E", 1, m_settings.zuheSlots, s.zuhe);
        // The places have the same "E1-" names in each combination, so they must be sought below
        // their own combination node and not from the row.
        for (int j = 0; j < m_settings.zuheSlots; ++j)
            TLNumberedChildren(s.zuhe[j], "E1-", 1, m_settings.zuhePlaces, s.place[j]);
        s.out = outs[v];
        TLNumberedChildren(s.out, "O", 1, kOutPlaces, s.outPlace);
        for (int k = 0; k < kOutPlaces; ++k)
            s.outFace[k] = Child(s.outPlace[k], "Image_6285");
    }

    // The operation area.
    m_operateCardPanel = Child(root, "PanelOperateCard");
    m_showOpPanel = Child(root, "PanelShowOp");
    gx::Node* operates[kSeats];
    gx::Node* effects[kSeats];
    TLNumberedChildren(m_operateCardPanel, "UserOperate", 0, kSeats, operates);
    TLNumberedChildren(m_showOpPanel, "Sprite", 0, kSeats, effects);
    for (uint16_t v = 0; v < kSeats; ++v) {
        m_seat[v].operate = operates[v];
        // This node carries the discard in flight, so its resting place is stored before the first
        // flight moves it.
        if (m_seat[v].operate) m_ptOperateCard[v] = m_seat[v].operate->getPosition();
        m_seat[v].effect = effects[v];
        // An empty texture rectangle makes the sprite itself draw nothing while its children still
        // show. Hiding the sprite would hide the effect words and animations added to it as well.
        if (auto* sprite = dynamic_cast<gx::Sprite*>(m_seat[v].effect)) sprite->setTextureRect({0, 0, 0, 0});
        if (m_settings.effectCard)
            if (gx::Node* card = Child(m_seat[v].effect, "Card")) {
                // The high order keeps the card frame above the effect children that are added to
                // the same sprite later.
                card->setLocalZOrder(9999);
                Show(card, false);
            }
    }
    Show(m_operateCardPanel, false);
    m_caozuo = Child(root, "Panel_Caozuo");
    Show(m_caozuo, false);
    m_btnHu = Child(m_caozuo, "Button_Hu");
    m_btnGuo = Child(m_caozuo, "Button_Guo");
    m_panelChi = Child(m_caozuo, "Panel_Chi");
    button(m_btnHu);
    button(m_btnGuo);
    if (IsFlower()) {
        m_panelTihuan = Child(m_caozuo, "Panel_Tihuan");
        m_panelGang = Child(m_caozuo, "Panel_Gang");
        m_panelHu = Child(m_caozuo, "Panel_Hu");
        // These three buttons share the name "Button". GamePlayButton recognises them by their
        // parent panel, so each must remain a direct child of its panel.
        button(Child(m_panelTihuan, "Button"));
        button(Child(m_panelChi, "Button"));
        button(Child(m_panelGang, "Button"));
        m_taohuaPanel = Child(root, "Panel_Taohua");
        button(Child(m_taohuaPanel, "Button_Taohua"));
        button(Child(m_taohuaPanel, "Button_Quxiao"));
        m_btnTaohuaRoot = Child(root, "Button_Taohua");
        // This button has the same name as the one inside the panel, and GamePlayButton matches by
        // name, so both send the same answer.
        button(m_btnTaohuaRoot);
    } else {
        m_btnGang = Child(m_caozuo, "Button_Gang");
        m_btnPeng = Child(m_caozuo, "Button_peng");
        m_btnChi = Child(m_caozuo, "Button_chi");
        m_huShuText = Child(Child(m_btnHu, "hutou"), "hushu");
        button(m_btnGang);
        button(m_btnPeng);
        button(m_btnChi);
        m_panelKaigang = Child(m_caozuo, "Panel_Kaigang");
        TLNumberedChildren(m_panelChi, "Panel_", 1, 3, m_chiChoice);
        // The position in this array matters: choice i answers with kind 1 << i, so the panels
        // stand for kinds 1, 2 and 4 in that order.
        for (gx::Node* choice : m_chiChoice)
            button(Child(choice, "Button"));
        TLNumberedChildren(m_panelKaigang, "Panel_", 1, 4, m_gangChoice);
        // These buttons carry the tile of the kong in their node tag, which GamePlayButton reads
        // when one is touched. The tag must be set before the choice is offered.
        for (gx::Node* choice : m_gangChoice)
            button(Child(choice, "Button"));
        // The peek-and-pick panel waits for the server to enable it.
        BindZuobi(root);
    }
    m_startPanel = Child(root, "Panel_Start");
    button(Child(m_startPanel, "Button_Start"));
    m_endPanel = Child(root, "Panel_End");
    // Lifts the result above the other children of the root, whatever order the layout lists them
    // in.
    if (m_endPanel) m_endPanel->setLocalZOrder(19999);
    m_btnContinue = Child(m_endPanel, "Button_Continue");
    m_btnChangeTable = Child(m_endPanel, "Button_ChangeTable");
    m_btnTuichu = Child(m_endPanel, "Button_Tuichu");
    m_btnShare = Child(m_endPanel, "ButtonShare");
    for (gx::Node* b : {m_btnContinue, m_btnChangeTable, m_btnTuichu, m_btnShare})
        button(b);
    TLNumberedChildren(m_endPanel, "Panel_", 1, kSeats, m_endRow);
    for (gx::Node* row : m_endRow) {
        gx::Node* jifen[4];
        TLNumberedChildren(row, "Text_FriendJifen", 1, 4, jifen);
        for (gx::Node* n : jifen)
            Show(n, false);
    }
    Show(FriendSummary(0), false);
    Show(FriendSummary(1), false);
    if (m_settings.friendInfoLines) {
        m_friendInfo = Child(root, "Panel_FriendRoomInfo");
        Show(m_friendInfo, false);
    }
    m_tuoguan = Child(root, "Panel_Tuoguan");
    Show(m_tuoguan, false);
    button(Child(m_tuoguan, "Button"));
    if (m_settings.last5Card) {
        m_last5Panel = Child(root, "Panel_Last5Card");
        m_last5Card = Child(Child(m_last5Panel, "Y1_0"), "card");
    }
}

namespace {
// A frame of an animation strip: the cache's own when it already holds this piece of this picture under
// the name (every wild-card table files its strips alike), else a new one filed under it.
gx::SpriteFrame* StripFrame(gx::SpriteFrameCache* frames, const std::string& picture, const gx::Rect& rect,
                            const std::string& name) {
    // The name alone proves nothing, since the cache is shared and another picture or size may be
    // filed under it. Texture, rectangle, rotation, offset and original size must all equal those
    // of a freshly cut frame before the kept one is used.
    if (gx::SpriteFrame* kept = frames->getSpriteFrameByName(name);
        kept && kept->getTexturePath() == picture && kept->getRect() == rect && !kept->isRotated() &&
        kept->getOffset() == gx::Vec2::ZERO && kept->getOriginalSize() == rect.size)
        return kept;
    gx::SpriteFrame* frame = gx::SpriteFrame::create(picture, rect);
    frames->addSpriteFrame(frame, name);
    return frame;
}
} // namespace

// The animations are made when first played, not at every start: most visits to a table throw the dice
// once and many never replace a flower.
gx::Animation* WildTable::DiceAnimation(int face) {
    // The animations are kept by name in m_animations, which owns them; the caller gets a plain
    // pointer and must not release it. A face outside 1 to 6 gives null.
    if (face < 1 || face > 6) return nullptr;
    const std::string name = DiceAnimationName(face);
    if (auto it = m_animations.find(name); it != m_animations.end()) return it->second.get();
    gx::SpriteFrameCache* frames = gx::SpriteFrameCache::getInstance();
    if (!m_bDiceFramesRead) {
        // Set before loading, so a sheet that is missing is asked for once by this table and not
        // at every throw.
        m_bDiceFramesRead = true;
        // A face's frames may stand in any of the six sheets; a sheet read once stays in the cache.
        for (int d = 1; d <= 6; ++d) {
            const std::string sheet = Format("%s/res/plist/shaizi%d.plist", m_settings.folder, d);
            if (!frames->isSpriteFramesWithFileLoaded(sheet)) frames->addSpriteFramesWithFile(sheet);
        }
    }
    // Frames 0 to 30 are collected in order and gaps are passed over. A full set of 31 frames at
    // 0.05 seconds plays for 1.55 seconds, a set with gaps for less.
    std::vector<gx::SpriteFrame*> list;
    for (int f = 0; f <= 30; ++f)
        if (gx::SpriteFrame* frame = frames->getSpriteFrameByName(Format("shaizi%d_%d", face, f)))
            list.push_back(frame);
    return (m_animations[name] = gx::Animation::createWithSpriteFrames(list, 0.05f)).get();
}

gx::Animation* WildTable::StripAnimation(bool xianhua) {
    // Mahjong has no xianhua strip and gets null, so a caller asking for one must be ready for
    // that. The other strip exists for both kinds of game.
    if (xianhua && !IsFlower()) return nullptr;
    const std::string name = xianhua ? std::string("qltXianhuaAction") : std::string(m_settings.buhuaAnimation);
    if (auto it = m_animations.find(name); it != m_animations.end()) return it->second.get();
    const char* pattern = xianhua ? "majiang/Animations/xianhua/%d.png" : "majiang/Animations/BuhuaAni/%d.png";
    const char* frameName = xianhua ? "qltXianhua%d" : "qltBuhua%d";
    const gx::Rect rect = xianhua ? gx::Rect{0, 0, 282, 208} : gx::Rect{0, 0, 299, 208};
    gx::SpriteFrameCache* frames = gx::SpriteFrameCache::getInstance();
    std::vector<gx::SpriteFrame*> list;
    // Both strips have 11 pictures. At 0.04 seconds a frame the xianhua strip lasts 0.44 seconds,
    // and at 0.06 the other lasts 0.66.
    for (int n = 1; n <= 11; ++n)
        list.push_back(StripFrame(frames, Format(pattern, n), rect, Format(frameName, n)));
    return (m_animations[name] = gx::Animation::createWithSpriteFrames(list, xianhua ? 0.04f : 0.06f)).get();
}

std::string WildTable::DiceAnimationName(int face) const { return Format(m_settings.diceAnimation, face); }

// ---------------------------------------------------------------------------------------------------
// The idle table

void WildTable::InitData() {
    // Puts the hand's state and the nodes back to an empty table. The layout must be bound first.
    // Game status, base score and friend scores are not set here, because they outlive a hand.
    // ResetTable and LayTableAnew stop the running steps and replace the state before they call
    // this.
    if (IsFlower()) Show(Child(m_pRootNode, "Panel_qltTest"), false);
    m_wCurrentChair = kNoChair;
    m_wOutCardChair = kNoChair;
    m_cbOutCardData = 0;
    m_nWallTakenCount = 0;
    m_nWallTakenBack = 0;
    m_nKongBackDraws = 0;
    m_nFlowerBackDraws = 0;
    m_bBuhuaDone = 0;
    m_nOutCardTimes = 0;
    // Slot 0 is a real card, so -1 stands for no selection.
    m_nSelectIndex = -1;
    m_ptOutCardStart = {};
    m_nDealStep = 0;
    m_bLast5Card = 0;
    m_wLast5CardChair = kNoChair;
    m_cbLast5Card = 0;
    std::memset(m_cbDiscardCard, 0, sizeof m_cbDiscardCard);
    std::memset(m_nDiscardCount, 0, sizeof m_nDiscardCount);
    std::memset(m_cbValueDiscarded, 0, sizeof m_cbValueDiscarded);
    std::memset(m_ZuheCard, 0, sizeof m_ZuheCard);
    std::memset(m_MJZuheCard, 0, sizeof m_MJZuheCard);
    std::memset(m_nZuheCount, 0, sizeof m_nZuheCount);
    std::memset(m_nLastCardAction, 0, sizeof m_nLastCardAction);
    std::memset(m_nBuhuaCount, 0, sizeof m_nBuhuaCount);
    std::memset(m_nHuaCard, 0, sizeof m_nHuaCard);
    std::memset(m_bTrustee, 0, sizeof m_bTrustee);
    // Nothing is raised at a new hand, in either kind of game.
    SetHandCardPostion();

    Show(m_arrowPanel, false);
    Show(m_idleImage, true);
    Show(m_shengpai, false);
    Show(m_caishen, false);
    Show(m_yaozhangDie[0], false);
    Show(m_yaozhangDie[1], false);
    // The reels' ticking runs on their panel and would go on sounding over the idle table.
    if (m_yaozhangPanel) m_yaozhangPanel->stopAllActions();
    for (gx::Node* reel : m_reel)
        if (reel) {
            reel->stopAllActions();
            reel->removeAllChildren();
            reel->setPositionY(0.f);
        }
    Show(m_dicePanel, false);
    Show(m_buhuaPanel, false);
    Show(m_leftPanel, false);
    for (gx::Node* back : m_leftCard)
        Show(back, true);
    SetLabel(m_leftText, Format("%d", m_settings.deck));
    if (!IsFlower()) {
        // A mahjong table hides every seat and then shows those its chairs map to. With two
        // players these are views 0 and 2. While the own user has no seat the mapping gives
        // kNoChair, and the seats stay hidden.
        for (uint16_t v = 0; v < kSeats; ++v)
            Show(m_seat[v].panel, false);
        for (uint16_t c = 0; c < m_wPlayerCount; ++c) {
            const uint16_t v = SwitchViewChairID(c);
            if (v < kSeats) Show(m_seat[v].panel, true);
        }
    }
    for (uint16_t v = 0; v < kSeats; ++v) {
        Seat& s = m_seat[v];
        for (gx::Node* n : {s.ready, s.banker, s.hu, s.trustee, s.taohua, s.hand, s.eat, s.out, s.hua})
            Show(n, false);
        SetLabel(s.huaText, "X0");
        for (int i = 0; i < m_settings.handSlots; ++i) {
            Show(s.slot[i], false);
            // The card, logo and button arrays belong to the own hand alone, so the other views
            // stop after hiding the slot.
            if (v != 0) continue;
            Show(m_slotCard[i], false);
            Show(m_slotLogo[i], false);
            Show(m_slotButton[i], false);
            SetEnabled(m_slotButton[i], false);
        }
        for (int j = 0; j < m_settings.zuheSlots; ++j) {
            Show(s.zuhe[j], false);
            for (int k = 0; k < m_settings.zuhePlaces; ++k)
                Show(s.place[j][k], false);
        }
        for (gx::Node* place : s.outPlace)
            Show(place, false);
        for (int j = 0; j < m_settings.flowerSlots; ++j)
            Show(s.flower[j], false);
        // A discard still flying or landing would show its place and the arrow again on the idle table.
        if (s.operate) s.operate->stopAllActions();
        Show(s.operate, false);
        // The trustee sign is down, and its dots with it.
        if (s.trustee) s.trustee->stopAllActions();
    }
    Show(m_backCardPanel, false);
    for (gx::Node* back : m_backCard)
        Show(back, false);
    for (int c = 0; c < kChairs; ++c) {
        // -1 means that no clock runs. It must not be 0, which is the value at which TimeUpdate
        // takes a clock as having just run out.
        m_nClockLeft[c] = -1;
        m_nClockID[c] = CLOCK_NONE;
    }
    // A cleared clock is drawn empty: with the shared tick stopped (any clock closed stops it), nothing
    // else would take down another seat's clock left standing where the tick stopped.
    for (gx::ProgressTimer* clock : m_pClock)
        if (clock) clock->setPercentage(0.f);
    Show(m_operateCardPanel, false);
    if (IsFriendRoom()) ShowFriendScores(m_wPlayerCount);
    HidePlayerOpPanel();
    Show(m_taohuaPanel, false);
    Show(m_btnTaohuaRoot, false);
    Show(m_tuoguan, false);
    Show(m_last5Panel, false);
    HideStart();
    HideGameEndInfo();
    // The two buttons exclude each other: a friend room offers sharing, another room offers a
    // change of table.
    Show(m_btnChangeTable, !IsFriendRoom());
    Show(m_btnShare, IsFriendRoom());
}

void WildTable::ShowFriendScores(uint16_t chairs) {
    // `chairs` indexes the friend scores directly and so must not exceed four. A chair without a
    // user gets an empty text, not a zero.
    for (uint16_t c = 0; c < chairs; ++c) {
        const uint16_t v = SwitchViewChairID(c);
        if (v < kSeats) SetLabel(m_seat[v].score, TableUser(c) ? TransformToWan(m_lFriendScore[c]) : std::string());
    }
}

void WildTable::StopTableSteps() {
    unschedule(kClockKey);
    if (m_pRootNode) {
        // Stopped by tag, because stopping all actions of the root would also freeze the looping
        // timeline that InitUI started on it.
        m_pRootNode->stopActionByTag(TAG_START);
        m_pRootNode->stopActionByTag(TAG_DEAL);
        m_pRootNode->stopActionByTag(TAG_END_VIEW);
    }
    for (Seat& s : m_seat) {
        if (s.operate) {
            // An action cut off halfway leaves the node at whatever scale it had reached, and the
            // next discard would start from there.
            s.operate->stopAllActions();
            s.operate->setScale(1.f);
        }
        // The effect words and animations go; the Reredo flower cards' card frame stays.
        if (s.effect) {
            // The loop runs over a copy of the child list. Removing a child changes the parent's
            // own list and would break a direct walk over it.
            for (gx::Node* child : std::vector<gx::Node*>(s.effect->getChildren().begin(), s.effect->getChildren().end())) {
                if (child->getName() != "Card")
                    child->removeFromParent();
                else
                    Show(child, false); // the effect that would have hidden it is gone
            }
        }
    }
    RemoveDragCard();
    HideZuobi();
}

void WildTable::ResetTable() {
    // The steps are stopped first, because their callbacks would act on the fresh state. The
    // assignment replaces the WildTableState part alone, so the settings, which belong to
    // WildTable itself, stay. InitData then makes the view match.
    StopTableSteps();
    static_cast<WildTableState&>(*this) = WildTableState{};
    InitData();
}

void WildTable::LayTableAnew() {
    StopTableSteps();
    // Starts from a default state and carries over the fields named below; everything else in
    // WildTableState is lost. A new field that must survive has to be added to this list. InitData
    // follows last because it draws the friend scores from the restored state.
    WildTableState kept;
    kept.m_cbGameStatus = m_cbGameStatus;
    kept.m_bLookonSeeCards = m_bLookonSeeCards;
    kept.m_lCellScore = m_lCellScore;
    std::copy(std::begin(m_lFriendScore), std::end(m_lFriendScore), kept.m_lFriendScore);
    kept.m_pMeUserInfo = m_pMeUserInfo;
    kept.m_nOperateTime = m_nOperateTime;
    kept.m_bZuobiEnabled = m_bZuobiEnabled;
    kept.m_nPlayedRounds = m_nPlayedRounds;
    kept.m_nTotalRounds = m_nTotalRounds;
    static_cast<WildTableState&>(*this) = kept;
    InitData();
}

// ---------------------------------------------------------------------------------------------------
// Frame calls

void WildTable::ClearGame() {
    // The start and its deal, a discard in flight and a game end's view still waiting would run on over a
    // table the frame has cleared.
    StopTableSteps();
    // This also ends the frame update that keeps the ready signs current. InitUI is where that
    // update is started.
    unscheduleAllCallbacks();
    unscheduleUpdate();
}

void WildTable::onButtonCmd(int) {
    if (m_pGameFrame) (void)m_pGameFrame->IsLookonUser();
}

void WildTable::onExit() {
    Global().StopBGMusic();
    BaseLayer::onExit();
}

bool WildTable::OnSocketRead(uint16_t main, uint16_t sub, void* data, uint16_t size) {
    // Records of other main numbers and unlisted subs return true, which counts as handled. A
    // false comes from a handler that refused its record, as OnSubTrustee does.
    if (main != 200) return true;
    const bool flower = IsFlower();
    switch (sub) {
    case SUB_S_GAME_START:
        return OnSubGameStart(data, size);
    case SUB_S_GAME_END:
        return OnSubGameEnd(data, size);
    case SUB_S_TRUSTEE:
        return OnSubTrustee(data, size);
    case SUB_S_DEAL_END:
        return OnSubDealEnd();
    case SUB_S_SEND_CARD:
        return OnSubGameSendSingleCard(data, size);
    case SUB_S_TELL_OUT:
        return OnSubGameTellUserToOutCard(data, size);
    case SUB_S_OUT_CARD:
        return OnSubGameOutCard(data, size);
    case SUB_S_TAOHUA:
        return flower ? OnSubGameTaohua(data, size) : true;
    case SUB_S_LUOPAI:
        return OnSubGameLuopai(data, size);
    case SUB_S_TELL_OP:
        return OnSubGameTellUserToOpCard(data, size);
    case SUB_S_BUHUA:
        return OnSubGameBuhua(data, size);
    case SUB_S_OP_CARD:
        return OnSubGameOpCard(data, size);
    case SUB_S_128:
        // Subs 128 and 129 mean different things by game. Sub 128 is friend-room information for
        // flower cards and a robbed kong for mahjong. For 129 the last-five setting is tested
        // first, then mahjong reads friend-room information and other flower-card tables ignore
        // it.
        return flower ? OnSubFriendRoomInfo(data, size) : OnSubGameQiangGanghu(data, size);
    case SUB_S_129:
        if (m_settings.last5Card) return OnSubSendLast5Card(data, size);
        return flower ? true : OnSubFriendRoomInfo(data, size);
    case SUB_S_SHENGPAI:
        return m_settings.caishen ? OnSubShengpaijieduan() : true;
    case SUB_S_ZUOBI:
        if (!flower) OnSubZuobi(data, size);
        return true;
    default:
        // 200 (the flower cards' test reply) and unlisted subs.
        return true;
    }
}

// ---------------------------------------------------------------------------------------------------
// Seats and users

void WildTable::EventUserEnter(int chair) {
    // The range is tested on the int, before the cast to 16 bits. After the cast 65536 would have
    // become chair 0.
    if (chair < 0 || chair >= kChairs) return;
    tagUserInfo* user = Global().GetTableUser(static_cast<uint16_t>(chair));
    const uint16_t v = SwitchViewChairID(static_cast<uint16_t>(chair));
    if (!user || v >= kSeats) return;
    if (user->dwUserID == Global().m_UserData.dwUserID) m_pMeUserInfo = user;
    Show(m_seat[v].invite, false);
    UpdateUserInfo(user);
}

void WildTable::UpdateUserInfo(const tagUserInfo* user) {
    if (!user) return;
    const uint16_t v = SwitchViewChairID(user->wChairID);
    if (v >= kSeats) return;
    Seat& s = m_seat[v];
    Show(s.face, true);
    if (s.face) Global().loadFaceImage(s.face, user->dwUserID, user->wFaceID, user->dwCustomFaceVer, false);
    SetLabel(s.name, getLimitstring(user->szNickName, 12));
    // In a friend room the score shown is the running one kept by the table, not the user's own
    // lScore. The chair is tested again here because it indexes the score array.
    const long long score = IsFriendRoom() && user->wChairID < kChairs ? m_lFriendScore[user->wChairID] : user->lScore;
    SetLabel(s.score, TransformToWan(score));
}

void WildTable::EventUserLeave(int chair) {
    if (chair < 0 || chair >= kChairs) return;
    const uint16_t v = SwitchViewChairID(static_cast<uint16_t>(chair));
    if (v >= kSeats) return;
    Show(m_seat[v].invite, true);
    Show(m_seat[v].face, false);
    SetLabel(m_seat[v].name, "");
    SetLabel(m_seat[v].score, "");
}

void WildTable::EventUserReady(int chair, bool) {
    if (chair < 0 || chair >= kChairs) return;
    if (SwitchViewChairID(static_cast<uint16_t>(chair)) >= kSeats) return;
    // Other players' ready signs are drawn by update(). This event matters for the own chair
    // alone, where it clears away the finished hand.
    const uint16_t me = GetMeChairID();
    if (me == kNoChair || chair != me) return;
    // Closed before the table is cleared. If the ready clock ran on, it would reach zero and make
    // the frame leave the game.
    CloseTimeClock(me);
    HideStart();
    InitData();
}

void WildTable::update(float) {
    // The ready signs are read from the users' status at each frame, so no event has to switch
    // them. An empty chair has no user and its sign goes down. Without an own chair nothing can be
    // placed, and the signs stay as they are.
    uint16_t me = kNoChair;
    uint16_t views[kChairs];
    ViewsOfChairs(views, me);
    if (me == kNoChair) return;
    const uint16_t seats = SeatLoop();
    for (uint16_t c = 0; c < seats; ++c) {
        const uint16_t v = views[c];
        if (v >= kSeats) continue;
        const tagUserInfo* user = TableUser(c);
        Show(m_seat[v].ready, user && user->cbUserStatus == US_READY);
    }
}

void WildTable::GetUserPositionInGame(uint16_t chair, float& x, float& y) {
    x = y = 0.f;
    const uint16_t v = SwitchViewChairID(chair);
    if (v >= kSeats || !m_seat[v].face) return;
    const gx::Vec2 p = WorldPosition(m_seat[v].face);
    x = p.x;
    y = p.y;
}

// The result tells the caller on which side the bubble lies: true for view 3, where it goes to the
// left of the face, and false for the other seats. A chair without a seat gives true and leaves
// `position` unchanged.
bool WildTable::GetBubblePosition(uint16_t chair, gx::Vec2& position) {
    const uint16_t v = SwitchViewChairID(chair);
    if (v >= kSeats) return true;
    const gx::Vec2 p = WorldPosition(m_seat[v].face);
    switch (v) {
    case 3:
        position = {p.x - 80.f, p.y};
        return true;
    case 2:
        position = {p.x + 80.f, p.y - 60.f};
        return false;
    default:
        position = {p.x + 80.f, p.y};
        return false;
    }
}

void WildTable::onButtonFace(uint16_t view) {
    const uint16_t chair = SwitchViewIDToChairID(view);
    if (chair != kNoChair && TableUser(chair) && m_pGameFrame) m_pGameFrame->ShowGameUserInfo(chair);
}

void WildTable::onBtnFace(gx::Node* sender) {
    if (!sender || !m_pGameFrame) return;
    for (uint16_t v = 0; v < kSeats; ++v) {
        // The face node is traced to its view, and the chair is found by trying each one with
        // SwitchViewChairID. A view that no chair maps to opens nothing.
        if (m_seat[v].face != sender) continue;
        for (uint16_t chair = 0; chair < kChairs; ++chair)
            if (SwitchViewChairID(chair) == v) {
                m_pGameFrame->ShowGameUserInfo(chair);
                return;
            }
        return;
    }
}

void WildTable::onButtonInvite(uint16_t view) {
    const tagUserInfo* me = Global().GetMyUserInfo();
    const uint16_t chair = SwitchViewIDToChairID(view);
    if (me && chair != kNoChair && m_pGameFrame) m_pGameFrame->Invitation(me->wTableID, chair);
}

void WildTable::ShowDifenInfo(int64_t score) {
    m_lCellScore = score;
    // The cast is needed because int64_t is a plain long on some platforms, while the format
    // expects a long long.
    SetLabel(m_cellText, Format("%lld", static_cast<long long>(score)));
    if (!IsFlower()) SetLabel(Child(m_endPanel, "Text_Cell"), Format("%lld", static_cast<long long>(score)));
}

void WildTable::SetBankInfo(uint16_t banker) {
    const uint16_t v = SwitchViewChairID(banker);
    if (v >= kSeats) return;
    // The flag is shown at each seat, not just the banker's, because every seat carries a mark for
    // its place relative to the banker.
    for (const Seat& s : m_seat)
        Show(s.banker, true);
    // The offset counts views onward from the banker and wraps at four. With the banker at view 3,
    // offset 3 is (3 + 3) % 4 = view 2.
    auto label = [&](int offset, const std::string& file) { SetPicture(m_seat[(v + offset) % 4].banker, file); };
    if (IsFlower()) {
        const std::string res = std::string(m_settings.folder) + "/res/";
        label(0, res + "tian1.png");
        label(3, res + "di2.png");
        label(2, res + "yin1.png");
        label(1, res + "zhang1.png");
    } else if (m_wPlayerCount == 4) {
        label(0, "majiang/face_dir00.png");
        label(3, "majiang/face_dir10.png");
        label(2, "majiang/face_dir20.png");
        label(1, "majiang/face_dir30.png");
    } else if (m_wPlayerCount == 2) {
        // Two players sit at views 0 and 2, so the other player is at offset 2 from the banker:
        // with the banker at view 2, (2 + 2) % 4 = 0. The panels of views 1 and 3 were hidden by
        // InitData.
        label(0, "majiang/face_dir00.png");
        label(2, "majiang/face_dir20.png");
    }
}

void WildTable::ShowStart(bool) {
    // A looker has no seat to make ready: no start button and no ready clock that would send him out.
    if (IsLookon()) {
        HideStart();
        return;
    }
    Show(m_startPanel, true);
    const uint16_t me = GetMeChairID();
    // Fifteen seconds to press start. When they run out, TimeUpdate makes the frame leave the
    // game.
    if (me != kNoChair) SetTimeClock(me, CLOCK_READY, 15);
}

void WildTable::HideStart() { Show(m_startPanel, false); }

// ---------------------------------------------------------------------------------------------------
// Clocks

void WildTable::SetTimeClock(uint16_t chair, int32_t kind, int seconds) {
    if (chair >= kChairs) return;
    // The seconds come from the server (the snapshot, the friend-room rules): kept to a day so that the
    // hundredths stay in range.
    seconds = std::clamp(seconds, 0, kMaxClockSeconds);
    m_nClockID[chair] = kind;
    // Time is counted in hundredths, so 15 seconds are 1500 ticks. TimeUpdate subtracts before it
    // tests for 0, so a clock set to 0 seconds goes straight to -1: it is drawn empty and triggers
    // no timeout.
    m_nClockLeft[chair] = m_nClockTotal[chair] = seconds * 100;
    // The other chairs' clocks keep their remaining time. Just the shared tick is started anew,
    // which also revives it after CloseTimeClock has stopped it.
    unschedule(kClockKey);
    schedule([this](float dt) { TimeUpdate(dt); }, 0.01f, kClockKey);
}

bool WildTable::ClocksDrawnEmpty() const {
    for (const gx::ProgressTimer* clock : m_pClock)
        if (clock && clock->getPercentage() != 0.f) return false;
    return true;
}

void WildTable::CloseTimeClock(uint16_t chair) {
    if (chair >= kChairs) return;
    // The clock is cleared before TimeUpdate is called. With one hundredth left, that call would
    // otherwise bring it to 0 and act as if the time had run out.
    m_nClockID[chair] = CLOCK_NONE;
    m_nClockLeft[chair] = -1;
    // Draws the closed clock empty now, since the tick that would have done it is stopped next.
    // The call also takes one hundredth off the other clocks still running.
    TimeUpdate(0.f);
    unschedule(kClockKey);
}

void WildTable::TimeUpdate(float) {
    const uint16_t seats = SeatLoop();
    // Once every clock has run out and is drawn empty, a tick changes nothing, whichever seat each chair
    // is at: the schedule runs on until the next clock, a hundred times a second.
    uint16_t first = 0;
    while (first < seats && m_nClockLeft[first] < 0)
        ++first;
    // An ended counter is not enough to return early: its picture may still be standing and needs
    // one more pass to be emptied.
    if (first == seats && ClocksDrawnEmpty()) return;
    uint16_t me = kNoChair;
    uint16_t views[kChairs];
    ViewsOfChairs(views, me);
    // This comes before the countdown, so while the own user has no chair the clocks stand still
    // and do not run out unseen.
    if (me == kNoChair) return;
    // The picture changes once a clock; the tick only checks it.
    static const std::string normal = kClockNormal, warn = kClockWarn;
    for (uint16_t c = 0; c < seats; ++c) {
        // Counted before the seat is looked at, so a clock goes on even if its chair has no place
        // to draw it. It stops at -1.
        if (m_nClockLeft[c] >= 0) --m_nClockLeft[c];
        const uint16_t v = views[c];
        if (v >= kSeats || !m_pClock[v]) continue;
        if (m_nClockLeft[c] < 0) {
            m_pClock[v]->setPercentage(0.f);
            continue;
        }
        // 500 hundredths are the last five seconds, from which the warning picture is used. The
        // path is compared first so that the texture is not set again a hundred times a second.
        const std::string& picture = m_nClockLeft[c] > 500 ? normal : warn;
        if (gx::Sprite* sprite = m_pClock[v]->getSprite(); sprite && sprite->getTexturePath() != picture)
            sprite->setTexture(picture);
        // The total is raised to at least 1 so that the division holds. With 750 of 1500
        // hundredths left, the clock shows 50 percent.
        const int total = m_nClockTotal[c] > 0 ? m_nClockTotal[c] : 1;
        m_pClock[v]->setPercentage(static_cast<float>(m_nClockLeft[c]) * 100.f / static_cast<float>(total));
    }
    // The value 0 lasts for a single tick, because the next one makes it -1, so a timeout acts
    // once. Just the own clock acts; those of the other chairs are for show.
    if (me >= seats || m_nClockLeft[me] != 0) return;
    switch (m_nClockID[me]) {
    case CLOCK_READY:
        if (m_pGameFrame && !IsLookon()) m_pGameFrame->ExitGame(false);
        break;
    case CLOCK_OUT:
        // A clock may still run when the turn has passed on. The card is discarded for the player
        // only if it is still the own turn, the table still waits for a discard and the user is no
        // looker.
        if (m_wCurrentChair == me && !IsLookon() && m_cbGameStatus == GS_WILD_WAIT_OUT) AutoOutCard(me);
        break;
    case CLOCK_OPERATE:
        // Needs an operation still on offer. An answer already given may have cleared the mask
        // while the clock went on.
        if (m_cbGameStatus == GS_WILD_WAIT_OP && m_cbUserAction[me] != 0 && !IsLookon()) AutoCaozuoCard(me);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------
// Trustee and look-on

bool WildTable::OnSubTrustee(const void* data, uint16_t size) {
    Trustee t;
    // A refused record changes nothing, and the false is passed on to the caller of OnSocketRead.
    if (!ReadTrustee(data, size, Shape(), t)) return false;
    SetUserTrustee(t.chair, t.on);
    return true;
}

void WildTable::SetUserTrustee(uint16_t chair, bool on) {
    // The reader takes the trustee chair as sent, so this test is what keeps it inside the arrays.
    if (chair >= kChairs) return;
    m_bTrustee[chair] = on ? 1 : 0;
    const uint16_t v = SwitchViewChairID(chair);
    if (v < kSeats && m_seat[v].trustee) {
        Seat& s = m_seat[v];
        if (on) {
            Show(s.trustee, true);
            // Trustee may be switched on twice in a row. Without the stop, a second blinking would
            // run beside the first and the dots would fall out of step.
            s.trustee->stopAllActions();
            for (gx::Node* d : s.dots)
                Show(d, false);
            // The callbacks hold a reference to the table's own seat record, not to a local copy,
            // so it stays valid after this function returns. The dots come up at 0.3, 0.6 and 0.9
            // seconds and go down together at 1.1.
            auto dot = [&s](int i) { return gx::CallFunc::create([&s, i] { Show(s.dots[i], true); }); };
            auto hideAll = gx::CallFunc::create([&s] {
                for (gx::Node* d : s.dots)
                    Show(d, false);
            });
            s.trustee->runAction(gx::RepeatForever::create(
                gx::Sequence::create(gx::DelayTime::create(0.3f), dot(0), gx::DelayTime::create(0.3f), dot(1),
                                     gx::DelayTime::create(0.3f), dot(2), gx::DelayTime::create(0.2f), hideAll)));
        } else {
            // The dots blink only while the sign shows.
            s.trustee->stopAllActions();
            Show(s.trustee, false);
        }
    }
    // The panel holds the button that ends the trustee, so it is shown to the player himself. A
    // looker has the watched player's chair number and is kept out by the second test.
    if (chair == GetMeChairID() && !IsLookon()) Show(m_tuoguan, on);
}

void WildTable::updateLookonState(bool allow) {
    // Stored even for a user who is not looking on; CanSeeOwnCards ignores it until he is.
    m_bLookonSeeCards = allow ? 1 : 0;
    if (!IsLookon()) return;
    // A permission withdrawn turns the watched hand face down at once, in every status, instead of
    // leaving its faces up until the next draw.
    if (!allow) return HideOwnCardFaces();
    const uint8_t st = m_cbGameStatus;
    const bool flower = IsFlower();
    // Hands are redrawn just in the statuses listed here, which differ by game: mahjong includes
    // the started status and flower cards the playing one. In other statuses the permission is
    // merely remembered.
    const bool drawn = (st == GS_WILD_STARTED && !flower) || (st == GS_WILD_PLAYING && flower) ||
                       st == GS_WILD_WAIT_OUT || st == GS_WILD_WAIT_OP;
    if (!drawn) return;
    for (uint16_t c = 0; c < SeatLoop(); ++c) {
        const uint16_t v = SwitchViewChairID(c);
        if (v < kSeats) Show(m_seat[v].hand, true);
        // The drawn card stands apart from the row for one chair alone, the one that is about to
        // discard.
        const bool apart = st == GS_WILD_WAIT_OUT && c == m_wCurrentChair;
        ShowPlayerHandCard(c, m_cbHandCardData[c], m_cbHandCardCount[c], apart, -1);
    }
}

// ---------------------------------------------------------------------------------------------------
// Sending and buttons

void WildTable::SendGame(uint16_t sub, const void* data, uint16_t size) {
    // The frame takes a pointer to non-const data, hence the cast. Without a frame the message is
    // dropped silently.
    if (m_pGameFrame) m_pGameFrame->SendData(200, sub, const_cast<void*>(data), size);
}

void WildTable::SendTrustee(bool on) {
    const uint8_t b = on ? 1 : 0;
    SendGame(SUB_C_TRUSTEE, &b, 1);
}

void WildTable::SendTileOperate(uint8_t code, uint8_t kind, uint8_t tile) {
    // Three bytes in the order code, kind, tile. Passing sends three zeros; a chi fills the kind
    // and an added kong the tile.
    const uint8_t r[3] = {code, kind, tile};
    SendGame(SUB_C_OPERATE, r, sizeof r);
}

void WildTable::SendFlowerOperate(const FlowerAnswer& a) {
    wire::Writer w;
    // Written field by field, so no padding gets in: one byte of code, three of cards and four of
    // count make 8 bytes. A default FlowerAnswer is what the pass button sends.
    w.u8(a.code).bytes(a.cards, 3).i32(a.count);
    SendGame(SUB_C_OPERATE, w.data(), static_cast<uint16_t>(w.size()));
}

void WildTable::GamePlayButton(gx::Node* sender, int tag) {
    // The order of the tests below matters. The buttons a looker may use come before the look-on
    // test, and the game actions come after it.
    if (!sender || tag == 1) return;
    Global().PlayGameSound("sound/common/buttonEffect.mp3");
    const std::string name = sender->getName();
    gx::Node* parent = sender->getParent();
    const uint16_t me = GetMeChairID();
    auto ready = [this] {
        if (m_pGameFrame) m_pGameFrame->SendData(100, 2, nullptr, 0);
    };
    if (name == "Button_Start" || sender == m_btnContinue) {
        // The start and continue buttons both send the ready message. A looker's touch ends here
        // without sending anything.
        if (!IsLookon()) ready();
        return;
    }
    if (sender == m_btnChangeTable) {
        if (m_pGameFrame) m_pGameFrame->SendSitDown(0xFFFF, 0xFFFF, nullptr);
        return;
    }
    if (sender == m_btnTuichu) {
        // Leaving by this button works only while no hand is under way.
        if (m_cbGameStatus == GS_WILD_FREE && m_pGameFrame) m_pGameFrame->ExitGame(false);
        return;
    }
    if (sender == m_btnShare) {
        if (m_pGameFrame) m_pGameFrame->Share();
        return;
    }
    // Leaving, changing table and sharing are the looker's too; everything else acts for the watched
    // player and is not his to send.
    if (IsLookon()) return;
    // The panel is not hidden here. It goes down when the server's trustee record comes back
    // through SetUserTrustee, so it shows what the server holds.
    if (parent == m_tuoguan) return SendTrustee(false);
    if (IsFlower()) {
        if (name == "Button_Taohua" || name == "Button_Quxiao") {
            wire::Writer w;
            // Accepting sends 2 and declining sends 1, as a 32-bit number.
            w.i32(name == "Button_Taohua" ? 2 : 1);
            SendGame(SUB_C_TAOHUA, w.data(), static_cast<uint16_t>(w.size()));
            Show(m_taohuaPanel, false);
            return;
        }
        if (sender == m_btnHu) {
            FlowerAnswer hu;
            hu.code = WAHUA_OP_HU;
            SendFlowerOperate(hu);
        } else if (sender == m_btnGuo) {
            SendFlowerOperate(FlowerAnswer{});
        } else if (parent == m_panelTihuan) {
            SendFlowerOperate(m_OpKaiChi);
        } else if (parent == m_panelChi) {
            SendFlowerOperate(m_OpChi);
        } else if (parent == m_panelGang) {
            SendFlowerOperate(m_OpGang);
        } else {
            // A button that matches nothing leaves before the panel is hidden, so the player can
            // still choose an operation.
            return;
        }
        HidePlayerOpPanel();
        return;
    }
    // Without an own chair the mask is 0, so the kong tests below fail and nothing is sent for
    // them.
    const uint8_t mask = me < kChairs ? m_cbUserAction[me] : 0;
    auto sendAndClose = [this](uint8_t code, uint8_t kind, uint8_t tile) {
        SendTileOperate(code, kind, tile);
        Show(m_caozuo, false);
    };
    if (sender == m_btnGuo) return sendAndClose(0, 0, 0);
    if (sender == m_btnHu) return sendAndClose(WILDMJ_OP_HU, 0, 0);
    if (sender == m_btnPeng) return sendAndClose(WILDMJ_OP_PENG, 0, 0);
    if (sender == m_btnGang) {
        // A kong that needs no tile named comes first. Only when it is not on offer is an added
        // kong looked for, by matching hand tiles with the player's own pengs.
        if (mask & WILDMJ_OP_GANG) return sendAndClose(WILDMJ_OP_GANG, 0, 0);
        if (!(mask & WILDMJ_OP_ADD_GANG) || me >= kChairs) return;
        int matches = 0;
        uint8_t tile = 0;
        for (int i = 0; i < m_cbHandCardCount[me]; ++i)
            for (int z = 0; z < m_nZuheCount[me]; ++z)
                if (m_MJZuheCard[me][z].nKind == WILDMJ_OP_PENG &&
                    m_MJZuheCard[me][z].cbCardData[0] == m_cbHandCardData[me][i]) {
                    ++matches;
                    tile = m_cbHandCardData[me][i];
                }
        // With one match the tile is clear and goes out at once. With two or more, say for two
        // pengs that can both be raised, nothing is sent here and the tile comes from a button of
        // the kong choice panel.
        if (matches == 1) sendAndClose(WILDMJ_OP_ADD_GANG, 0, tile);
        return;
    }
    if (sender == m_btnChi) {
        const uint8_t kinds = me < kChairs ? m_cbChiKind[me] : 0;
        // The kinds are single bits. One bit alone leaves nothing to choose, so the answer is sent
        // straight away. A value such as 3, made of kinds 1 and 2, opens the choice panel.
        if (kinds == 1 || kinds == 2 || kinds == 4) {
            HidePlayerOpPanel();
            SendTileOperate(WILDMJ_OP_CHI, kinds, 0);
        } else {
            Show(m_panelChi, true);
        }
        return;
    }
    for (int i = 0; i < 3; ++i)
        if (parent && parent == m_chiChoice[i]) return sendAndClose(WILDMJ_OP_CHI, uint8_t(1 << i), 0);
    for (int i = 0; i < 4; ++i)
        if (parent && parent == m_gangChoice[i])
            return sendAndClose(WILDMJ_OP_ADD_GANG, 0, static_cast<uint8_t>(sender->getTag()));
}

// ---------------------------------------------------------------------------------------------------
// Sounds

void WildTable::PlayVoice(const tagUserInfo* user, const char* kind, const std::string& clip) {
    // The clip's path is made of the game's folder, the speaker's gender, the kind and the file
    // name, for example man, op and chi.mp3. An empty chair makes no sound.
    if (!user) return;
    const char* voice = user->cbGender ? "man" : "woman";
    Global().PlayGameSound(Format("%s/sound/%s/%s/%s", m_settings.folder, voice, kind, clip.c_str()).c_str());
}

void WildTable::PlayChairVoice(uint16_t chair, const char* kind, const std::string& clip) {
    PlayVoice(TableUser(chair), kind, clip);
}

void WildTable::PlayOutCardSound(uint16_t chair, uint8_t card) {
    const uint8_t value = CardValue(card);
    // 255 is the answer for a card without a value, and there is no clip to play for it.
    if (value == 255) return;
    PlayChairVoice(chair, "card", Format("%d.mp3", value));
}

void WildTable::PlayOpCardSound(uint16_t chair, uint8_t code) {
    const char* clip = nullptr;
    // The two kinds of game have their own operation codes, so the code is compared within its own
    // set. Codes without a clip leave the pointer null and stay silent.
    if (IsFlower()) {
        if (code == WAHUA_OP_CHI)
            clip = "chi.mp3";
        else if (code == WAHUA_OP_GANG || code == WAHUA_OP_KAIGANG)
            clip = "gang.mp3";
        else if (code == WAHUA_OP_HU)
            clip = "hu.mp3";
    } else if (code == WILDMJ_OP_CHI) {
        clip = "chi.mp3";
    } else if (code == WILDMJ_OP_PENG) {
        clip = "peng.mp3";
    } else if (code == WILDMJ_OP_GANG || code == WILDMJ_OP_ADD_GANG) {
        clip = "gang.mp3";
    } else if (code == WILDMJ_OP_HU) {
        // A win by the chair whose turn it is counts as self-drawn and has its own clip. The sound
        // must therefore be played before the current chair is changed.
        clip = chair == m_wCurrentChair ? "zimo.mp3" : "hu.mp3";
    }
    if (clip) PlayChairVoice(chair, "op", clip);
}

void WildTable::PlayBuhuaSound(uint16_t chair) {
    // In the game with a caishen the clip names the tile that was replaced, chosen by the caishen
    // card. That card has to be set from the start record or the snapshot before this plays.
    if (m_settings.caishen)
        PlayChairVoice(chair, "op", m_cbCaishenCard == 0x37 ? "fanhongzhong.mp3" : "fanbaiban.mp3");
    else
        PlayChairVoice(chair, "op", "buhua.mp3");
}

void WildTable::PlayXianhuaSound(uint16_t chair) { PlayChairVoice(chair, "op", "xianhua.mp3"); }

void WildTable::PlayTaohuaSound(uint16_t chair) { PlayChairVoice(chair, "op", "taohua.mp3"); }

} // namespace wildcard
