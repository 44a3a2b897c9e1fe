// Each of the six first-group tables over the loopback to the scripted game server: the player sits
// down, gets ready, sees the dice and the deal with their done messages after them, discards the drawn
// tile by a double tap, answers hu from the menu, sees the win and the result panel, and gets ready
// again; and the same table dropped and re-entered in each status of its game comes back as it stood.
#include <functional>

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
// The own chair is not the banker's chair 0, so the deal leaves it one tile short and it needs a
// draw (105) before it can discard.
constexpr uint16_t kMyChair = 1;

void RegisterFirstGroup() {
    mahjong::registerQuZhouGameKinds();
    mahjong::registerRediZovuGameKinds();
    mahjong::registerDuQiaoGameKinds();
    mahjong::registerRerUdoGameKinds();
    mahjong::registerLiShuiGameKinds();
    mahjong::registerPingYangGameKinds();
}

// The game under test is the test parameter, so each TEST_P body runs once for each game and must
// take hand sizes and record layouts from game(), not from constants.
class FirstLoop : public qmtest::CardTableLoop<mjf::FirstSceneBase>, public ::testing::WithParamInterface<Game> {
protected:
    FirstLoop()
        : CardTableLoop(kSelf, srv::kindOf(GetParam()), srv::kindOf(GetParam()), RegisterFirstGroup, kTable, kMyChair,
                        6200u, {{100, srv::gameConfig(5, 15, 10, 15, 8, 0)}}) {}

    Game game() const { return GetParam(); }
    // Tiles in a hand that has just drawn, so a resting hand is one less: 13 of 14, or 16 of 17
    // for PingYang, as dealt() builds them.
    uint8_t hand() const { return srv::handOf(game()); }
    // Sorted as the server deals it: one tile short of a full hand.
    Bytes dealt() const {
        // Four complete sets and a lone 0x05: a second 0x05 makes the pair, which is why chair 2
        // later discards that tile. It must not contain 0x29, the tile the tests draw.
        Bytes h = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x15, 0x15, 0x15, 0x21, 0x22, 0x23, 0x05};
        // The longer hand gets a fifth set, 13 + 3 = 16 tiles, and still waits for 0x05.
        if (game() == Game::PingYang) h.insert(h.end(), {0x06, 0x07, 0x08});
        return h;
    }
    // The middle of the slot as it stands now, turned from the node's own coordinates into the
    // world coordinates that a tap takes.
    gx::Vec2 slotAt(int i) {
        gx::Node* n = table()->HandSlot(0, i);
        const gx::Size s = n->getContentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    // The position is worked out again for the second tap, because the first one raises the tile.
    void doubleTap(int slot) {
        gxtest::tap(slotAt(slot));
        m_stage.step();
        gxtest::tap(slotAt(slot));
        m_stage.step();
    }
    // Keeps order and repeats, so comparing the whole list at the end of a test also catches a
    // message sent twice or one nobody expected.
    std::vector<uint16_t> gameSubs() {
        std::vector<uint16_t> out;
        for (const auto& r : gameRequests())
            out.push_back(r.sub);
        return out;
    }
};

