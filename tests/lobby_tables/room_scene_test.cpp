// The table list: pages of cells, seats and states within what the room declares, seat taps, request
// failures, leaving, and the reconnection after a drop.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>

#include "core/net/room_reconnect.h"
#include "core/net/tcp_handler_game_server.h"
#include "core/net/tcp_socket_manager.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/room_data.h"
#include "core/util/node_search.h"
#include "lobby/plaza_layers.h"
#include "lobby/plaza_scene.h"
#include "lobby/room_scene.h"
#include "lobby/table_layer.h"
#include "tools/world/game_server.h"
#include "tools/world/scripted_server.h"
#include "tests/support/held_reconnect.h"
#include "tests/support/layout_check.h"
#include "tests/support/world_lobby.h"

namespace {

using qmtest::LobbyWorld;

// Builds table lists from shared room data and checks what they show, what they send and how they
// end. A test fills the user, table state and room maps, shows the scene, then posts room
// notifications or calls button handlers just as the client would. Scripted servers receive the
// resulting requests and logons. The reconnection tests also steer RoomReconnect, a singleton that
// works beside the scene and has to stop when its table list goes. This helper makes a zeroed user
// record and copies at most one byte less than the nickname field, so the name stays terminated.
tagUserInfo user(uint32_t id, uint16_t table, uint16_t chair, uint8_t status, const char* nick) {
    tagUserInfo u = {};
    u.dwUserID = id;
    u.wTableID = table;
    u.wChairID = chair;
    u.cbUserStatus = status;
    std::strncpy(u.szNickName, nick, sizeof u.szNickName - 1);
    return u;
}

class TablesTest : public qmtest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        LobbyWorld::User();
    }
    // The reconnection is cancelled before its connector is reset and link 2 closed, so that no
    // attempt from one test can open the link again during the next.
    void TearDown() override {
        RoomReconnect::getInstance()->Cancel();
        RoomReconnect::getInstance()->SetConnector({});
        TCPSocketManager::getInstance()->Disconnect(2);
        LobbyTest::TearDown();
    }
    // The scene takes its table count, chair count and rule from the shared state, so these are
    // written before it is created. A call while another scene is up replaces that scene.
    RoomScene* showRoom(uint32_t tables, uint32_t chairs, uint32_t rule = 0) {
        RoomData::getInstance()->m_dwTableCount = tables;
        RoomData::getInstance()->m_dwChairCount = chairs;
        CGlobalUnits::getInstance()->m_ServerConfig.dwServerRule = rule;
        m_stage.show(RoomScene::createScene());
        return room();
    }
    // Gives null when there is no scene, when it is empty, or when its first child is something
    // else such as the lobby. Tests use that to tell whether the table list is still showing.
    RoomScene* room() const {
        gx::Scene* scene = m_stage.scene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<RoomScene*>(scene->getChildren()[0])
                                                      : nullptr;
    }
    // The argument comes last here, after the data: post(6, &state, 2) sends a state for table 2.
    void post(int sub, void* data = nullptr, int argument = 0) {
        CMessageCenter::getInstance()->Notify(
            CNotification::Create(NOTIFY_KIND_ROOM, sub, data, false, argument));
    }
};

