/*
 * Builds a two-page dialog for opening a friend room: the game with its rules or servers first,
 * then the friends to invite. Picking a game fills the first page with a rule panel from the game
 * factory or with server buttons, and the choice waits in members until the OK command turns it
 * into a connection or a request to the friend service. Games, rooms, servers and friends are read
 * from the global state, and the invited ids are written back to it. Commands rely on InitUI
 * having succeeded, since they use its pages unchecked.
 */
#include "lobby/friend_room_layer.h"

#include <algorithm>

#include "core/net/net_plaza.h"
#include "core/net/tcp_socket_manager.h"
#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/util/node_search.h"
#include "engine/layout.h"
#include "frame/game_frame_interfaces.h"

namespace {

enum Command { kClose = 10011, kOk = 10012, kNext = 10013, kLast = 10014 };
constexpr const char* kSound = "sound/common/buttonEffect.mp3";
constexpr int kFriendSocket = 3;
constexpr int kConnected = 2;
constexpr uint16_t kFriendRoomType = 1;

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }
bool ended(gx::ui::TouchEventType type) { return type == gx::ui::TouchEventType::ENDED; }

// Turns the sample row in the layout into the list's template. The template has to be taken before
// the list is emptied, because the sample is itself one of the list's children. A missing list
// gives null; a missing sample does not, and shows up later in pushRow.
gx::ui::ListView* prepareList(gx::Node* root, const char* name, const char* model) {
    auto* list = dynamic_cast<gx::ui::ListView*>(TLSeekNodeByName(root, name));
    if (!list) return nullptr;
    if (auto* item = dynamic_cast<gx::ui::Widget*>(list->getChildByName(model))) list->setItemModel(item);
    list->removeAllItems();
    list->setScrollBarEnabled(false);
    return list;
}

gx::ui::Widget* pushRow(gx::ui::ListView* list) {
    list->pushBackDefaultItem();
    // A list that is still empty after the push has no usable template, and calling back() on it
    // would be undefined, so callers get null and must test for it.
    return list->getItems().empty() ? nullptr : list->getItems().back();
}

} // namespace

FriendRoomLayerBase::FriendRoomLayerBase(const FriendRoomVariant& variant) : m_variant(variant) {
    global()->m_PendingInviteList.clear();
}

FriendRoomLayer_New::FriendRoomLayer_New() : FriendRoomLayerBase({kLayout, true}) {
    // Listening starts before the request goes out, so the answer cannot arrive unheard.
    CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_FRIEND, this);
    net_plaza::ReqFriendList();
}

FriendRoomLayer_New::~FriendRoomLayer_New() {
    // The message center was given this object's address, so it has to be withdrawn before the
    // object is gone.
    CMessageCenter::getInstance()->RemoveListenner(NOTIFY_KIND_FRIEND, this);
}

void FriendRoomLayer_New::Notify(CNotification* notification) {
    // Needed when the list arrives while the friends page is already open. Before that the page
    // may not exist yet or may be hidden, and kNext fills it from the global state anyway.
    if (notification && notification->GetKind() == NOTIFY_KIND_FRIEND && notification->GetSub() == 2 &&
        m_friendPage && m_friendPage->isVisible())
        ShowUserList();
}

FriendRoomLayer::FriendRoomLayer() : FriendRoomLayerBase({kLayout, false}) {}

bool FriendRoomLayerBase::InitUI() {
    gx::Node* root = gx::CSLoader::createNode(m_variant.layout);
    if (!root) return false;
    addChild(root);
    SetCMDToButtonByName("Button_Close", kClose, root);
    SetCMDToButtonByName("Button_ok", kOk, root);
    if (gx::Node* next = SetCMDToButtonByName("Button_next", kNext, root)) next->setLocalZOrder(10);
    SetCMDToButtonByName("Button_last", kLast, root);
    m_rulePage = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(root, "Panel_Model"));
    m_friendPage = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(root, "Panel_Friend"));
    if (!m_rulePage || !m_friendPage) return false;
    m_friendPage->setVisible(false);
    m_roomList = prepareList(m_rulePage, "ListView_Room", "Panel_sub");
    m_friendList = prepareList(m_friendPage, "ListView_Friend", "Panel_Sub");
    gx::ui::ListView* games = prepareList(root, "ListView_Game", "subItem");
    if (!games || !m_roomList || !m_friendList) return false;
    m_roomList->setLocalZOrder(1);
    // Set only once the pages and all three lists are found. make() takes a null m_gameList as a
    // failed set-up, so an earlier assignment would let a half-built dialog through.
    m_gameList = games;
    ShowGameList();
    return true;
}

