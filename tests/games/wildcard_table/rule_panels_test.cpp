// The friend-room rule panels of the four games as the friend-room dialog makes them through the game
// factory: the marks of a fresh panel, the choices tapped, the model and rounds they save, the players.
#include <cstring>

#include "core/state/game_kinds.h"
#include "core/util/node_search.h"
#include "games/wildcard/raduzov_mj/raduzov_mj_private_layer.h"
#include "games/wildcard/reredo_mj/reredo_mj_private_layer.h"
#include "games/wildcard/reredo_wh/reredo_wh_private_layer.h"
#include "games/wildcard/zivized_wh/zivized_wh_private_layer.h"
#include "tests/games/wildcard_table/table_fixture.h"
#include "tools/world/recording_host.h"

namespace wildtest {
namespace {

// The two flags say whether the game's layout has a players row and a rule row. The expected
// marks, the presence of the second buttons and the saved values all follow from them, so a game
// without a row is also checked for not having it.
struct PanelCase {
    Game game;
    const char* folder;
    bool players, rule;
};

TEST(WildRulePanels, TheFactoryMakesEachGamesPanelAndItsChoicesBecomeRuleBytes) {
    gxtest::TestStage stage;
    gxtest::RecordingHost host;
    // Registrations outlast a single test, so they are emptied here and again at the end. The four
    // calls below are then the only source of the kinds the factory finds.
    game_kinds::clearRegistrations();
    wildcard::registerZivizedWHGameKinds();
    wildcard::registerReredoWHGameKinds();
    wildcard::registerRaduzovMJGameKinds();
    wildcard::registerReredoMJGameKinds();
    CGlobalUnits* g = CGlobalUnits::getInstance();
    // The round count lies as a raw int32 at the start of the custom rule bytes. Copying it out
    // avoids any assumption about alignment.
    auto rounds = [g] {
        int32_t n = 0;
        std::memcpy(&n, g->m_FriendRoomCustomRule, sizeof n);
        return n;
    };
    for (const PanelCase& c : {PanelCase{Game::ZivizedWH, "Game/Zivized_WH/", false, false},
                               PanelCase{Game::ReredoWH, "Game/Reredo_WH/", false, false},
                               PanelCase{Game::RaduzovMJ, "Game/Raduzov_MJ/", true, false},
                               PanelCase{Game::ReredoMJ, "Game/Reredo_MJ/", true, true}}) {
        SCOPED_TRACE(NameOf(c.game));
        IFriendRoomModel* model = nullptr;
        gx::Layer* layer = GameManager::getInstance()->startupFriendRoomModel(KindOf(c.game), &model);
        auto* panel = dynamic_cast<friend_room_panel::RulePanelLayer*>(layer);
        ASSERT_NE(panel, nullptr);
        // The factory hands back the same object twice, as a layer and as a model. The cast comes
        // before the comparison because a class with several bases can have a different address
        // for each.
        ASSERT_EQ(static_cast<IFriendRoomModel*>(panel), model);
        stage.scene()->addChild(layer);
        stage.step();
        EXPECT_EQ(panel->folder(), c.folder);
        // A missing button and a hidden mark both give false, so the presence of the optional rows
        // is checked separately below.
        auto mark = [&](const std::string& button) {
            gx::Node* b = TLSeekNodeByName(panel->layout(), button);
            gx::Node* m = b ? b->getChildByName("select") : nullptr;
            return m && m->isVisible();
        };
        // A fresh panel: rounds 0, time 3, players 0, rule 0.
        EXPECT_TRUE(mark("game_jushu_0"));
        EXPECT_FALSE(mark("game_jushu_1"));
        EXPECT_TRUE(mark("time_3"));
        EXPECT_EQ(mark("players_0"), c.players);
        EXPECT_EQ(mark("game_rule_0"), c.rule);
        EXPECT_EQ(TLSeekNodeByName(panel->layout(), "players_1") != nullptr, c.players);
        EXPECT_EQ(TLSeekNodeByName(panel->layout(), "game_rule_1") != nullptr, c.rule);
        model->SeveFriendRoomModel();
        // Slot 0 holds the time choice: 3 here, 1 after time_1 is tapped. Slot 1 holds the rule
        // choice, and the other eight are expected to stay 0 in a fresh panel.
        EXPECT_EQ(std::vector<uint32_t>(g->m_FriendRoomModel, g->m_FriendRoomModel + 10),
                  (std::vector<uint32_t>{3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        // The first rounds button saves -1, not its index; game_jushu_2 saves 8 further down.
        EXPECT_EQ(rounds(), -1);
        EXPECT_EQ(model->GetPlayerCount(), 4);

        // The chosen button again only clicks.
        const size_t clicks = gx::Audio::instance().journal().size();
        ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(panel->layout(), "time_3")));
        EXPECT_GT(gx::Audio::instance().journal().size(), clicks);
        EXPECT_TRUE(mark("time_3"));

        // One list serves all four games: a button the panel lacks is passed over, while one that
        // is there must accept the tap.
        for (const char* b : {"game_jushu_2", "time_1", "players_1", "game_rule_1"})
            if (gx::Node* n = TLSeekNodeByName(panel->layout(), b)) {
                ASSERT_TRUE(gxtest::tapNode(n)) << b;
            }
        EXPECT_TRUE(mark("game_jushu_2"));
        EXPECT_FALSE(mark("game_jushu_0"));
        model->SeveFriendRoomModel();
        EXPECT_EQ(g->m_FriendRoomModel[0], 1u);
        EXPECT_EQ(g->m_FriendRoomModel[1], c.rule ? 1u : 0u);
        EXPECT_EQ(rounds(), 8);
        EXPECT_EQ(model->GetPlayerCount(), c.players ? 2 : 4);
        // The panel leaves the scene before the next game's is added, so neither panel nor model
        // may be used after this.
        layer->removeFromParent();
    }
    game_kinds::clearRegistrations();
}

} // namespace
} // namespace wildtest
