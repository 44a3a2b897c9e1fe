/*
 * Runs the table hall of a game room: pages of table cells, filled with seated players and table
 * states and kept current by room notifications. InitUI sets up the fixed controls; the cells come
 * once the enter transition is over, and only in an ordinary room, as other rooms get a loading
 * layer instead. The cells are filled from the global user and table status maps, which LeaveNow
 * clears. Leaving goes through ExitRoom, which stops any reconnection before the socket is closed.
 */
#include "core/net/room_reconnect.h"
#include "lobby/room_scene.h"

#include <cstring>
#include <string>

#include "core/net/net_room.h"
#include "core/net/tcp_handler_game_server.h"
#include "core/net/tcp_socket_manager.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/room_data.h"
#include "core/state/scene_switch.h"
#include "core/util/node_search.h"
#include "core/util/text_convert.h"
#include "core/util/text_format.h"
#include "core/util/text_util.h"
#include "engine/actions.h"
#include "engine/layout.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "lobby/dialogs/top_message_layer.h"
#include "lobby/dialogs/web_layer.h"
#include "lobby/plaza_background.h"
#include "lobby/plaza_layers.h"
#include "lobby/table_layer.h"

namespace {

constexpr const char* kFriendMessageKey = "room.friendMessage";
constexpr const char* kShowTablesKey = "room.showTables";
constexpr const char* kExitKey = "room.exit";
constexpr int kDayTag = 1;
constexpr int kNightTag = 2;
// Cell positions within a page, three at y 256.57 and then three at y 0. With six tables to a
// page, table 7 takes slot 7 % 6 = 1 on the second page.
constexpr gx::Vec2 kCellSlots[RoomScene::kTablesPerPage] = {
    {9.57f, 256.57f}, {410.2f, 256.57f}, {810.82f, 256.57f}, {9.57f, 0}, {410.2f, 0}, {810.82f, 0}};

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }
RoomData* room() { return RoomData::getInstance(); }
gx::Scene* runningScene() { return gx::Stage::instance().getRunningScene(); }

// True when players choose a table themselves: neither rule bit is set and the room does not start
// by itself. Decides between the table list and the loading layer.
bool ordinaryRoom() {
    const uint32_t rule = global()->m_ServerConfig.dwServerRule;
    return (rule & (SERVER_RULE_AUTO_SEAT | SERVER_RULE_FRIEND)) == 0 && !room()->m_bAutoStart;
}

// Day and night carry different tags, which lets ShowBG name the picture of the opposite mode.
plaza_bg::Mode roomMode(bool day) {
    plaza_bg::Mode m;
    m.picture = day ? "vekui_new/selectroom_bg.jpg" : "vekui_new/selectroom_bg2.jpg";
    m.tag = day ? kDayTag : kNightTag;
    m.scale = 1.f;
    return m;
}

} // namespace

// Returns a scene even when the layer cannot be built; it is then empty.
gx::Scene* RoomScene::createScene() {
    gx::Scene* scene = gx::Scene::create();
    if (RoomScene* layer = RoomScene::create()) scene->addChild(layer);
    return scene;
}

RoomScene* RoomScene::create() {
    auto* layer = new RoomScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    // The caller has to attach or retain the layer, or it goes with the next release of the pool.
    layer->autorelease();
    return layer;
}

RoomScene::RoomScene() { CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_ROOM, this); }

RoomScene::~RoomScene() {
    // Pairs with AddListenner in the constructor; without it the message center would go on
    // calling a destroyed scene.
    CMessageCenter::getInstance()->RemoveAllListenner(this);
    // Its reconnection ends with it: answered late, it would hand a link over to a room the player is
    // no longer in, and it would refuse the next table list's own reconnection while it lived.
    RoomReconnect::getInstance()->CancelFor(this);
}

