// The room selection: game tabs, room buttons with their crowd marks, ordinary and grouped, the mode
// buttons, and what each button enters.
#include <gtest/gtest.h>

#include "core/net/tcp_socket_manager.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/sprite.h"
#include "lobby/plaza_layers.h"
#include "lobby/plaza_scene.h"
#include "lobby/select_room_layer.h"
#include "tools/world/game_server.h"
#include "tests/support/layout_check.h"
#include "tests/support/world_lobby.h"

namespace {

using qmtest::LobbyWorld;
using Crowd = SelectRoomLayer::Crowd;

// Shows a lobby scene, opens the room selection on it and calls the button handlers directly, as a
// finished tap would. Each scene test first fills the shared game and room lists, then calls
// open(), and reads the result back through rooms(), markOf() and enabled(). Tests that enter a
// room or ask the friend service run a scripted server and check which one was reached and with
// what. The crowd thresholds are checked apart from any scene, through the layer's static
// functions.
class SelectRoomTest : public qmtest::LobbyTest {
protected:
    // The socket manager is a singleton, so a link opened by one test would still be there in the
    // next. Both links are closed before the base class takes the lobby down.
    void TearDown() override {
        TCPSocketManager::getInstance()->Disconnect(2);
        TCPSocketManager::getInstance()->Disconnect(3);
        LobbyTest::TearDown();
    }
    // Goes straight to the selection without tapping a game icon. Games, rooms and the group
    // setting must be in place before this call. The result can be null, which is why callers
    // assert it first.
    SelectRoomLayer* open(uint16_t kind) {
        m_stage.show(PlazaScene::createScene());
        plaza()->showSelectRoomLayer(kind);
        return plaza()->GetSelectRoomLayer();
    }
    PlazaScene* plaza() const { return dynamic_cast<PlazaScene*>(m_stage.scene()->getChildren().at(0)); }
    // The shown room buttons in list order.
    std::vector<gx::ui::Button*> rooms(SelectRoomLayer* layer) {
        // The layout gives a list item two buttons, Button0 and Button1. Hidden ones are left out,
        // so an index into the result counts shown rooms, not list items.
        std::vector<gx::ui::Button*> out;
        // A room button takes its server's (or group's) number as its name.
        for (gx::ui::Widget* item : layer->GetRoomList()->getItems())
            for (gx::Node* child : item->getChildren())
                if (auto* b = dynamic_cast<gx::ui::Button*>(child); b && b->isVisible()) out.push_back(b);
        return out;
    }
    // Looks at direct children only and recognises a mark by its texture path; a button carrying
    // neither texture counts as None.
    static Crowd markOf(gx::Node* button) {
        for (gx::Node* child : button->getChildren()) {
            auto* s = dynamic_cast<gx::Sprite*>(child);
            if (s && s->getTexturePath() == SelectRoomLayer::kFullMark) return Crowd::Full;
            if (s && s->getTexturePath() == SelectRoomLayer::kBusyMark) return Crowd::Busy;
        }
        return Crowd::None;
    }
    // The name must belong to a widget below the layer, because the search result is used without
    // a null check.
    bool enabled(SelectRoomLayer* layer, const char* name) {
        return dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(layer, name))->isEnabled();
    }
};

TEST_F(SelectRoomTest, LayoutHoldsEveryNameTheRoomSelectionBinds) {
    EXPECT_TRUE(gxtest::layoutHasNames(
        SelectRoomLayer::kLayout,
        {gxtest::seek("Panel_bg"), gxtest::seek("Button_back"), gxtest::seek("Button_rule/Image_3"),
         gxtest::seek("Button_py"), gxtest::seek("Button_match"), gxtest::seek("Button_papo"),
         gxtest::seek("ListView_room/Button_sub/Button0"), gxtest::seek("ListView_room/Button_sub/Button1"),
         gxtest::seek("Button_1/Text_name"), gxtest::seek("Button_4/Text_name")}));
}

