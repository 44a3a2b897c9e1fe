// The friend room of the third group: each kind's rule panel from the factory, its choices as the model
// words and hand count it saves, the rule words sent at the table once the room exists, the boards of
// the hands played, and the test panel the server switches on.
#include <cstring>

#include "core/state/game_manager.h"
#include "core/util/node_search.h"
#include "engine/widgets/widget.h"
#include "frame/friend_room_rule_panel.h"
#include "tests/games/mahjong_third/table_fixture.h"
#include "tools/world/input.h"

namespace mj3test {
namespace {

using friend_room_panel::RulePanelLayer;

// Each case runs the whole path: the factory makes a panel and its model for a kind, the named
// buttons are tapped, the model saves, and the saved globals are compared. A case with no taps
// pins the defaults, such as words 8 and 1 for kind 60.
TEST(ThirdRulePanels, TheChoicesBecomeTheModelWordsAndTheHandCount) {
    gxtest::TestStage stage;
    RegisterThirdGroup();
    struct Case {
        uint16_t kind;
        std::vector<const char*> taps; // buttons touched, in order
        // word0 follows the time buttons: time_0 saves 1, time_1 saves 2, and 8 is saved when
        // neither is touched. word1 follows game_rule_1, which turns kind 83's 1 into 2.
        uint32_t word0, word1;
        // Stays -1 until a game_jushu button is touched; _1, _2 and _3 then save 4, 8 and 16.
        int hands;
        int players;
    };
    const Case cases[] = {
        {60, {}, 8, 1, -1, 4},
        {71, {"game_jushu_1"}, 8, 1, 4, 4},
        {67, {}, 8, 0, -1, 4},
        {67, {"players_1", "time_1"}, 2, 0, -1, 2},
        {83, {"game_jushu_2", "time_0"}, 1, 1, 8, 4},
        {83, {"game_rule_1", "game_jushu_3"}, 8, 2, 16, 4},
        {84, {"players_1", "game_jushu_2"}, 8, 0, 8, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " after " << c.taps.size() << " taps");
        IFriendRoomModel* model = nullptr;
        gx::Layer* panel = GameManager::getInstance()->startupFriendRoomModel(c.kind, &model);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(model, nullptr);
        stage.scene()->addChild(panel);
        stage.step();
        auto* layer = dynamic_cast<RulePanelLayer*>(panel);
        ASSERT_NE(layer, nullptr);
        const char* folder = c.kind == 60 || c.kind == 71 ? "Game/ShengZhou_MJ/"
                             : c.kind == 67               ? "Game/DadAr_MJ/"
                             : c.kind == 83               ? "Game/RazevUrud_MJ/"
                                                          : "Game/LongYou_MJ/";
        EXPECT_EQ(layer->folder(), folder) << "RiriDi shows ShengZhou's layout";
        for (const char* name : c.taps)
            EXPECT_TRUE(gxtest::tapNode(TLSeekNodeByName(panel, name))) << name;
        // The seat count comes from the model itself, not from the saved words: kind 67 after
        // players_1 answers 2 while its word1 stays 0.
        EXPECT_EQ(model->GetPlayerCount(), c.players);
        CGlobalUnits& g = *CGlobalUnits::getInstance();
        // The globals outlive a case, so they are filled with a pattern first. A zero found later
        // must have been written by this save, not left by the last one.
        std::memset(g.m_FriendRoomModel, 0xEE, sizeof g.m_FriendRoomModel);
        model->SeveFriendRoomModel();
        EXPECT_EQ(g.m_FriendRoomModel[0], c.word0);
        EXPECT_EQ(g.m_FriendRoomModel[1], c.word1);
        for (int w = 2; w < 10; ++w)
            EXPECT_EQ(g.m_FriendRoomModel[w], 0u);
        // The hand count is a signed 32-bit value at the very start of the custom rule buffer;
        // copying it out keeps the -1 and needs no alignment.
        int32_t hands = 0;
        std::memcpy(&hands, g.m_FriendRoomCustomRule, sizeof hands);
        EXPECT_EQ(hands, c.hands);
        // Without this the next case would tap on a scene that still holds the previous panel.
        panel->removeFromParent();
    }
}

class ThirdFriendRoom : public ThirdTable {};
INSTANTIATE_TEST_SUITE_P(Games, ThirdFriendRoom, ::testing::ValuesIn(kGames), GameName);

TEST_P(ThirdFriendRoom, TheRuleWordsGoOutOnlyInAFriendRoom) {
    // The eight words not named here are zero. 0x0201 has two different bytes, so a wrong byte
    // order would show in the message.
    const uint32_t words[10] = {0x08, 0x0201};
    for (bool friendRoom : {false, true}) {
        SCOPED_TRACE(friendRoom);
        // The table is built anew for each flag, so the message count below belongs to this round
        // alone.
        Build(1, 4, US_PLAYING, friendRoom ? SERVER_RULE_FRIEND : 0);
        scene->EventCreateFriendRoomSuccess(words);
        const auto sent = frame.of(200);
        if (!friendRoom) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        // Just the first two of the ten words travel, as little-endian 32-bit values: 0x0201 goes
        // out as 01 02 00 00.
        EXPECT_EQ(sent[0].data, (Bytes{0x08, 0, 0, 0, 0x01, 0x02, 0, 0}));
    }
}

TEST_P(ThirdFriendRoom, TheBoardShowsTheHandsPlayed) {
    Build(1, 4, US_PLAYING, SERVER_RULE_FRIEND);
    // The 12 seconds given here are what both kinds of board must show further down, as "12" or
    // "12s".
    ASSERT_TRUE(Feed(S::Config, srv::gameConfig(F(), {.out = 12})));
    struct Case {
        int played, total;
        const char* shown; // the current hand
        bool boardShown;
    };
    // The current hand is the played count plus one, but no higher than the total: 3 of 8 shows 4,
    // while 8 of 8 stays at 8. A total of -1 sets no cap, so 2 played shows 3. With nothing played
    // and no total the board stays hidden.
    const Case cases[] = {{0, -1, "1", false}, {3, 8, "4", true}, {8, 8, "8", true}, {2, -1, "3", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.played << " of " << c.total);
        CMD_GF_CustomRuleResult reply = {};
        reply.nPlayedRounds = c.played;
        reply.nTotalRounds = c.total;
        scene->UpdateFriendRoomCustomRule(&reply);
        EXPECT_EQ(scene->PrivatePlayed(), c.played);
        EXPECT_EQ(scene->PrivateTotal(), c.total);
        if (F() == Fam::A) {
            gx::Node* board = TLSeekNodeByName(scene->GetLayout(), "board_privateinfo");
            ASSERT_NE(board, nullptr);
            EXPECT_EQ(board->isVisible(), c.boardShown);
            // Gives "-" for a text that is absent or hidden, so one comparison covers both the
            // value and whether it is shown.
            auto text = [&](const char* n) {
                auto* t = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(board, n));
                return t && t->isVisible() ? t->getString() : std::string("-");
            };
            // Without a total the number moves to a second text node, and numRoundTotal has to be
            // hidden.
            EXPECT_EQ(text(c.total == -1 ? "numRoundCur2" : "numRoundCur"), c.shown);
            EXPECT_EQ(text("numRoundTotal"), c.total == -1 ? "-" : std::to_string(c.total));
            EXPECT_EQ(text("numTimeOutCard"), "12");
        } else {
            gx::Node* panel = TLSeekNodeByName(scene->GetLayout(), "Panel_custom_rule");
            ASSERT_NE(panel, nullptr);
            // Unlike family A's board, this panel is up in every case, even before a hand has been
            // played.
            EXPECT_TRUE(panel->isVisible());
            auto* time = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(panel, "custom_time"));
            ASSERT_NE(time, nullptr);
            EXPECT_EQ(time->getString(), "12s");
        }
    }
}