// Only a missing layout makes this fail. The page view, the friend badge, the fast start button,
// the tabs and the ticker are each checked and may be absent.
bool RoomScene::InitUI() {
    gx::Node* root = gx::CSLoader::createNode(kLayout);
    if (!root) return false;
    addChild(root);
    m_bgPanel = TLSeekNodeByName(root, "bgPanel");
    ShowBG(global()->m_bDayState, false);

    m_roomPanel = TLSeekNodeByName(root, "RoomPanel");
    m_pageLabel = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(m_roomPanel, "Text_CurrentPage"));
    m_pages = dynamic_cast<gx::ui::PageView*>(TLSeekNodeByName(m_roomPanel, "PageView_Table"));
    if (m_pages) {
        m_pages->addEventListener([this](gx::Ref* s, gx::ui::PageView::EventType t) { pageViewEvent(s, t); });
        m_pages->setCustomScrollThreshold(3.f);
    }

    SetCMDToButtonByName("Button_back", kCmdBack, m_roomPanel);
    SetCMDToButtonByName("Button_Add", kCmdShop, m_roomPanel);
    SetCMDToButtonByName("Button_Shop", kCmdShop, m_roomPanel);
    SetCMDToButtonByName("Button_Bank", kCmdBank, m_roomPanel);
    SetCMDToButtonByName("Button_Left", kCmdPageLeft, m_roomPanel);
    SetCMDToButtonByName("Button_Right", kCmdPageRight, m_roomPanel);
    SetCMDToButtonByName("Button_kefu", kCmdService, m_roomPanel);
    if (gx::ui::Widget* friends = SetCMDToButtonByName("Button_Friend", kCmdFriends, m_roomPanel)) {
        m_messageBadge = TLSeekNodeByName(friends, "Image_NewMsg");
        // Hidden until updateFriendMessage, on its 3 s timer, finds something to show.
        if (m_messageBadge) m_messageBadge->setVisible(false);
    }

    if (gx::ui::Widget* fast = SetCMDToButtonByName("Button_FastStart", kCmdFastStart, m_roomPanel)) {
        // Two quick pulses after each pause: 5.1 + 4 × 0.1 = 5.5 s a round. The sparkles and the
        // shine below have rounds of the same length, so a change to one duration puts the effects
        // out of step.
        fast->runAction(gx::RepeatForever::create(gx::Sequence::create(
            gx::DelayTime::create(5.1f), gx::ScaleTo::create(0.1f, 1.1f), gx::ScaleTo::create(0.1f, 1.f),
            gx::ScaleTo::create(0.1f, 1.1f), gx::ScaleTo::create(0.1f, 1.f), nullptr)));
        for (const char* name : {"Sprite_1", "Sprite_2"}) {
            gx::Node* sparkle = TLSeekNodeByName(fast, name);
            if (!sparkle) continue;
            sparkle->setVisible(false);
            // A Spawn lasts as long as its longest part, here the 1 s turn, so the round is 0.5 +
            // 1 + 4 = 5.5 s.
            sparkle->runAction(gx::RepeatForever::create(gx::Sequence::create(
                gx::DelayTime::create(0.5f), gx::Show::create(),
                gx::Spawn::create(gx::ScaleTo::create(0.3f, 1.f), gx::RotateBy::create(1.f, 360.f), nullptr),
                gx::Hide::create(), gx::DelayTime::create(4.f), nullptr)));
        }
        if (gx::Node* shine = TLSeekNodeByName(fast, "Image_39")) {
            shine->setRotation(270.f);
            // The round is 3 + 0.5 + 2 = 5.5 s. RotateTo aims at a fixed angle, so the callback
            // turns the shine back to 265; otherwise each later round would start at its target
            // and show no turn.
            shine->runAction(gx::RepeatForever::create(
                gx::Sequence::create(gx::DelayTime::create(3.f), gx::RotateTo::create(0.5f, 360.f),
                                     gx::CallFunc::create([shine] { shine->setRotation(265.f); }),
                                     gx::DelayTime::create(2.f), nullptr)));
        }
    }

    for (int i = 1; i <= 4; ++i) {
        auto* tab = dynamic_cast<gx::ui::Widget*>(
            m_roomPanel ? m_roomPanel->getChildByName(formatText("Button_%d", i)) : nullptr);
        if (!tab) continue;
        tab->setVisible(false);
        tab->setEnabled(false);
        for (const char* part : {"Sprite_5", "Text_name"})
            if (gx::Node* n = TLSeekNodeByName(tab, part)) n->setVisible(false);
        m_ServerTabs.push_back(tab);
    }

    updateMyInfoUI();
    if (auto* ticker = plaza_layers::BuildLayer<TopMessageLayer>(
            [](TopMessageLayer& t) { t.setMode(TopMessageLayer::kModeRoom); }))
        addChild(ticker);
    return true;
}

