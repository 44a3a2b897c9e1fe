// Opening a friend room: the games listed, a game's rule panel or its servers, confirming by the
// panel's player count or the chosen server or group, and the friends to invite.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/net/tcp_socket_manager.h"
#include "core/state/game_kinds.h"
#include "core/state/room_data.h"
#include "core/util/node_search.h"
#include "lobby/friend_room_layer.h"
#include "tests/support/layout_check.h"
#include "tests/support/social_fixture.h"
#include "tests/support/social_rule_panel.h"

namespace {

using qmtest::SocialRulePanel;
using qmtest::wireU16;

constexpr uint16_t kPanelKind = 61; // a kind with a rule panel
// SetUp registers no rule panel for this kind, so its dialog lists servers or groups instead.
constexpr uint16_t kPlainKind = 104;

// Fills the global game, room and server tables that the dialogs read, and resets them for each
// test. Tests add their rooms first, open a dialog, call its handlers directly, and then look at
// the chosen ids, the connected server id and the messages received by the friend service.
class FriendRoomTest : public qmtest::SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // Registrations outlive a test, so leftovers are cleared before the one panel kind is
        // registered.
        game_kinds::clearRegistrations();
        ASSERT_TRUE(qmtest::registerSocialRulePanel(kPanelKind));
        // The panel's values are static. Tests compare the save and creation counters with exact
        // numbers, so both must start from zero.
        SocialRulePanel::s_players = 4;
        SocialRulePanel::s_saves = 0;
        SocialRulePanel::s_made = 0;
        CGlobalUnits* g = global();
        g->m_GameList.clear();
        g->m_RoomList.clear();
        g->m_GameServerMap.clear();
        g->m_BaseConfig.group = false;
        // A leftover entry, so that tests can see that opening a dialog empties the invitation
        // list.
        g->m_PendingInviteList = {99};
        // Kind 1 gets no room in these tests and must be missing from the dialog's game list. The
        // other two are expected in the order they are added here.
        addGame(1, "No rooms");
        addGame(kPlainKind, "Landlord");
        addGame(kPanelKind, "QuZhou");
        // Zero stands for no server entered; the tests read this field to see whether confirming
        // connected.
        RoomData::getInstance()->m_dwServerID = 0;
    }
    void TearDown() override {
        game_kinds::clearRegistrations();
        SocialTest::TearDown();
    }
    static void addGame(uint16_t kind, const char* name) {
        tagMainGameConfig game;
        game.KindID = kind;
        // The copy has no bound, so the name and its terminator must fit the field.
        std::strcpy(game.Name, name);
        global()->m_GameList.push_back(game);
    }
    // Adds a room to the room list and, unless known is false, a server with the same id to the
    // server map. A roomTp of 1 marks a friend room, and group 0 means the server stands alone.
    void addRoom(uint16_t kind, uint16_t serverId, uint16_t chairs, uint16_t group = 0, uint16_t roomTp = 1,
                 bool known = true) {
        tagRoomListConfig room;
        room.KindID = kind;
        room.ServerID = serverId;
        room.RoomTp = roomTp;
        room.ChairCount = chairs;
        std::snprintf(room.RoomName, sizeof room.RoomName, "room %u", serverId);
        global()->m_RoomList.push_back(room);
        // Leaves a room whose server id cannot be found in the map, the case the dialogs have to
        // skip.
        if (!known) return;
        tagGameServer server = {};
        server.wKindID = kind;
        server.wServerID = serverId;
        server.wServerGroup = group;
        // The port of the fixture's own game server, so entering a room opens a real session that
        // waitForSessions can see.
        server.wServerPort = m_gameServer.port();
        std::strcpy(server.szServerAddr, "127.0.0.1");
        global()->m_GameServerMap[serverId] = server;
    }
    // The dialog on the stage; what it sent the friend service on opening goes to `sent`.
    template <class Dialog = FriendRoomLayer_New>
    Dialog* open(int kind, std::vector<std::string>* sent = nullptr) {
        // create may give null, which is passed on for the test to assert.
        Dialog* layer = Dialog::create(kind);
        if (layer) m_stage.scene()->addChild(layer);
        // Read even when the caller does not want it: this takes the opening messages out of the
        // way, so a later sentOnFriend shows just what came after.
        auto messages = ids(sentOnFriend());
        if (sent) *sent = messages;
        return layer;
    }
    // Row tags carry the ids: the kind for games, the server or group for rooms, the user for
    // friends. Comparing them checks both content and order.
    static std::vector<int> tags(gx::ui::ListView* list) {
        std::vector<int> out;
        for (gx::ui::Widget* row : list->getItems())
            out.push_back(row->getTag());
        return out;
    }
};

