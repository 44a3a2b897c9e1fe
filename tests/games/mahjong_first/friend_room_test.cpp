// Friend rooms of QuZhou and LiShui: the rule panel from the factory with its choices as the model's
// bits, the rule sent to the server once the room exists (only in a friend room), the room's progress in
// the rule line; the other four kinds have no panel. And the hidden test panel: its button follows the
// server's switch, opens and closes the frame's panel, and the server's counts reach it.
#include <cstring>

#include "core/util/node_search.h"
#include "core/util/text_util.h"
#include "games/mahjong/first/mj_first_private_layer.h"
#include "tests/games/mahjong_first/first_fixture.h"
#include "tools/world/input.h"

namespace mjftest {
namespace {

// The server rule that makes Build's table a friend room; with the default rule of 0 it is an
// ordinary one.
constexpr uint32_t kFriendRule = 0x08000000;

// Opens the panel without any table, saves its state before and after a few taps, and reads the
// result where the model leaves it, in the global state.
TEST_F(FirstTable, TheRulePanelsChoicesBecomeTheModelsBitsAndTheRounds) {
    // Build normally registers the kinds. No table is built here, so the factory has to be filled
    // by hand first.
    RegisterFirstGroup();
    struct Case {
        Game game;
        bool panel;
    };
    for (const Case& c : {Case{Game::QuZhou, true}, Case{Game::LiShui, true}, Case{Game::RediZovu, false},
                          Case{Game::DuQiao, false}, Case{Game::RerUdo, false}, Case{Game::PingYang, false}}) {
        SCOPED_TRACE(srv::nameOf(c.game));
        IFriendRoomModel* model = nullptr;
        gx::Layer* layer = GameManager::getInstance()->startupFriendRoomModel(srv::kindOf(c.game), &model);
        ASSERT_EQ(layer != nullptr, c.panel);
        if (!layer) continue;
        stage.scene()->addChild(layer);
        stage.step();
        auto* panel = dynamic_cast<friend_room_panel::RulePanelLayer*>(layer);
        ASSERT_NE(panel, nullptr);
        CGlobalUnits* g = CGlobalUnits::getInstance();
        // Saving writes the choices to the global state, from which two model words and the rounds
        // are read back. The rounds lie in the first bytes of a raw rule buffer, hence the copy
        // instead of a cast.
        auto saved = [&] {
            model->SeveFriendRoomModel();
            int rounds = 0;
            std::memcpy(&rounds, g->m_FriendRoomCustomRule, sizeof rounds);
            return std::array<int64_t, 3>{g->m_FriendRoomModel[0], g->m_FriendRoomModel[1], rounds};
        };
        // The untouched panel's choices. The parentheses around the array keep the macro from
        // splitting its arguments at the commas in the braces.
        EXPECT_EQ(saved(), (std::array<int64_t, 3>{8, 1, -1}));
        EXPECT_EQ(model->GetPlayerCount(), 4);
        // One choice is tapped in each of four groups, and everything read back differs from the
        // defaults: 8, 1, -1 and four players become 1, 2, 8 and two.
        for (const char* name : {"game_rule_1", "time_0", "game_jushu_2", "players_1"})
            ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(panel->layout(), name))) << name;
        EXPECT_EQ(saved(), (std::array<int64_t, 3>{1, 2, 8}));
        EXPECT_EQ(model->GetPlayerCount(), 2);
        // Taken off the stage so that the next game's taps cannot meet this panel.
        layer->removeFromParent();
    }
}