void RoomScene::onEnter() {
    BaseLayer::onEnter();
    // Lets onKeyReleased receive the back key.
    setKeyboardEnabled(true);
}

// In an ordinary room the loading cover goes up first and showTables takes it down: after 0.2 s
// when table states are already here, otherwise when notification 4 arrives.
void RoomScene::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    if (!ordinaryRoom()) {
        if (auto* loading = plaza_layers::BuildLayer<GameLoading>([](GameLoading&) {}))
            addChild(loading, kGameLoadingZ);
        return;
    }
    scene_switch::showLoading(true, runningScene());
    schedule([this](float dt) { updateFriendMessage(dt); }, 3.f, kFriendMessageKey);
    // The remainder is 0 or 1, so one of two tracks is played.
    const std::string music = formatText("sound/back_music%d.mp3", static_cast<int>(gx::lrand48() % 2));
    global()->PlayBGMusic(music.c_str(), true);
    CreateTables(static_cast<int>(room()->m_dwTableCount));
    if (!global()->m_TableStatusMap.empty())
        scheduleOnce([this](float dt) { showTables(dt); }, 0.2f, kShowTablesKey);
}

// Appends the pages and cells, so it is meant to run once per scene. With 14 tables and six to a
// page it makes three pages, the last with two cells.
void RoomScene::CreateTables(int count) {
    if (!m_pages) return;
    const int chairs = static_cast<int>(room()->m_dwChairCount);
    gx::ui::Layout* page = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % kTablesPerPage == 0) {
            page = gx::ui::Layout::create();
            page->setContentSize(m_pages->getContentSize());
            m_pages->addPage(page);
        }
        // Tables of more than six chairs have no cell: their pages stay empty.
        TableLayer* cell = chairs <= TableLayer::kMaxChairs ? TableLayer::create(chairs) : nullptr;
        // Null cells are stored too: the index in m_Tables is the table number, and GetTable
        // relies on that.
        m_Tables.push_back(cell);
        if (!cell) continue;
        cell->SetTableIndex(i);
        cell->setAnchorPoint(gx::Vec2(0, 0));
        cell->setPosition(kCellSlots[i % kTablesPerPage]);
        page->addChild(cell);
    }
    // The page last viewed, stored by pageViewEvent and so kept between visits. A page number this
    // room does not have is ignored, and 0 needs no scrolling.
    const int remembered = global()->m_nTablePage;
    if (remembered > 0 && static_cast<size_t>(remembered) < m_pages->getPages().size())
        m_pages->scrollToPage(remembered);
    updateCurrentPage();
}

void RoomScene::updateCurrentPage() {
    if (!m_pages || !m_pageLabel) return;
    // The index counts from 0 and the label from 1: index 0 of three pages reads "1/3".
    m_pageLabel->setString(formatText("%d/%d", static_cast<int>(m_pages->getCurrentPageIndex()) + 1,
                                      static_cast<int>(m_pages->getPages().size())));
}

void RoomScene::pageViewEvent(gx::Ref*, gx::ui::PageView::EventType) {
    if (m_pages) global()->m_nTablePage = static_cast<int>(m_pages->getCurrentPageIndex());
    updateCurrentPage();
}

