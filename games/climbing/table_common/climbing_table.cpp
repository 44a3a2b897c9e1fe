/*
 * Runs the on-screen side of a card table: seats, dealt cards, clocks, counters, round board,
 * prompts and result animations. Chair numbers from player records or events are turned into view
 * numbers, a view picks a player panel, and nodes inside it are found by name and changed through
 * small helpers that ignore a missing node. LoadLayout has to succeed first, because name searches
 * start from the layout it stores; the Bind methods then cache nodes, attach touch actions and set
 * the starting state that the later show, hide and clear methods build on. Delayed work runs as
 * engine actions on the nodes, so StopTableSteps must halt it before the table is laid anew.
 * Messages to the server leave through the frame, and sending is skipped while there is none.
 */
#include "games/climbing/table_common/climbing_table.h"
#include "games/climbing/table_common/result_boards.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/net/wire.h"
#include "core/state/global.h"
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
#include "frame/game_frame_interfaces.h"

namespace {

// Icon and number alternate, so counter k has its icon at 2 * k and its number at 2 * k + 1.
// m_fCounterX uses the same order, and an odd index marks a text node; changing the order here
// breaks both.
const char* const kCounterNames[6] = {"icon_5", "num_5", "icon_10", "num_10", "icon_k", "num_k"};

// `factor` times a bonus, held at the ends of the range rather than wrapping.
int64_t Times(int64_t v, int factor) {
    if (factor <= 0) return 0;
    // The limit is divided before multiplying, so the product can't overflow. With factor 2,
    // anything above 4611686018427387903 is held there and gives 9223372036854775806. The check
    // above also keeps a factor of zero out of this division.
    const int64_t most = std::numeric_limits<int64_t>::max() / factor;
    return std::clamp(v, -most, most) * factor;
}

// The centre is in the panel's own coordinates, as needed for children placed on it. The panel is
// dereferenced unchecked, so callers test it for null first.
gx::Vec2 CentreOf(gx::Node* panel) {
    return gx::Vec2(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
}

} // namespace

// Adds a sprite that waits hidden for half a second, then appears, plays its frames and removes
// itself, so the caller has nothing to clean up. The sprite starts on the first frame's picture.
void ClimbingTable::PlayBombAniIn(gx::Node* area, const std::string& sub, float y) const {
    if (!area) return;
    int frames = 0;
    gx::Animation* animation = LoadFrames((sub + "bombAni.plist").c_str(), (sub + "bombAni").c_str(), &frames);
    gx::Sprite* sprite = gx::Sprite::create();
    sprite->setName("bombAni");
    sprite->setTexture(m_strFolder + sub + "bombAni1.png");
    sprite->setAnchorPoint(gx::Vec2(0.5f, 0.2f));
    sprite->setPosition(area->getContentSize().width / 2, y);
    sprite->setVisible(false);
    area->addChild(sprite, 2);
    sprite->runAction(gx::Sequence::create(gx::DelayTime::create(0.5f), gx::Show::create(),
                                           frames > 0 ? gx::Animate::create(animation) : nullptr,
                                           gx::RemoveSelf::create()));
}

// The seat at `view` gains the bonus times look.factor, while the other seats show the plain bonus
// as a loss. A bonus of 100 with factor 3 reads +300 there and -100 elsewhere.
void ClimbingTable::FlashBombBonus(int view, int64_t bonus, const BombBonusLook& look) const {
    for (int v = 0; v < m_nViews; ++v) {
        auto* text = dynamic_cast<gx::ui::Text*>(Seek(m_pPlayer[v], "bomb_bonus"));
        // With everySeat set, a seat lacking the label is skipped and the rest still flash;
        // otherwise the first missing label ends the whole pass.
        if (!text && look.everySeat) continue;
        if (!text) return;
        // An earlier flash may still be running, and its closing Hide would cut the new one short.
        // The new sequence lasts 1.3 seconds and ends at scale 1, whatever scale the old one was
        // stopped at.
        text->stopAllActions();
        if (v == view) {
            text->setString("+" + std::to_string(Times(bonus, look.factor)));
            text->setTextColor(gx::Color4B(234, 77, 62, 255));
        } else {
            text->setString("-" + std::to_string(bonus));
            text->setTextColor(gx::Color4B(23, 192, 159, 255));
        }
        text->setVisible(true);
        text->runAction(gx::Sequence::create(gx::Show::create(), gx::ScaleTo::create(0.2f, 3.f),
                                             gx::DelayTime::create(0.3f), gx::ScaleTo::create(0.8f, 1.f),
                                             gx::Hide::create()));
    }
}

void ClimbingTable::PlayWinAniOn(gx::Node* panel, bool skipMissing) const {
    if (!panel) return;
    climbing::PlayResultBoards(panel, CentreOf(panel),
                               {.board = Picture("board_win.png"),
                                .word = Picture("word_win.png"),
                                .ray = Picture("rayrotate_win.png"),
                                .won = true,
                                .skipMissing = skipMissing});
}

// `lost` changes only the word picture. The board and ray are the same either way, and the boards
// are played as not won in both cases.
void ClimbingTable::PlayLoseAniOn(gx::Node* panel, bool lost, bool skipMissing) const {
    if (!panel) return;
    climbing::PlayResultBoards(panel, CentreOf(panel),
                               {.board = Picture("board_nowin.png"),
                                .word = Picture(lost ? "word_lose.png" : "word_nowin.png"),
                                .ray = Picture("ray_nowin.png"),
                                .won = false,
                                .skipMissing = skipMissing});
}

// Cards are expected under tags 0 to cards - 1 and the seats' holders under kTagHolderBase plus
// the view. Children with other tags stay in the pile, which is hidden at the end.
void ClimbingTable::ClearPile(int cards) {
    if (!m_pDispatch) return;
    for (int i = 0; i < cards; ++i)
        m_pDispatch->removeChildByTag(i);
    for (int v = 0; v < m_nViews; ++v)
        m_pDispatch->removeChildByTag(kTagHolderBase + v);
    Show(m_pDispatch, false);
}

gx::Node* ClimbingTable::DealTarget(int view) const {
    if (view < 0 || view >= m_nViews) return nullptr;
    // The pile's children are taken away by tags the records name, so a target may have gone with them.
    gx::Node* target = m_pDealTarget[view].get();
    // Climbing the parents proves that the target still hangs under the pile. A node that has been
    // detached, or an unset pile, ends the climb at null and gives no target.
    for (gx::Node* up = target ? target->getParent() : nullptr; up; up = up->getParent())
        if (up == m_pDispatch) return target;
    return nullptr;
}

gx::Node* ClimbingTable::Seek(const char* name) const { return TLSeekNodeByName(m_pLayout, name); }
gx::Node* ClimbingTable::Seek(gx::Node* root, const char* name) const { return TLSeekNodeByName(root, name); }

gx::Node* ClimbingTable::PlayerNode(int32_t chair, const char* name) const {
    return Seek(PlayerPanel(ViewOf(chair)), name);
}

// Accepting null lets callers pass the result of Seek straight in, so a layout without some node
// just skips that step. The other node helpers below keep the same rule.
void ClimbingTable::Show(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Layouts may use either a plain label or a picture-digit atlas for a figure, so both kinds are
// tried. A null or other node matches neither cast and is left alone.
void ClimbingTable::SetText(gx::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<gx::ui::Text*>(node))
        label->setString(text);
    else if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(node))
        atlas->setString(text);
}