TEST_F(TablesTest, LayoutsHoldEveryNameTheTableListBinds) {
    EXPECT_TRUE(gxtest::layoutHasNames(
        RoomScene::kLayout,
        {gxtest::seek("bgPanel"), gxtest::seek("RoomPanel/Text_CurrentPage"),
         gxtest::seek("RoomPanel/PageView_Table"), gxtest::seek("RoomPanel/Image_head"),
         gxtest::seek("RoomPanel/Text_Nickname"), gxtest::seek("RoomPanel/Text_Score"),
         gxtest::seek("RoomPanel/Button_back"), gxtest::seek("RoomPanel/Button_FastStart/Sprite_1"),
         gxtest::seek("RoomPanel/Button_FastStart/Sprite_2"),
         gxtest::seek("RoomPanel/Button_FastStart/Image_39"), gxtest::seek("RoomPanel/Button_Add"),
         gxtest::seek("RoomPanel/Button_Shop"), gxtest::seek("RoomPanel/Button_Friend/Image_NewMsg"),
         gxtest::seek("RoomPanel/Button_Bank"), gxtest::seek("RoomPanel/Button_Left"),
         gxtest::seek("RoomPanel/Button_Right"), gxtest::seek("RoomPanel/Button_kefu"),
         gxtest::direct("RoomPanel/Button_1/Sprite_5"), gxtest::direct("RoomPanel/Button_4/Text_name")}));
    std::vector<gxtest::NameLookup> cell = {gxtest::seek("AtlasLabel_TableIndex"),
                                            gxtest::seek("Image_state"), gxtest::seek("Image_state_0"),
                                            gxtest::seek("Image_lock")};
    // A cell is laid out for six seats, numbered 0 to 5, which is also the largest chair count a
    // table can be shown with.
    for (int s = 0; s < 6; ++s) {
        cell.push_back(gxtest::seek("Head_" + std::to_string(s)));
        cell.push_back(gxtest::seek("Text_" + std::to_string(s)));
    }
    EXPECT_TRUE(gxtest::layoutHasNames(TableLayer::kLayout, cell));
}

TEST_F(TablesTest, ThirteenTablesMakeThreePages) {
    RoomScene* scene = showRoom(13, 4);
    ASSERT_NE(scene, nullptr);
    // Six cells fit on a page: 13 tables give 6 + 6 + 1.
    ASSERT_EQ(scene->GetPages()->getPages().size(), 3u);
    const auto& third = scene->GetPages()->getPages()[2]->getChildren();
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0]->getPosition(), gx::Vec2(9.57f, 256.57f));
    // Tables are numbered from 0 across all pages, so the lone cell on the third page is table 12,
    // while the page label counts from 1.
    EXPECT_EQ(scene->GetTable(12)->GetTableIndex(), 12);
    auto* label = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(scene, "Text_CurrentPage"));
    EXPECT_EQ(label->getString(), "1/3");
    // The server tabs never show.
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(TLSeekNodeByName(scene, "Button_" + std::to_string(i))->isVisible());
}

TEST_F(TablesTest, SeatsAndStatesStayWithinTheRoom) {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    // The four users cover a shown seat, a watcher, a chair past the last one and a table past the
    // last one. With 3 chairs the valid numbers are 0 to 2, so chair 3 is the first one outside.
    g->m_RoomUserMap[1] = user(1, 0, 1, US_SIT, "Sitter");
    g->m_RoomUserMap[2] = user(2, 0, 2, US_LOOKON, "Watcher");
    g->m_RoomUserMap[3] = user(3, 1, 3, US_PLAYING, "BeyondChairs"); // the room has 3 chairs
    g->m_RoomUserMap[4] = user(4, 7, 0, US_READY, "BeyondTables");
    g->m_TableStatusMap[0] = {1, 1};
    g->m_TableStatusMap[9] = {0, 1}; // beyond the room's tables
    RoomScene* scene = showRoom(2, 3);
    ASSERT_NE(scene, nullptr);
    m_stage.advance(0.3); // the stored states are shown after 0.2 s

    TableLayer* first = scene->GetTable(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsSeatTaken(1));
    EXPECT_EQ(first->GetName(1)->getString(), "Sitter");
    EXPECT_FALSE(first->IsSeatTaken(2)); // looking on is never shown on a seat
    // The layout has six heads, but a seat beyond the room's three chairs gives null rather than
    // an unused head.
    EXPECT_EQ(first->GetHead(3), nullptr);
    EXPECT_TRUE(TLSeekNodeByName(first, "Image_state")->isVisible());
    EXPECT_TRUE(TLSeekNodeByName(first, "Image_lock")->isVisible());
    EXPECT_FALSE(scene->GetTable(1)->IsSeatTaken(0));

    // Messages naming tables and chairs the room does not declare change nothing and read nothing out
    // of range.
    tagUserInfo far = user(5, 40, 0, US_SIT, "Far");
    post(8, &far);
    tagSeatPosition gone = {0, 5};
    post(7, &gone);
    tagTableStatus state = {1, 1};
    // With two tables the valid indexes are 0 and 1, so 2 tests the very edge and 500 a number far
    // outside.
    post(6, &state, 2);
    post(6, &state, 500);
    // Three 16-bit numbers: a table, then two chairs. Table 9 does not exist in this room.
    uint16_t swap[3] = {9, 0, 1};
    post(12, swap);
    EXPECT_EQ(scene->GetTableCount(), 2u);

    // The same kind of message with a seat that exists does empty it, which shows that the earlier
    // one was ignored for its range and not for its kind.
    tagSeatPosition left = {0, 1};
    post(7, &left);
    EXPECT_FALSE(first->IsSeatTaken(1));
    EXPECT_FALSE(first->GetName(1)->isVisible());
}