void RoomScene::showTables(float) {
    scene_switch::showLoading(false, runningScene());
    updateMyInfoUI();
    initTables();
}

// Seats players first, then sets the table states. Users at US_FREE or below are skipped here, and
// UserSit leaves out onlookers.
void RoomScene::initTables() {
    CGlobalUnits* g = global();
    for (const auto& [id, user] : g->m_RoomUserMap)
        if (user.cbUserStatus > US_FREE) UserSit(&user);
    const size_t n = g->m_TableStatusMap.size();
    // Walks the numbers from 0 up to the map's size; a number in that range without an entry is
    // drawn as neither playing nor locked.
    for (size_t i = 0; i < n; ++i) {
        auto it = g->m_TableStatusMap.find(static_cast<uint16_t>(i));
        const tagTableStatus status = it == g->m_TableStatusMap.end() ? tagTableStatus{0, 0} : it->second;
        UpdateTableState(static_cast<int>(i), status);
    }
}

// Null for a number out of range and also for a table without a cell. The negative test has to
// come before the cast, which would turn -1 into a huge index.
TableLayer* RoomScene::GetTable(int table) const {
    if (table < 0 || static_cast<size_t>(table) >= m_Tables.size()) return nullptr;
    return m_Tables[static_cast<size_t>(table)];
}

// Checks a seat against the room's counts and then against the cell's own chair count. Null means
// the seat cannot be drawn, and UserSit and UserLeave then do nothing.
TableLayer* RoomScene::CellFor(int table, int chair) const {
    if (table < 0 || static_cast<uint32_t>(table) >= room()->m_dwTableCount) return nullptr;
    if (chair < 0 || static_cast<uint32_t>(chair) >= room()->m_dwChairCount) return nullptr;
    TableLayer* cell = GetTable(table);
    return cell && chair < cell->GetChairCount() ? cell : nullptr;
}

// Only the value 1 counts as playing or as locked; other values read as no.
void RoomScene::UpdateTableState(int table, const tagTableStatus& status) {
    if (table < 0 || static_cast<uint32_t>(table) >= room()->m_dwTableCount) return;
    if (TableLayer* cell = GetTable(table))
        cell->updateState(status.cbPlayStatus == 1, status.cbTableLock == 1);
}

void RoomScene::UserSit(const tagUserInfo* user) {
    // An onlooker's record has a table and chair too, so drawing it would show the onlooker as the
    // sitter of that chair.
    if (!user || user->cbUserStatus == US_LOOKON) return;
    if (TableLayer* cell = CellFor(user->wTableID, user->wChairID))
        cell->ShowSitter(user->wChairID, user->szNickName, user->dwUserID, user->wFaceID,
                         user->dwCustomFaceVer);
}

void RoomScene::UserLeave(int table, int chair) {
    if (TableLayer* cell = CellFor(table, chair)) cell->ClearSeat(chair);
}

// Finds the widgets anew on each call and skips those that are missing. Besides InitUI and
// showTables, notification 10 leads here.
void RoomScene::updateMyInfoUI() {
    const tagGlobalUserData& me = global()->m_UserData;
    if (auto* head = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(m_roomPanel, "Image_head")))
        global()->loadFaceImage(head, me.dwUserID, me.wFaceID, me.dwCustomFaceVer, false);
    if (auto* name = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(m_roomPanel, "Text_Nickname")))
        name->setString(me.szNickName);
    if (auto* score = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(m_roomPanel, "Text_Score")))
        score->setString(TransformToWan(me.lScore));
}

void RoomScene::updateFriendMessage(float) {
    if (!m_messageBadge) return;
    CGlobalUnits* g = global();
    // Pending friend requests and getHuihuaCount are added up: 0 and 2 show the badge, 0 and 0
    // hide it.
    m_messageBadge->setVisible(static_cast<int>(g->m_FriendReqMap.size()) + g->getHuihuaCount() > 0);
}