TEST_F(FriendRoomTest, LayoutHoldsEveryNameTheDialogBinds) {
    // Both dialogs are held to one list of names, so a rename in either layout shows up here.
    for (const char* layout : {FriendRoomLayer_New::kLayout, FriendRoomLayer::kLayout}) {
        SCOPED_TRACE(layout);
        EXPECT_TRUE(gxtest::layoutHasNames(
            layout,
            {gxtest::seek("Button_Close"), gxtest::seek("Button_ok"), gxtest::seek("Button_next"),
             gxtest::seek("Button_last"), gxtest::seek("ListView_Game/subItem"),
             gxtest::seek("Panel_Model/ListView_Room/Panel_sub/Text_Name"), gxtest::seek("Panel_sub/Image_use"),
             gxtest::seek("Panel_Friend/ListView_Friend/Panel_Sub/Image_head"),
             gxtest::seek("Panel_Sub/Text_NickName"), gxtest::seek("Panel_Sub/Image_use")}));
    }
}

TEST_F(FriendRoomTest, PlayerCountOfTheRulePanelPicksTheRoom) {
    addRoom(kPanelKind, 401, 3, 0, 0);        // not a friend room
    addRoom(kPanelKind, 402, 4, 0, 1, false); // unknown server
    addRoom(kPanelKind, 403, 4);
    addRoom(kPanelKind, 404, 3, 12);
    struct Case {
        // Four players: 402 matches first but has no known server, so 403 is entered. Three
        // players: 401 is no friend room, and 404 belongs to group 12, so the friend service is
        // asked and no server is entered. Six players: no room has that many chairs, and nothing
        // is sent.
        int players;
        uint32_t connected; // 0: none
        bool groupAsked;
    } cases[] = {{4, 403, false}, {3, 0, true}, {6, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        SocialRulePanel::s_players = c.players;
        // The first pass leaves 403 here, which would otherwise be mistaken for the result of the
        // next one.
        RoomData::getInstance()->m_dwServerID = 0;
        FriendRoomLayer_New* layer = open(kPanelKind);
        ASSERT_NE(layer, nullptr);
        ASSERT_NE(layer->model(), nullptr);
        // With a rule panel the player count decides, so no servers are listed to choose from.
        EXPECT_TRUE(layer->roomList()->getItems().empty());
        // Confirming closes the dialog, so it is watched through a weak reference and the raw
        // pointer is not used again.
        gx::WeakRef<FriendRoomLayer_New> alive(layer);
        // Command 10012 confirms, 10013 goes on to the friend page, 10014 goes back and 10011
        // closes.
        layer->onButtonCmd(10012);
        m_stage.step();
        EXPECT_FALSE(alive.get()); // closed in every case
        EXPECT_EQ(RoomData::getInstance()->m_dwServerID, c.connected);
        auto sent = sentOnFriend();
        if (c.groupAsked) {
            ASSERT_EQ(ids(sent), (std::vector<std::string>{"2/5"}));
        } else {
            EXPECT_TRUE(sent.empty());
        }
        if (c.connected) { // the game server got a new session; socket 2 is now that one
            ASSERT_TRUE(m_gameServer.waitForSessions(2));
        }
    }
}

TEST_F(FriendRoomTest, SameGameTouchedAgainKeepsItsPanelAndNextSavesOnce) {
    addRoom(kPlainKind, 301, 3);
    addRoom(kPanelKind, 403, 4);
    FriendRoomLayer_New* layer = open(0); // from the lobby: the first listed game
    ASSERT_NE(layer, nullptr);
    // The order follows the game list, and the game without rooms is left out.
    EXPECT_EQ(tags(layer->gameList()), (std::vector<int>{kPlainKind, kPanelKind}));
    EXPECT_EQ(layer->currentKind(), kPlainKind);
    EXPECT_EQ(layer->model(), nullptr);

    gx::ui::Widget* panelGame = layer->gameList()->getItems()[1];
    layer->onBtnGame(panelGame, gx::ui::TouchEventType::ENDED);
    gx::Node* rulePage = TLSeekNodeByName(layer, "Panel_Model");
    gx::Node* panel = rulePage->getChildByTag(FriendRoomLayer_New::kRulePanelTag);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), gx::Vec2(281, 35));
    EXPECT_EQ(dynamic_cast<gx::ui::Button*>(panelGame)->getNormalFile(), "vekui_new/kf-an2.png");
    // Building the panel again would lose the rules already set in it, so the same node must stay
    // and the creation count must remain 1.
    layer->onBtnGame(panelGame, gx::ui::TouchEventType::ENDED);
    EXPECT_EQ(SocialRulePanel::s_made, 1);
    EXPECT_EQ(rulePage->getChildByTag(FriendRoomLayer_New::kRulePanelTag), panel);

    // Going on stores the rules once and swaps the rule page for the friend page.
    layer->onButtonCmd(10013);
    EXPECT_EQ(SocialRulePanel::s_saves, 1);
    EXPECT_FALSE(rulePage->isVisible());
    EXPECT_TRUE(TLSeekNodeByName(layer, "Panel_Friend")->isVisible());
    layer->onButtonCmd(10014);
    EXPECT_TRUE(rulePage->isVisible());
}

