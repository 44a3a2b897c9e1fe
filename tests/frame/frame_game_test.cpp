// The frame and the game it hosts: loading the game, the users it is told about, the messages it is
// handed, what it sends, and that a dropped game is never called again.
#include "tests/frame/frame_fixture.h"

#include "core/util/node_search.h"
#include "engine/files_log.h"
#include "tests/support/held_reconnect.h"
#include "tests/support/layout_check.h"

namespace frametest {
namespace {

using qmtest::Bytes;
using Names = std::vector<std::string>;

// Needs only a stage, with no room or socket, hence a plain TEST. The paths stand here as
// literals, so a node renamed in the layout fails this test, and a new lookup in the frame needs a
// line here.
TEST(FrameLayout, HasEveryNameTheFrameLooksUp) {
    gxtest::TestStage stage;
    EXPECT_TRUE(gxtest::layoutHasNames("GameFrameScene.csb",
                                       {gxtest::direct("GamePanel/Panel_GameComm/Button_open"),
                                        gxtest::seek("Panel_GameComm/Text_Time"),
                                        gxtest::seek("Panel_GameComm/Image_msg"),
                                        gxtest::seek("settingPanel/Button_rule"),
                                        gxtest::seek("settingPanel/Button_exit"),
                                        gxtest::seek("settingPanel/Button_set"),
                                        gxtest::seek("settingPanel/Button_friend"),
                                        gxtest::seek("settingPanel/Button_Pg"),
                                        gxtest::seek("settingPanel/Button_Voice"),
                                        gxtest::seek("settingPanel/Image_friendmsg"),
                                        gxtest::seek("PangguanPanel/ListView_1"),
                                        gxtest::seek("FrameMessage/MessageText"),
                                        gxtest::seek("Panel_Math/Text_rank"),
                                        gxtest::seek("Panel_Math/Image_jl/ListView_Jiang"),
                                        gxtest::seek("Panel_Math/Button_reward"),
                                        gxtest::seek("Panel_Math/Panel_Begin/Image_1"),
                                        gxtest::seek("Panel_Begin/Image_2"),
                                        gxtest::seek("Panel_Begin/Image_second"),
                                        gxtest::seek("Panel_Begin/Image_begin"),
                                        gxtest::seek("Panel_Begin/Sprite_guang"),
                                        gxtest::seek("Panel_Jinji/Image_16"),
                                        gxtest::seek("Panel_Jinji/AtlasLabel_1"),
                                        gxtest::seek("Panel_Jinji/AtlasLabel_2"),
                                        gxtest::seek("Panel_End/Image_Title"),
                                        gxtest::seek("Panel_End/AtlasLabel_1"),
                                        gxtest::seek("Panel_End/Text_2"),
                                        gxtest::seek("Panel_End/Button_out"),
                                        gxtest::seek("Panel_End/Button_share"),
                                        gxtest::seek("Panel_End/Button_again"),
                                        gxtest::seek("Panel_waiting/Text_waiting"),
                                        gxtest::seek("Panel_waiting/Button_Exit"),
                                        gxtest::seek("Panel_waiting/Text_Time"),
                                        gxtest::seek("Panel_waiting/Text_player"),
                                        gxtest::seek("Image_Tishi/AtlasLabel_3"),
                                        gxtest::seek("Panel_level/Node_1"),
                                        gxtest::seek("Image_jl/Text_title"),
                                        gxtest::seek("Image_jl/Text_jd"),
                                        gxtest::seek("Panel_Match_Papo/Button_start/AtlasLabel_Time"),
                                        gxtest::seek("Panel_Match_Papo/Button_Exit"),
                                        gxtest::seek("Panel_Match_Papo/Text_wait"),
                                        gxtest::seek("Panel_Match_Papo/AtlasLabel_TotalPool"),
                                        gxtest::seek("Panel_Match_Papo/Image_GZ/Button_gz_exit"),
                                        gxtest::seek("Image_GZ/Text_des"),
                                        gxtest::seek("Panel_Match_Papo/Sprite_map"),
                                        gxtest::seek("Panel_Match_Papo/Text_MatchName"),
                                        gxtest::seek("Panel_Match_Papo/Image_Face/Text_score")}));
    // The settings dialog and the user card have layouts of their own and are checked in the same
    // way.
    EXPECT_TRUE(gxtest::layoutHasNames(
        "GameSettingLayer.csb", {gxtest::seek("Image_bk"), gxtest::seek("Slider_0"), gxtest::seek("Slider_1"),
                                 gxtest::seek("LoadingBar_0"), gxtest::seek("LoadingBar_1")}));
    EXPECT_TRUE(gxtest::layoutHasNames(
        "GameUserInfoLayer.csb",
        {gxtest::seek("Image_bg/Panel_Btn/check_lianfa"), gxtest::seek("Image_bg/prop_list"),
         gxtest::seek("Image_bg/btn_friend"), gxtest::seek("Image_bg/face"), gxtest::seek("Image_bg/gender"),
         gxtest::seek("Image_bg/user_name"), gxtest::seek("Image_bg/user_score"),
         gxtest::seek("Image_bg/prop_price2")}));
}

TEST_F(FrameTest, OwnSitDownLoadsTheGameAsksForTheSceneAndIntroducesTheTable) {
    // With no table and no chair the player gives the frame nothing to load, so opening it makes
    // no game and sends nothing.
    put(kSelf, INVALID_TABLE, INVALID_CHAIR, US_FREE);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(game(), nullptr);
    EXPECT_TRUE(ids(sent()).empty());

    // Another table's sitting down and a looker at this one are not the player's business; a looker is
    // listed at the chair he watches, whose player is entered once.
    seatTable();
    put(3002, kTable, 0, US_LOOKON);
    // User 2000 sits at table 5, so this sit-down reports somebody else at another table.
    tagUserInfo other = global()->m_RoomUserMap[2000];
    notify(6, 5, &other, 0);
    EXPECT_EQ(game(), nullptr);

    tagUserInfo me = global()->m_RoomUserMap[kSelf];
    // The argument is the chair, here the player's own, and this is the event that loads the game.
    notify(6, 5, &me, 1);
    ASSERT_NE(game(), nullptr);
    // The sink comes first, so the game can already use the frame when it hears of its users. Four
    // users are listed at the table but only three are entered: the looker shares chair 0 with a
    // seated player.
    EXPECT_EQ(game()->names(),
              (Names{"setGameFrameUISink", "EventUserEnter", "EventUserEnter", "EventUserEnter"}));
    const auto enters = game()->callsNamed("EventUserEnter");
    EXPECT_EQ(enters[0].args[0], 1); // the player first
    EXPECT_EQ(enters[1].args[0], 0);
    EXPECT_EQ(enters[2].args[0], 2);
    // The request for the scene goes out once, and only now that a game exists to receive the
    // answer.
    EXPECT_EQ(ids(sent()), Names{"100/1"});

    game()->clearCalls();
    // A looker and then a seated user arrive at the same chair, and the single EventUserEnter
    // below belongs to the second.
    tagUserInfo looker = put(3000, kTable, 3, US_LOOKON);
    notify(6, 5, &looker, 3);
    tagUserInfo newcomer = put(3001, kTable, 3, US_SIT);
    notify(6, 5, &newcomer, 3);
    EXPECT_EQ(game()->names(), Names{"EventUserEnter"});

    // A second sit-down of the player loads nothing new.
    notify(6, 5, &me, 1);
    // The sink would be set again if a new game were made, so no such call means that the first
    // game was kept.
    EXPECT_EQ(game()->callsNamed("setGameFrameUISink").size(), 0u);
}

TEST_F(FrameTest, CreateCommUiTwiceKeepsOneSetOfButtons) {
    seatTable();
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(game(), nullptr);
    // The game was loaded by open(), so this is the second call. It returns the game that is
    // already there, although it is given a different parent and kind 7.
    EXPECT_EQ(m_frame->CreateCommUI(gx::Node::create(), 7, nullptr), game());
    // Only direct children are counted, which is enough because the chat button is attached to the
    // game itself.
    int chatButtons = 0;
    for (gx::Node* child : game()->getChildren())
        if (child->getName() == "btnFrameChat") ++chatButtons;
    EXPECT_EQ(chatButtons, 1);
    EXPECT_NE(TLSeekNodeByName(game(), "Panel_GameComm"), nullptr);
}

// Feeds the frame a run of records and then checks the game's calls in one go. Seven go in and
// five calls come out: the status records stay with the frame and the short rule record is
// dropped.
TEST_F(FrameTest, MessagesReachTheGameWithTheStoredStatus) {
    seatTable();
    ASSERT_NE(open(), nullptr);
    game()->clearCalls();

    // A command that is not one of the frame's own is passed to OnSocketRead with its bytes
    // unchanged.
    frameMessage(200, 103, {1, 2, 3});
    frameMessage(100, 100, {3});    // too short to be read
    frameMessage(100, 101, {9, 9}); // status still 0
    // Two bytes: 4 becomes the stored status that the next scene is delivered with, and the
    // non-zero 7 turns allowLookon() on.
    frameMessage(100, 100, {4, 7});
    frameMessage(100, 101, {8});
    // One byte short of the 28 that a rule record takes, so it must neither reach the game nor
    // touch the stored rounds.
    frameMessage(100, 106, Bytes(27, 1));
    qmtest::ByteOut rule;
    // Two 32-bit values and 20 further bytes make 4 + 4 + 20 = 28. The -1 checks that the total is
    // read as a signed number.
    rule.i32(2).i32(-1).zeros(20);
    frameMessage(100, 106, rule.bytes);
    EXPECT_EQ(global()->m_CustomRuleResult.nPlayedRounds, 2);
    EXPECT_EQ(global()->m_CustomRuleResult.nTotalRounds, -1);
    // A longer record still carries the rounds at its front.
    qmtest::ByteOut longer;
    longer.i32(5).i32(8).zeros(20);
    // Copied before four more bytes are added. The frame receives 32 bytes, but the game must get
    // only the first 28, which is what this copy is compared with below.
    const Bytes longerRecord = longer.bytes;
    longer.zeros(4);
    frameMessage(100, 106, longer.bytes);

    EXPECT_EQ(game()->names(), (Names{"OnSocketRead", "OnSocketSubGameScene", "OnSocketSubGameScene",
                                      "UpdateFriendRoomCustomRule", "UpdateFriendRoomCustomRule"}));
    const auto& calls = game()->calls();
    EXPECT_EQ(calls[0].args, (std::vector<int>{200, 103}));
    EXPECT_EQ(calls[0].bytes, (Bytes{1, 2, 3}));
    // The first number is the stored status, the second tells whether the player is a looker. The
    // scene that came before any valid status record carries 0, the later one 4.
    EXPECT_EQ(calls[1].args, (std::vector<int>{0, 0}));
    EXPECT_EQ(calls[2].args, (std::vector<int>{4, 0}));
    EXPECT_EQ(calls[3].bytes, rule.bytes);
    EXPECT_EQ(calls[4].bytes, longerRecord);
    EXPECT_TRUE(m_frame->allowLookon());
    EXPECT_EQ(global()->m_CustomRuleResult.nPlayedRounds, 5);
    EXPECT_EQ(global()->m_CustomRuleResult.nTotalRounds, 8);
}

// What the game refuses is said once by the frame, with the game kind, the command and the size; what
// it takes is not.
TEST_F(FrameTest, ARecordTheGameRefusesIsLoggedOnce) {
    seatTable();
    ASSERT_NE(open(), nullptr);
    // One record, whether the game is told to refuse it, and the log text that must then appear.
    struct Row {
        uint16_t main, sub;
        Bytes bytes;
        bool refused;
        const char* line; // the line expected, or nothing
    };
    const std::vector<Row> rows = {
        {200, 103, {1, 2, 3}, true, "game frame: game kind 104 refused the record 200/103 (3 bytes)"},
        {100, 101, {}, true, "game frame: game kind 104 refused the record 100/101 (0 bytes)"},
        {200, 104, Bytes(40, 0), false, nullptr},
        {100, 101, {9}, false, nullptr},
        {100, 100, {1, 0}, true, nullptr}, // the frame's own record: the game is not asked
    };
    // Each row goes through the same frame and game, so both the log sink and the refusal switch
    // are set anew per row.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.main) + "/" + std::to_string(row.sub));
        std::vector<std::string> lines;
        // The sink holds a reference to the vector of this round, so it has to be taken out again
        // before the round ends.
        gx::setLogSink([&](const std::string& line) { lines.push_back(line); });
        game()->refuseRecords = row.refused;
        frameMessage(row.main, row.sub, row.bytes);
        gx::setLogSink({});
        std::vector<std::string> said;
        // Other parts of the program may log in the meantime, so only lines about a refused record
        // are counted.
        for (const std::string& line : lines)
            if (line.find("refused the record") != std::string::npos) said.push_back(line);
        if (!row.line) {
            EXPECT_TRUE(said.empty()) << testing::PrintToString(said);
            continue;
        }
        ASSERT_EQ(said.size(), 1u) << testing::PrintToString(lines);
        // Looked for as part of the line, so text that the log puts around it does not matter.
        EXPECT_NE(said[0].find(row.line), std::string::npos) << said[0];
    }
    game()->refuseRecords = false;
}

// Sends one notification of each sort and checks which sink call it becomes. Sub numbers 6 and 7
// lead to the same call and differ only in the flag: ready is 1, not ready is 0.
TEST_F(FrameTest, EventsBecomeSinkCalls) {
    seatTable();
    ASSERT_NE(open(), nullptr);
    game()->clearCalls();
    notify(6, 4, nullptr, 2);
    notify(6, 6, nullptr, 0);
    notify(6, 7, nullptr, 0);
    notify(6, 10, nullptr, 2);
    // The two chairs reach the game in the opposite order: {3, 1} goes in and EventSwitchUserChair
    // receives 1, then 3.
    tagViewChairPair pair = {3, 1}; // view chair of the second chair, then of the first
    notify(6, 11, &pair);
    // Only the first byte shows up in the call, as 1.
    uint8_t lock[2] = {1, 0};
    notify(6, 9, lock);
    notify(6, 16);
    EXPECT_EQ(game()->names(),
              (Names{"EventUserLeave", "EventUserReady", "EventUserReady", "EventUpdateUserScore",
                     "EventSwitchUserChair", "updateTableLockState", "EventCreateFriendRoomSuccess"}));
    EXPECT_EQ(game()->calls()[1].args, (std::vector<int>{0, 1}));
    EXPECT_EQ(game()->calls()[2].args, (std::vector<int>{0, 0}));
    EXPECT_EQ(game()->calls()[4].args, (std::vector<int>{1, 3}));
    EXPECT_EQ(game()->calls()[5].args, (std::vector<int>{1}));
    const auto out = ids(sent());
    ASSERT_FALSE(out.empty());
    // Only the last request is compared, because opening the frame has already sent the one for
    // the scene.
    EXPECT_EQ(out.back(), "100/9");
}

TEST_F(FrameTest, SendDataCopiesWhatTheGameGives) {
    seatTable();
    ASSERT_NE(open(), nullptr);
    // Drops what opening the frame sent, so that exactly one message is expected afterwards.
    sent();
    uint8_t buffer[4] = {10, 20, 30, 40};
    game()->frame()->SendData(200, 5, buffer, sizeof buffer);
    // Overwrites the buffer as soon as SendData returns. If the frame had kept the pointer, the
    // server would read 0xEE instead of the four numbers.
    std::memset(buffer, 0xEE, sizeof buffer);
    const auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].main, 200);
    EXPECT_EQ(out[0].sub, 5);
    EXPECT_EQ(out[0].data, (Bytes{10, 20, 30, 40}));
}

