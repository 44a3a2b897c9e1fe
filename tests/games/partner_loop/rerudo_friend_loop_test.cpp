// A RerUdo Vivuz friend room over the loopback: the player picks the rounds and the out-card time on the
// game's rule panel, sits at the friend room's table on the scripted game server, and when the server
// reports the room made the table sends the time choice (sub 300); the frame's rule reply then shows the
// round counter and the out-card time at the table.
#include <vector>

#include "core/state/game_manager.h"
#include "core/state/records.h"
#include "games/partner/rerudo_forty/rerudo_forty_private_layer.h"
#include "games/partner/rerudo_forty/rerudo_forty_register.h"
#include "games/partner/rerudo_forty/rerudo_forty_scene.h"
#include "tests/support/card_table_loop.h"
#include "tests/support/partner_records.h"

namespace rerudoloop {
namespace {

namespace srv = qmtest::partner;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;

constexpr uint32_t kSelf = 1800;
constexpr uint16_t kServerId = 74;
constexpr uint16_t kTable = 5;
constexpr uint16_t kMyChair = 2;

class RerUdoFriendLoop : public qmtest::CardTableLoop<RerUdo_FortyScene> {
protected:
    RerUdoFriendLoop()
        : CardTableLoop(kSelf, RerUdo_FortyScene::kKindID, kServerId, partner::registerRerUdoFortyGameKinds,
                        kTable, kMyChair, 1900u, {}) {}

    // The room is a friend room; the player sits at the table, the others too.
    void enterFriendRoom() {
        qmtest::ScriptedGameServer::Script script;
        script.tables = m_tables;
        script.chairs = m_chairs;
        script.rule = SERVER_RULE_FRIEND;
        script.tableStates.assign(m_tables, {0, 0});
        for (uint16_t c = 0; c < m_chairs; ++c)
            script.users.push_back(user(c, US_SIT, true));
        script.freeTable = m_table;
        script.freeChair = m_myChair;
        connect(script);
    }
};

TEST_F(RerUdoFriendLoop, ThePanelsChoiceReachesTheServerAndTheRulesShowAtTheTable) {
    // The rule panel of the friend-room screen: eight rounds, 30 seconds.
    IFriendRoomModel* model = nullptr;
    gx::Layer* panel = GameManager::getInstance()->startupFriendRoomModel(RerUdo_FortyScene::kKindID, &model);
    ASSERT_NE(dynamic_cast<RerUdoFortyPrivateLayer*>(panel), nullptr);
    m_stage.scene()->addChild(panel);
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(panel, "game_jushu_2")));
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(panel, "time_1")));
    model->SeveFriendRoomModel();
    panel->removeFromParent();

    setScene(0, srv::rerudoFree(1, 20, 120));
    enterFriendRoom();
    RerUdo_FortyScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetOutCardTime(), 120u) << "the free snapshot's time";

    // The room is made: the creator's table sends the time choice.
    const Bytes made = {kTable, 0, 0, 0, '8', '0', '0', '8', 0};
    m_server.sendToClient(3, 105, made);
    ASSERT_TRUE(m_stage.runUntil([&] { return t->GetOutCardTime() == 30; }, 5.0));
    auto rule = await(200, 300);
    ASSERT_TRUE(rule) << Describe(m_transcript);
    EXPECT_EQ(rule->data, Bytes({1, 0, 0, 0, 0, 0, 0, 0}));

    // The frame's rule reply: two rounds of eight played.
    Bytes reply(28, 0);
    reply[0] = 2;
    reply[4] = 8;
    m_server.sendToClient(100, 106, reply);
    ASSERT_TRUE(m_stage.runUntil([&] { return textOf(find("Text_JuShu")) == "第3/8局"; }, 5.0));
    EXPECT_TRUE(shown("Text_OutCardTime"));
    EXPECT_EQ(textOf(find("Text_OutCardTime")), "30s");

    // The server's own word on the time comes back with the next rule reply.
    m_server.sendToClient(200, 300, Bytes{60, 0, 0, 0});
    reply[0] = 3;
    m_server.sendToClient(100, 106, reply);
    ASSERT_TRUE(m_stage.runUntil([&] { return textOf(find("Text_OutCardTime")) == "60s"; }, 5.0));
    EXPECT_EQ(textOf(find("Text_JuShu")), "第4/8局");
}

} // namespace
} // namespace rerudoloop