TEST_F(FriendRoomTest, ServersOrGroupsWithoutARulePanel) {
    addRoom(kPlainKind, 301, 3);
    addRoom(kPlainKind, 311, 3, 7);
    // Written by hand because addRoom would give the server the same kind as its room, and this
    // case needs them to differ.
    tagGameServer& second = global()->m_GameServerMap[312] = tagGameServer{};
    second.wServerID = 312;
    second.wServerGroup = 7;
    second.wKindID = 105; // the group's kind comes from its first server
    second.wServerPort = 1;
    tagRoomListConfig room;
    room.KindID = kPlainKind;
    room.ServerID = 312;
    room.RoomTp = 1;
    global()->m_RoomList.push_back(room);

    FriendRoomLayer_New* flat = open(kPlainKind);
    ASSERT_NE(flat, nullptr);
    // With grouping off, group numbers are ignored and each friend room has its own row, the first
    // one chosen from the start.
    EXPECT_EQ(tags(flat->roomList()), (std::vector<int>{301, 311, 312}));
    EXPECT_EQ(flat->chosenServer(), 301);
    EXPECT_TRUE(TLSeekNodeByName(flat->roomList()->getItems()[0], "Image_use")->isVisible());
    // Takes the first dialog off the stage before the grouping setting changes and a second one
    // opens.
    flat->removeFromParent();

    global()->m_BaseConfig.group = true;
    FriendRoomLayer_New* grouped = open(kPlainKind);
    ASSERT_NE(grouped, nullptr);
    // Server 301 has group 0 and keeps its own row. Servers 311 and 312 share group 7 and become
    // one row tagged 7.
    EXPECT_EQ(tags(grouped->roomList()), (std::vector<int>{301, 7}));
    grouped->onBtnRoomEx(grouped->roomList()->getItems()[1], gx::ui::TouchEventType::ENDED);
    EXPECT_EQ(grouped->chosenGroup(), 7);
    // 311 is the first server of group 7 and has the plain kind; the 105 of server 312 must not
    // win.
    EXPECT_EQ(grouped->chosenGroupKind(), kPlainKind);
    // Choosing another row has to take the mark off the row chosen by default.
    EXPECT_FALSE(TLSeekNodeByName(grouped->roomList()->getItems()[0], "Image_use")->isVisible());
    grouped->onButtonCmd(10012);
    auto sent = sentOnFriend();
    ASSERT_EQ(ids(sent), (std::vector<std::string>{"2/5"}));
    // For a group the request goes to the friend service, and confirming enters no server by
    // itself.
    EXPECT_EQ(RoomData::getInstance()->m_dwServerID, 0u);
}

