// The XiangShan table over the loopback to the scripted game server: the player sits down, gets ready,
// sees the dice and the deal animated with their done messages after them, discards by double tap and
// by drag (the enjoined tile refused), answers peng and hu from the menu, sees the win and the result
// panel with its rows and countdown, and gets ready again; and the same table dropped and re-entered in
// each status comes back as it stood.
#include "core/net/net_room.h"
#include "core/util/node_search.h"
#include "games/mahjong/xiangshan/xiangshan_mj_scene.h"
#include "tests/support/card_table_loop.h"
#include "tests/support/mahjong_records.h"

namespace {

namespace srv = qmtest::mj;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;
using mahjong::CXiangShanMJScene;

constexpr uint32_t kSelf = 5101;
constexpr uint16_t kServerId = 51;
constexpr uint16_t kTable = 3;
constexpr uint16_t kMyChair = 1;

// Sorted as the server deals it; three of 0x15 so that one stays after the peng.
const Bytes kHand = {0x05, 0x06, 0x11, 0x12, 0x13, 0x15, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31};

class MJLoop : public qmtest::CardTableLoop<CXiangShanMJScene> {
protected:
    MJLoop()
        : CardTableLoop(kSelf, mahjong::kXiangShanKind, kServerId, mahjong::registerXiangShanGameKinds, kTable,
                        kMyChair, 5200u, {{100, srv::gameConfig(5, 15, 10, 15, 8, 0)}}) {}

