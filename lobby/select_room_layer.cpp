/*
 * Builds the room-choosing screen and turns presses on it into room entries. init wires the layout
 * once and ends in ShowRoomList, which onBtnGame runs again whenever another game tab is picked.
 * Widgets carry their own target: game tabs and mode buttons in their tag, room buttons in their
 * name, and the touch handlers read it back from there. m_kind is the game shown and has to be set
 * before the list is rebuilt. The room, group and mode handlers first try ReenterCurrentRoom, so a
 * player who still holds a room goes back to it instead of starting something new.
 */
#include "lobby/select_room_layer.h"

#include <cstdlib>
#include <set>

#include "core/net/net_plaza.h"
#include "core/net/tcp_socket_manager.h"
#include "core/services/download_image.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/text_format.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/layout.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "lobby/dialogs/web_layer.h"
#include "lobby/plaza_background.h"
#include "lobby/plaza_layers.h"
#include "lobby/plaza_scene.h"

namespace {

constexpr gx::Color3B kGrey{166, 166, 166};
constexpr gx::Color4B kTabColour{9, 19, 33, 255};
constexpr gx::Color4B kCurrentTabColour{255, 237, 186, 255};
constexpr int kTabCount = 4;
// The socket slot that menuEnterRoomEx checks and, when it is down, connects before asking for a
// group's server.
constexpr int kFriendSocket = 3;
// The two tags must differ, because ShowBG names the opposite mode by its tag.
constexpr int kDayTag = 1;
constexpr int kNightTag = 2;
constexpr const char* kButtonSound = "sound/common/buttonEffect.mp3";

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }

bool ended(gx::ui::TouchEventType type) { return type == gx::ui::TouchEventType::ENDED; }

// Reads the number that ShowRoomList stored as a button's name. Anything that is not a node, or
// whose name does not start with a number, gives 0, which menuEnterRoomEx rejects as a group.
uint32_t nameNumber(gx::Ref* sender) {
    auto* node = dynamic_cast<gx::Node*>(sender);
    return node ? static_cast<uint32_t>(std::strtoul(node->getName().c_str(), nullptr, 10)) : 0;
}

// Each mode is built on the first call and then kept for the life of the program, so the returned
// reference stays valid.
const plaza_bg::Mode& selectMode(bool day) {
    using plaza_bg::Piece;
    static const plaza_bg::Mode dayMode = [] {
        plaza_bg::Mode m;
        m.picture = "vekui_new/select/bt_bg.jpg";
        m.tag = kDayTag;
        m.pieces = {
            Piece{"vekui_new/select/bt_yun.png",
                  false,
                  {0, 270},
                  {0, 0},
                  0.f,
                  10.f,
                  [] {
                      return plaza_bg::Drift({0, 270}, {-325, 270}, 300.f);
                  }},
            Piece{"vekui_new/select/bt_hu", true, {0, 0}, {0, 0}, 0.f, 5.f, {}},
            Piece{"vekui_new/select/bt_chuan.png", false, {0, 0}, {0, 0}, 0.f, 5.f, plaza_bg::Bob},
            Piece{"vekui_new/select/bt_hehua.png", false, {640, 0}, {0.7f, 0}, -2.f, 5.f, plaza_bg::Sway},
        };
        return m;
    }();
    static const plaza_bg::Mode nightMode = [] {
        plaza_bg::Mode m;
        m.picture = "vekui_new/select/hy_bg.jpg";
        m.tag = kNightTag;
        m.stars = true;
        m.pieces = {
            Piece{"vekui_new/select/hy_hu", true, {0, 0}, {0, 0}, 0.f, 5.f, {}},
            Piece{"vekui_new/select/hy_chuan.png", false, {0, 0}, {0, 0}, 0.f, 5.f, plaza_bg::Bob},
            Piece{"vekui_new/select/hy_hehua.png", false, {640, 0}, {0.7f, 0}, -2.f, 5.f, plaza_bg::Sway},
        };
        return m;
    }();
    return day ? dayMode : nightMode;
}

} // namespace