// A game whose friend rooms are all on unknown servers shows an empty rule page; confirming it enters
// nothing, not the room chosen for the game shown before it.
TEST_F(FriendRoomTest, AGameWithoutKnownRoomsConfirmsNothingChosenForTheGameBefore) {
    constexpr uint16_t kUnknownRoomsKind = 105;
    addGame(kUnknownRoomsKind, "Elsewhere");
    addRoom(kPlainKind, 311, 3, 7);
    addRoom(kUnknownRoomsKind, 501, 3, 0, 1, false);
    // The choice is kept in a different field in each mode, so both must be shown to be reset.
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "grouped" : "single servers");
        global()->m_BaseConfig.group = grouped;
        RoomData::getInstance()->m_dwServerID = 0;
        FriendRoomLayer_New* layer = open(kPlainKind);
        ASSERT_NE(layer, nullptr);
        // Makes sure there is an earlier choice to forget; without it the zero checks below would
        // prove nothing.
        EXPECT_EQ(grouped ? layer->chosenGroup() : layer->chosenServer(), grouped ? 7 : 311);
        // The second game is still listed: having a friend room is enough, even when its server is
        // unknown.
        ASSERT_EQ(tags(layer->gameList()), (std::vector<int>{kPlainKind, kUnknownRoomsKind}));
        layer->onBtnGame(layer->gameList()->getItems()[1], gx::ui::TouchEventType::ENDED);
        EXPECT_TRUE(layer->roomList()->getItems().empty());
        // Both ids return to zero on the change of game. A kept 311 or 7 would let the
        // confirmation below enter a room of the wrong game.
        EXPECT_EQ(layer->chosenServer(), 0);
        EXPECT_EQ(layer->chosenGroup(), 0);
        layer->onButtonCmd(10012);
        m_stage.step();
        EXPECT_EQ(RoomData::getInstance()->m_dwServerID, 0u);
        EXPECT_TRUE(sentOnFriend().empty());
    }
}

TEST_F(FriendRoomTest, OnlineFriendsToggleInTheInvitationList) {
    addRoom(kPlainKind, 301, 3);
    // The second argument is the status: 0 is online, a negative value is offline, and 2100 also
    // counts as online. Friends 10 and 30 are therefore offered, and 20 is not.
    global()->m_FriendMap[10] = person(10, 0);
    global()->m_FriendMap[20] = person(20, -5);
    global()->m_FriendMap[30] = person(30, 2100);
    FriendRoomLayer_New* layer = open(kPlainKind);
    ASSERT_NE(layer, nullptr);
    // The 99 placed by SetUp is gone, so invitations from an earlier dialog do not carry over.
    EXPECT_TRUE(global()->m_PendingInviteList.empty());
    post(NOTIFY_KIND_FRIEND, 2); // the friend page is hidden: nothing built yet
    EXPECT_TRUE(layer->friendList()->getItems().empty());
    // Going to the friend page is what builds its rows.
    layer->onButtonCmd(10013);
    ASSERT_EQ(tags(layer->friendList()), (std::vector<int>{10, 30}));
    gx::ui::Widget* row = layer->friendList()->getItems()[1];
    layer->onBtnUser(row, gx::ui::TouchEventType::ENDED);
    layer->onBtnUser(layer->friendList()->getItems()[0], gx::ui::TouchEventType::ENDED);
    // The list keeps the order of the touches, not the order of the rows.
    EXPECT_EQ(global()->m_PendingInviteList, (std::list<uint32_t>{30, 10}));
    // A second touch withdraws the invitation: {30, 10} becomes {10}, and the mark on the row goes
    // off.
    layer->onBtnUser(row, gx::ui::TouchEventType::ENDED);
    EXPECT_EQ(global()->m_PendingInviteList, (std::list<uint32_t>{10}));
    EXPECT_FALSE(TLSeekNodeByName(row, "Image_use")->isVisible());
}