TEST_F(TablesTest, TablesOfMoreThanSixChairsShowEmptyPages) {
    CGlobalUnits::getInstance()->m_RoomUserMap[1] = user(1, 0, 6, US_SIT, "Seventh");
    CGlobalUnits::getInstance()->m_TableStatusMap[0] = {1, 1};
    RoomScene* scene = showRoom(8, 8);
    ASSERT_NE(scene, nullptr);
    m_stage.advance(0.3);
    // The page count still follows the tables, 8 at six to a page, although no cell is created for
    // them.
    EXPECT_EQ(scene->GetPages()->getPages().size(), 2u);
    EXPECT_TRUE(scene->GetPages()->getPages()[0]->getChildren().empty());
    EXPECT_EQ(scene->GetTable(0), nullptr);
    tagTableStatus state = {1, 1};
    // Table 0 is within the room's count here but has no cell, so this passes the range check on
    // the table number and must still cope with a null table.
    post(6, &state, 0);
    uint16_t swap[3] = {0, 6, 7};
    post(12, swap);
    // Seven is the first chair count the cell layout cannot hold.
    EXPECT_EQ(TableLayer::create(7), nullptr);
}

TEST_F(TablesTest, SeatTapsAskToSitOrLookOn) {
    qmtest::ScriptedServer server;
    CGlobalUnits::getInstance()->m_RoomUserMap[1] = user(1, 1, 0, US_SIT, "Taken");
    CGlobalUnits::getInstance()->m_TableStatusMap[0] = {0, 0};
    RoomScene* scene = showRoom(3, 4);
    ASSERT_NE(scene, nullptr);
    m_stage.advance(0.3);
    // The requests go out over link 2, so it must be up before the first tap.
    ASSERT_TRUE(TCPSocketManager::getInstance()->Connect(2, "127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForSessions(1));

    TableLayer* table = scene->GetTable(1);
    table->onBtnChair(table->GetHead(2), gx::ui::TouchEventType::ENDED); // free
    table->onBtnChair(table->GetHead(0), gx::ui::TouchEventType::ENDED); // taken
    // The three requests are read back below in the order they were made: sit, look on, sit.
    scene->onButtonCmd(RoomScene::kCmdFastStart);

    qmtest::ProtoMessage m;
    ASSERT_TRUE(server.session().expect(3, 3, &m));
    auto sit = qmtest::readSitDown(m);
    ASSERT_TRUE(sit);
    EXPECT_EQ(sit->table, 1);
    EXPECT_EQ(sit->chair, 2);
    ASSERT_TRUE(server.session().expect(3, 2, &m));
    ASSERT_GE(m.data.size(), 4u);
    // Table 1, chair 0, each as 16 bits with the low byte first: the taken seat turns the tap into
    // a request to look on.
    EXPECT_EQ(m.data[0] | m.data[1] << 8, 1);
    EXPECT_EQ(m.data[2] | m.data[3] << 8, 0);
    ASSERT_TRUE(server.session().expect(3, 3, &m));
    sit = qmtest::readSitDown(m);
    ASSERT_TRUE(sit);
    // A fast start names neither table nor chair; 0xFFFF in both fields leaves the seat open.
    EXPECT_EQ(sit->table, 0xFFFF);
    EXPECT_EQ(sit->chair, 0xFFFF);
    // Each request shows the loading overlay.
    EXPECT_GE(std::count(m_loading.begin(), m_loading.end(), true), 3);
}

TEST_F(TablesTest, RequestFailures) {
    // Code 2 appears twice on purpose: in an ordinary room it offers a recharge, while under the
    // friend room rule the same code leads back to the lobby.
    struct Case {
        const char* what;
        uint32_t rule;
        uint32_t code;
        bool callback;
        const char* after; // what the OK button leads to
    };
    for (const Case c :
         {Case{"recharge offer", 0, 2, true, "recharge"}, Case{"plain refusal", 0, 5, false, ""},
          Case{"friend room", SERVER_RULE_FRIEND, 2, true, "lobby"},
          Case{"automatic seating", SERVER_RULE_AUTO_SEAT, 7, true, "lobby"}}) {
        SCOPED_TRACE(c.what);
        m_boxes.clear();
        m_opened.clear();
        RecordAllScreens();
        // Set again in every round, because a round that ends in the lobby resets it to 0.
        CGlobalUnits::getInstance()->m_wCurrentServerID = 301;
        ASSERT_NE(showRoom(2, 4, c.rule), nullptr);
        // The message is a 4-byte code followed directly by the text and its terminator; no length
        // is sent.
        std::vector<char> message(4);
        std::memcpy(message.data(), &c.code, 4);
        for (char ch : std::string("No"))
            message.push_back(ch);
        message.push_back('\0');
        post(11, message.data());
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].text, "No");
        EXPECT_EQ(static_cast<bool>(m_boxes[0].callback), c.callback);
        // A plain refusal just shows its text. Its box has no callback, so there is nothing to
        // press.
        if (!c.callback) continue;
        // 100 is the OK button. The step afterwards lets a change of scene take place before it is
        // checked.
        m_boxes[0].callback(100);
        m_stage.step();
        if (std::string(c.after) == "recharge") {
            // The recharge screen opens over the table list, which stays.
            EXPECT_EQ(opened(plaza_layers::kQuickRecharge).size(), 1u);
            EXPECT_NE(room(), nullptr);
        } else {
            EXPECT_EQ(CGlobalUnits::getInstance()->m_wCurrentServerID, 0);
            EXPECT_EQ(room(), nullptr);
            EXPECT_NE(dynamic_cast<PlazaScene*>(m_stage.scene()->getChildren().at(0)), nullptr);
        }
    }
}