// Hands first to makeLayer as the leading argument, with 0 as the second. When makeLayer gives
// null, nothing is added.
void RoomScene::AddToRoomPanel(const char* name, int first) {
    if (!m_roomPanel) return;
    if (gx::Node* layer = plaza_layers::makeLayer(name, {first, 0})) m_roomPanel->addChild(layer);
}

void RoomScene::onButtonCmd(int command) {
    switch (command) {
    case kCmdBack:
        ExitRoom(0);
        break;
    case kCmdFastStart:
        // The cover stays up after the request is sent; if it is refused in an ordinary room,
        // OnRequestFailure takes it down.
        scene_switch::showLoading(true, runningScene());
        net_room::sendSitDown(INVALID_TABLE, INVALID_CHAIR, nullptr);
        break;
    case kCmdShop:
        AddToRoomPanel(plaza_layers::kShop);
        break;
    case kCmdFriends:
        AddToRoomPanel(plaza_layers::kFriends);
        break;
    case kCmdBank:
        AddToRoomPanel(plaza_layers::kBank, 1);
        break;
    case kCmdService:
        AddToRoomPanel(plaza_layers::kService);
        break;
    case kCmdPageLeft:
        if (m_pages && m_pages->getCurrentPageIndex() > 0)
            m_pages->scrollToPage(m_pages->getCurrentPageIndex() - 1);
        break;
    case kCmdPageRight:
        // Paging stops at both ends: with three pages, index 2 gives 2 + 1 = 3, which is not below
        // 3, so nothing scrolls.
        if (m_pages && static_cast<size_t>(m_pages->getCurrentPageIndex()) + 1 < m_pages->getPages().size())
            m_pages->scrollToPage(m_pages->getCurrentPageIndex() + 1);
        break;
    default:
        break;
    }
}

void RoomScene::onKeyReleased(gx::KeyCode key, gx::Event*) {
    if (key == gx::KeyCode::KEY_BACK) ExitRoom(0);
}

// The sub code fixes the type behind the data pointer: 6 a table status with the table number in
// the argument, 7 a seat, 8 a user, 11 a code and text, 12 three 16-bit words. The sender must
// match this, as the casts check nothing. Null data is ignored, here or in the handler called.
void RoomScene::Notify(CNotification* n) {
    if (!n || n->GetKind() != NOTIFY_KIND_ROOM) return;
    const void* data = n->GetData();
    switch (n->GetSub()) {
    case 0:
        OnDisConnet();
        break;
    case 1:
        // Leaves after 2 s, whereas the back button and the back key leave at once.
        ExitRoom(2);
        break;
    case 4:
        showTables(0);
        break;
    case 6:
        if (data) UpdateTableState(n->GetArgument(), *static_cast<const tagTableStatus*>(data));
        break;
    case 7:
        if (data) {
            const auto* seat = static_cast<const tagSeatPosition*>(data);
            UserLeave(seat->wTableID, seat->wChairID);
        }
        break;
    case 8:
        UserSit(static_cast<const tagUserInfo*>(data));
        break;
    case 10:
        updateMyInfoUI();
        break;
    case 11:
        OnRequestFailure(data);
        break;
    case 12:
        OnChairSwap(data);
        break;
    case 13:
        ShowBG(global()->m_bDayState, true);
        break;
    default:
        break;
    }
}

