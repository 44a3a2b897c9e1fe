/*
 * Lists a game's timed matches and knock-out rooms on two tabs and lets the player sign up, retire
 * or enter. Opening a tab shows the list already held or asks for it; replies arrive through
 * Notify, which stores them and redraws only if their tab is the open one. Timed matches live in
 * m_matches and are drawn as rows whose widget tags carry the ids and sign-up state that the
 * button handlers read back. A one-second clock counts the matches down, drops those that have
 * started and moves the right to enter on to the next. Knock-out rooms are read from the global
 * state instead.
 */
#include "lobby/match_layer.h"

#include <ctime>

#include "core/services/download_image.h"
#include "core/services/http_request.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/scene_switch.h"
#include "core/util/node_search.h"
#include "core/util/text_format.h"
#include "engine/clock.h"
#include "engine/json.h"
#include "engine/layout.h"

namespace {

constexpr const char* kSound = "sound/common/buttonEffect.mp3";
constexpr const char* kRetirePicture = "vekui_new/match/match_Retire.png";
constexpr const char* kSignUpPicture = "vekui_new/match/match_signup.png";
constexpr const char* kClockKey = "MatchLayer::onClock";

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }
bool ended(gx::ui::TouchEventType type) { return type == gx::ui::TouchEventType::ENDED; }
template <class T> T* find(gx::Node* root, const char* name) {
    return root ? dynamic_cast<T*>(TLSeekNodeByName(root, name)) : nullptr;
}

// Prepares a list for filling: the layout's sample row becomes the item model before the list is
// emptied, so that pushBackDefaultItem has something to build from. Returns null when the list is
// missing.
gx::ui::ListView* prepareList(gx::Node* root, const char* name) {
    auto* list = find<gx::ui::ListView>(root, name);
    if (!list) return nullptr;
    if (auto* model = dynamic_cast<gx::ui::Widget*>(list->getChildByName("Image_sub")))
        list->setItemModel(model);
    list->removeAllItems();
    list->setScrollBarEnabled(false);
    return list;
}

// The local calendar date of a time (the device's time zone).
std::tm localDate(int64_t seconds) {
    // Adding the zone offset first lets gmtime_r, which knows no zones, yield local fields: with
    // an offset of 28800, time 0 reads as 08:00 on 1 January 1970.
    const std::time_t local = static_cast<std::time_t>(seconds + gx::clock().timeZoneOffsetSeconds());
    std::tm out = {};
    gmtime_r(&local, &out);
    return out;
}

// Cuts at every bar and keeps empty pieces: "a|b" gives two, "a|" gives "a" and an empty one, and
// an empty text gives a single empty piece.
std::vector<std::string> splitRewards(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t bar = text.find('|', start);
        pieces.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return pieces;
        start = bar + 1;
    }
}

} // namespace

// Kind and tab are stored before init(), because init() already opens the first tab and may send a
// query for that kind.
MatchLayer* MatchLayer::Create(int kind, int tab) {
    auto* layer = new MatchLayer();
    layer->m_nKind = kind;
    layer->m_nFirstTab = tab;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The destructor undoes both registrations, also for a layer that Create() deletes after a failed
// init().
MatchLayer::MatchLayer() {
    CMessageCenter* centre = CMessageCenter::getInstance();
    centre->AddListenner(NOTIFY_KIND_HTTP, this);
    centre->AddListenner(NOTIFY_KIND_MATCH, this);
    m_matches.clear();
    // A new screen asks for the knock-out rooms again.
    global()->m_PapoMatchList.clear();
}

MatchLayer::~MatchLayer() { CMessageCenter::getInstance()->RemoveAllListenner(this); }

bool MatchLayer::init() {
    if (!gx::Layer::init()) return false;
    gx::Node* root = gx::CSLoader::createNode(kLayout);
    if (!root) return false;
    addChild(root);
    m_background = TLSeekNodeByName(root, "Panel_bg");
    if (!m_background) return false;
    if (auto* close = find<gx::ui::Widget>(m_background, "Button_Close"))
        close->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnClose(s, t); });
    gx::Node* timedPanel = TLSeekNodeByName(root, "Panel_Dingshi");
    gx::Node* knockOutPanel = TLSeekNodeByName(root, "Panel_Papo");
    m_timedList = prepareList(timedPanel, "ListView_Dingshi");
    m_knockOutList = prepareList(knockOutPanel, "ListView_Papo");
    // Both lists are required here because the show methods and the clock use them without
    // checking for null.
    if (!m_timedList || !m_knockOutList) return false;
    timedPanel->setVisible(false);
    knockOutPanel->setVisible(false);
    for (int i = 1; i <= 2; ++i)
        if (auto* tab = find<gx::ui::Widget>(m_background, formatText("Button_%d", i).c_str())) {
            // The tag, 1 for timed and 2 for knock-out, is what onBtnTopBtns uses to tell the tabs
            // apart.
            tab->setTag(i);
            tab->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnTopBtns(s, t); });
            m_tabs.push_back(tab);
        }
    // Opens the starting tab through the same path as a finger release. Only BEGAN plays the
    // sound, so this is silent. If no tab carries the wanted number, both panels stay hidden.
    for (gx::ui::Widget* tab : m_tabs)
        if (tab->getTag() == m_nFirstTab) onBtnTopBtns(tab, gx::ui::TouchEventType::ENDED);
    schedule([this](float dt) { onClock(dt); }, 1.f, kClockKey);
    return true;
}