TEST_P(ThirdFriendRoom, TheResultOfAFriendRoomHandNeitherCountsDownNorLeavesTheTable) {
    for (bool friendRoom : {true, false}) {
        SCOPED_TRACE(friendRoom);
        Build(1, 4, US_PLAYING, friendRoom ? SERVER_RULE_FRIEND : 0);
        StartHand(0, {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31});
        srv::GameEndRecord e;
        e.liuJu = 1;
        ASSERT_TRUE(Feed(S::GameEnd, srv::gameEnd(G().end, e)));
        gx::Node* endTime = TLSeekNodeByName(scene->ResultPanel(), "EndTime");
        ASSERT_NE(endTime, nullptr);
        stage.advance(1.0);
        ASSERT_TRUE(scene->ResultPanel()->isVisible());
        if (friendRoom) {
            EXPECT_FALSE(endTime->isVisible());
        }
        if (!friendRoom && F() != Fam::A) {
            EXPECT_TRUE(endTime->isVisible());
        }
        // Together with the second above this makes 31, well past the 20 of the result countdown,
        // so an exit that is going to happen has happened.
        stage.advance(30.0);
        EXPECT_EQ(frame.exits.size(), friendRoom ? 0u : 1u) << "the result seconds are 20";
        EXPECT_TRUE(scene->ResultPanel()->isVisible());
    }
}