// Two conditions must both hold, a game with friend rooms and a table under the friend rule. The
// rows break one at a time: QuZhou without the rule, RediZovu and PingYang with it.
TEST_F(FirstTable, TheRuleGoesToTheServerOnlyOnceAFriendRoomExists) {
    const uint32_t model[10] = {1, 2};
    struct Case {
        Game game;
        uint32_t rule;
        bool sent;
    };
    const Case cases[] = {{Game::QuZhou, kFriendRule, true}, {Game::LiShui, kFriendRule, true},
                          {Game::QuZhou, 0, false},          {Game::RediZovu, kFriendRule, false},
                          {Game::PingYang, kFriendRule, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(srv::nameOf(c.game));
        Build(c.game, 0, 4, US_PLAYING, c.rule);
        scene->EventCreateFriendRoomSuccess(model);
        if (c.sent) {
            ASSERT_EQ(frame.of(200).size(), 1u);
            // Of the model's ten words the first two are sent, each as four bytes with the lowest
            // first: 1 and 2 give eight bytes.
            EXPECT_EQ(frame.of(200)[0].data, (Bytes{1, 0, 0, 0, 2, 0, 0, 0}));
        } else {
            EXPECT_TRUE(frame.of(200).empty());
        }
    }
}

// Follows the rule line from hidden through the configuration to the first progress report, and
// compares its text with one made from the same language strings the client uses.
TEST_F(FirstTable, TheRoomsProgressFillsTheRuleLine) {
    struct Case {
        Game game;
        int32_t played, total;
        const char* rounds;
        bool byConfig; // the configuration shows the line before any progress
    };
    // The line names the round being played, one more than those finished: 3 of 8 shows 4. After
    // the last round 8 + 1 is held at 8, and a total of -1 means that no total is shown.
    const Case cases[] = {{Game::QuZhou, 3, 8, "第4/8局", true},
                          {Game::LiShui, 8, 8, "第8/8局", false},
                          {Game::QuZhou, 5, -1, "第6局", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(srv::nameOf(c.game));
        Build(c.game, 0, 4, US_PLAYING, kFriendRule);
        gx::Node* line = TLSeekNodeByName(scene->GetLayout(), "Panel_custom_rule");
        ASSERT_NE(line, nullptr);
        EXPECT_FALSE(line->isVisible());
        ASSERT_TRUE(Feed(100, srv::gameConfig(1, 15, 10, 12, 8, 0, 1)));
        // QuZhou shows the line as soon as the configuration comes, LiShui waits for the progress
        // below.
        EXPECT_EQ(line->isVisible(), c.byConfig);
        CMD_GF_CustomRuleResult progress = {};
        progress.nPlayedRounds = c.played;
        progress.nTotalRounds = c.total;
        scene->UpdateFriendRoomCustomRule(&progress);
        EXPECT_TRUE(line->isVisible());
        // The scene keeps the number as it came; the added one belongs to the text alone.
        EXPECT_EQ(scene->RoundsPlayed(), c.played);
        auto text = [&](const char* name) {
            return dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(line, name))->getString();
        };
        const char* format = CGlobalUnits::getInstance()->language(c.total == -1 ? "PrivateRoomGameNo" : "PrivateRoomGameNo2");
        // An empty format would give an empty expected text, which a line that was left blank
        // would match.
        ASSERT_STRNE(format, "");
        char expected[64];
        if (c.total == -1)
            std::snprintf(expected, sizeof expected, format, c.played + 1);
        else
            std::snprintf(expected, sizeof expected, format, std::min(c.played + 1, c.total), c.total);
        EXPECT_EQ(text("game_jushu"), expected);
        // The time is the fourth value of the configuration fed above, 12 here so that it cannot
        // be mistaken for the 15 a table starts with.
        EXPECT_EQ(text("custom_time"), "12s");
    }
    // Outside a friend room the line stays hidden.
    Build(Game::QuZhou, 0);
    ASSERT_TRUE(Feed(100, srv::gameConfig(1, 15, 10, 12, 8, 0, 1)));
    EXPECT_FALSE(TLSeekNodeByName(scene->GetLayout(), "Panel_custom_rule")->isVisible());
}

TEST_F(FirstTable, ProgressBeforeTheConfigurationShowsTheTimesTheTableWasBuiltWith) {
    // The clocks run 15 s until the configuration comes; the rule line tells the same time, and the
    // room's first rule.
    for (Game game : {Game::QuZhou, Game::LiShui}) {
        SCOPED_TRACE(srv::nameOf(game));
        Build(game, 0, 4, US_PLAYING, kFriendRule);
        CMD_GF_CustomRuleResult progress = {};
        progress.nPlayedRounds = 0;
        progress.nTotalRounds = 8;
        // No sub 100 has been fed, so the line has to take its time and rule from what the scene
        // was built with.
        scene->UpdateFriendRoomCustomRule(&progress);
        gx::Node* line = TLSeekNodeByName(scene->GetLayout(), "Panel_custom_rule");
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->isVisible());
        auto text = [&](const char* name) {
            return dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(line, name))->getString();
        };
        EXPECT_EQ(text("custom_time"), "15s");
        EXPECT_EQ(text("custom_rule"), GetPlistText("MODE_0", scene->Settings().configPlist));
    }
}

// Taps the button twice, to open and to close the panel, and feeds the counts of sub 211 before
// and during that time, because the scene treats them differently with the panel open.
TEST_F(FirstTable, TheTestButtonFollowsTheServersSwitchAndOpensTheFramesPanel) {
    struct Case {
        Game game;
        bool hooked;
    };
    for (const Case& c : {Case{Game::QuZhou, true}, Case{Game::RediZovu, true}, Case{Game::LiShui, true},
                          Case{Game::PingYang, true}, Case{Game::DuQiao, false}, Case{Game::RerUdo, false}}) {
        SCOPED_TRACE(srv::nameOf(c.game));
        Build(c.game, 0);
        ASSERT_TRUE(Feed(100, srv::gameConfig(1, 15, 10, 15, 8, 1)));
        ASSERT_TRUE(Feed(101, srv::gameStart(c.game, {})));
        gx::Node* button = TLSeekNodeByName(scene->GetLayout(), "btn_test");
        // A game without the test panel may lack the button altogether, so a missing node counts
        // as not shown.
        const bool shown = button && button->isVisible();
        EXPECT_EQ(shown, c.hooked);
        if (!c.hooked) {
            EXPECT_TRUE(Feed(211, Bytes(44, 1))) << "an unknown sub";
            continue;
        }
        EXPECT_TRUE(Feed(211, Bytes(44, 1))) << "no panel open: accepted and dropped";
        ASSERT_TRUE(gxtest::tapNode(button));
        ASSERT_NE(scene->getChildByTag(200), nullptr);
        ASSERT_EQ(frame.of(210).size(), 1u);
        // Opening the panel asks the server at once with this one message.
        EXPECT_EQ(frame.of(210)[0].data, (Bytes{3, 255}));
        // With the panel open the length is checked: 43 bytes are one short and refused, 44 are
        // taken.
        EXPECT_FALSE(Feed(211, Bytes(43, 1)));
        EXPECT_TRUE(Feed(211, Bytes(44, 1)));
        ASSERT_TRUE(gxtest::tapNode(button));
        EXPECT_EQ(scene->getChildByTag(200), nullptr);
    }
    // A configuration with the switch off keeps the button hidden.
    Build(Game::QuZhou, 0);
    ASSERT_TRUE(Feed(100, srv::gameConfig(1, 15, 10, 15, 8, 0)));
    ASSERT_TRUE(Feed(101, srv::gameStart(Game::QuZhou, {})));
    EXPECT_FALSE(TLSeekNodeByName(scene->GetLayout(), "btn_test")->isVisible());
}

} // namespace
} // namespace mjftest