// Peels off days, hours and minutes in turn: 176461 seconds leave 3661 after two days, giving "2
// Days 01:01:01". Expects a value that is not negative; the callers pass either a clamped or a
// positive one.
std::string MatchLayer::getLeaveTimeString(int64_t seconds) {
    const int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    const int64_t hours = rest / 3600;
    rest %= 3600;
    const int64_t minutes = rest / 60;
    rest %= 60;
    std::string prefix;
    if (days > 1)
        prefix = formatText("%d Days ", days);
    else if (days == 1)
        prefix = formatText("%d Day ", days);
    return formatText("%s%02d:%02d:%02d", prefix, hours, minutes, rest);
}

void MatchLayer::onBtnClose(gx::Ref*, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    global()->PlayGameSound(kSound);
    removeFromParent();
}

void MatchLayer::onBtnTopBtns(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type == gx::ui::TouchEventType::BEGAN) global()->PlayGameSound(kSound);
    if (!ended(type)) return;
    // The open tab is disabled so that it cannot be pressed again, and the other is enabled.
    for (gx::ui::Widget* tab : m_tabs)
        tab->setEnabled(tab != sender);
    auto* pressed = dynamic_cast<gx::Node*>(sender);
    if (!pressed) return;
    // Set before anything is shown or asked for, since Notify compares it when a reply comes in to
    // decide whether to draw.
    m_nTab = pressed->getTag();
    // While a tab waits for its list, the other tab's list is not left on show under it.
    if (pressed->getTag() == 1) {
        // A list already received is reused without a new request; an empty one is asked for each
        // time the tab is opened.
        if (!m_matches.empty()) {
            ShowDingshiMatchList();
        } else {
            m_knockOutList->getParent()->setVisible(false);
            QueryDingshiMatchList(m_nKind);
        }
    } else if (pressed->getTag() == 2) {
        if (!global()->m_PapoMatchList.empty()) {
            ShowPapoMatchList();
        } else {
            m_timedList->getParent()->setVisible(false);
            global()->QueryPapoMatchList(m_nKind);
        }
    }
}

// The reply returns to Notify as an HTTP notification whose sub code is this same query number.
void MatchLayer::QueryDingshiMatchList(int kind) {
    CGlobalUnits* g = global();
    CHTTPRequest::getInstance()->SendWebRequest(kQueryTimed,
                                                {kind, g->m_UserData.dwUserID, g->GetChannelID()});
}

void MatchLayer::Notify(CNotification* notification) {
    if (!notification) return;
    if (notification->GetKind() == NOTIFY_KIND_MATCH) {
        // Kept by the global state either way; shown only under its own tab.
        if (notification->GetSub() == 1 && m_nTab == 2) ShowPapoMatchList();
        return;
    }
    if (notification->GetKind() != NOTIFY_KIND_HTTP) return;
    const int sub = notification->GetSub();
    // Other HTTP replies reach this listener too. The filter has to come before the cast below,
    // which takes the data to be a JSON document.
    if (sub != kQueryTimed && sub != kQuerySignUp) return;
    auto* document = static_cast<gx::JsonDocument*>(notification->GetData());
    if (!document) return;
    if (sub == kQueryTimed)
        readTimedReply(document->root());
    else
        readSignUpReply(document->root());
}

