// Each of the six first-group tables over the loopback to the scripted game server: the player sits
// down, gets ready, sees the dice and the deal with their done messages after them, discards the drawn
// tile by a double tap, answers hu from the menu, sees the win and the result panel, and gets ready
// again.
#include "core/net/net_room.h"
#include "core/util/node_search.h"
#include "games/mahjong/duqiao/duqiao_mj_scene.h"
#include "games/mahjong/lishui/lishui_mj_scene.h"
#include "games/mahjong/pingyang/pingyang_mj_scene.h"
#include "games/mahjong/quzhou/quzhou_mj_scene.h"
#include "games/mahjong/redizovu/redizovu_mj_scene.h"
#include "games/mahjong/rerudo/lhmj_mj_scene.h"
#include "tests/support/card_table_loop.h"
#include "tests/support/mj_first_records.h"

namespace {

namespace srv = qmtest::mjf;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;
using srv::Game;

constexpr uint32_t kSelf = 6101;
constexpr uint16_t kTable = 3;
constexpr uint16_t kMyChair = 1;

void RegisterFirstGroup() {
    mahjong::registerQuZhouGameKinds();
    mahjong::registerRediZovuGameKinds();
    mahjong::registerDuQiaoGameKinds();
    mahjong::registerRerUdoGameKinds();
    mahjong::registerLiShuiGameKinds();
    mahjong::registerPingYangGameKinds();
}

class FirstLoop : public qmtest::CardTableLoop<mjf::FirstSceneBase>, public ::testing::WithParamInterface<Game> {
protected:
    FirstLoop()
        : CardTableLoop(kSelf, srv::kindOf(GetParam()), srv::kindOf(GetParam()), RegisterFirstGroup, kTable, kMyChair,
                        6200u, {{100, srv::gameConfig(5, 15, 10, 15, 8, 0)}}) {}

    Game game() const { return GetParam(); }
    uint8_t hand() const { return srv::handOf(game()); }
    // Sorted as the server deals it: one tile short of a full hand.
    Bytes dealt() const {
        Bytes h = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x15, 0x15, 0x15, 0x21, 0x22, 0x23, 0x05};
        if (game() == Game::PingYang) h.insert(h.end(), {0x06, 0x07, 0x08});
        return h;
    }
    gx::Vec2 slotAt(int i) {
        gx::Node* n = table()->HandSlot(0, i);
        const gx::Size s = n->getContentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    void doubleTap(int slot) {
        gxtest::tap(slotAt(slot));
        m_stage.step();
        gxtest::tap(slotAt(slot));
        m_stage.step();
    }
    std::vector<uint16_t> gameSubs() {
        std::vector<uint16_t> out;
        for (const auto& r : gameRequests())
            out.push_back(r.sub);
        return out;
    }
};

TEST_P(FirstLoop, AHandFromTheSeatThroughTapsToTheResultAndTheNextReady) {
    const Game g = game();
    setScene(0, srv::statusFree(g, true, true));
    enterRoom();
    net_room::sendSitDown(kTable, kMyChair, nullptr);
    ASSERT_TRUE(m_server.waitForSitDown());
    mjf::FirstSceneBase* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->Settings().kind, srv::kindOf(g));
    ASSERT_EQ(t->MyChair(), kMyChair);
    ASSERT_TRUE(m_stage.runUntil([&] { return shown("BtnReady"); }, 5.0));
    ASSERT_TRUE(tap("BtnReady"));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    for (uint16_t c = 0; c < 4; ++c)
        status(c, US_PLAYING);

    // The dice and the deal, each acknowledged when its animation ends.
    srv::Start start;
    start.banker = 0;
    start.dice = {2, 3, 4, 5};
    ASSERT_TRUE(serve({{101, srv::gameStart(g, start)}}, [&] { return t->GameStatus() == mjf::GS_MJ_DICE; }));
    m_stage.advance(3.0);
    ASSERT_TRUE(await(200, 3)) << Describe(m_transcript);
    ASSERT_TRUE(serve({{102, srv::startSend(dealt())}}, [&] { return t->GameStatus() == mjf::GS_MJ_DEAL; }));
    m_stage.advance(6.0);
    ASSERT_TRUE(await(200, 4)) << Describe(m_transcript);