TEST_F(FriendRoomTest, TheOlderDialogListsTheServersOfAGameWithARulePanelAndConnectsTheChosenOne) {
    addRoom(kPlainKind, 301, 3);
    addRoom(kPanelKind, 403, 4);
    addRoom(kPanelKind, 404, 3);
    std::vector<std::string> sent;
    FriendRoomLayer* layer = open<FriendRoomLayer>(0, &sent);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(sent.empty()) << "no friend list asked for";
    EXPECT_TRUE(global()->m_PendingInviteList.empty());
    EXPECT_EQ(tags(layer->gameList()), (std::vector<int>{kPlainKind, kPanelKind}));
    EXPECT_EQ(layer->currentKind(), kPlainKind);

    layer->onBtnGame(layer->gameList()->getItems()[1], gx::ui::TouchEventType::ENDED);
    EXPECT_EQ(layer->currentKind(), kPanelKind);
    EXPECT_EQ(SocialRulePanel::s_made, 0) << "the factory is not asked for a rule panel";
    EXPECT_EQ(layer->model(), nullptr);
    gx::Node* rulePage = TLSeekNodeByName(layer, "Panel_Model");
    EXPECT_EQ(rulePage->getChildByTag(FriendRoomLayer::kRulePanelTag), nullptr);
    // The registered rule panel makes no difference here; both servers are listed and the first is
    // chosen.
    EXPECT_EQ(tags(layer->roomList()), (std::vector<int>{403, 404}));
    EXPECT_EQ(layer->chosenServer(), 403);
    layer->onBtnRoom(layer->roomList()->getItems()[1], gx::ui::TouchEventType::ENDED);
    EXPECT_EQ(layer->chosenServer(), 404);

    layer->onButtonCmd(10013);
    EXPECT_FALSE(rulePage->isVisible());
    EXPECT_TRUE(TLSeekNodeByName(layer, "Panel_Friend")->isVisible());
    // No rule panel was made, so going on has nothing to save.
    EXPECT_EQ(SocialRulePanel::s_saves, 0);
    layer->onButtonCmd(10014);
    EXPECT_TRUE(rulePage->isVisible());

    // Confirming takes the chosen server, not one with the panel's player count (4: server 403).
    gx::WeakRef<FriendRoomLayer> alive(layer);
    layer->onButtonCmd(10012);
    // The closed dialog is checked after a frame has run, when its release is complete.
    m_stage.step();
    EXPECT_FALSE(alive.get());
    EXPECT_EQ(RoomData::getInstance()->m_dwServerID, 404u);
    EXPECT_TRUE(sentOnFriend().empty());
    ASSERT_TRUE(m_gameServer.waitForSessions(2));
}

TEST_F(FriendRoomTest, OnlyTheNewDialogAsksForTheFriendListAndShowsItWhenItArrives) {
    addRoom(kPlainKind, 301, 3);
    struct Case {
        bool older;
        std::vector<std::string> asked;
        std::vector<int> afterArrival;
    } cases[] = {{false, {"5/7"}, {10}}, {true, {}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.older ? "FriendRoomLayer" : "FriendRoomLayer_New");
        // The map is global, and the first pass leaves friend 10 in it; the second pass must start
        // with no friends again.
        global()->m_FriendMap.clear();
        std::vector<std::string> sent;
        // The two dialog types are siblings, so one branch is cast to the base to give the
        // conditional a common type.
        FriendRoomLayerBase* layer = c.older ? static_cast<FriendRoomLayerBase*>(open<FriendRoomLayer>(kPlainKind, &sent))
                                             : open<FriendRoomLayer_New>(kPlainKind, &sent);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(sent, c.asked);
        layer->onButtonCmd(10013); // the friend page, with no friend known yet
        EXPECT_TRUE(layer->friendList()->getItems().empty());
        // The notice carries no friend data, so the map has to be changed before it is posted.
        global()->m_FriendMap[10] = person(10, 0);
        post(NOTIFY_KIND_FRIEND, 2);
        // The new dialog rebuilds the open page on the notice, while the older one leaves it as it
        // was.
        EXPECT_EQ(tags(layer->friendList()), c.afterArrival);
        // Closes this pass's dialog and lets a frame run, so that it does not react to the next
        // pass's notice.
        layer->onButtonCmd(10011);
        m_stage.step();
    }
    // The older dialog shows the friends already known, and they are chosen as in the new one.
    global()->m_FriendMap[20] = person(20, -1);
    FriendRoomLayer* layer = open<FriendRoomLayer>(kPlainKind);
    ASSERT_NE(layer, nullptr);
    layer->onButtonCmd(10013);
    ASSERT_EQ(tags(layer->friendList()), (std::vector<int>{10}));
    layer->onBtnUser(layer->friendList()->getItems()[0], gx::ui::TouchEventType::ENDED);
    EXPECT_EQ(global()->m_PendingInviteList, (std::list<uint32_t>{10}));
}

} // namespace