TEST_F(TablesTest, LeavingClearsTheRoomAndReturnsToTheLobby) {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    // The game must be in the list for the lobby to reopen its room selection at the end.
    LobbyWorld::AddGame(LobbyWorld::kLandlord, 1, 0, "Landlord");
    g->m_wCurrentServerID = 301;
    g->m_wCurrentKindID = LobbyWorld::kLandlord;
    g->m_RoomUserMap[1] = user(1, 0, 0, US_SIT, "A");
    g->m_TableStatusMap[0] = {0, 0};
    ASSERT_NE(showRoom(2, 4), nullptr);
    post(1); // the room is being closed: out after 2 s
    // The current room is forgotten at once, though the scene stays up for the 2 s. The checks at
    // 1.5 s and 2.5 s lie on either side of that moment.
    EXPECT_EQ(g->m_wCurrentServerID, 0);
    m_stage.advance(1.5);
    EXPECT_NE(room(), nullptr);
    m_stage.advance(1.0);
    EXPECT_EQ(room(), nullptr);
    EXPECT_TRUE(g->m_RoomUserMap.empty());
    EXPECT_TRUE(g->m_TableStatusMap.empty());
    // The lobby reopens the room selection of the game.
    auto* plaza = dynamic_cast<PlazaScene*>(m_stage.scene()->getChildren().at(0));
    ASSERT_NE(plaza, nullptr);
    // The current kind outlives the room, and the lobby uses it to pick the selection to open.
    EXPECT_NE(plaza->GetSelectRoomLayer(), nullptr);
}