    // The middle of own hand slot `i` as it stands, where a finger touches it.
    gx::Vec2 slotAt(int i) {
        gx::Node* n = table()->HandSlot(0, i);
        const gx::Size s = n->getContentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    // The own slot of the first standing `tile`.
    int slotOf(uint8_t tile) {
        CXiangShanMJScene* t = table();
        const int count = t->HandCount(kMyChair);
        const int first = (count % 3 == 2 ? 14 : 13) - count;
        for (int i = 0; i < count; ++i)
            if (t->OwnHand()[i] == tile) return first + i;
        return -1;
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

TEST_F(MJLoop, AHandFromTheSeatThroughTapsToTheResultAndTheNextReady) {
    setScene(0, srv::statusFree(true, true));
    enterRoom();
    net_room::sendSitDown(kTable, kMyChair, nullptr);
    ASSERT_TRUE(m_server.waitForSitDown());
    CXiangShanMJScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->MyChair(), kMyChair);
    ASSERT_TRUE(m_stage.runUntil([&] { return shown("BtnReady"); }, 5.0));
    ASSERT_TRUE(tap("BtnReady"));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    for (uint16_t c = 0; c < 4; ++c)
        status(c, US_PLAYING);

    // Two throws of the dice, then the deal: each acknowledged when its animation ends.
    ASSERT_TRUE(serve({{101, srv::gameStart(5, true, 0, 255, {2, 3, 4, 5}, 0, 1)}},
                      [&] { return t->GameStatus() == mjt::GS_MJ_DICE; }));
    m_stage.advance(2.0);
    EXPECT_EQ(effectsPlayed("majiang/sound/m_ShaiZi.mp3"), 1);
    m_stage.advance(3.2);
    ASSERT_TRUE(await(200, 3)) << Describe(m_transcript);
    EXPECT_EQ(effectsPlayed("majiang/sound/m_ShaiZi.mp3"), 2);
    ASSERT_TRUE(serve({{102, srv::startSend(kHand)}}, [&] { return t->GameStatus() == mjt::GS_MJ_DEAL; }));
    m_stage.advance(4.5);
    ASSERT_TRUE(await(200, 4)) << Describe(m_transcript);
    EXPECT_GE(effectsPlayed("majiang/sound/m_FaPai.mp3"), 13);

    // The banker discards 0x15; the peng is answered from the menu.
    ASSERT_TRUE(serve({{103, srv::startOut(0, {14, 13, 13, 13}, kHand, {})},
                       {104, srv::outCard(0, 0x15, 13)},
                       {106, srv::operateNotify(0xFFFF, 0x08, 0x15, 0)}},
                      [&] { return shown("PanelOperateNotify"); }));
    EXPECT_EQ(effectsPlayed("Game/XiangShan_MJ/sound/woman/s5.mp3"), 1) << "the banker's discard is voiced";
    ASSERT_TRUE(tapShown(TLSeekNodeByName(find("PanelOperateNotify"), "BtnPeng")));
    auto peng = await(200, 2);
    ASSERT_TRUE(peng) << Describe(m_transcript);
    EXPECT_EQ(peng->data, (Bytes{0x08, 0x15, 0}));
    ASSERT_TRUE(serve({{107, srv::operateResult(kMyChair, 0, 0x08, 0x15, 0)}},
                      [&] { return t->WeaveCount(kMyChair) == 1 && t->TouchCardEnabled(); }));
    EXPECT_EQ(effectsPlayed("Game/XiangShan_MJ/sound/woman/peng.mp3"), 0) << "no voice without a count";
    // The third 0x15 is the tile just taken: refused however it is touched; the drag of 0x31 goes.
    const int enjoined = slotOf(0x15);
    ASSERT_GE(enjoined, 0);
    doubleTap(enjoined);
    EXPECT_TRUE(t->TouchCardEnabled());
    const int dragged = slotOf(0x31);
    gxtest::drag(slotAt(dragged), slotAt(dragged) + gx::Vec2(0, 300), 8);
    auto drag = await(200, 1);
    ASSERT_TRUE(drag) << Describe(m_transcript);
    EXPECT_EQ(drag->data, (Bytes{0x31, static_cast<uint8_t>(dragged)}));

    // The server takes the discard; chair 2 draws and discards, nobody answers; the own draw goes by a
    // double tap on the drawn tile.
    ASSERT_TRUE(serve({{104, srv::outCard(kMyChair, 0x31, static_cast<uint8_t>(dragged))},
                       {105, srv::sendCard(2, srv::kNone, 0, 14, false)},
                       {104, srv::outCard(2, 0x27, 0)},
                       {116, srv::operateCancel(2, 0x27, 0)},
                       {105, srv::sendCard(3, srv::kNone, 0, 14, false)},
                       {104, srv::outCard(3, 0x28, 0)},
                       {116, srv::operateCancel(3, 0x28, 0)},
                       {105, srv::sendCard(kMyChair, srv::kNone, 0x29, 11, false)}},
                      [&] { return t->HandCount(kMyChair) == 11 && t->TouchCardEnabled(); }));
    m_stage.advance(1.0);
    EXPECT_EQ(t->DiscardCount(kMyChair), 1);
    doubleTap(13);
    auto drawn = await(200, 1);
    ASSERT_TRUE(drawn) << Describe(m_transcript);
    EXPECT_EQ(drawn->data, (Bytes{0x29, 13}));

    // Chair 0 discards 0x07 and the own win is answered from the menu.
    ASSERT_TRUE(serve({{104, srv::outCard(kMyChair, 0x29, 13)},
                       {105, srv::sendCard(0, srv::kNone, 0, 14, false)},
                       {104, srv::outCard(0, 0x07, 2)},
                       {106, srv::operateNotify(0xFFFF, 0x81, 0x07, 6)}},
                      [&] { return shown("PanelOperateNotify"); }));
    ASSERT_TRUE(tapShown(TLSeekNodeByName(find("PanelOperateNotify"), "BtnHu")));
    auto hu = await(200, 2);
    ASSERT_TRUE(hu) << Describe(m_transcript);
    EXPECT_EQ(hu->data, (Bytes{0x80, 0, 0xFF}));

    srv::HuResult win;
    win.provider = 0;
    win.tile = 0x07;
    win.flags[kMyChair] = 0x01;
    win.hands[kMyChair] = {0x05, 0x06, 0x07, 0x11, 0x12, 0x13, 0x15, 0x21, 0x22, 0x23, 0x31};
    win.hands[0] = Bytes(13, 0x33);
    win.hands[2] = Bytes(13, 0x34);
    win.hands[3] = Bytes(13, 0x35);
    ASSERT_TRUE(serve({{108, srv::huResult(win)}}, [&] { return t->HuFlags(kMyChair) != 0; }));
    m_stage.advance(0.3);
    EXPECT_EQ(effectsPlayed("Game/XiangShan_MJ/sound/op_hu.mp3"), 1);
    EXPECT_EQ(effectsPlayed("Game/XiangShan_MJ/sound/woman/hu.mp3"), 1);
    srv::GameEnd end;
    end.provider = 0;
    end.tile = 0x07;
    end.flags[kMyChair] = 0x01;
    end.totalTai[kMyChair] = 6;
    end.gold[kMyChair] = 60;
    end.gold[0] = -60;
    end.hands[kMyChair] = win.hands[kMyChair];
    end.hands[kMyChair].push_back(0x07);
    ASSERT_TRUE(serve({{109, srv::gameEnd(end)}}, [&] { return t->GameStatus() == mjt::GS_MJ_FREE; }));
    m_stage.advance(0.6);
    ASSERT_TRUE(visible(t->ResultPanel()));
    // The four-player panel's own nodes (the two-player panel holds the same names).
    auto inResult = [&](const char* name) { return TLSeekNodeByName(t->ResultPanel(), name); };
    EXPECT_EQ(textOf(inResult("EndTime")), "10");
    // Rows from the banker (chair 0) backwards: the own chair 1 is the last.
    EXPECT_EQ(picture(TLSeekNodeByName(inResult("EndPanel3"), "chengbao")), "majiang/end_hu.png") << "own row";
    EXPECT_EQ(picture(TLSeekNodeByName(inResult("EndPanel0"), "chengbao")), "majiang/end_pao.png") << "banker's row";
    EXPECT_EQ(textOf(TLSeekNodeByName(inResult("EndPanel3"), "goldCount")), "+60");
    m_stage.advance(3.0);
    EXPECT_EQ(textOf(inResult("EndTime")), "07");
    for (uint16_t c = 0; c < 4; ++c)
        status(c, US_SIT);
    ASSERT_TRUE(m_stage.runUntil(
        [&] {
            const tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
            return me && me->cbUserStatus == US_SIT;
        },
        5.0));
    ASSERT_TRUE(tapShown(inResult("ButtonConuite")));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    EXPECT_FALSE(visible(t->ResultPanel()));
    EXPECT_EQ(gameSubs(), (std::vector<uint16_t>{3, 4, 2, 1, 1, 2})) << Describe(m_transcript);
}

TEST_F(MJLoop, DroppedAndReenteredInEachStatusTheTableComesBackAsItStood) {
    srv::Snapshot s;
    s.showBaseScore = true;
    s.showRoundWind = true;
    s.banker = 0;
    s.dice = {1, 2, 3, 4};
    s.roundWind = 1;
    s.roundWindCounter = 2;
    s.ownHand = kHand;
    s.leftCount = 70;
    srv::Snapshot flower = s;
    flower.flowerChair = 2;
    flower.flowers[2] = {0x41, 0x42};
    srv::Snapshot play = s;
    play.current = kMyChair;
    play.handCount = {13, 14, 13, 13};
    play.ownHand.push_back(0x29);
    play.discards[0] = {0x27, 0x28};
    play.weaves[3] = {{0x08, 0x33, 1, 0}};
    play.handCount[3] = 10;
    play.elapsedMs = 5500;
    play.trustee = {0, 0, 1, 0};
    CXiangShanMJScene* t = nullptr;
    struct Stop {
        const char* name;
        uint8_t status;
        Bytes record;
        std::vector<uint16_t> acknowledged; // what the table sends on entry
        std::function<bool()> back;
    };
    const std::vector<Stop> stops = {
        {"free", 0, srv::statusFree(false, false), {},
         [&] { return shown("BtnReady") && t->ClockId() == mjt::CLOCK_READY && t->ClockSeconds() == 15; }},
        {"dice", 101, srv::statusDice(s), {3},
         [&] { return t->GameStatus() == mjt::GS_MJ_DICE && shown("fengquanPanel") && t->BankerChair() == 0; }},
        {"deal", 102, srv::statusDeal(s), {4},
         [&] { return t->HandCount(kMyChair) == 13 && t->HandCount(0) == 14 && t->LeftCount() == 91; }},
        {"flowers", 103, srv::statusFlower(flower), {},
         [&] { return t->FlowerCount(2) == 2 && t->FlowerChair() == 2 && t->LeftCount() == 70; }},
        {"play", 104, srv::statusPlay(play), {},
         [&] {
             return t->HandCount(kMyChair) == 14 && t->DiscardCount(0) == 2 && t->WeaveCount(3) == 1 &&
                    t->TouchCardEnabled() && t->ClockChair() == kMyChair && t->ClockSeconds() == 10 &&
                    t->Trustee(2) && shown("GoldCardPanel");
         }},
    };
    for (size_t i = 0; i < stops.size(); ++i) {
        const Stop& stop = stops[i];
        SCOPED_TRACE(stop.name);
        setScene(stop.status, stop.record);
        if (i == 0) {
            enterRoom(US_PLAYING);
        } else {
            m_server.server().session().close();
            ASSERT_TRUE(m_stage.runUntil([&] { return m_server.logons().size() == i + 1; }, 5.0));
        }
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
    std::vector<uint16_t> subs;
    for (const auto& r : gameRequests())
        subs.push_back(r.sub);
    EXPECT_EQ(subs, (std::vector<uint16_t>{3, 4})) << Describe(m_transcript);
}

} // namespace