// A failed init deletes the layer directly, since it has not been handed to the autorelease pool
// yet. After success the pool holds the only reference until the caller adds the layer to a
// parent.
SelectRoomLayer* SelectRoomLayer::create(PlazaScene* lobby, int kind) {
    auto* layer = new SelectRoomLayer(lobby, kind);
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Returns false when the layout, one of the three mode buttons, the room list or its item model is
// missing, because later code uses these without a check. Back, rule and tab buttons are optional
// and are just skipped when absent.
bool SelectRoomLayer::init() {
    if (!gx::Layer::init()) return false;
    CGlobalUnits* g = global();
    gx::Node* root = gx::CSLoader::createNode(kLayout);
    if (!root) return false;
    addChild(root);
    if (g->m_BaseConfig.gray) root->setColor(kGrey);

    m_bgPanel = TLSeekNodeByName(root, "Panel_bg");
    ShowBG(g->m_bDayState, false);

    if (auto* back = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(root, "Button_back")))
        back->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnBack(s, t); });
    if (auto* rule = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(root, "Button_rule"))) {
        rule->setVisible(true);
        rule->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnRule(s, t); });
        if (gx::Node* hand = TLSeekNodeByName(rule, "Image_3")) {
            hand->setPosition(gx::Vec2(52, 33));
            // MoveTo takes absolute targets, so the first step brings the hand back from (55, 39)
            // on every repeat. On the first pass it already stands at (52, 33) and simply rests
            // for 0.3 seconds.
            hand->runAction(gx::RepeatForever::create(gx::Sequence::create(
                gx::MoveTo::create(0.3f, gx::Vec2(52, 33)), gx::MoveTo::create(0.3f, gx::Vec2(49, 36)),
                gx::MoveTo::create(0.3f, gx::Vec2(55, 39)), nullptr)));
        }
    }

    // The order of this table fixes the tags: friend room 1, timed match 2, knock-out 3.
    // menuEnterPY switches on these numbers, so reordering the rows means changing its cases too.
    // The buttons stay disabled until SetModeButtons has read what the game offers.
    const std::pair<const char*, gx::ui::Widget**> modes[] = {
        {"Button_py", &m_friendRoom}, {"Button_match", &m_timedMatch}, {"Button_papo", &m_knockOut}};
    int tag = 1;
    for (const auto& [name, slot] : modes) {
        *slot = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(root, name));
        if (!*slot) return false;
        (*slot)->setTag(tag++);
        (*slot)->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { menuEnterPY(s, t); });
        (*slot)->setEnabled(false);
    }

    m_roomList = dynamic_cast<gx::ui::ListView*>(TLSeekNodeByName(root, "ListView_room"));
    if (!m_roomList) return false;
    auto* model = dynamic_cast<gx::ui::Widget*>(m_roomList->getChildByName("Button_sub"));
    if (!model) return false;
    // The model is itself a child of the list, so it must be handed over before removeAllItems
    // empties the list.
    m_roomList->setItemModel(model);
    m_roomList->removeAllItems();
    m_roomList->setScrollBarEnabled(false);

    // Tabs start hidden and disabled, and only those given to a game below are switched on. A tab
    // missing from the layout leaves no gap in the vector.
    std::vector<gx::ui::Widget*> tabs;
    for (int i = 1; i <= kTabCount; ++i) {
        auto* tab = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(root, formatText("Button_%d", i)));
        if (!tab) continue;
        tab->setVisible(false);
        tab->setEnabled(false);
        tabs.push_back(tab);
    }
    // Counts tabs handed out, not games looked at. With Use values 1, 0, 1 the first and third
    // game get the first and second tab. Once the tabs run out, further games are not shown.
    size_t next = 0;
    for (const tagMainGameConfig& game : g->m_GameList) {
        if (next >= tabs.size()) break;
        if (game.Use == 0) continue;
        gx::ui::Widget* tab = tabs[next++];
        tab->setVisible(true);
        tab->setEnabled(true);
        tab->setTag(game.KindID);
        tab->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnGame(s, t); });
        if (auto* name = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(tab, "Text_name")))
            name->setString(game.Name);
        ColourTab(tab, false);
        if (game.KindID == m_kind) ColourTab(tab, true);
        m_GameTabs.push_back(tab);
    }

    ShowRoomList(m_kind);
    return true;
}