void FriendRoomLayerBase::onButtonCmd(int command) {
    switch (command) {
    case kClose:
        removeFromParent();
        break;
    case kOk:
        // Confirming comes first because removal can destroy the dialog, and confirm still reads
        // the chosen server, group or model from it.
        confirm();
        removeFromParent();
        break;
    case kNext:
        m_rulePage->setVisible(false);
        m_friendPage->setVisible(true);
        ShowUserList();
        // The model is null when the game has no rule panel, as with the variant that never asks
        // for one.
        if (m_pModel) m_pModel->SeveFriendRoomModel();
        break;
    case kLast:
        m_rulePage->setVisible(true);
        m_friendPage->setVisible(false);
        break;
    default:
        break;
    }
}

// Looks a server up without adding an entry to the map, and treats an entry whose own id is 0 as
// absent. The pointer refers into the global map, so use it at once and do not store it.
const tagGameServer* FriendRoomLayerBase::knownServer(uint16_t serverId) const {
    const auto& servers = global()->m_GameServerMap;
    auto it = servers.find(serverId);
    if (it == servers.end() || it->second.wServerID == 0) return nullptr;
    return &it->second;
}

// Lists the games that have at least one room of the friend type, then opens one of them as if it
// had been pressed. With games 7 and 9 listed and m_nOpeningKind 0, game 7 opens; with 9 asked
// for, game 9 does. A requested game that has no such room gets no row, so nothing is opened and
// the room list stays empty.
void FriendRoomLayerBase::ShowGameList() {
    CGlobalUnits* g = global();
    int first = 0;
    for (const tagMainGameConfig& game : g->m_GameList) {
        const bool hasRooms =
            std::any_of(g->m_RoomList.begin(), g->m_RoomList.end(), [&](const tagRoomListConfig& r) {
                return r.KindID == game.KindID && r.RoomTp == kFriendRoomType;
            });
        if (!hasRooms) continue;
        gx::ui::Widget* row = pushRow(m_gameList);
        if (!row) return;
        row->setTouchEnabled(true);
        row->setTag(game.KindID);
        if (auto* button = dynamic_cast<gx::ui::Button*>(row)) button->setTitleText(game.Name);
        row->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnGame(s, t); });
        if (first == 0) first = game.KindID;
    }
    if (m_nOpeningKind == 0) m_nOpeningKind = first;
    for (gx::ui::Widget* row : m_gameList->getItems())
        if (row->getTag() == m_nOpeningKind) {
            onBtnGame(row, gx::ui::TouchEventType::ENDED);
            break;
        }
}

void FriendRoomLayerBase::onBtnGame(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    auto* pressed = dynamic_cast<gx::ui::Widget*>(sender);
    if (!pressed) return;
    // The kind is still 0 during the automatic press from ShowGameList, which keeps the dialog
    // silent while it opens.
    if (m_nCurrentKind != 0) global()->PlayGameSound(kSound);
    // Pressing the open game again stops here; going on would rebuild the page and lose the chosen
    // room or the settings in the rule panel.
    if (pressed->getTag() == m_nCurrentKind) return;
    m_nCurrentKind = pressed->getTag();
    for (gx::ui::Widget* row : m_gameList->getItems())
        if (auto* button = dynamic_cast<gx::ui::Button*>(row)) {
            const char* picture = row == pressed ? "vekui_new/kf-an2.png" : "vekui_new/kf-an1.png";
            button->loadTextures(picture, picture);
        }
    ShowGameRoom(m_nCurrentKind);
}