// With 100 seats and a margin of 10 a room is full from 90 and busy from 66, two thirds rounded
// down. With 9 seats, 9 - 10 wraps to 4294967295, a count no room reaches, so 9 of 9 is still just
// busy.
TEST_F(SelectRoomTest, CrowdMarks) {
    struct Case {
        uint32_t online, capacity, margin;
        Crowd crowd;
    };
    // A room smaller than the margin wraps in unsigned arithmetic and is never full.
    for (const Case c :
         {Case{7, 9, 10, Crowd::Busy}, Case{9, 9, 10, Crowd::Busy}, Case{5, 9, 10, Crowd::None},
          Case{90, 100, 10, Crowd::Full}, Case{89, 100, 10, Crowd::Busy}, Case{66, 100, 10, Crowd::Busy},
          Case{65, 100, 10, Crowd::None}, Case{85, 100, 15, Crowd::Full}, Case{84, 100, 15, Crowd::Busy}})
        EXPECT_EQ(SelectRoomLayer::ServerCrowd(c.online, c.capacity, c.margin), c.crowd)
            << c.online << "/" << c.capacity << " margin " << c.margin;
    // Groups: summed counts against ten seats of margin per server, signed.
    EXPECT_EQ(SelectRoomLayer::GroupCrowd(120, 150, 3), Crowd::Full);
    // The full line is 150 - 3 * 10 = 120, so 119 falls one short of it.
    EXPECT_EQ(SelectRoomLayer::GroupCrowd(119, 150, 3), Crowd::Busy);
    // Two thirds of 150 is 100, so 99 gets no mark.
    EXPECT_EQ(SelectRoomLayer::GroupCrowd(99, 150, 3), Crowd::None);
    // Signed, the line is 9 - 30 = -21, and 5 is already above it: a tiny group is full where a
    // tiny single room never is.
    EXPECT_EQ(SelectRoomLayer::GroupCrowd(5, 9, 3), Crowd::Full);
}

TEST_F(SelectRoomTest, OrdinaryRoomsAndModeButtons) {
    LobbyWorld::Standard(1);
    LobbyWorld::AddRoom(LobbyWorld::kLandlord, 330, 1, 0, 7, 9); // small and busy, never full
    LobbyWorld::AddRoom(LobbyWorld::kLandlord, 331, 0);          // not announced: not listed
    LobbyWorld::AddRoom(LobbyWorld::kNiuNiu, 340, 1);            // another game
    SelectRoomLayer* layer = open(LobbyWorld::kLandlord);
    ASSERT_NE(layer, nullptr);
    std::vector<std::string> names;
    for (gx::ui::Button* b : rooms(layer))
        names.push_back(b->getName());
    // Rooms 331 and 340 are absent: one is not announced, the other belongs to another game.
    EXPECT_EQ(names, (std::vector<std::string>{"301", "302", "311", "312", "313", "330"}));
    // Six rooms at two to an item fill three items.
    EXPECT_EQ(layer->GetRoomList()->getItems().size(), 3u);
    const auto buttons = rooms(layer);
    EXPECT_EQ(markOf(buttons[0]), Crowd::None);
    EXPECT_EQ(markOf(buttons[1]), Crowd::Full);
    // Room 330 has 7 of 9: past two thirds (6), while the wrapped full line stays out of reach.
    EXPECT_EQ(markOf(buttons[5]), Crowd::Busy);
    // "RoomTp" 5: friend rooms and knock-out matches.
    EXPECT_TRUE(enabled(layer, "Button_py"));
    EXPECT_FALSE(enabled(layer, "Button_match"));
    EXPECT_TRUE(enabled(layer, "Button_papo"));
}

TEST_F(SelectRoomTest, GroupedRoomsShareOneButtonAskedFromTheFriendService) {
    qmtest::ScriptedServer friendService;
    LobbyWorld::Standard(1);
    CGlobalUnits* g = CGlobalUnits::getInstance();
    // The group setting and the friend service's port must be set before open(), which builds the
    // buttons.
    g->m_BaseConfig.group = true;
    g->m_nFriendServicePort = friendService.port();
    SelectRoomLayer* layer = open(LobbyWorld::kLandlord);
    ASSERT_NE(layer, nullptr);
    const auto buttons = rooms(layer);
    // Rooms 311, 312 and 313 fold into one button, so the five standard rooms show as three.
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[2]->getName(), std::to_string(LobbyWorld::kGroup));
    // Three servers of 20 of 50: 60 of 150, below two thirds.
    EXPECT_EQ(markOf(buttons[2]), Crowd::None);
    EXPECT_EQ(markOf(buttons[1]), Crowd::Full); // 95 of 100 against a margin of 15
    EXPECT_TRUE(enabled(layer, "Button_py"));
    EXPECT_FALSE(enabled(layer, "Button_match"));
    EXPECT_FALSE(enabled(layer, "Button_papo"));

    // A group has no single server to connect to, so its button sends a request to the friend
    // service instead.
    layer->menuEnterRoomEx(buttons[2], gx::ui::TouchEventType::ENDED);
    ASSERT_TRUE(friendService.waitForSessions(1));
    qmtest::ProtoMessage m;
    ASSERT_TRUE(friendService.session().expect(2, 5, &m));
    ASSERT_EQ(m.data.size(), 4u);
    // The four bytes are two 16-bit numbers, low byte first: the game's kind, then the group.
    EXPECT_EQ(m.data[0] | m.data[1] << 8, LobbyWorld::kLandlord);
    EXPECT_EQ(m.data[2] | m.data[3] << 8, LobbyWorld::kGroup);
}