// Marking a tab as current also disables it, but nothing here enables it again. A caller moving
// the mark has to enable the tabs first, as onBtnGame does.
void SelectRoomLayer::ColourTab(gx::ui::Widget* tab, bool current) {
    if (auto* name = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(tab, "Text_name")))
        name->setTextColor(current ? kCurrentTabColour : kTabColour);
    if (current) tab->setEnabled(false);
}

void SelectRoomLayer::onBtnGame(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    global()->PlayGameSound(kButtonSound);
    auto* pressed = dynamic_cast<gx::ui::Widget*>(sender);
    if (!pressed || pressed->getTag() == m_kind) return;
    m_kind = pressed->getTag();
    // All tabs are reset before the new one is marked, which gives the previously chosen tab its
    // normal colour and makes it pressable again.
    for (gx::ui::Widget* tab : m_GameTabs) {
        tab->setVisible(true);
        tab->setEnabled(true);
        ColourTab(tab, false);
        if (tab->getTag() == m_kind) ColourTab(tab, true);
    }
    ShowRoomList(m_kind);
}

SelectRoomLayer::Crowd SelectRoomLayer::ServerCrowd(uint32_t online, uint32_t capacity, uint32_t margin) {
    // Unsigned on purpose: a room smaller than the margin wraps and is never shown full.
    if (online >= capacity - margin) return Crowd::Full;
    // Multiplying before dividing keeps the precision: a capacity of 200 is Busy from 400 / 3 =
    // 133 players, and with a margin of 10 it is Full from 190.
    if (online >= (2u * capacity) / 3u) return Crowd::Busy;
    return Crowd::None;
}

// The margin grows by 10 for each server: three servers with 600 places together are Full from 570
// and Busy from 400. The arithmetic is signed, so unlike in ServerCrowd the limit can drop below
// zero, and a total capacity under 10 per server then counts as Full even with nobody online.
SelectRoomLayer::Crowd SelectRoomLayer::GroupCrowd(int32_t online, int32_t capacity, int32_t servers) {
    if (online >= capacity - 10 * servers) return Crowd::Full;
    if (online >= (2 * capacity) / 3) return Crowd::Busy;
    return Crowd::None;
}

// modes is a bit set taken from the game's RoomTp. Bit 1 enables the friend room in both layouts.
// Ungrouped, bits 2 and 4 enable the timed match and the knock-out separately; grouped, bit 2
// enables both and bit 4 is not looked at. A value of 5 thus gives friend room and knock-out when
// ungrouped, but only the friend room when grouped.
void SelectRoomLayer::SetModeButtons(int32_t modes, bool grouped) {
    m_friendRoom->setEnabled((modes & 1) != 0);
    if (grouped) {
        m_timedMatch->setEnabled((modes & 2) != 0);
        m_knockOut->setEnabled((modes & 2) != 0);
    } else {
        m_timedMatch->setEnabled((modes & 2) != 0);
        m_knockOut->setEnabled((modes & 4) != 0);
    }
}

// Each list item holds Button0 and Button1, so an even n appends a new item: n = 4 creates item 2
// and uses its Button0, and n = 5 uses Button1 of the same item. This works only if the list was
// emptied and n rises from 0 in steps of one. Null means the item has no such button.
gx::ui::Button* SelectRoomLayer::NextRoomButton(int n, const char* picture) {
    if (n % 2 == 0) m_roomList->pushBackDefaultItem();
    gx::ui::Widget* item = m_roomList->getItem(n / 2);
    auto* button =
        item ? dynamic_cast<gx::ui::Button*>(item->getChildByName(formatText("Button%d", n % 2))) : nullptr;
    if (!button) return nullptr;
    button->setVisible(true);
    button->setPressedActionEnabled(true);
    // List items are created after init has tinted the root, so each button is given the grey
    // itself.
    if (global()->m_BaseConfig.gray) button->setColor(kGrey);
    CDownloadImage::getInstance()->DownloadImage(picture, button, false, false);
    // The remainder is 0 to 3, so one of the particle files 01 to 04 is picked at random.
    const std::string particle =
        formatText("ParticleSystem/ddz_gameType_Particle_0%d.plist", static_cast<int>(gx::lrand48() % 4) + 1);
    UIplayParticle(button, particle.c_str(), gx::Vec2(120, 50), 0.8f, 1.f);
    return button;
}