TEST_F(TablesTest, ADropReconnectsOncePerSecondUntilTheRoomIsLeft) {
    // Atomic because the connector runs on another thread: the count rises below while this one
    // merely sleeps.
    std::atomic<int> tries{0};
    RoomReconnect::getInstance()->SetConnector([&](const std::string& host, int port) {
        EXPECT_EQ(host, "127.0.0.1");
        EXPECT_EQ(port, 4321);
        ++tries;
        // Refusing each attempt keeps the reconnection trying.
        return false;
    });
    LobbyWorld::AddRoom(LobbyWorld::kLandlord, 301, 4321);
    CGlobalUnits::getInstance()->m_wCurrentServerID = 301;
    RoomScene* scene = showRoom(2, 4);
    ASSERT_NE(scene, nullptr);
    post(0);
    post(0); // a second drop while one reconnection runs starts no other
    EXPECT_TRUE(RoomReconnect::getInstance()->IsBusy());
    const auto start = std::chrono::steady_clock::now();
    while (tries.load() < 2 && std::chrono::steady_clock::now() - start < std::chrono::seconds(6))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(tries.load(), 2);
    // Paced a second apart, the first a second after the drop.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1900));
    scene->onButtonCmd(RoomScene::kCmdBack);
    EXPECT_FALSE(RoomReconnect::getInstance()->IsBusy());
    const int afterLeaving = tries.load();
    // Longer than the one-second pace, so a reconnection still running would have made another
    // attempt by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));
    EXPECT_EQ(tries.load(), afterLeaving);
}

TEST_F(TablesTest, AReconnectionLogsOnFromTheMainThread) {
    qmtest::ScriptedGameServer server;
    LobbyWorld::AddRoom(LobbyWorld::kLandlord, 301, server.port());
    CGlobalUnits::getInstance()->m_wCurrentServerID = 301;
    ASSERT_NE(showRoom(2, 4), nullptr);
    post(0);
    // No connector is set here, so a real link is made. Running the stage matters: the logon is
    // handed to the main thread and would not happen if the test just slept.
    ASSERT_TRUE(m_stage.runUntil([&] { return !server.logons().empty(); }, 5.0));
    EXPECT_EQ(server.logons()[0], LobbyWorld::kUserId);
    EXPECT_EQ(RoomData::getInstance()->m_dwServerID, 301u);
    EXPECT_FALSE(RoomReconnect::getInstance()->IsBusy());
}

using qmtest::HeldAnswer;

// After a drop in room 301 the player follows an invitation into room 302. The table list of 301 goes,
// and its reconnection with it: when 301 answers the old attempt at last, the live link to 302 stays,
// nothing logs on to 301, and 302's own table list can reconnect after a drop of its own.
TEST_F(TablesTest, AReconnectionEndsWithItsTableListAndLeavesTheNextRoomsLink) {
    TCPSocketManager::getInstance()->ScheduleDispatch(); // the game server's records reach the client
    qmtest::ScriptedGameServer first;
    qmtest::ScriptedGameServer second;
    qmtest::ScriptedGameServer::Script script;
    script.configFinishedInLogon = true; // the logon ends in the table list
    second.setScript(script);
    LobbyWorld::AddRoom(LobbyWorld::kLandlord, LobbyWorld::kRoomA, first.port());
    LobbyWorld::AddRoom(LobbyWorld::kLandlord, LobbyWorld::kRoomB, second.port());
    CGlobalUnits* g = CGlobalUnits::getInstance();
    g->m_wCurrentServerID = LobbyWorld::kRoomA;
    // Holds back the answer to the attempt on 301 until release(), which lets the test change
    // rooms while that attempt is still pending.
    HeldAnswer held(first.port());
    RoomScene* oldRoom = showRoom(2, 4);
    ASSERT_NE(oldRoom, nullptr);
    post(0); // the link to 301 dropped
    ASSERT_TRUE(m_stage.runUntil([&] { return held.tries.load() == 1; }, 5.0));

    g->ConnetRoom(LobbyWorld::kRoomB); // the invitation's room
    // Old and new scene are of the same type, so room() alone cannot tell them apart. The weak
    // reference turns null once the old one is destroyed.
    gx::WeakRef<RoomScene> old(oldRoom);
    ASSERT_TRUE(m_stage.runUntil([&] { return !old.get() && room() != nullptr; }, 5.0));
    ASSERT_EQ(g->m_wCurrentServerID, LobbyWorld::kRoomB);
    // Already idle although the old attempt has not been answered: ending the reconnection does
    // not wait for it.
    EXPECT_FALSE(RoomReconnect::getInstance()->IsBusy());

    held.release();
    ASSERT_TRUE(m_stage.runUntil([&] { return held.answered.load(); }, 5.0));
    m_stage.advance(1.0); // a hand-over it might have posted runs
    EXPECT_EQ(TCPSocketManager::getInstance()->GetSocketStatus(2), 2) << "the link to 302 is still up";
    EXPECT_TRUE(first.logons().empty());
    // One logon, the one made by following the invitation.
    EXPECT_EQ(second.logons().size(), 1u);
    EXPECT_EQ(held.tries.load(), 1) << "the old attempt made no other";

    // 302's table list reconnects on its own drop, and its logon ends in a table list again.
    TCPSocketManager::getInstance()->Disconnect(2);
    // Taken before the drop is posted, so that the wait below ends with a new table list and not
    // with the one already showing.
    gx::WeakRef<RoomScene> dropped(room());
    post(0);
    EXPECT_TRUE(RoomReconnect::getInstance()->IsBusy());
    // The second logon is the reconnection's; the first came from the invitation.
    ASSERT_TRUE(m_stage.runUntil([&] { return second.logons().size() == 2; }, 5.0));
    ASSERT_TRUE(m_stage.runUntil([&] { return !dropped.get() && room() != nullptr; }, 5.0));
}