TEST_F(FrameTest, LookerGetsNoChatCardOrInvitationAndLosesTheCardsAfterEveryScene) {
    // The status makes the player a looker although he has a table and a chair, so the game is
    // loaded as it is for a seated player.
    put(kSelf, kTable, 1, US_LOOKON);
    put(kLeft, kTable, 0, US_PLAYING);
    int opened = 0;
    frame_hooks::editHooks().chatView = [&](gx::Node*, int) { ++opened; };
    frame_hooks::editHooks().inviteLayer = [&](gx::Node*, int, int, int, const std::string&) { ++opened; };
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(game(), nullptr);
    EXPECT_TRUE(m_frame->IsLookonUser());
    // The user card is added below the game and not through a hook, so an unchanged child count is
    // the proof that none was opened.
    const size_t children = game()->getChildrenCount();
    m_frame->ShowChatView();
    m_frame->ShowGameUserInfo(0);
    // Chair 0 is taken and chair 3 is empty, so the two calls cover both branches: the card and
    // the invitation.
    m_frame->ShowGameUserInfo(3);
    m_frame->Invitation(kTable, 3);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(game()->getChildrenCount(), children);

    game()->clearCalls();
    frameMessage(100, 101, {1});
    EXPECT_EQ(game()->names(), (Names{"OnSocketSubGameScene", "updateLookonState"}));
    // The second argument is 1 for a looker; the same call for a seated player carries 0.
    EXPECT_EQ(game()->calls()[0].args[1], 1);
    EXPECT_EQ(game()->calls()[1].args[0], 0);
}