// The tag is a group number or a server id depending on the group flag, and the flag also picks
// the handler that reads it back. Both must agree, as the number alone does not tell which it is.
gx::ui::Widget* FriendRoomLayerBase::addRoomButton(int tag, const char* name, bool group) {
    gx::ui::Widget* row = pushRow(m_roomList);
    if (!row) return nullptr;
    row->setTag(tag);
    row->setTouchEnabled(true);
    if (group)
        row->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnRoomEx(s, t); });
    else
        row->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnRoom(s, t); });
    if (auto* text = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(row, "Text_Name"))) text->setString(name);
    gx::Node* mark = TLSeekNodeByName(row, "Image_use");
    if (mark) mark->setVisible(false);
    m_rooms.push_back({group ? tag : 0, row, mark});
    return row;
}

void FriendRoomLayerBase::ShowGameRoom(int kind) {
    m_rulePage->removeChildByTag(kRulePanelTag);
    // Dropped together with its panel, so that confirm cannot use a model belonging to the
    // previous game.
    m_pModel = nullptr;
    m_rooms.clear();
    m_groupServers.clear();
    m_roomList->removeAllItems();
    // The room chosen for the last game is no choice for this one: a game without rooms confirms
    // nothing rather than entering the previous game's server.
    m_wChosenServer = 0;
    m_wChosenGroup = 0;
    m_wChosenGroupKind = 0;

    IFriendRoomModel* model = nullptr;
    gx::Layer* panel = m_variant.rulePanels ? GameManager::getInstance()->startupFriendRoomModel(
                                                  static_cast<unsigned short>(kind), &model)
                                            : nullptr;
    if (panel && model) {
        panel->setPosition({281, 35});
        panel->setTag(kRulePanelTag);
        m_rulePage->addChild(panel, 5);
        m_pModel = model;
        // With a rule panel there are no room buttons; confirm finds the server from the model's
        // player count instead.
        return;
    }
    CGlobalUnits* g = global();
    std::vector<uint16_t> groupsShown;
    for (const tagRoomListConfig& room : g->m_RoomList) {
        const tagGameServer* server = knownServer(room.ServerID);
        if (!server || room.RoomTp != kFriendRoomType || room.KindID != kind) continue;
        if (!g->m_BaseConfig.group) {
            addRoomButton(room.ServerID, room.RoomName, false);
            continue;
        }
        // Servers are recorded before the duplicate test, so the list also holds those without a
        // button of their own. With servers 11 and 12 in group 5 and server 13 in group 0, all
        // three are recorded but two buttons appear: tag 5 for the group and tag 13 for the single
        // server.
        m_groupServers.push_back(*server);
        const uint16_t group = server->wServerGroup;
        if (group != 0 && std::find(groupsShown.begin(), groupsShown.end(), group) != groupsShown.end())
            continue;
        if (group != 0) groupsShown.push_back(group);
        addRoomButton(group != 0 ? group : room.ServerID, room.RoomName, group != 0);
    }
    // The first button is pressed in advance, so a player who goes straight to OK already has a
    // choice.
    if (m_rooms.empty()) return;
    if (m_rooms.front().group != 0)
        onBtnRoomEx(m_rooms.front().button, gx::ui::TouchEventType::ENDED);
    else
        onBtnRoom(m_rooms.front().button, gx::ui::TouchEventType::ENDED);
}

void FriendRoomLayerBase::markRoom(gx::ui::Widget* chosen) {
    for (const tagSelect1& room : m_rooms)
        if (room.mark) room.mark->setVisible(room.button == chosen);
}

void FriendRoomLayerBase::onBtnRoom(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    auto* button = dynamic_cast<gx::ui::Widget*>(sender);
    if (!button) return;
    markRoom(button);
    // confirm looks at the group before the server, so a group left over from an earlier press
    // would win over this one.
    m_wChosenGroup = 0;
    m_wChosenGroupKind = 0;
    m_wChosenServer = static_cast<uint16_t>(button->getTag());
}