// The invitation's room is entered while the table list of the room that dropped still shows (302 has
// not answered its logon yet) and 301 answers the old attempt in that moment: the link to 302 is the one
// a logon would go through, so the old attempt hands nothing over and closes only its own link.
TEST_F(TablesTest, AReconnectionAnsweredAfterAnotherRoomWasEnteredHandsNothingOver) {
    TCPSocketManager::getInstance()->ScheduleDispatch();
    qmtest::ScriptedGameServer first;
    qmtest::ScriptedServer second; // reads the logon and answers nothing yet
    LobbyWorld::AddRoom(LobbyWorld::kLandlord, LobbyWorld::kRoomA, first.port());
    LobbyWorld::AddRoom(LobbyWorld::kLandlord, LobbyWorld::kRoomB, second.port());
    CGlobalUnits* g = CGlobalUnits::getInstance();
    g->m_wCurrentServerID = LobbyWorld::kRoomA;
    HeldAnswer held(first.port());
    ASSERT_NE(showRoom(2, 4), nullptr);
    post(0);
    ASSERT_TRUE(m_stage.runUntil([&] { return held.tries.load() == 1; }, 5.0));

    g->ConnetRoom(LobbyWorld::kRoomB);
    ASSERT_TRUE(second.waitForSessions(1));
    ASSERT_TRUE(second.session().expect(1, 1)) << "the logon to 302";
    // The connection's number tells links apart. A status of 2 would look the same if the link to
    // 302 had been replaced by one to 301, so the number is compared again after the release.
    const uint64_t toSecond = TCPSocketManager::getInstance()->FirstConnection(2);
    ASSERT_NE(toSecond, 0u);

    held.release();
    // Both conditions are needed: the attempt has its answer, and the reconnection has finished
    // dealing with it.
    ASSERT_TRUE(m_stage.runUntil([&] { return held.answered.load() && !RoomReconnect::getInstance()->IsBusy(); },
                                 5.0));
    // A hand-over of the old attempt would have turned the room data back to 301.
    EXPECT_EQ(RoomData::getInstance()->m_dwServerID, LobbyWorld::kRoomB);
    EXPECT_EQ(TCPSocketManager::getInstance()->FirstConnection(2), toSecond);
    EXPECT_EQ(TCPSocketManager::getInstance()->GetSocketStatus(2), 2);
    EXPECT_TRUE(first.logons().empty());
    EXPECT_FALSE(second.session().next(std::chrono::milliseconds(300))) << "no second logon on 302's link";
}

} // namespace