void MatchLayer::readTimedReply(const gx::JsonValue& root) {
    // A reply without an ErrorCode counts as failed, and a failed reply leaves the earlier list
    // untouched.
    if (root.getInt("ErrorCode", -1) != 0) return;
    m_matches.clear();
    const int64_t serverTime = root.getInt("ServerTime");
    const gx::JsonValue list = root["MatchInfo"];
    const int64_t now = gx::clock().unixTime();
    for (size_t i = 0; i < list.size(); ++i) {
        const gx::JsonValue item = list.at(i);
        tagMatchInfo m;
        m.AdUrl = item.getString("AdUrl");
        m.ImgPath = item.getString("ImgPath");
        m.MatchContent = item.getString("MatchContent");
        m.MatchID = static_cast<int32_t>(item.getInt("MatchID"));
        m.ServerID = static_cast<int32_t>(item.getInt("ServerID"));
        m.StartTime = item.getInt("StartTime");
        m.SingUser = static_cast<int32_t>(item.getInt("SingUser"));
        m.MinUser = static_cast<int32_t>(item.getInt("MinUser"));
        m.SingUp = static_cast<int32_t>(item.getInt("SingUp"));
        m.ServerTime = serverTime;
        // The wait is measured on the server's clock and later counted from the local time of
        // receipt, so a wrongly set device clock does not shift it. With a start of 1000 and a
        // server time of 940 the wait is 60 seconds.
        m.SecondsToStart = m.StartTime - serverTime;
        // A match whose start has passed gets a wait of 0, so the next clock tick removes it.
        if (m.SecondsToStart < 0) {
            m.StartTime = 0;
            m.SecondsToStart = 0;
        }
        m.ReceivedTime = now;
        m.rewards = splitRewards(item.getString("MatchReward"));
        m_matches.push_back(std::move(m));
    }
    // A reply that arrives after the player has moved to the knock-out tab is kept for the timed tab.
    if (m_nTab == 1) ShowDingshiMatchList();
}

// Shows the retire picture to a player who has signed up and the sign-up picture otherwise. The
// enter button appears only when the player is signed up and the row is the one that may be
// entered.
void MatchLayer::showSignUpState(gx::Node* row, bool signedUp, bool enterable) {
    auto* enter = find<gx::ui::Widget>(row, "Button_Enter");
    auto* signUp = find<gx::ui::Button>(row, "Button_Signup");
    if (signUp) {
        const char* picture = signedUp ? kRetirePicture : kSignUpPicture;
        signUp->loadTextures(picture, picture, picture);
    }
    if (enter) enter->setVisible(signedUp && enterable);
}

// Rebuilds every row from m_matches, in the order of the reply, after switching the visible panel.
void MatchLayer::ShowDingshiMatchList() {
    m_timedList->getParent()->setVisible(true);
    m_knockOutList->getParent()->setVisible(false);
    m_timedList->removeAllItems();
    if (m_matches.empty()) return;
    // All entries of one reply share the same server time, so the first one gives today's date;
    // the list must not be empty here.
    const std::tm today = localDate(m_matches.front().ServerTime);
    bool first = true;
    for (const tagMatchInfo& m : m_matches) {
        m_timedList->pushBackDefaultItem();
        if (m_timedList->getItems().empty()) return;
        gx::ui::Widget* row = m_timedList->getItems().back();
        // The tags are the link back to the data: the row holds the match id, the enter button the
        // server id and the sign-up button the current state. onClock, the button handlers and
        // readSignUpReply rely on them.
        row->setTag(m.MatchID);
        if (!m.ImgPath.empty())
            if (gx::Node* ad = TLSeekNodeByName(row, "Image_ad"))
                CDownloadImage::getInstance()->DownloadImage(m.ImgPath.c_str(), ad, false, false);
        if (auto* name = find<gx::ui::Text>(row, "Text_Name")) name->setString(m.MatchContent);
        if (auto* enter = find<gx::ui::Widget>(row, "Button_Enter")) {
            enter->setTag(m.ServerID);
            enter->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnEnter(s, t); });
            // Only the first row can be entered; onClock enables the next one when the rows before
            // it are gone.
            enter->setEnabled(first);
        }
        if (auto* signUp = find<gx::ui::Widget>(row, "Button_Signup")) {
            signUp->setTag(m.SingUp);
            signUp->addTouchEventListener(
                [this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnSignup(s, t); });
        }
        showSignUpState(row, m.SingUp != 0, first);
        const std::tm start = localDate(m.StartTime);
        if (auto* day = find<gx::ui::Text>(row, "Text_Day")) {
            day->setVisible(false);
            // The date is shown only when the match is not today. tm_year counts from 1900 and
            // tm_mon from 0, so 5 March 2024, stored as 124, 2 and 5, becomes "24/03/05".
            if (start.tm_year != today.tm_year || start.tm_yday != today.tm_yday) {
                day->setVisible(true);
                day->setString(formatText("%02d/%02d/%02d", start.tm_year + 1900 - 2000, start.tm_mon + 1,
                                          start.tm_mday));
            }
        }
        if (auto* hours = find<gx::ui::TextAtlas>(row, "AtlasLabel_Hours"))
            hours->setString(formatText("%02d", start.tm_hour));
        if (auto* minutes = find<gx::ui::TextAtlas>(row, "AtlasLabel_Minute"))
            minutes->setString(formatText("%02d", start.tm_min));
        if (auto* players = find<gx::ui::Text>(row, "Text_player"))
            players->setString(formatText("%d", m.MinUser));
        if (auto* left = find<gx::ui::Text>(row, "Text_LeaveTime"))
            left->setString(getLeaveTimeString(m.SecondsToStart));
        if (auto* rewards = find<gx::ui::ListView>(row, "ListView_Jiang")) {
            // The inner list is for display only; with touch off and nothing swallowed, a drag
            // that begins on the rewards can still move the outer list.
            rewards->setTouchEnabled(false);
            rewards->setSwallowTouches(false);
            // Each row has its own copy of the rewards list, so its model is set again per row,
            // before the clearing.
            if (auto* model = dynamic_cast<gx::ui::Widget*>(rewards->getChildByName("Image_sub")))
                rewards->setItemModel(model);
            rewards->removeAllItems();
            rewards->setScrollBarEnabled(false);
            int number = 1;
            for (const std::string& reward : m.rewards) {
                rewards->pushBackDefaultItem();
                if (rewards->getItems().empty()) break;
                gx::ui::Widget* item = rewards->getItems().back();
                if (auto* picture = dynamic_cast<gx::ui::ImageView*>(item))
                    picture->loadTexture(
                        formatText("vekui_new/match/match_jiang%d.png", number < 4 ? number : 3));
                if (auto* text = find<gx::ui::Text>(item, "Text_reward")) text->setString(reward);
                ++number;
            }
        }
        first = false;
    }
    m_timedList->jumpToTop();
}