TEST_F(SelectRoomTest, ARoomButtonEntersItsServerOrTheCurrentOne) {
    qmtest::ScriptedGameServer server;
    qmtest::ScriptedGameServer current;
    LobbyWorld::Standard(server.port());
    LobbyWorld::AddRoom(LobbyWorld::kLandlord, 350, current.port());
    SelectRoomLayer* layer = open(LobbyWorld::kLandlord);
    ASSERT_NE(layer, nullptr);
    layer->menuEnterRoom(rooms(layer)[0], gx::ui::TouchEventType::ENDED);
    ASSERT_TRUE(m_stage.runUntil([&] { return !server.logons().empty(); }, 5.0));
    EXPECT_EQ(CGlobalUnits::getInstance()->m_wCurrentKindID, LobbyWorld::kLandlord);

    // Still in a room: every button goes back there.
    CGlobalUnits::getInstance()->m_wCurrentServerID = 350;
    // The second button is room 302, which lives on the first server's port, yet the logon has to
    // arrive at room 350's server.
    layer->menuEnterRoom(rooms(layer)[1], gx::ui::TouchEventType::ENDED);
    ASSERT_TRUE(m_stage.runUntil([&] { return !current.logons().empty(); }, 5.0));
    EXPECT_EQ(server.logons().size(), 1u);
}

TEST_F(SelectRoomTest, TabsFollowTheGameListAndSwitchTheKind) {
    LobbyWorld::User();
    LobbyWorld::AddGame(1, 1, 0, "One", {}, 1);
    LobbyWorld::AddGame(2, 0, 0, "Unused", {}, 99);
    LobbyWorld::AddGame(3, 1, 1, "Three", {}, 50);
    LobbyWorld::AddGame(4, 1, 0, "Four");
    LobbyWorld::AddGame(5, 1, 0, "Five");
    LobbyWorld::AddGame(6, 1, 0, "Six");
    LobbyWorld::AddRoom(3, 60, 1);
    SelectRoomLayer* layer = open(1);
    ASSERT_NE(layer, nullptr);
    std::vector<int> tags;
    for (gx::ui::Widget* tab : layer->GetGameTabs())
        tags.push_back(tab->getTag());
    // Game 2 is left out because its use flag is 0, despite having the most clicks. The tabs keep
    // the order of adding, not of clicks, and stop at four, so game 6 gets none.
    EXPECT_EQ(tags, (std::vector<int>{1, 3, 4, 5}));
    // The tab of the kind being shown is disabled; switching moves that state to the other tab.
    EXPECT_FALSE(layer->GetGameTabs()[0]->isEnabled());
    EXPECT_EQ(
        dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(layer->GetGameTabs()[1], "Text_name"))->getString(),
        "Three");
    // Room 60 belongs to game 3, so nothing is listed until its tab is chosen.
    EXPECT_TRUE(rooms(layer).empty());

    layer->onBtnGame(layer->GetGameTabs()[1], gx::ui::TouchEventType::ENDED);
    EXPECT_EQ(layer->GetKind(), 3);
    EXPECT_TRUE(layer->GetGameTabs()[0]->isEnabled());
    EXPECT_FALSE(layer->GetGameTabs()[1]->isEnabled());
    ASSERT_EQ(rooms(layer).size(), 1u);
    EXPECT_TRUE(enabled(layer, "Button_py"));
}

TEST_F(SelectRoomTest, ModeButtonsOpenTheirScreensOnTheLobby) {
    RecordAllScreens();
    LobbyWorld::Standard(1);
    SelectRoomLayer* layer = open(LobbyWorld::kLandlord);
    ASSERT_NE(layer, nullptr);
    // One handler serves both mode buttons, and the button passed in decides which screen opens.
    layer->menuEnterPY(TLSeekNodeByName(layer, "Button_py"), gx::ui::TouchEventType::ENDED);
    layer->menuEnterPY(TLSeekNodeByName(layer, "Button_papo"), gx::ui::TouchEventType::ENDED);
    ASSERT_EQ(opened(plaza_layers::kFriendRoom).size(), 1u);
    EXPECT_EQ(opened(plaza_layers::kFriendRoom)[0].first, LobbyWorld::kLandlord);
    ASSERT_EQ(opened(plaza_layers::kMatch).size(), 1u);
    EXPECT_EQ(opened(plaza_layers::kMatch)[0].second, 2);
    // The screen hangs on the lobby itself, not on the room selection.
    EXPECT_EQ(latest(plaza_layers::kMatch)->getParent(), plaza());

    layer->onBtnBack(nullptr, gx::ui::TouchEventType::ENDED);
    m_stage.step();
    EXPECT_EQ(plaza()->GetSelectRoomLayer(), nullptr);
}

} // namespace