// Each step serves records and then waits for the state they should bring about before it taps or
// goes on; tapping earlier would race the loopback.
TEST_P(FirstLoop, AHandFromTheSeatThroughTapsToTheResultAndTheNextReady) {
    const Game g = game();
    // Set before the room is entered, so the record is in place when the table opens after the
    // sit-down.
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
    // Waits only until the dice status is reached; the time for the animation is given by the
    // advance after it, and message 3 is due once that has run.
    ASSERT_TRUE(serve({{101, srv::gameStart(g, start)}}, [&] { return t->GameStatus() == mjf::GS_MJ_DICE; }));
    m_stage.advance(3.0);
    ASSERT_TRUE(await(200, 3)) << Describe(m_transcript);
    ASSERT_TRUE(serve({{102, srv::startSend(dealt())}}, [&] { return t->GameStatus() == mjf::GS_MJ_DEAL; }));
    m_stage.advance(6.0);
    ASSERT_TRUE(await(200, 4)) << Describe(m_transcript);

    // The banker discards and nobody claims it; the own draw goes back by a double tap.
    srv::StartOut out;
    out.current = 0;
    // Only the banker starts with the full count, for example 14, 13, 13, 13.
    const uint8_t small = static_cast<uint8_t>(hand() - 1);
    out.counts = {static_cast<uint8_t>(hand()), small, small, small};
    out.own = dealt();
    srv::Draw mine;
    mine.current = kMyChair;
    mine.tile = 0x29;
    mine.count = hand();
    // Four records in one go: the banker's discard, the end of the offer on it, then the own draw.
    // The count shows that the draw arrived, the touch flag that a tap will be taken.
    ASSERT_TRUE(serve({{103, srv::startOut(g, out)},
                       {104, srv::outCard(g, 0, 0x27, 13)},
                       {116, srv::operateCancel(0, 0x27, 0)},
                       {105, srv::sendCard(g, mine)}},
                      [&] { return t->HandCount(kMyChair) == hand() && t->TouchCardEnabled(); }));
    EXPECT_EQ(t->DiscardCount(0), 1);
    // The drawn tile stands in the last slot, so the request carries 0x29 and index 13, or 16 for
    // PingYang.
    doubleTap(hand() - 1);
    auto drawn = await(200, 1);
    ASSERT_TRUE(drawn) << Describe(m_transcript);
    EXPECT_EQ(drawn->data, (Bytes{0x29, static_cast<uint8_t>(hand() - 1)}));

    // Chair 2 draws and discards 0x05; the own win is answered from the menu.
    srv::Draw other;
    other.current = 2;
    other.count = hand();
    // The server's echo of the own discard comes first; the client's request alone does not move
    // the game on.
    ASSERT_TRUE(serve({{104, srv::outCard(g, kMyChair, 0x29, static_cast<uint8_t>(hand() - 1))},
                       {105, srv::sendCard(g, other)},
                       {104, srv::outCard(g, 2, 0x05, 2)},
                       {106, srv::operateNotify(g, 0xFFFF, 0x80, 0x05, 6)}},
                      [&] { return shown("PanelOperateNotify"); }));
    ASSERT_TRUE(tapShown(TLSeekNodeByName(find("PanelOperateNotify"), "BtnHu")));
    auto hu = await(200, 2);
    ASSERT_TRUE(hu) << Describe(m_transcript);
    // Hu names neither the tile nor a weave: the action 0x80 is followed by 0 and 0xFF.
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
    // The three losers pay 20 each, so the own row must read +60.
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
    // The seat status comes back over the connection, so the tap for the next hand waits until the
    // client's own record shows it.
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

TEST_P(FirstLoop, DroppedAndReenteredInEachStatusTheTableComesBackAsItStood) {
    const Game g = game();
    // RerUdo has no flower status: it plays in 103 and uses 104 for the hand result, where the
    // other games have flowers in 103 and play in 104.
    const bool rerudo = g == Game::RerUdo;
    srv::Snap s;
    s.banker = 0;
    s.own = dealt();
    s.left = 70;
    // Copied after the common fields are set; a later change to s would not reach the copies.
    srv::Snap flower = s;
    flower.flowerUser = 2;
    flower.counts = {static_cast<uint8_t>(hand()), static_cast<uint8_t>(hand() - 1), static_cast<uint8_t>(hand() - 1),
                     static_cast<uint8_t>(hand() - 1)};
    srv::Snap play = s;
    play.current = kMyChair;
    play.own.push_back(0x29);
    // Chair 3 has a peng on the table, so three tiles fewer in hand: 13 - 3 = 10, or 13 for
    // PingYang. The own chair is full because it has just drawn 0x29.
    play.counts = {static_cast<uint8_t>(hand() - 1), hand(), static_cast<uint8_t>(hand() - 1),
                   static_cast<uint8_t>(hand() - 4)};
    play.discards[0] = {0x27, 0x28};
    play.weaves[3] = {{0x08, 0x33, 1, 0}};
    // With 5.5 seconds of the turn already gone, the restored clock must show 10.
    play.elapsedMs = 5500;
    play.trustee = {0, 0, 1, 0};
    srv::Snap result = s;
    result.huFlags[2] = 0x01;
    result.provider = 0;
    result.huCard = 0x05;
    result.hands[kMyChair] = Bytes(13, 0x21);
    result.hands[0] = Bytes(13, 0x22);
    // The winner's 14 tiles include the 0x05 won from chair 0; the others hold 13. Only RerUdo
    // uses this record, so these sizes are fixed.
    result.hands[2] = {0x01, 0x02, 0x03, 0x05, 0x05, 0x11, 0x12, 0x13, 0x15, 0x15, 0x15, 0x21, 0x22, 0x23};
    result.hands[3] = Bytes(13, 0x23);
    // The checks below capture this variable by reference and run only after the loop has pointed
    // it at the current table.
    mjf::FirstSceneBase* t = nullptr;
    const uint8_t dealtCount = static_cast<uint8_t>(hand() - 1);
    // `acknowledged` lists the done messages the client owes on return: 3 for the dice and 4 for
    // the deal.
    struct Stop {
        const char* name;
        uint8_t status;
        Bytes record;
        std::vector<uint16_t> acknowledged;
        std::function<bool()> back;
    };
    std::vector<Stop> stops = {
        {"free", 0, srv::statusFree(g, false, false), {},
         [&] { return shown("BtnReady") && t->ClockId() == mjf::CLOCK_READY && t->ClockSeconds() == 15; }},
        {"dice", 101, srv::statusDice(g, s), {3}, [&] { return t->GameStatus() == 101 && t->BankerChair() == 0; }},
        {"deal", 102, srv::statusDeal(g, s), {4},
         [&] { return t->HandCount(kMyChair) == dealtCount && t->HandCount(0) == hand(); }},
    };
    if (!rerudo)
        stops.push_back({"flowers", 103, srv::statusFlower(g, flower), {},
                         [&] { return t->FlowerChair() == 2 && t->LeftCount() == 70; }});
    stops.push_back({"play", static_cast<uint8_t>(rerudo ? 103 : 104), srv::statusPlay(g, play), {},
                     [&] {
                         return t->HandCount(kMyChair) == hand() && t->DiscardCount(0) == 2 && t->WeaveCount(3) == 1 &&
                                t->TouchCardEnabled() && t->ClockChair() == kMyChair && t->ClockSeconds() == 10 &&
                                t->Trustee(2);
                     }});
    if (rerudo)
        stops.push_back({"hand result", 104, srv::statusResult(result), {},
                         [&] { return t->GameStatus() == 104 && t->HuFlags(2) != 0 && !t->TouchCardEnabled(); }});
    for (size_t i = 0; i < stops.size(); ++i) {
        const Stop& stop = stops[i];
        SCOPED_TRACE(stop.name);
        // The new record must be in place before the connection drops, or the returning client
        // could be given the previous status.
        setScene(stop.status, stop.record);
        if (i == 0) {
            enterRoom(US_PLAYING);
        } else {
            // The client logs on again by itself after the drop; the count of logons, 2 at the
            // second stop, proves that it did.
            m_server.server().session().close();
            ASSERT_TRUE(m_stage.runUntil([&] { return m_server.logons().size() == i + 1; }, 5.0));
        }
        // Each return makes a new table scene, so the pointer is fetched again and the old one
        // must not be used.
        t = awaitTable(static_cast<int>(i) + 1);
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(m_stage.runUntil(stop.back, 5.0));
        for (uint16_t sub : stop.acknowledged) {
            auto ack = await(200, sub);
            ASSERT_TRUE(ack) << Describe(m_transcript);
        }
    }
    // Nothing else went out: no animation ran to its done message.
    m_stage.advance(6.0);
    EXPECT_EQ(gameSubs(), (std::vector<uint16_t>{3, 4})) << Describe(m_transcript);
}

// The name function gives each instance its game's name; googletest needs these names to be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(SixGames, FirstLoop, ::testing::ValuesIn(srv::kGames),
                         [](const ::testing::TestParamInfo<Game>& info) { return srv::nameOf(info.param); });

} // namespace
