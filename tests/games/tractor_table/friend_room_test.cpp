// RazevUrud HW friend rooms: the rule panel's choices become the model and the hand count, the table
// sends the first two words as the custom rule once the room exists, and shows the frame's hand counter.
#include "tests/games/tractor_table/table_fixture.h"

#include <cstring>

#include "core/state/game_kinds.h"
#include "frame/friend_room_rule_panel.h"
#include "games/tractor/razevurud_hw/razevurud_hw_private_layer.h"
#include "tests/support/layout_check.h"
#include "tools/world/recording_host.h"

namespace tractortest {
namespace {

TEST(RazevUrudHWPanel, LayoutHasEveryButtonAndMark) {
    gxtest::TestStage stage;
    EXPECT_TRUE(gxtest::layoutHasNames("Game/RazevUrud_HW/GamePrivateLayer.csb",
                                       {gxtest::seek("game_jushu_3/select"), gxtest::seek("time_3/select"),
                                        gxtest::seek("players_1/select")}));
}

class RazevUrudHWFriendRoom : public TractorTable {
protected:
    // The panel the lobby's friend-room screen makes for kind 68, on the stage.
    tractor::RazevUrudHWPrivateLayer* MakePanel(IFriendRoomModel** model) {
        game_kinds::clearRegistrations();
        tractor::registerRazevUrudHWGameKinds();
        gx::Layer* layer = GameManager::getInstance()->startupFriendRoomModel(68, model);
        auto* panel = dynamic_cast<tractor::RazevUrudHWPrivateLayer*>(layer);
        if (!panel) return nullptr;
        stage.scene()->addChild(layer);
        stage.step();
        return panel;
    }
    bool Tap(tractor::RazevUrudHWPrivateLayer* panel, const char* name) {
        return gxtest::tapNode(TLSeekNodeByName(panel->layout(), name));
    }
    gxtest::RecordingHost host;
};

TEST_F(RazevUrudHWFriendRoom, ThePanelsChoicesReachTheTableAsSub200AndTheCounterShows) {
    IFriendRoomModel* model = nullptr;
    auto* panel = MakePanel(&model);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->folder(), "Game/RazevUrud_HW/");
    CGlobalUnits* g = CGlobalUnits::getInstance();
    // Untouched: no limit on the hands, time option 3, four players.
    model->SeveFriendRoomModel();
    EXPECT_EQ(g->m_FriendRoomModel[0], 8u);
    EXPECT_EQ(g->m_FriendRoomModel[1], 1u);
    int32_t rounds = 0;
    std::memcpy(&rounds, g->m_FriendRoomCustomRule, sizeof rounds);
    EXPECT_EQ(rounds, -1);
    EXPECT_EQ(model->GetPlayerCount(), 4);
    EXPECT_TRUE(TLSeekNodeByName(TLSeekNodeByName(panel->layout(), "time_3"), "select")->isVisible());

    // Three players, 8 hands, time option 1.
    ASSERT_TRUE(Tap(panel, "game_jushu_2"));
    ASSERT_TRUE(Tap(panel, "time_1"));
    ASSERT_TRUE(Tap(panel, "players_1"));
    EXPECT_TRUE(TLSeekNodeByName(TLSeekNodeByName(panel->layout(), "players_1"), "select")->isVisible());
    EXPECT_FALSE(TLSeekNodeByName(TLSeekNodeByName(panel->layout(), "players_0"), "select")->isVisible());
    EXPECT_FALSE(TLSeekNodeByName(TLSeekNodeByName(panel->layout(), "time_3"), "select")->isVisible());
    model->SeveFriendRoomModel();
    EXPECT_EQ(model->GetPlayerCount(), 3);
    std::memcpy(&rounds, g->m_FriendRoomCustomRule, sizeof rounds);
    EXPECT_EQ(rounds, 8);
    uint32_t words[10];
    std::memcpy(words, g->m_FriendRoomModel, sizeof words);
    EXPECT_EQ(words[0], 2u);
    EXPECT_EQ(words[1], 1u);
    panel->removeFromParent();

    // The room exists: the table of three sends the two words, outside a friend room nothing.
    for (uint32_t rule : {0u, static_cast<uint32_t>(SERVER_RULE_FRIEND)}) {
        SCOPED_TRACE(rule);
        Build(kRazev3, 0, rule);
        frame.sent.clear();
        scene->EventCreateFriendRoomSuccess(words);
        ASSERT_EQ(frame.sent.size(), rule ? 1u : 0u);
        if (rule) {
            EXPECT_EQ(frame.sent[0].main, 200);
            EXPECT_EQ(frame.sent[0].sub, 200);
            EXPECT_EQ(frame.sent[0].data, (Bytes{2, 0, 0, 0, 1, 0, 0, 0}));
        }
        if (rule) break;
        scene->removeFromParent();
    }

    struct Case {
        int32_t played, total;
        const char* cur;
        const char* cur2;
        const char* of;
    };
    for (const Case& c : {Case{0, 8, "1", "", "8"}, Case{3, 8, "4", "", "8"}, Case{15, 16, "16", "", "16"},
                          Case{16, 16, "16", "", "16"}, Case{5, -1, "", "6", ""},
                          // The server's count at its top still shows the next round, without overflow.
                          Case{INT32_MAX, -1, "", "2147483648", ""}}) {
        SCOPED_TRACE(std::to_string(c.played) + "/" + std::to_string(c.total));
        CMD_GF_CustomRuleResult result{};
        result.nPlayedRounds = c.played;
        result.nTotalRounds = c.total;
        scene->UpdateFriendRoomCustomRule(&result);
        EXPECT_EQ(TextOf(Find("board_privateinfo", "numRoundCur")), c.cur);
        EXPECT_EQ(TextOf(Find("board_privateinfo", "numRoundCur2")), c.cur2);
        EXPECT_EQ(TextOf(Find("board_privateinfo", "numRoundTotal")), c.of);
        EXPECT_EQ(Shown("board_privateinfo", "wordRound2"), c.total == -1);
        EXPECT_EQ(Shown("board_privateinfo", "symbolDivide"), c.total != -1);
        if (c.played != 0) {
            EXPECT_TRUE(Shown("board_privateinfo"));
        }
    }
    scene->removeFromParent();
    game_kinds::clearRegistrations();
}

} // namespace
} // namespace tractortest