// The same call does two things depending on the chair: an empty one invites for this server and
// table, a taken one opens the card of the user there.
TEST_F(FrameTest, EmptyChairOpensTheInvitationAndAnOccupiedOneTheCard) {
    seatTable();
    std::vector<int> invited;
    frame_hooks::editHooks().inviteLayer = [&](gx::Node*, int, int server, int table, const std::string&) {
        invited = {server, table};
    };
    ASSERT_NE(open(), nullptr);
    m_frame->ShowGameUserInfo(3);
    // Chair 3 is the one seatTable() leaves free, so the hook is called with server 77 and table
    // 3.
    EXPECT_EQ(invited, (std::vector<int>{kServerId, kTable}));
    m_frame->ShowGameUserInfo(0);
    EXPECT_NE(TLSeekNodeByName(game(), "GameUserInfoLayer"), nullptr);
}

// ---------------------------------------------------------------------------------------------------
// Leaving

struct ExitRow {
    const char* name;
    // Goes into dwServerRule as it is; 0 is an ordinary room.
    uint32_t rule;
    bool autoStart;
    uint8_t ownStatus;
    bool box;          // the "ExitGame" box instead of leaving
    const char* scene; // where the player ends ("" stays on the frame)
    // Whether socket 2 has status 0 at the end. Going back to the room list keeps the link to the
    // room, going to the lobby closes it.
    bool socketClosed;
    // Whether the request 3/4 went out, which must then be exactly once.
    bool standUp;
};