// Ends in one of three ways. With the auto-seat or friend rule the message's button leaves the
// room, as there is no table list to go back to. Otherwise the cover comes down and the message is
// shown, and for the recharge code its button also opens the quick recharge layer.
void RoomScene::OnRequestFailure(const void* data) {
    if (!data) return;
    // The session guarantees the code and a terminated text after it.
    uint32_t code = 0;
    // Copied rather than cast, because the buffer need not be aligned for a 32-bit read.
    std::memcpy(&code, data, sizeof code);
    const std::string text = a2u(static_cast<const char*>(data) + sizeof code);
    const uint32_t rule = global()->m_ServerConfig.dwServerRule;
    // The message box may be answered after this scene is gone, so its callbacks hold the scene
    // weakly.
    gx::WeakRef<RoomScene> self(this);
    if (rule & (SERVER_RULE_AUTO_SEAT | SERVER_RULE_FRIEND)) {
        scene_switch::showMessageBox(
            text, scene_switch::kStyleOneButton,
            [self](int) {
                if (RoomScene* scene = self.get()) scene->ExitRoom(0);
            },
            0, getScene());
        return;
    }
    scene_switch::showLoading(false, runningScene());
    if (code != kRequestFailureRecharge) {
        scene_switch::showMessageBox(text, scene_switch::kStyleOneButton, {}, 0, getScene());
        return;
    }
    scene_switch::showMessageBox(
        text, scene_switch::kStyleOneButton,
        [self](int) {
            RoomScene* scene = self.get();
            if (!scene) return;
            if (gx::Node* layer = plaza_layers::makeLayer(plaza_layers::kQuickRecharge))
                scene->addChild(layer);
        },
        0, getScene());
}

// Takes the table and its two chairs, so 4, 0, 2 means chairs 0 and 2 of table 4. The new sitters
// are read from the user map, which must already hold the swapped seats when this notification
// comes.
void RoomScene::OnChairSwap(const void* data) {
    if (!data) return;
    uint16_t words[3] = {};
    std::memcpy(words, data, sizeof words);
    const uint16_t table = words[0];
    TableLayer* cell = GetTable(table);
    if (!cell) return;
    for (const uint16_t chair : {words[1], words[2]}) {
        for (const auto& [id, user] : global()->m_RoomUserMap) {
            // Onlookers are passed over so that the search goes on to the player really sitting in
            // the chair.
            if (user.wTableID != table || user.wChairID != chair || user.cbUserStatus == US_LOOKON) continue;
            UserSit(&user);
            break;
        }
    }
}

void RoomScene::ExitRoom(float delay) {
    // Cleared before anything else: ReConnetGameServer gives up on id 0, so a disconnect reported
    // during the delay, or caused by closing the socket, starts no new reconnection. Cancel below
    // ends one already running.
    global()->m_wCurrentServerID = 0;
    RoomReconnect::getInstance()->Cancel();
    if (delay <= 0.f) {
        LeaveNow();
        return;
    }
    scheduleOnce([this](float) { LeaveNow(); }, delay, kExitKey);
}

// The maps must not carry over to the next room: onEnterTransitionDidFinish takes a non-empty
// status map as a sign that the tables are ready to show, and initTables would seat this room's
// players there.
void RoomScene::LeaveNow() {
    TCPSocketManager::getInstance()->Disconnect(TcpHandlerGameServer::kSocketId);
    CGlobalUnits* g = global();
    g->m_RoomUserMap.clear();
    g->m_TableStatusMap.clear();
    g->CreatePlazaSence();
}

void RoomScene::OnDisConnet() { ReConnetGameServer(); }

void RoomScene::ReConnetGameServer() {
    CGlobalUnits* g = global();
    const uint16_t serverId = g->m_wCurrentServerID;
    if (serverId == 0) return;
    // Looked up here on the main thread, so the worker never reads the server map.
    const tagGameServer server = g->GetGameServer(serverId);
    // A server that is unknown or has no port cannot be dialled, so no attempt is started.
    if (server.wServerID == 0 || server.wServerPort == 0) return;
    // Passing this ties the attempt to the scene, which the destructor uses to cancel it.
    RoomReconnect::getInstance()->Start(serverId, server.szServerAddr, server.wServerPort, this);
}

void RoomScene::ShowBG(bool day, bool animate) {
    // Gives the new mode along with the tag of the opposite one: for day, the mode is tagged 1 and
    // the other tag is 2.
    plaza_bg::Show(m_bgPanel, roomMode(day), day ? kNightTag : kDayTag, animate);
}