TEST_P(ThirdFriendRoom, AUserLeavingSetsFamilyAsBoardBackToTheFirstHand) {
    for (bool friendRoom : {true, false}) {
        SCOPED_TRACE(friendRoom);
        Build(1, 4, US_PLAYING, friendRoom ? SERVER_RULE_FRIEND : 0);
        CMD_GF_CustomRuleResult reply = {};
        // With 3 of 8 played the board stands at hand 4, so a reset to "1" cannot be mistaken for
        // the starting state.
        reply.nPlayedRounds = 3;
        reply.nTotalRounds = 8;
        scene->UpdateFriendRoomCustomRule(&reply);
        gx::Node* board = TLSeekNodeByName(scene->GetLayout(), "board_privateinfo");
        // A layout may lack this board, but not family A's; there a missing node fails the test
        // instead of skipping it.
        if (!board) {
            EXPECT_NE(F(), Fam::A);
            continue;
        }
        const bool shown = board->isVisible();
        scene->EventUserLeave(2);
        // Ignores visibility, because the numbers are read after the board itself has been hidden.
        auto text = [&](const char* n) {
            auto* t = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(board, n));
            return t ? t->getString() : std::string("-");
        };
        if (F() == Fam::A && friendRoom) {
            EXPECT_FALSE(board->isVisible());
            EXPECT_EQ(text("numRoundCur"), "1");
            EXPECT_EQ(text("numRoundCur2"), "1");
        } else {
            EXPECT_EQ(board->isVisible(), shown);
        }
    }
}

TEST_P(ThirdFriendRoom, OutsideAFriendRoomZAndCKeepTheirRulePanelHidden) {
    if (F() == Fam::A) return;
    Build(1);
    CMD_GF_CustomRuleResult reply = {};
    reply.nPlayedRounds = 2;
    reply.nTotalRounds = 8;
    scene->UpdateFriendRoomCustomRule(&reply);
    gx::Node* panel = TLSeekNodeByName(scene->GetLayout(), "Panel_custom_rule");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
}

TEST_P(ThirdFriendRoom, TheTestButtonFollowsTheFamilysFlagAndOpensThePanel) {
    Build(1);
    srv::Config on;
    // The switch for the test button sits in config byte 16 for Z and in byte 14 for the other
    // families.
    if (F() == Fam::Z)
        on.b16 = 1;
    else
        on.b14 = 1;
    // The flag runs from off to on, which leaves the button visible for the tap below.
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        ASSERT_TRUE(Feed(S::Config, srv::gameConfig(F(), flag ? on : srv::Config{})));
        ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), {.banker = 0})));
        gx::Node* button = TLSeekNodeByName(scene->GetLayout(), "btn_test");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isVisible(), flag);
    }
    EXPECT_TRUE(Feed(S::LookOn, {}));
    const uint16_t test = 211;
    Bytes reply(43, 0);
    // With no panel open even a 43-byte reply counts as handled; its size matters only once a
    // panel is there to read it, and then 44 bytes are the least accepted here.
    EXPECT_TRUE(scene->OnSocketRead(200, test, reply.data(), 43)) << "no panel open: dropped";
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(scene->GetLayout(), "btn_test")));
    ASSERT_EQ(frame.of(210).size(), 1u) << "the panel asks for the counts";
    EXPECT_EQ(frame.of(210)[0].data, (Bytes{3, 255}));
    EXPECT_FALSE(scene->OnSocketRead(200, test, reply.data(), 43)) << "too short for the open panel";
    reply.resize(44, 0);
    EXPECT_TRUE(scene->OnSocketRead(200, test, reply.data(), 44));
}

} // namespace
} // namespace mj3test