// Runs one exit per row on a fresh fixture, so a row that ends in another scene leaves nothing
// behind for the next.
class ExitRoutes : public FrameTest, public ::testing::WithParamInterface<ExitRow> {};

TEST_P(ExitRoutes, ExitCommandLeavesByTheRoomsRoute) {
    const ExitRow& row = GetParam();
    // Rule, auto start and status are set before the frame is opened, so that it is built for the
    // kind of room in the row.
    global()->m_ServerConfig.dwServerRule = row.rule;
    RoomData::getInstance()->m_bAutoStart = row.autoStart;
    seatTable(row.ownStatus);
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(game(), nullptr);
    sent();
    qmtest::ProbeGame* probe = game();
    // Leaving drops the game and replaces its scene, but the calls it recorded are read after
    // that. This reference keeps the object alive until then.
    gx::RefPtr<qmtest::ProbeGame> keep(probe);
    bool droppedBeforeClear = false;
    // Looks at the frame at the very moment of ClearGame: the frame must have let go of the game
    // already, so that nothing the game does while clearing can lead back into it.
    probe->onCall = [&](qmtest::ProbeGame&, const qmtest::SinkCall& c) {
        if (c.name == "ClearGame") droppedBeforeClear = m_frame->game() == nullptr;
    };

    m_frame->onButtonCmd(GameFrameScene::CMD_EXIT);
    // The second command stands for a double press. It must not add a second box, a second
    // stand-up request or a second ClearGame.
    m_frame->onButtonCmd(GameFrameScene::CMD_EXIT);
    // Gives the stage time to run the new scene; its name is read only after that.
    m_stage.advance(0.1);

    EXPECT_EQ(m_boxes.size(), row.box ? 1u : 0u);
    EXPECT_EQ(runningName(), row.scene);
    const auto out = ids(sent());
    EXPECT_EQ(std::count(out.begin(), out.end(), "3/4"), row.standUp ? 1 : 0);
    EXPECT_EQ(TCPSocketManager::getInstance()->GetSocketStatus(2) == 0, row.socketClosed);
    EXPECT_EQ(probe->callsNamed("ClearGame").size(), row.box ? 0u : 1u);
    if (!row.box) {
        EXPECT_TRUE(droppedBeforeClear);
        // Nothing reaches the game once it is dropped.
        probe->clearCalls();
        // A game message and a user leaving are sent after the exit, as either would show up in
        // the probe if the frame still passed them on.
        frameMessage(200, 1, {1});
        notify(6, 4, nullptr, 0);
        EXPECT_TRUE(probe->calls().empty());
    } else {
        // The box's button lets the exit command work again.
        m_boxes[0].callback(scene_switch::kFirstButton);
        // While the box was open the command was ignored, as the count of 1 above shows. Now it
        // opens a new one, which makes 2.
        m_frame->onButtonCmd(GameFrameScene::CMD_EXIT);
        EXPECT_EQ(m_boxes.size(), 2u);
    }
}