void FriendRoomLayerBase::onBtnRoomEx(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    auto* button = dynamic_cast<gx::ui::Widget*>(sender);
    if (!button) return;
    m_wChosenGroup = static_cast<uint16_t>(button->getTag());
    markRoom(button);
    // The kind is not in the button's tag; it comes from the first recorded server of the group.
    // It stays 0 if none matches, and confirm then does not take the group path.
    m_wChosenGroupKind = 0;
    for (const tagGameServer& server : m_groupServers)
        if (server.wServerGroup == m_wChosenGroup) {
            m_wChosenGroupKind = server.wKindID;
            break;
        }
}

bool FriendRoomLayerBase::friendServiceReady() {
    TCPSocketManager* sockets = TCPSocketManager::getInstance();
    if (sockets->GetSocketStatus(kFriendSocket) == kConnected) return true;
    CGlobalUnits* g = global();
    return sockets->Connect(kFriendSocket, g->GetFriendServiceIP().c_str(), g->GetFriendServicePort());
}

// Acts on the choice by one of three routes. With a rule model, the first known friend room of
// this game whose chair count equals the model's player count is used: for 4 players, a 2-chair
// room is passed over. If none fits, nothing is sent. Without a model, a chosen group is resolved
// by the friend service, and otherwise the chosen server is joined directly.
void FriendRoomLayerBase::confirm() {
    CGlobalUnits* g = global();
    if (m_pModel) {
        const int players = m_pModel->GetPlayerCount();
        for (const tagRoomListConfig& room : g->m_RoomList) {
            const tagGameServer* server = knownServer(room.ServerID);
            if (!server || room.RoomTp != kFriendRoomType || room.KindID != m_nCurrentKind ||
                room.ChairCount != players)
                continue;
            if (server->wServerGroup == 0) {
                g->ConnetRoom(room.ServerID);
            } else {
                // Copied out before the connection is made, so the request does not depend on the
                // pointer into the server map still being good afterwards.
                const uint16_t kind = server->wKindID;
                const uint16_t group = server->wServerGroup;
                if (friendServiceReady()) net_plaza::GetServerIDByGroup(kind, group);
            }
            return;
        }
        return;
    }
    if (m_wChosenGroup != 0 && m_wChosenGroupKind != 0) {
        if (friendServiceReady()) net_plaza::GetServerIDByGroup(m_wChosenGroupKind, m_wChosenGroup);
        return;
    }
    g->ConnetRoom(m_wChosenServer);
}

void FriendRoomLayerBase::ShowUserList() {
    // Rows are built once. Going back with kLast and forward again keeps the marks in step with
    // the invitation list, which a rebuild with hidden marks would break. If no friend was online
    // the list is still empty, and the next call tries again.
    if (!m_friendList->getItems().empty()) return;
    CGlobalUnits* g = global();
    for (const auto& [id, user] : g->m_FriendMap) {
        if (user.nStatus < 0) continue; // offline friends cannot be invited
        gx::ui::Widget* row = pushRow(m_friendList);
        if (!row) return;
        row->setTag(static_cast<int>(id));
        row->setTouchEnabled(true);
        row->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnUser(s, t); });
        g->loadFaceImage(TLSeekNodeByName(row, "Image_head"), id, user.wFaceID, user.dwCustomFaceVer, false);
        if (auto* name = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(row, "Text_NickName")))
            name->setString(user.szNickName);
        if (gx::Node* mark = TLSeekNodeByName(row, "Image_use")) mark->setVisible(false);
    }
}

void FriendRoomLayerBase::onBtnUser(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (!ended(type)) return;
    auto* row = dynamic_cast<gx::Node*>(sender);
    if (!row) return;
    gx::Node* mark = TLSeekNodeByName(row, "Image_use");
    auto& invited = global()->m_PendingInviteList;
    const auto id = static_cast<uint32_t>(row->getTag());
    // The visible mark is the record of whether this friend is invited, so it and the global list
    // must change together. The id survives its trip through the signed tag: 3000000000 is stored
    // as -1294967296 and converts back to 3000000000.
    if (mark && mark->isVisible()) {
        mark->setVisible(false);
        auto it = std::find(invited.begin(), invited.end(), id);
        if (it != invited.end()) invited.erase(it);
    } else {
        invited.push_back(id);
        if (mark) mark->setVisible(true);
    }
}