// Runs every second whichever tab is open, and removes a started match from both the list widget
// and m_matches so that the two stay in step.
void MatchLayer::onClock(float) {
    const int64_t now = gx::clock().unixTime();
    bool removed = false;
    for (auto it = m_matches.begin(); it != m_matches.end();) {
        // For a match received at local time 5000 with 60 seconds to go, at 5045 this leaves 15.
        // At 0 or below the match is dropped.
        const int64_t left = it->ReceivedTime + it->SecondsToStart - now;
        gx::Node* row = m_timedList->getChildByTag(it->MatchID);
        if (left > 0) {
            if (auto* text = row ? find<gx::ui::Text>(row, "Text_LeaveTime") : nullptr)
                text->setString(getLeaveTimeString(left));
            ++it;
            continue;
        }
        if (auto* widget = dynamic_cast<gx::ui::Widget*>(row)) {
            const ssize_t index = m_timedList->getIndex(widget);
            if (index >= 0) m_timedList->removeItem(index);
        }
        // erase returns the following element, so the loop must not advance the iterator again on
        // this path.
        it = m_matches.erase(it);
        removed = true;
    }
    // Whichever match is now at the front becomes the one that may be entered. Its button is
    // enabled in any case, but visible only if the player has signed up for it.
    if (!removed || m_matches.empty()) return;
    gx::Node* row = m_timedList->getChildByTag(m_matches.front().MatchID);
    if (auto* enter = row ? find<gx::ui::Widget>(row, "Button_Enter") : nullptr) {
        enter->setEnabled(true);
        enter->setVisible(m_matches.front().SingUp != 0);
    }
}

void MatchLayer::onBtnEnter(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    auto* button = dynamic_cast<gx::Node*>(sender);
    if (!button) return;
    global()->PlayGameSound(kSound);
    global()->ConnetRoom(static_cast<unsigned short>(button->getTag()));
}

void MatchLayer::onBtnSignup(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    auto* button = dynamic_cast<gx::Node*>(sender);
    if (!button) return;
    CGlobalUnits* g = global();
    g->PlayGameSound(kSound);
    // The button's tag is the sign-up state: 0 sends command 1 to sign up, anything else sends 2
    // to retire.
    const int cmd = button->getTag() == 0 ? 1 : 2;
    // The row is the list item that holds the button.
    gx::Node* row = button->getParent();
    // Climbs from the button to the direct child of the list's inner container, however deeply the
    // layout nests the button. Null means it is not in the timed list, and nothing is sent.
    while (row && row->getParent() != m_timedList->getInnerContainer())
        row = row->getParent();
    if (!row) return;
    CHTTPRequest::getInstance()->SendWebRequest(
        kQuerySignUp, {row->getTag(), cmd, g->m_UserData.dwUserID, std::string(g->m_UserData.szPassword)});
}