// Playing leads to the box in an ordinary room and in a friend room, but not in an auto start
// room, which is left for the lobby even then. Only the ordinary room leads back to the room list.
INSTANTIATE_TEST_SUITE_P(
    Frame, ExitRoutes,
    ::testing::Values(
        ExitRow{"ordinary_sitting", 0, false, US_SIT, false, "RoomScene", false, true},
        ExitRow{"ordinary_playing", 0, false, US_PLAYING, true, "", false, false},
        ExitRow{"auto_seat", SERVER_RULE_AUTO_SEAT, false, US_SIT, false, "PlazaScene", true, true},
        ExitRow{"friend_room", SERVER_RULE_FRIEND, false, US_READY, false, "PlazaScene", true, true},
        ExitRow{"knock_out", SERVER_RULE_PAPO, false, US_SIT, false, "PlazaScene", true, true},
        ExitRow{"auto_start_playing", 0, true, US_PLAYING, false, "PlazaScene", true, true},
        ExitRow{"friend_room_playing", SERVER_RULE_FRIEND, false, US_PLAYING, true, "", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameTest, GameExitDoesNothingInKnockOutAndAutoStartRooms) {
    // Both kinds of room go through the same steps in one test, with the frame opened anew in each
    // round under the changed settings.
    for (const auto& [rule, autoStart] :
         std::vector<std::pair<uint32_t, bool>>{{SERVER_RULE_PAPO, false}, {0, true}}) {
        global()->m_ServerConfig.dwServerRule = rule;
        RoomData::getInstance()->m_bAutoStart = autoStart;
        seatTable();
        ASSERT_NE(open(), nullptr);
        game()->frame()->ExitGame(true);
        m_stage.advance(0.1);
        // The game is still attached and no other scene runs, so the request neither dropped the
        // game nor began to leave.
        EXPECT_NE(m_frame->game(), nullptr);
        EXPECT_EQ(runningName(), "");
    }
}

// The match rank starts hidden (and 401 hides it again); each rank update shows it.
TEST_F(FrameTest, MatchRankShowsWithEachRankUpdate) {
    RoomData::getInstance()->m_bAutoStart = true;
    seatTable();
    ASSERT_NE(open(), nullptr);
    auto* rank = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(m_frame, "Text_rank"));
    ASSERT_NE(rank, nullptr);
    EXPECT_FALSE(rank->isVisible());
    // One byte less than the 12 the record needs.
    const std::vector<uint8_t> shortRecord(11, 0);
    frameMessage(7, 403, shortRecord);
    EXPECT_FALSE(rank->isVisible()) << "a short record changes nothing";
    // Three 4-byte numbers, lowest byte first: 3, 20 and 0. The first two give the text 3/20.
    const std::vector<uint8_t> update = {3, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0}; // rank 3 of 20, none waiting
    frameMessage(7, 403, update);
    EXPECT_TRUE(rank->isVisible());
    EXPECT_EQ(rank->getString(), "3/20");
}

TEST_F(FrameTest, ExitFromInsideTheGamesOwnCallStopsTheDispatch) {
    // The player has to be a looker here: only then does a second call, updateLookonState, follow
    // the scene call, and only that call can show whether the dispatch went on.
    put(kSelf, kTable, 1, US_LOOKON);
    put(kLeft, kTable, 0, US_PLAYING);
    ASSERT_NE(open(), nullptr);
    // The game is dropped while one of its own functions is still running. The extra reference
    // keeps the probe alive through that and for the checks after it.
    gx::RefPtr<qmtest::ProbeGame> probe(game());
    probe->onCall = [](qmtest::ProbeGame& g, const qmtest::SinkCall& c) {
        // Leaves from inside the scene call, so the frame has to notice on return that its game
        // has changed before it calls it again.
        if (c.name == "OnSocketSubGameScene") g.frame()->ExitGame(true);
        if (c.name == "ClearGame") g.frame()->ExitGame(true); // a second exit while leaving
    };
    probe->clearCalls();
    frameMessage(100, 101, {1});
    // No updateLookonState after the game left the table from inside its scene call.
    EXPECT_EQ(probe->names(), (Names{"OnSocketSubGameScene", "ClearGame"}));
    m_stage.advance(0.1);
    EXPECT_EQ(runningName(), "RoomScene");
}

TEST_F(FrameTest, ServerClosingTheRoomGoesToTheLobbyTwoSecondsLater) {
    seatTable();
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(game(), nullptr);
    // The frame lets go of the game as soon as the notice arrives, so the test needs its own
    // reference to read the calls.
    gx::RefPtr<qmtest::ProbeGame> probe(game());
    notify(6, 3);
    // The game is cleared and dropped at once: nothing of the table runs or reaches it in the two seconds.
    EXPECT_EQ(probe->callsNamed("ClearGame").size(), 1u);
    probe->clearCalls();
    frameMessage(200, 1, {1});
    EXPECT_TRUE(probe->calls().empty());
    // The current server is forgotten at once, while the change of scene still waits.
    EXPECT_EQ(global()->m_wCurrentServerID, 0);
    // 1.9 seconds is just short of the delay and the frame still runs; 0.2 more make 2.1, and the
    // lobby is there.
    m_stage.advance(1.9);
    EXPECT_EQ(runningName(), "");
    m_stage.advance(0.2);
    EXPECT_EQ(runningName(), "PlazaScene");
    EXPECT_EQ(TCPSocketManager::getInstance()->GetSocketStatus(2), 0);
    EXPECT_TRUE(global()->m_RoomUserMap.empty());
}

TEST_F(FrameTest, LostConnectionWhileNotPlayingAsksAndGoesToTheLobby) {
    seatTable(US_SIT);
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(game(), nullptr);
    gx::RefPtr<qmtest::ProbeGame> probe(game());
    // The player is only seated, so there is no round to return to: the frame asks with a box and
    // starts no reconnection.
    notify(6, 1);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_FALSE(m_frame->reconnecting());
    // The game stays until the player answers; the box's button is what clears it and leads to the
    // lobby.
    EXPECT_TRUE(probe->callsNamed("ClearGame").empty());
    m_boxes[0].callback(scene_switch::kFirstButton);
    EXPECT_EQ(probe->callsNamed("ClearGame").size(), 1u);
    m_stage.advance(0.1);
    EXPECT_EQ(runningName(), "PlazaScene");
}

TEST_F(FrameTest, LostConnectionWhilePlayingReconnectsOnceAndLogsOnFromTheMainThread) {
    seatTable(US_PLAYING);
    ASSERT_NE(open(), nullptr);
    // The link is really closed before the loss is announced, so that a new connection has to be
    // made.
    TCPSocketManager::getInstance()->Disconnect(2);
    notify(6, 1);
    // The same loss is reported twice, as it may be while an attempt is already running. The
    // second report must not start another attempt.
    notify(6, 1);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(m_frame->reconnecting());
    ASSERT_TRUE(m_server.waitForSessions(2, std::chrono::milliseconds(4000)));
    // Only one thread reconnects: no third connection comes.
    ASSERT_TRUE(m_stage.runUntil([&] { return !m_frame->reconnecting(); }, 3.0));
    // The new link is the server's second session, and the logon 1/1 has to arrive on that one.
    ASSERT_TRUE(m_server.session(1).expect(1, 1, nullptr, std::chrono::milliseconds(2000)));
    EXPECT_EQ(m_server.sessionCount(), 2u);
    EXPECT_EQ(RoomData::getInstance()->m_dwServerID, kServerId);
}

TEST_F(FrameTest, LeavingCancelsTheReconnection) {
    seatTable(US_PLAYING);
    ASSERT_NE(open(), nullptr);
    TCPSocketManager::getInstance()->Disconnect(2);
    notify(6, 1);
    ASSERT_TRUE(m_frame->reconnecting());
    // Leaving has to end the attempt at once, which the flag shows before any time has passed on
    // the stage.
    notify(6, 2); // the server asks the player to leave
    EXPECT_FALSE(m_frame->reconnecting());
    m_stage.advance(0.1);
    EXPECT_EQ(runningName(), "RoomScene");
    // A real pause and not a stage advance: the attempt runs outside the stage's clock, so only
    // real time would let a leftover one connect. A count of 1 afterwards means that none did.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    m_stage.advance(0.1);
    EXPECT_EQ(m_server.sessionCount(), 1u);
}

// The player leaves the table while the reconnection is still waiting for the server's answer: the link
// it makes then belongs to nobody and is closed, and nothing logs on through it.
TEST_F(FrameTest, AReconnectionAnsweredAfterLeavingClosesTheLinkItMade) {
    seatTable(US_PLAYING);
    ASSERT_NE(open(), nullptr);
    // Set up before the link is cut, so that the very first attempt is already held back.
    qmtest::HeldAnswer held(m_server.port());
    TCPSocketManager::getInstance()->Disconnect(2);
    notify(6, 1);
    // Waits until the attempt is really under way. Leaving earlier would only show that an attempt
    // can be stopped before it begins.
    ASSERT_TRUE(qmtest::waitFor([&] { return held.tries.load() == 1; }, std::chrono::milliseconds(5000)));
    notify(6, 2); // the server asks the player to leave
    EXPECT_FALSE(m_frame->reconnecting());

    held.release();
    ASSERT_TRUE(m_server.waitForSessions(2));
    // The link does come about, as the answer was merely late, so closing it is up to the attempt
    // that made it.
    ASSERT_TRUE(m_server.session(1).waitPeerClosed()) << "the link made after leaving is closed";
    m_stage.advance(1.0); // a hand-over it might have posted runs
    EXPECT_EQ(TCPSocketManager::getInstance()->GetSocketStatus(2), 0);
    EXPECT_FALSE(m_server.session(1).next(std::chrono::milliseconds(200))) << "no logon on it";
    // Still the one attempt: being let go after the player has left does not lead to another try.
    EXPECT_EQ(held.tries.load(), 1);
}

// While the frame's reconnection waits for its answer, the player follows an invitation into another
// room, whose link is now the one sends go through. The old attempt answers at last: it hands nothing
// over (no logon on the other room's link, the room's server id stays the invitation's) and closes
// only the link it made.
TEST_F(FrameTest, AReconnectionAnsweredAfterAnotherRoomWasEnteredHandsNothingOver) {
    constexpr uint16_t kOtherServer = 78;
    qmtest::ScriptedServer other; // reads the logon and answers nothing yet
    // A copy of the first server's record in which only the id and the port change, so the
    // invitation leads to the second scripted server.
    tagGameServer record = global()->m_GameServerMap[kServerId];
    record.wServerID = kOtherServer;
    record.wServerPort = other.port();
    global()->m_GameServerMap[kOtherServer] = record;
    seatTable(US_PLAYING);
    ASSERT_NE(open(), nullptr);
    qmtest::HeldAnswer held(m_server.port());
    TCPSocketManager::getInstance()->Disconnect(2);
    notify(6, 1);
    ASSERT_TRUE(qmtest::waitFor([&] { return held.tries.load() == 1; }, std::chrono::milliseconds(5000)));

    // Enters the other room over the same socket number 2 while the old attempt still waits, so
    // the two now compete for that socket.
    global()->ConnetRoom(kOtherServer);
    ASSERT_TRUE(other.waitForSessions(1));
    ASSERT_TRUE(other.session().expect(1, 1)) << "the logon to the other room";
    // Remembers which connection the socket uses, so that a link exchanged by the late answer
    // would be noticed even if the status looked the same.
    const uint64_t toOther = TCPSocketManager::getInstance()->FirstConnection(2);
    ASSERT_NE(toOther, 0u);

    held.release();
    // Both conditions are needed: the held answer has been given and the frame has finished with
    // its attempt. Either one alone could be checked too early.
    ASSERT_TRUE(m_stage.runUntil([&] { return held.answered.load() && !m_frame->reconnecting(); }, 5.0));
    ASSERT_TRUE(m_server.waitForSessions(2));
    EXPECT_TRUE(m_server.session(1).waitPeerClosed()) << "its own link is closed";
    EXPECT_FALSE(m_server.session(1).next(std::chrono::milliseconds(200))) << "no logon on its own link";
    // The reconnection of the other test writes its own server id here on success; in this one the
    // id must stay 78.
    EXPECT_EQ(RoomData::getInstance()->m_dwServerID, kOtherServer);
    // The same connection as before the release, so the late attempt closed its own link and left
    // the socket of the new room alone.
    EXPECT_EQ(TCPSocketManager::getInstance()->FirstConnection(2), toOther);
    EXPECT_EQ(TCPSocketManager::getInstance()->GetSocketStatus(2), 2);
    // The first logon was already read by expect() above, so anything that arrives now would be an
    // extra one.
    EXPECT_FALSE(other.session().next(std::chrono::milliseconds(300))) << "no second logon on the other link";
}

} // namespace
} // namespace frametest