    // The banker discards and nobody claims it; the own draw goes back by a double tap.
    srv::StartOut out;
    out.current = 0;
    const uint8_t small = static_cast<uint8_t>(hand() - 1);
    out.counts = {static_cast<uint8_t>(hand()), small, small, small};
    out.own = dealt();
    srv::Draw mine;
    mine.current = kMyChair;
    mine.tile = 0x29;
    mine.count = hand();
    ASSERT_TRUE(serve({{103, srv::startOut(g, out)},
                       {104, srv::outCard(g, 0, 0x27, 13)},
                       {116, srv::operateCancel(0, 0x27, 0)},
                       {105, srv::sendCard(g, mine)}},
                      [&] { return t->HandCount(kMyChair) == hand() && t->TouchCardEnabled(); }));
    EXPECT_EQ(t->DiscardCount(0), 1);
    doubleTap(hand() - 1);
    auto drawn = await(200, 1);
    ASSERT_TRUE(drawn) << Describe(m_transcript);
    EXPECT_EQ(drawn->data, (Bytes{0x29, static_cast<uint8_t>(hand() - 1)}));

    // Chair 2 draws and discards 0x05; the own win is answered from the menu.
    srv::Draw other;
    other.current = 2;
    other.count = hand();
    ASSERT_TRUE(serve({{104, srv::outCard(g, kMyChair, 0x29, static_cast<uint8_t>(hand() - 1))},
                       {105, srv::sendCard(g, other)},
                       {104, srv::outCard(g, 2, 0x05, 2)},
                       {106, srv::operateNotify(g, 0xFFFF, 0x80, 0x05, 6)}},
                      [&] { return shown("PanelOperateNotify"); }));
    ASSERT_TRUE(tapShown(TLSeekNodeByName(find("PanelOperateNotify"), "BtnHu")));
    auto hu = await(200, 2);
    ASSERT_TRUE(hu) << Describe(m_transcript);
    EXPECT_EQ(hu->data, (Bytes{0x80, 0, 0xFF}));

    srv::Hu win;
    win.provider = 2;
    win.tile = 0x05;
    win.flags[kMyChair] = 0x01;
    win.hands[kMyChair] = dealt();
    win.hands[kMyChair].push_back(0x05);
    ASSERT_TRUE(serve({{108, srv::huResult(g, win)}}, [&] { return t->HuFlags(kMyChair) != 0; }));
    srv::End end;
    end.provider = 2;
    end.tile = 0x05;
    end.flags[kMyChair] = 0x01;
    end.total[kMyChair] = 6;
    end.score = {-20, 60, -20, -20};
    end.hands = win.hands;
    ASSERT_TRUE(serve({{109, srv::gameEnd(g, end)}}, [&] { return t->GameStatus() == mjf::GS_MJ_FREE; }));
    ASSERT_TRUE(m_stage.runUntil([&] { return visible(t->ResultPanel()); }, 5.0));
    // Rows from the banker (chair 0) backwards: the own chair 1 is the last.
    gx::Node* own = TLSeekNodeByName(t->ResultPanel(), "EndPanel3");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(picture(TLSeekNodeByName(own, "chengbao")), "majiang/end_hu.png");
    EXPECT_EQ(textOf(TLSeekNodeByName(own, "goldCount")), "+60");
    for (uint16_t c = 0; c < 4; ++c)
        status(c, US_SIT);
    ASSERT_TRUE(m_stage.runUntil(
        [&] {
            const tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
            return me && me->cbUserStatus == US_SIT;
        },
        5.0));
    ASSERT_TRUE(tapShown(TLSeekNodeByName(t->ResultPanel(), "ButtonConuite")));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    EXPECT_FALSE(visible(t->ResultPanel()));
    EXPECT_EQ(gameSubs(), (std::vector<uint16_t>{3, 4, 1, 2})) << Describe(m_transcript);
}

INSTANTIATE_TEST_SUITE_P(SixGames, FirstLoop, ::testing::ValuesIn(srv::kGames),
                         [](const ::testing::TestParamInfo<Game>& info) { return srv::nameOf(info.param); });

} // namespace