// The mark is added as a child of the button, so it goes away with the button when the list is
// rebuilt.
void SelectRoomLayer::MarkCrowd(gx::ui::Button* button, Crowd crowd) {
    if (crowd == Crowd::None) return;
    gx::Sprite* mark = plaza_bg::MakePicture(crowd == Crowd::Full ? kFullMark : kBusyMark);
    mark->setAnchorPoint(gx::Vec2(0, 0));
    mark->setPosition(gx::Vec2(14, 20));
    button->addChild(mark);
}

// Rebuilds the list from the global room and server tables, in the order of m_RoomList. A kind
// that is not in m_GameList leaves modes at 0, which disables all three mode buttons.
void SelectRoomLayer::ShowRoomList(int kind) {
    CGlobalUnits* g = global();
    m_roomList->removeAllItems();

    int32_t modes = 0;
    for (const tagMainGameConfig& game : g->m_GameList) {
        if (game.KindID == kind) {
            modes = game.RoomTp;
            break;
        }
    }
    const bool grouped = g->m_BaseConfig.group;
    SetModeButtons(modes, grouped);

    // A room is listed only if its server is in the server map, it belongs to this kind and its
    // RoomTp is 0. The pointer refers into the global map and is used only while the list is being
    // built.
    auto listed = [&](const tagRoomListConfig& room) -> const tagGameServer* {
        auto it = g->m_GameServerMap.find(room.ServerID);
        if (it == g->m_GameServerMap.end() || room.KindID != kind || room.RoomTp != 0) return nullptr;
        return &it->second;
    };

    int n = 0;
    if (!grouped) {
        for (const tagRoomListConfig& room : g->m_RoomList) {
            const tagGameServer* server = listed(room);
            if (!server) continue;
            // n advances even when no button comes back, which keeps it in step with the items
            // already appended.
            gx::ui::Button* button = NextRoomButton(n++, room.ImgPath);
            if (!button) continue;
            // The server ID travels in the name, and menuEnterRoom parses it back on a press.
            button->setName(std::to_string(room.ServerID));
            button->addTouchEventListener(
                [this](gx::Ref* s, gx::ui::TouchEventType t) { menuEnterRoom(s, t); });
            MarkCrowd(button, ServerCrowd(server->dwOnLineCount, server->dwFullCount, 10));
        }
        m_roomList->jumpToTop();
        return;
    }

    // These are copies kept after the list is built, because menuEnterRoomEx looks up the pressed
    // group in them. They are cleared first so that servers of the previous kind do not linger.
    m_GroupServers.clear();
    m_RoomPictures.clear();
    for (const tagRoomListConfig& room : g->m_RoomList) {
        const tagGameServer* server = listed(room);
        if (!server) continue;
        m_GroupServers.push_back(*server);
        m_RoomPictures[room.ServerID] = room.ImgPath;
    }
    std::set<uint16_t> groupsShown;
    for (const tagGameServer& server : m_GroupServers) {
        const uint16_t group = server.wServerGroup;
        // Group 0 means the server stands alone and always gets its own button; for other groups
        // insert fails on a repeat, so only the first member makes one. Groups 0, 7, 7, 0 give
        // three buttons, and group 7 shows the picture of its first server.
        if (group != 0 && !groupsShown.insert(group).second) continue;
        gx::ui::Button* button = NextRoomButton(n++, m_RoomPictures[server.wServerID].c_str());
        if (!button) continue;
        if (group == 0) {
            button->setName(std::to_string(server.wServerID));
            button->addTouchEventListener(
                [this](gx::Ref* s, gx::ui::TouchEventType t) { menuEnterRoom(s, t); });
            MarkCrowd(button, ServerCrowd(server.dwOnLineCount, server.dwFullCount, 15));
            continue;
        }
        button->setName(std::to_string(group));
        button->addTouchEventListener(
            [this](gx::Ref* s, gx::ui::TouchEventType t) { menuEnterRoomEx(s, t); });
        // The crowd is judged over the whole group. Two servers at 80 of 100 and 90 of 100 make
        // 170 of 200: below the Full limit of 180 but above the Busy limit of 133, so the button
        // is marked Busy.
        int32_t online = 0, capacity = 0, count = 0;
        for (const tagGameServer& member : m_GroupServers) {
            if (member.wServerGroup != group) continue;
            online += static_cast<int32_t>(member.dwOnLineCount);
            capacity += static_cast<int32_t>(member.dwFullCount);
            ++count;
        }
        MarkCrowd(button, GroupCrowd(online, capacity, count));
    }
    m_roomList->jumpToTop();
}