// The enabled flag governs input and the bright flag the look, so both are set together to keep a
// disabled button from looking active.
void ClimbingTable::SetEnabled(gx::Node* node, bool enabled) {
    if (auto* widget = dynamic_cast<gx::ui::Widget*>(node)) {
        widget->setEnabled(enabled);
        widget->setBright(enabled);
    }
}

void ClimbingTable::SetTouchable(gx::Node* node, bool touchable) {
    if (auto* widget = dynamic_cast<gx::ui::Widget*>(node)) widget->setTouchEnabled(touchable);
}

void ClimbingTable::LoadPicture(gx::Node* node, const std::string& picture) {
    if (auto* image = dynamic_cast<gx::ui::ImageView*>(node)) image->loadTexture(picture);
}

void ClimbingTable::SetSwallow(gx::Node* node, bool swallow) {
    if (auto* widget = dynamic_cast<gx::ui::Widget*>(node)) widget->setSwallowTouches(swallow);
}

void ClimbingTable::SetAtlas(gx::Node* node, const std::string& text, const char* picture, int w, int h,
                             const char* first) const {
    if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(node))
        atlas->setProperty(text, Picture(picture), w, h, first);
}

void ClimbingTable::Empty(gx::Node* node) {
    if (node) node->removeAllChildren();
}

// Runs `action` once the finger lifts on the widget; began, moved and cancelled events are
// ignored. Touch is switched on here, so the layout need not have done it.
void ClimbingTable::OnTouchEnd(gx::Node* node, std::function<void()> action) {
    auto* widget = dynamic_cast<gx::ui::Widget*>(node);
    if (!widget) return;
    widget->setTouchEnabled(true);
    // The listener belongs to the widget and may outlive the table. The weak reference stops the
    // action once the table is gone, which is what lets actions capture a bare `this`.
    gx::WeakRef<ClimbingTable> self(this);
    widget->addTouchEventListener([self, action = std::move(action)](gx::Ref*, gx::ui::TouchEventType type) {
        if (self.get() && type == gx::ui::TouchEventType::ENDED) action();
    });
}