// Applies a confirmed sign-up or retirement to the places that hold it: the entry in m_matches,
// the global list of signed-up matches and the row on screen. A failed reply only shows its
// message and changes none of them.
void MatchLayer::readSignUpReply(const gx::JsonValue& root) {
    CGlobalUnits* g = global();
    if (root.getInt("ErrorCode", -1) != 0) {
        scene_switch::showBanner(root.getString("ErrorMsg"));
        return;
    }
    scene_switch::showBanner(root.getString("SucessMsg"));
    const auto matchId = static_cast<int32_t>(root.getInt("MatchID"));
    const int64_t cmd = root.getInt("Cmd");
    g->m_UserData.lScore = static_cast<int32_t>(root.getInt("CurrentScore"));
    for (tagMatchInfo& m : m_matches) {
        if (m.MatchID != matchId) continue;
        // Set before the entry is copied into the global list, so that the copy carries the new
        // state as well.
        m.SingUp = cmd == 1 ? 1 : 0;
        if (cmd == 1) {
            m.announced = 0;
            g->m_MatchList.push_back(m);
        }
        break;
    }
    // Retiring searches the global list on its own, so it also works for a match that the clock
    // has already dropped from m_matches.
    if (cmd != 1)
        for (auto it = g->m_MatchList.begin(); it != g->m_MatchList.end(); ++it)
            if (it->MatchID == matchId) {
                g->m_MatchList.erase(it);
                // The erase invalidates the iterator, so the loop has to end here.
                break;
            }
    gx::Node* row = m_timedList->getChildByTag(matchId);
    if (!row) return;
    // The new tag makes the next press send the opposite command.
    if (auto* signUp = find<gx::ui::Widget>(row, "Button_Signup")) signUp->setTag(cmd == 1 ? 1 : 0);
    auto* enter = find<gx::ui::Widget>(row, "Button_Enter");
    // The enabled flag records which row is the first one, so it tells whether the enter button
    // may appear after a sign-up.
    showSignUpState(row, cmd == 1, enter && enter->isEnabled());
}

// Rebuilds the rows from the global list, both when the tab is opened with rooms at hand and when
// new rooms arrive while it is open.
void MatchLayer::ShowPapoMatchList() {
    m_timedList->getParent()->setVisible(false);
    m_knockOutList->getParent()->setVisible(true);
    m_knockOutList->removeAllItems();
    for (const tagPapoMatchInfo& m : global()->m_PapoMatchList) {
        m_knockOutList->pushBackDefaultItem();
        if (m_knockOutList->getItems().empty()) return;
        gx::ui::Widget* row = m_knockOutList->getItems().back();
        if (!m.ImgPath.empty())
            if (gx::Node* ad = TLSeekNodeByName(row, "Image_ad"))
                CDownloadImage::getInstance()->DownloadImage(m.ImgPath.c_str(), ad, true, false);
        if (auto* name = find<gx::ui::Text>(row, "Text_Name")) name->setString(m.RoomName);
        if (auto* base = find<gx::ui::Text>(row, "Text_xianzhi"))
            base->setString(std::to_string(m.BaseScore));
        if (auto* pool = find<gx::ui::Text>(row, "Text_jiangchi"))
            pool->setString(std::to_string(m.TotalPool));
        if (auto* enter = find<gx::ui::Widget>(row, "Button_Enter")) {
            enter->setTag(m.ServerID);
            enter->addTouchEventListener(
                [this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnEnterPapo(s, t); });
        }
    }
    m_knockOutList->jumpToTop();
}

void MatchLayer::onBtnEnterPapo(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    auto* button = dynamic_cast<gx::Node*>(sender);
    if (!button) return;
    CGlobalUnits* g = global();
    g->PlayGameSound(kSound);
    // Looks the room up in the current global list, which may have changed since the row was
    // drawn; if the room is gone, the press does nothing.
    for (const tagPapoMatchInfo& m : g->m_PapoMatchList)
        if (m.ServerID == button->getTag()) {
            g->ConnetRoom(static_cast<unsigned short>(m.ServerID));
            return;
        }
}