// A current server ID of 0 means the player is in no room. Otherwise the connection is started
// here, and the caller must stop on true so that it does not open a second target.
bool SelectRoomLayer::ReenterCurrentRoom() {
    CGlobalUnits* g = global();
    if (g->m_wCurrentServerID == 0) return false;
    g->ConnetRoom(g->m_wCurrentServerID);
    return true;
}

void SelectRoomLayer::menuEnterRoom(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    global()->PlayGameSound(kButtonSound);
    if (ReenterCurrentRoom()) return;
    global()->ConnetRoom(static_cast<unsigned short>(nameNumber(sender)));
}

// The button knows only its group, so the server to enter has to be asked for. The first stored
// member supplies the game kind for that request.
void SelectRoomLayer::menuEnterRoomEx(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    CGlobalUnits* g = global();
    g->PlayGameSound(kButtonSound);
    if (ReenterCurrentRoom()) return;
    const auto group = static_cast<uint16_t>(nameNumber(sender));
    const tagGameServer* first = nullptr;
    for (const tagGameServer& server : m_GroupServers) {
        if (server.wServerGroup == group) {
            first = &server;
            break;
        }
    }
    if (!first || group == 0 || first->wKindID == 0) return;
    TCPSocketManager* sockets = TCPSocketManager::getInstance();
    // The request goes over the friend socket, so a closed one is connected first. If that fails,
    // nothing is sent and the player can press again.
    if (sockets->GetSocketStatus(kFriendSocket) == 0 &&
        !sockets->Connect(kFriendSocket, g->GetFriendServiceIP().c_str(), g->GetFriendServicePort()))
        return;
    net_plaza::GetServerIDByGroup(first->wKindID, group);
}

// The layer is chosen by the tag set in init. Both match buttons open the same layer kind and
// differ only in the second value, 1 for the timed match and 2 for the knock-out. An unknown tag
// leaves layer null and nothing opens.
void SelectRoomLayer::menuEnterPY(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    if (ReenterCurrentRoom()) return;
    auto* button = dynamic_cast<gx::Node*>(sender);
    if (!button || !m_lobby) return;
    gx::Node* layer = nullptr;
    switch (button->getTag()) {
    case 1:
        layer = plaza_layers::makeLayer(plaza_layers::kFriendRoom, {m_kind, 0});
        break;
    case 2:
        layer = plaza_layers::makeLayer(plaza_layers::kMatch, {m_kind, 1});
        break;
    case 3:
        layer = plaza_layers::makeLayer(plaza_layers::kMatch, {m_kind, 2});
        break;
    default:
        break;
    }
    if (layer) m_lobby->addChild(layer);
}

void SelectRoomLayer::onBtnRule(gx::Ref*, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    global()->PlayGameSound(kButtonSound);
    if (!m_lobby) return;
    // The host is read on each press, so a changed setting applies the next time the rules are
    // opened. The current kind becomes part of the path, which gives each game its own page.
    const std::string host = gx::Settings::instance().getStringForKey(kRuleHostKey, kDefaultRuleHost);
    const std::string url = host + formatText("/qimoragame/rule/%d/index.html", m_kind);
    if (auto* web = plaza_layers::BuildLayer<WebLayer>([&](WebLayer& w) { w.setUrl(url); }))
        m_lobby->addChild(web, 0, PlazaScene::kRuleWebTag);
}

void SelectRoomLayer::onBtnBack(gx::Ref*, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    global()->PlayGameSound(kButtonSound);
    // Kept to the end of the step: the button whose touch is being handled lives inside this layer.
    retain();
    autorelease();
    removeFromParent();
}

// The third argument is the tag of the opposite mode: showing the day passes kNightTag, and
// showing the night passes kDayTag.
void SelectRoomLayer::ShowBG(bool day, bool animate) {
    plaza_bg::Show(m_bgPanel, selectMode(day), day ? kNightTag : kDayTag, animate);
}