// Replaces each %d or %s with the next argument, whichever of the two it is, and turns %% into a
// single percent sign. "%s: 100%%" with "A" gives "A: 100%". Placeholders beyond the last argument
// vanish, and inserted text isn't scanned again, so a percent sign in a nickname is harmless.
std::string ClimbingTable::FillPattern(const char* pattern, std::initializer_list<std::string> args) {
    std::string out;
    auto next = args.begin();
    for (const char* c = pattern ? pattern : ""; *c; ++c) {
        if (c[0] == '%' && (c[1] == 'd' || c[1] == 's')) {
            if (next != args.end()) out += *next++;
            ++c;
        } else if (c[0] == '%' && c[1] == '%') {
            out += '%';
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

const tagUserInfo* ClimbingTable::TableUser(int32_t chair) const {
    // The range is tested before the cast to unsigned short, since a chair such as 65536 would
    // otherwise wrap round to 0 and name a real seat.
    if (chair < 0 || chair >= m_nViews) return nullptr;
    return Global().GetTableUser(static_cast<unsigned short>(chair));
}

// Gives kNoChair both when there is no own record and when the recorded chair lies outside this
// table, so callers have one value to test.
int32_t ClimbingTable::MyChair() const {
    const tagUserInfo* me = Global().GetMyUserInfo();
    if (!me || me->wChairID >= m_nViews) return kNoChair;
    return me->wChairID;
}

bool ClimbingTable::IsLooker() const { return m_bLookon || (m_pFrame && m_pFrame->IsLookonUser()); }
// MyChair also answers kNoChair for a player without a seat, so without the first test an absent
// chair would count as his own.
bool ClimbingTable::IsMyChair(int32_t chair) const { return chair != kNoChair && chair == MyChair(); }
bool ClimbingTable::FriendRoom() const {
    return (Global().m_ServerConfig.dwServerRule & SERVER_RULE_FRIEND) != 0;
}

// Turns a chair, the seat number in the player records, into a view, the index of its panel on
// screen. Anything outside the table becomes -1, before and after the conversion, so a result of 0
// or more can index the per-view arrays.
int ClimbingTable::ViewOf(int32_t chair) const {
    if (chair < 0 || chair >= m_nViews) return -1;
    const unsigned short view = Global().SwitchToViewChairID(static_cast<unsigned short>(chair));
    return view < m_nViews ? view : -1;
}

// The reverse of ViewOf, with the same range checks on both sides and kNoChair as the failure
// value.
int32_t ClimbingTable::ChairOf(int view) const {
    if (view < 0 || view >= m_nViews) return kNoChair;
    const unsigned short chair = Global().SwichToRealChairID(static_cast<unsigned short>(view));
    return chair < m_nViews ? chair : kNoChair;
}

// An empty seat or a gender of 0 falls back to the Female folder; any other gender value takes
// Male.
std::string ClimbingTable::GenderFolder(int32_t chair) const {
    const tagUserInfo* user = TableUser(chair);
    return m_strFolder + m_strSounds + (user && user->cbGender != 0 ? "Male/" : "Female/");
}

void ClimbingTable::PlaySound(const std::string& path) { Global().PlayGameSound(path.c_str()); }

void ClimbingTable::PlayGenderSound(int32_t chair, const std::string& file) {
    PlaySound(GenderFolder(chair) + file);
}

// Yields 0 to n - 1. An n of zero or less gives 0 instead of reaching the modulo, where zero would
// be a division by zero.
int ClimbingTable::Random(int n) { return n > 0 ? static_cast<int>(gx::lrand48() % n) : 0; }

// Zero gets a plus sign too, which matches the "+0" that ZeroRoomCoins writes.
std::string ClimbingTable::RoomScoreText(int64_t score) {
    return (score >= 0 ? "+" : "") + TransformToWan(score);
}

// Fills a seat from its user record and returns that record, or null with nothing changed when the
// chair is empty or has no view. Callers use the result as a test for an occupied seat. The coin
// figure is written but not made visible; SeatEntered and RefillSeats do that themselves.
const tagUserInfo* ClimbingTable::FillSeat(int32_t chair, int64_t roomScore, bool markSeat) {
    const tagUserInfo* user = TableUser(chair);
    const int view = ViewOf(chair);
    if (!user || view < 0) return nullptr;
    gx::Node* p = m_pPlayer[view];
    if (markSeat) Show(p, true);
    SetText(Seek(p, "nick"), user->szNickName);
    Show(Seek(p, "nick"), true);
    // In a friend room the figure is the score passed in, with its sign; elsewhere it is the
    // user's own score and `roomScore` has no effect.
    SetText(Seek(p, "num_coin"), FriendRoom() ? RoomScoreText(roomScore) : TransformToWan(user->lScore));
    if (markSeat) Show(Seek(p, "icon_coin"), true);
    Global().loadFaceImage(Seek(p, "img_head"), user->dwUserID, user->wFaceID, user->dwCustomFaceVer, false);
    return user;
}

void ClimbingTable::ShowResultHead(gx::Node* row, const tagUserInfo* user) {
    gx::Node* head = Seek(row, "img_head");
    Show(head, user != nullptr);
    if (user) Global().loadFaceImage(head, user->dwUserID, user->wFaceID, user->dwCustomFaceVer, false);
}

void ClimbingTable::ClearResultLine(gx::Node* row, std::initializer_list<const char*> figures) {
    SetText(Seek(row, "text_nick"), "");
    ShowResultHead(row, nullptr);
    Show(Seek(row, "img_order"), false);
    Show(Seek(row, "icon_bankrupt"), false);
    for (const char* name : figures)
        SetText(Seek(row, name), "");
}

// Returns true only if the entering user is the player himself and already ready, in which case
// the ready button is hidden too. For other users the ready mark may be shown, but the answer is
// false.
bool ClimbingTable::SeatEntered(int32_t chair, bool showCoins) {
    const tagUserInfo* user = FillSeat(chair);
    if (user && showCoins) Show(PlayerNode(chair, "num_coin"), true);
    if (!user || user->cbUserStatus != US_READY) return false;
    Show(PlayerNode(chair, "icon_ready"), true);
    if (!IsMyChair(chair)) return false;
    Show(Seek("btn_ready"), false);
    return true;
}

// Outside friend rooms the label holds the user's own score, so it must not be overwritten here.
void ClimbingTable::ZeroRoomCoins() {
    if (FriendRoom())
        for (int v = 0; v < m_nViews; ++v)
            SetText(Seek(m_pPlayer[v], "num_coin"), "+0");
}

void ClimbingTable::SeatLeft(int32_t chair, std::initializer_list<const char*> marks) {
    ZeroRoomCoins();
    const int view = ViewOf(chair);
    if (view < 0) return;
    gx::Node* p = m_pPlayer[view];
    // The played row is looked up from the layout root because BindCardBoards finds it among the
    // card boards, not inside the player's panel.
    if (gx::Node* row = Seek(Format("OutCards%d", view).c_str())) row->removeAllChildren();
    for (const char* name : marks)
        Show(Seek(p, name), false);
    LoadPicture(Seek(p, "img_head"), Picture("img_head.png"));
}

gx::Vec2 ClimbingTable::GetVoiceBtnPos() {
    gx::Node* n = Seek(Seek("Panel_Bg"), "btn_voice");
    return n ? n->getPosition() : gx::Vec2::ZERO;
}

gx::Vec2 ClimbingTable::GetLuckyBtnPos() {
    gx::Node* n = Seek(Seek("Panel_Bg"), "btn_lucky");
    return n ? n->getPosition() : gx::Vec2::ZERO;
}

// x and y are left untouched when the chair has no head on screen, so the caller should give them
// a value beforehand.
void ClimbingTable::GetUserPositionInGame(uint16_t wChairID, float& x, float& y) {
    gx::Node* head = Seek(PlayerPanel(ViewOf(wChairID)), "img_head");
    if (!head || !head->getParent()) return;
    // A node's position is relative to its parent, so the parent has to do the conversion; using
    // the head itself would add its offset twice.
    const gx::Vec2 world = head->getParent()->convertToWorldSpace(head->getPosition());
    x = world.x;
    y = world.y;
}

// The return value tells the side of the table, true for right, and not whether a position was
// found. A chair without a view answers true, and `position` keeps its old value then or when the
// bubble node is missing.
bool ClimbingTable::GetBubblePosition(uint16_t wChairID, gx::Vec2& position) {
    const int view = ViewOf(wChairID);
    if (view < 0) return true;
    if (gx::Node* bubble = Seek(Seek("Panel_Bg"), Format("chat_msg%d", view).c_str()))
        position = bubble->getPosition();
    return RightSide(view);
}

void ClimbingTable::EventUpdateUserScore(int nChairID) {
    // In a friend room this label shows the room score that FillSeat wrote, so a change in the
    // user's own score must not replace it.
    if (FriendRoom()) return;
    const tagUserInfo* user = TableUser(nChairID);
    const int view = ViewOf(nChairID);
    if (!user || view < 0) return;
    const int64_t score = user->lScore;
    // Scores below a million are written in full: 999999 stays as digits, while 1000000 goes
    // through TransformToWan.
    SetText(Seek(m_pPlayer[view], "num_coin"), score < 1000000 ? i2str(score) : TransformToWan(score));
}

// Stores the layout's x positions, from which PackCounters and HideCounters later work. It must
// run before any packing, or shifted positions would be taken for the home ones. `view` indexes
// the array unchecked, so it has to be a valid seat.
void ClimbingTable::RememberCounters(int view) {
    gx::Node* p = PlayerPanel(view);
    for (int k = 0; k < 6; ++k) {
        gx::Node* n = Seek(p, kCounterNames[k]);
        m_fCounterX[view][k] = n ? n->getPositionX() : 0.f;
        Show(n, false);
        if (k % 2 == 1) SetText(n, "0");
    }
}

// With `home` set, nodes also return to their remembered places; otherwise they stay where the
// last packing put them.
void ClimbingTable::HideCounters(int view, bool home) {
    gx::Node* p = PlayerPanel(view);
    for (int k = 0; k < 6; ++k) {
        gx::Node* n = Seek(p, kCounterNames[k]);
        if (!n) continue;
        if (home) n->setPositionX(m_fCounterX[view][k]);
        Show(n, false);
        if (k % 2 == 1) SetText(n, "0");
    }
}

// Closes the gaps left by zero counters by moving the others into the free home slots, starting at
// the panel's outer side. On a left seat, counts of 0, 12 and 3 hide the first pair, put 12 in
// slot 0, and put 3 in slot 1 moved 12 units right, because the two-digit number before it is
// wider.
void ClimbingTable::PackCounters(int view, const int64_t (&counts)[3], bool iconPushed, bool zeroStays) {
    gx::Node* p = PlayerPanel(view);
    if (!p) return;
    const bool right = RightSide(view);
    // Right-hand seats are packed from the last slot down and from the last counter back, so their
    // free space ends up on the left and the shift is subtracted.
    int slot = right ? 2 : 0;
    float shift = 0.f;
    for (int step = 0; step < 3; ++step) {
        const int k = right ? 2 - step : step;
        gx::Node* icon = Seek(p, kCounterNames[2 * k]);
        gx::Node* num = Seek(p, kCounterNames[2 * k + 1]);
        const bool shown = counts[k] != 0;
        SetText(num, std::to_string(counts[k]));
        // Such a zero goes back to its own home place with its visibility unchanged. It uses up no
        // slot and adds no shift for the counters after it.
        if (!shown && zeroStays) {
            if (icon) icon->setPositionX(m_fCounterX[view][2 * k]);
            if (num) num->setPositionX(m_fCounterX[view][2 * k + 1]);
            continue;
        }
        Show(icon, shown);
        Show(num, shown);
        if (!shown) continue;
        const bool wide = counts[k] >= 10;
        const float iconX = m_fCounterX[view][2 * slot], numX = m_fCounterX[view][2 * slot + 1];
        if (!right) {
            if (icon) icon->setPositionX(iconX + shift);
            if (num) num->setPositionX(numX + shift);
            if (wide) shift += 12.f;
            ++slot;
        } else {
            if (num) num->setPositionX(numX - shift);
            // On the right side the number is placed before its icon, so this choice decides
            // whether a wide number pushes its own icon. With 12 in the last slot, the icon moves
            // 12 units left if iconPushed is set and stays home if not; the counters after it move
            // in both cases.
            if (wide && iconPushed) shift += 12.f;
            if (icon) icon->setPositionX(iconX - shift);
            if (wide && !iconPushed) shift += 12.f;
            --slot;
        }
    }
}

// The plist supplies only the number of frames; the pictures are read from files numbered from 1
// after the prefix. A missing "Frames" entry gives an empty animation and a count of 0, and
// `count` may be null.
gx::Animation* ClimbingTable::LoadFrames(const char* plist, const char* prefix, int* count) const {
    gx::Animation* animation = gx::Animation::create();
    const gx::ValueMap info = gx::getValueMapFromFile(m_strFolder + plist);
    const auto frames = info.find("Frames");
    // The clamp bounds the loading loop against a negative or huge number in the plist. At 0.1
    // seconds a frame, the limit of 200 means at most 20 seconds.
    const int n = frames != info.end() ? std::clamp(frames->second.asInt(), 0, 200) : 0;
    for (int i = 1; i <= n; ++i)
        animation->addSpriteFrameWithFile(m_strFolder + prefix + std::to_string(i) + ".png");
    animation->setDelayPerUnit(0.1f);
    if (count) *count = n;
    return animation;
}

// The name given here is what lets PutClockRing find and replace the ring later.
gx::ProgressTimer* ClimbingTable::MakeClockRing(const char* name, bool warn) const {
    auto* picture = gx::Sprite::create();
    picture->setTexture(Picture(warn ? "board_timer2.png" : "board_timer1.png"));
    auto* ring = gx::ProgressTimer::create(picture);
    ring->setType(gx::ProgressTimer::Type::RADIAL);
    ring->setReverseDirection(true);
    ring->setName(name);
    return ring;
}

void ClimbingTable::TickClock(gx::ProgressTimer* ring, gx::Node* root, int seconds, bool warn) const {
    // Only the change to the warning picture is made here. A ring that has turned to it keeps it,
    // and going back takes a new ring, whereas the digits choose their picture on each call.
    if (warn && ring && ring->getSprite()) ring->getSprite()->setTexture(Picture("board_timer2.png"));
    if (auto* digits = dynamic_cast<gx::ui::TextAtlas*>(Seek(root, "num_timer")))
        digits->setProperty(std::to_string(seconds),
                            Picture(warn ? "num_timer2.png" : "num_timer1.png"), 50, 69, "0");
}

// Starts a ring that drains to empty in `seconds`, beginning at the share of `length` still left:
// 10 seconds of 20 start at 50 percent. A length of zero or less starts with a full ring, and
// negative seconds give a duration of zero.
gx::ProgressTimer* ClimbingTable::PutClockRing(gx::Node* head, const char* name, int seconds, int length,
                                               bool warn) const {
    if (!head) return nullptr;
    // Without this, a restarted clock would leave the old ring running beneath the new one under
    // the same name.
    if (gx::Node* old = head->getChildByName(name)) old->removeFromParent();
    gx::ProgressTimer* ring = MakeClockRing(name, warn);
    ring->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
    const gx::Size& size = head->getContentSize();
    ring->setPosition(size.width / 2, size.height / 2);
    const float start = length > 0 ? std::clamp(100.f * seconds / length, 0.f, 100.f) : 100.f;
    ring->setPercentage(start);
    head->addChild(ring, 5);
    ring->runAction(gx::ProgressFromTo::create(static_cast<float>(std::max(seconds, 0)), start, 0.f));
    return ring;
}

// The pattern must take exactly one int, since snprintf can't check it. Results beyond 127
// characters are cut to fit the buffer.
std::string ClimbingTable::Format(const char* pattern, int value) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string ClimbingTable::Format(const char* pattern, int a, int b) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

// Unlike RoomScoreText, zero carries no sign here: 5 gives "+5", 0 gives "0" and -5 gives "-5".
std::string ClimbingTable::SignedFigure(int64_t value) { return (value > 0 ? "+" : "") + std::to_string(value); }

// Splits the score over three single labels, leading zeros included: 105 shows 1, 0 and 5, and 5
// shows 0, 0 and 5.
void ClimbingTable::ShowFirstScore(gx::Node* root, int64_t score) const {
    SetText(Seek(root, "num_firstscore2"), std::to_string(score / 100 % 100));
    SetText(Seek(root, "num_firstscore1"), std::to_string(score / 10 % 10));
    SetText(Seek(root, "num_firstscore0"), std::to_string(score % 10));
}

// Shows the round now being played, one more than those finished: 3 played of 8 reads 4 of 8.
// After the last round the number is held at the total, so 8 of 8 doesn't become 9.
void ClimbingTable::ShowRoundBoard(gx::Node* board, int played, int total) const {
    const int64_t next = static_cast<int64_t>(played) + 1;
    // A total of -1 stands for no fixed number of rounds and uses a second set of nodes without a
    // total. Both branches also hide the other set, so switching between them leaves nothing stale
    // on the board.
    if (total == -1) {
        SetText(Seek(board, "numRoundCur2"), std::to_string(next));
        Show(Seek(board, "numRoundCur2"), true);
        Show(Seek(board, "wordRound2"), true);
        for (const char* name : {"numRoundTotal", "numRoundCur"}) {
            SetText(Seek(board, name), "");
            Show(Seek(board, name), false);
        }
        Show(Seek(board, "wordRound1"), false);
        Show(Seek(board, "symbolDivide"), false);
    } else {
        SetText(Seek(board, "numRoundTotal"), std::to_string(total));
        Show(Seek(board, "numRoundTotal"), true);
        Show(Seek(board, "wordRound1"), true);
        Show(Seek(board, "symbolDivide"), true);
        // Compared unsigned, as the rounds are counted.
        const uint32_t shown = std::min(static_cast<uint32_t>(next), static_cast<uint32_t>(total));
        SetText(Seek(board, "numRoundCur"), std::to_string(shown));
        Show(Seek(board, "numRoundCur"), true);
        SetText(Seek(board, "numRoundCur2"), "");
        Show(Seek(board, "numRoundCur2"), false);
        Show(Seek(board, "wordRound2"), false);
    }
    // The board comes into view only after a finished round; until then its visibility is left as
    // it was.
    if (played != 0 && board && !board->isVisible()) Show(board, true);
}

// `seat` is a view, not a chair. An occupied seat opens that user's details, and an empty one
// sends an invitation to the player's own table for that chair.
void ClimbingTable::InviteOrShow(int seat, bool click) {
    if (click) PlaySound(BaseLayer::kButtonSound);
    const int32_t chair = ChairOf(seat);
    if (chair == kNoChair || !m_pFrame) return;
    if (TableUser(chair)) {
        m_pFrame->ShowGameUserInfo(static_cast<uint16_t>(chair));
    } else if (const tagUserInfo* me = Global().GetMyUserInfo()) {
        m_pFrame->Invitation(me->wTableID, static_cast<uint16_t>(chair));
    }
}

bool ClimbingTable::LoadLayout(const std::string& file) {
    m_pLayout = gx::CSLoader::createNode(m_strFolder + file);
    if (!m_pLayout) return false;
    m_TablePanels.clear();
    // The background panel is left out of this list, so StopTableSteps doesn't halt whatever runs
    // on it.
    for (gx::Node* panel : m_pLayout->getChildren())
        if (panel->getName() != "Panel_Bg") m_TablePanels.emplace_back(panel);
    gx::Node* bg = Seek("Panel_Bg");
    SetSwallow(bg, false);
    if (m_pFrame) m_pFrame->CreateCommUI(m_pLayout, 1, bg);
    return true;
}

// Halts timers and actions on the table itself and on the layout's panels, children included,
// through cleanup.
void ClimbingTable::StopTableSteps() {
    unscheduleAllCallbacks();
    stopAllActions();
    for (const auto& panel : m_TablePanels)
        if (gx::Node* p = panel.get()) p->cleanup();
    // The cleanup may have caught a seat swap halfway, so both panels are put back where they
    // started. The pair must be forgotten after this call, since SettleSwap reads it.
    SettleSwap(false);
    m_nSwapSeat[0] = m_nSwapSeat[1] = -1;
}

void ClimbingTable::LayTableAnew() {
    // Stopping comes first so that no delayed step from the old round acts on the freshly reset
    // table.
    StopTableSteps();
    ResetTable();
}

// Returns true while the player holds a seat and isn't ready, which is also when the ready button
// shows. A looker is treated as having no seat, so he gets no button.
bool ClimbingTable::ShowReadiness() {
    for (int32_t c = 0; c < m_nViews; ++c) {
        const tagUserInfo* user = TableUser(c);
        Show(PlayerNode(c, "icon_ready"), user && user->cbUserStatus == US_READY);
    }
    const tagUserInfo* me = IsLooker() ? nullptr : TableUser(MyChair());
    const bool waiting = me && me->cbUserStatus != US_READY;
    Show(m_pBtnReady, waiting);
    return waiting;
}

gx::Node* ClimbingTable::BindCardBoards(const PlayActions& actions) {
    gx::Node* boards = Seek("Panel_CardBoards");
    SetSwallow(boards, false);
    m_pDispatch = Seek(boards, "board_dispatch");
    Show(m_pDispatch, false);
    m_pFriendArea = Seek(boards, "FriendCards");
    for (int v = 0; v < m_nViews; ++v) {
        m_pDealTarget[v] = Seek(m_pDispatch, Format("toPos%d", v));
        m_pOutCards[v] = Seek(boards, Format("OutCards%d", v));
        m_pLeftCards[v] = Seek(boards, Format("LeftCards%d", v));
    }

    m_pCardShot = Seek(boards, "Btns_CardShot");
    m_pBtnOut = Seek(m_pCardShot, "btn_out");
    m_pBtnPass = Seek(m_pCardShot, "btn_pass");
    m_pBtnHint = Seek(m_pCardShot, "btn_hint");
    auto* out = dynamic_cast<gx::ui::Widget*>(m_pBtnOut);
    // In this mode the action runs on touch began, moved, ended and cancelled alike, so it must
    // bear several calls for one tap. The weak reference does the same job as in OnTouchEnd.
    if (actions.outOnEveryTouch && out) {
        out->setTouchEnabled(true);
        gx::WeakRef<ClimbingTable> self(this);
        out->addTouchEventListener([self, act = actions.out](gx::Ref*, gx::ui::TouchEventType) {
            if (self.get() && act) act();
        });
    } else {
        OnTouchEnd(m_pBtnOut, actions.out);
    }
    OnTouchEnd(m_pBtnPass, actions.pass);
    OnTouchEnd(m_pBtnHint, actions.hint);
    Show(m_pCardShot, false);

    m_pCardSort = Seek(boards, "Btns_CardSort");
    gx::Node* byCount = Seek(m_pCardSort, "btn_sortcount");
    gx::Node* byValue = Seek(m_pCardSort, "btn_sortvalue");
    if (byCount) byCount->setTag(kTagSortCount);
    if (byValue) byValue->setTag(kTagSortValue);
    OnTouchEnd(byCount, [sort = actions.sort] { sort(kTagSortCount); });
    OnTouchEnd(byValue, [sort = actions.sort] { sort(kTagSortValue); });
    // This starting state is the one ShowSortOrder(2) produces.
    Show(byCount, true);
    Show(byValue, false);
    Show(m_pCardSort, false);
    return boards;
}

// Exactly one of the two buttons shows for order 1 or 2; any other value leaves them as they are.
void ClimbingTable::ShowSortOrder(int order) {
    if (order != 1 && order != 2) return;
    Show(Seek(m_pCardSort, "btn_sortcount"), order == 2);
    Show(Seek(m_pCardSort, "btn_sortvalue"), order == 1);
}

void ClimbingTable::BindTrustee(std::function<void()> cancel) {
    m_pTrustee = Seek("Panel_Trustee");
    if (!m_pTrustee) return;
    SetSwallow(m_pTrustee, true);
    // The whole panel acts as the cancel button. It swallows touches as well, so while it is up
    // nothing beneath it reacts to the same tap.
    OnTouchEnd(m_pTrustee, std::move(cancel));
    Show(m_pTrustee, false);
    m_pTrustee->setLocalZOrder(2);
}

void ClimbingTable::ListenToHand(gx::Node* panel) {
    ForwardTouches(panel);
}

// Everything in the prompt starts hidden with empty messages; ShowNoBomb later reveals rows and
// buttons. The panel swallows touches so that the table beneath can't be played through it.
void ClimbingTable::BindNoBomb(std::function<void()> ok, std::function<void()> cancel) {
    m_pNoBomb = Seek("Panel_NoBomb");
    if (!m_pNoBomb) return;
    gx::Node* yes = Seek(m_pNoBomb, "btn_nobomb");
    gx::Node* no = Seek(m_pNoBomb, "btn_continue");
    // The answer is the player's: a looker who reaches a button answers nothing for him.
    OnTouchEnd(yes, [this, ok = std::move(ok)] {
        if (!IsLooker()) ok();
    });
    OnTouchEnd(no, [this, cancel = std::move(cancel)] {
        if (!IsLooker()) cancel();
    });
    Show(yes, false);
    Show(no, false);
    SetTouchable(m_pNoBomb, true);
    SetSwallow(m_pNoBomb, true);
    Show(m_pNoBomb, false);
    for (const char* name : {"player0", "player1"}) {
        gx::Node* row = Seek(m_pNoBomb, name);
        Show(row, false);
        SetText(Seek(row, "message"), "");
    }
    m_pNoBomb->setLocalZOrder(3);
}

// Announces one player in a row, with row 0 for the first line and any other value for the second.
// The answer buttons appear only when that player is the one at this screen and not a looker. The
// panel's own visibility isn't changed here.
void ClimbingTable::ShowNoBomb(int chair, int row) {
    const tagUserInfo* user = TableUser(chair);
    if (!user || !m_pNoBomb) return;
    gx::Node* line = Seek(m_pNoBomb, row == 0 ? "player0" : "player1");
    SetText(Seek(line, "message"), FillPattern(Global().language("NobombPlayer"), {user->szNickName}));
    Show(line, true);
    if (IsMyChair(chair) && !IsLooker()) {
        Show(Seek(m_pNoBomb, "btn_nobomb"), true);
        Show(Seek(m_pNoBomb, "btn_continue"), true);
    }
}

void ClimbingTable::HideNoBomb() {
    if (!m_pNoBomb || !m_pNoBomb->isVisible()) return;
    for (const char* name : {"player0", "player1"})
        SetText(Seek(Seek(m_pNoBomb, name), "message"), "");
    Show(Seek(m_pNoBomb, "player1"), false);
    Show(m_pNoBomb, false);
    Show(Seek(m_pNoBomb, "btn_nobomb"), false);
    Show(Seek(m_pNoBomb, "btn_continue"), false);
}

void ClimbingTable::UserLeft(int32_t chair) {
    if (ViewOf(chair) < 0) return;
    // This writes "+0" to all seats, so it has to precede EmptySeat, which then sets the leaver's
    // figure to "0" and hides it.
    ZeroRoomCoins();
    EmptySeat(ViewOf(chair));
}

void ClimbingTable::ClearPlayedRow(int view) { Empty(Seek(Format("OutCards%d", view).c_str())); }

// Returns a seat to its unoccupied look. m_SeatClearing selects the extra parts to reset, such as
// points, cards left and counters; the coin, ready mark, nickname text and picture are reset
// regardless.
void ClimbingTable::EmptySeat(int view) {
    gx::Node* p = PlayerPanel(view);
    if (!p) return;
    ClearPlayedRow(view);
    const SeatClearing& c = m_SeatClearing;
    if (c.points) {
        SetText(Seek(p, "score_get"), "0");
        Show(Seek(p, "score_get"), false);
    }
    // View 0 is excluded because BindPlayers prepares the cards-left figure only for views above
    // 0.
    if (c.cardsLeft && view > 0) {
        SetText(Seek(p, "num_cardleft"), "0");
        Show(Seek(p, "num_cardleft"), false);
        Show(Seek(p, "cardback"), false);
    }
    for (const char* name : {"icon_coin", "num_coin", "icon_ready"})
        Show(Seek(p, name), false);
    SetText(Seek(p, "num_coin"), "0");
    SetText(Seek(p, "nick"), "");
    if (c.hideNick) Show(Seek(p, "nick"), false);
    LoadPicture(Seek(p, "img_head"), Picture("img_head.png"));
    if (c.counters) {
        for (const char* name : {"num_5", "num_10", "num_k"})
            SetText(Seek(p, name), "0");
        Show(Seek(p, "node_510k"), false);
    }
}

// Puts placeholder figures in the labels and hides the whole board until ShowRoundBoard has real
// numbers for it.
void ClimbingTable::BindRoundBoard(gx::Node* root) {
    m_pRoundBoard = Seek(root, "board_privateinfo");
    SetTouchable(m_pRoundBoard, false);
    Show(m_pRoundBoard, false);
    for (const char* name : {"numRoundCur", "numRoundCur2", "numRoundTotal"}) {
        SetText(Seek(m_pRoundBoard, name), "1");
        Show(Seek(m_pRoundBoard, name), false);
    }
    for (const char* name : {"symbolDivide", "wordRound1", "wordRound2"})
        Show(Seek(m_pRoundBoard, name), false);
    SetText(Seek(m_pRoundBoard, "numTimeOutCard"), "15");
}

void ClimbingTable::RoundBoardOnLeave() {
    if (!FriendRoom()) return;
    Show(m_pRoundBoard, false);
    SetText(Seek(m_pRoundBoard, "numRoundCur"), "1");
    SetText(Seek(m_pRoundBoard, "numRoundCur2"), "1");
}

// Exchanges two player panels on screen, and their holder cards in the pile, after half a second's
// wait and in a half-second move. `after` hangs on the second panel alone so that it runs once; it
// isn't started when the seats are equal or a panel is missing.
void ClimbingTable::SwapSeats(int a, int b, gx::FiniteTimeAction* after) {
    m_nSwapSeat[0] = a;
    m_nSwapSeat[1] = b;
    gx::Node* first = PlayerPanel(a);
    gx::Node* second = PlayerPanel(b);
    if (a == b || !first || !second) return;
    // Both places are saved before either panel moves, because SettleSwap needs the true starting
    // points even if it interrupts the move.
    m_ptSwap[0] = first->getPosition();
    m_ptSwap[1] = second->getPosition();
    first->runAction(gx::Sequence::create(gx::DelayTime::create(0.5f), gx::MoveTo::create(0.5f, m_ptSwap[1])));
    second->runAction(
        gx::Sequence::create(gx::DelayTime::create(0.5f), gx::MoveTo::create(0.5f, m_ptSwap[0]), after));
    if (!m_pDispatch) return;
    auto fly = [this](int from, int to) {
        gx::Node* card = m_pDispatch->getChildByTag(kTagHolderBase + from);
        gx::Node* target = Seek(m_pDispatch, Format("toPos%d", to));
        if (card && target)
            card->runAction(gx::Sequence::create(gx::DelayTime::create(0.5f),
                                                 gx::MoveTo::create(0.5f, target->getPosition())));
    };
    fly(a, b);
    fly(b, a);
}

// Ends a swap at once, with the panels exchanged if `swapped` is true and back in their old places
// if not. Stopping their actions also drops a pending `after`. Returns false when there is no pair
// to settle.
bool ClimbingTable::SettleSwap(bool swapped) {
    gx::Node* a = PlayerPanel(m_nSwapSeat[0]);
    gx::Node* b = PlayerPanel(m_nSwapSeat[1]);
    if (!a || !b || a == b) return false;
    a->stopAllActions();
    b->stopAllActions();
    a->setPosition(m_ptSwap[swapped ? 1 : 0]);
    b->setPosition(m_ptSwap[swapped ? 0 : 1]);
    return true;
}

// roomScores is indexed by chair, not by view, and is read for empty chairs too, so it must hold
// an entry for each seat.
void ClimbingTable::RefillSeats(const int64_t* roomScores, bool markSeat) {
    for (int32_t c = 0; c < m_nViews; ++c)
        if (FillSeat(c, roomScores[c], markSeat)) Show(PlayerNode(c, "num_coin"), true);
}

gx::Node* ClimbingTable::BindPlayers(std::function<void()> ready, std::function<void(int)> invite) {
    gx::Node* players = Seek("Panel_Players");
    SetSwallow(players, false);
    m_pBtnReady = Seek(players, "btn_ready");
    OnTouchEnd(m_pBtnReady, std::move(ready));
    Show(m_pBtnReady, false);
    m_pFirstScore = Seek(players, "board_firstscore");
    Show(m_pFirstScore, false);
    ShowFirstScore(m_pFirstScore, 0);
    for (int v = 0; v < m_nViews; ++v) {
        gx::Node* p = m_pPlayer[v] = Seek(players, Format("Player%d", v));
        if (gx::Node* get = Seek(p, "score_get")) {
            // The digit strip starts at "+", which comes before "-" and the digits in ASCII, so
            // signed figures can be drawn. The character 0 is then the glyph at offset 5, since 48
            // - 43 = 5.
            SetAtlas(get, "0", "num_getscore.png", 22, 29, "+");
            Show(get, false);
        }
        Show(Seek(p, "icon_coin"), false);
        SetText(Seek(p, "num_coin"), "0");
        Show(Seek(p, "num_coin"), false);
        SetText(Seek(p, "nick"), "");
        Show(Seek(p, "nick"), false);
        for (const char* name : {"icon_ready", "icon_pass", "hint_order", "board_trustee"})
            Show(Seek(p, name), false);
        gx::Node* head = Seek(p, "img_head");
        SetTouchable(head, false);
        if (gx::Node* btn = Seek(p, "btn_head")) {
            btn->setTag(v);
            // Each button keeps its own copy of the callback and its view number, so the seat is
            // known without reading the tag.
            OnTouchEnd(btn, [invite, v] { invite(v); });
        }
        Show(Seek(head, "bg_timer"), false);
        Show(head, true);
        if (v > 0) {
            SetAtlas(Seek(p, "num_cardleft"), "0", "num_cardleft.png", 25, 43, "+");
            Show(Seek(p, "num_cardleft"), false);
            Show(Seek(p, "cardback"), false);
        }
        if (gx::Node* pack = Seek(p, "node_510k")) {
            // Nothing has been packed yet at this point, so the positions remembered are those of
            // the layout.
            RememberCounters(v);
            Show(pack, false);
        }
    }
    return players;
}

void ClimbingTable::EventUserLeave(int nChairID) {
    // UserLeft makes the same check itself; here it also keeps the round board from being reset
    // for a chair outside the table.
    if (ViewOf(nChairID) < 0) return;
    UserLeft(nChairID);
    RoundBoardOnLeave();
}

void ClimbingTable::ClearHead() {
    // Counting starts at 1, so the seat in view 0 keeps its contents.
    for (int v = 1; v < m_nViews; ++v)
        EmptySeat(v);
}

// The seat's mark is shown for whichever player is meant, but the covering panel comes up only for
// the player's own chair and not for a looker.
void ClimbingTable::ShowTrustee(int32_t chair, bool on) {
    Show(PlayerNode(chair, "board_trustee"), on);
    if (!IsLooker() && IsMyChair(chair)) Show(m_pTrustee, on);
}

void ClimbingTable::Send(uint16_t sub, const std::vector<uint8_t>& data) {
    if (!m_pFrame) return;
    // The copy gives SendData a writable buffer without exposing the caller's data. The length is
    // passed as 16 bits, so the data must stay within 65535 bytes; empty data goes out as null
    // with length 0.
    std::vector<uint8_t> copy = data;
    m_pFrame->SendData(kMainGame, sub, copy.empty() ? nullptr : copy.data(), static_cast<uint16_t>(copy.size()));
}

// Sends the first two 32-bit words of the model, 8 bytes in all, so the pointer must lead to at
// least two. Outside a friend room nothing is sent.
void ClimbingTable::SendRoomRule(const uint32_t* model, uint16_t sub) {
    if (!FriendRoom() || !model) return;
    wire::Writer w;
    w.u32(model[0]).u32(model[1]);
    Send(sub, w.buffer());
}

void ClimbingTable::EventCreateFriendRoomSuccess(const uint32_t* pFriendRoomModel) {
    SendRoomRule(pFriendRoomModel);
}

void ClimbingTable::UpdateFriendRoomCustomRule(const CMD_GF_CustomRuleResult* pResult) {
    if (!pResult) return;
    m_nRoundsPlayed = pResult->nPlayedRounds;
    m_nRoundsTotal = pResult->nTotalRounds;
    ShowRoundBoard(m_pRoundBoard, m_nRoundsPlayed, m_nRoundsTotal);
}
