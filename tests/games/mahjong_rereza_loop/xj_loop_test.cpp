// The RereZa table over the loopback to the scripted game server: the player sits down, gets ready,
// sees the two throws and the deal acknowledged after their animations, answers a peng that a magic tile
// completes, discards by double tap, recycles the magic tile out of the peng for the real tile drawn,
// wins from the menu, sees the result panel and gets ready again; and the same table dropped and
// re-entered in each status comes back as it stood.
#include "core/net/net_room.h"
#include "core/util/node_search.h"
#include "games/mahjong/rereza/xjmj_scene.h"
#include "tests/support/card_table_loop.h"
#include "tests/support/mj_rereza_records.h"

namespace {

namespace srv = qmtest::xj;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;
using mahjong::CXjmjScene;

constexpr uint32_t kSelf = 3801;
constexpr uint16_t kServerId = 38;
constexpr uint16_t kTable = 2;
constexpr uint16_t kMyChair = 1;

// One 0x15 and one magic 0x05: the peng of 0x15 can be made one way only.
const Bytes kHand = {0x05, 0x11, 0x12, 0x13, 0x15, 0x21, 0x22, 0x23, 0x24, 0x31, 0x31, 0x33, 0x34};

// Adds to the loop fixture the gestures and lookups of this table: finding a tile's slot, double
// tapping it, reaching a menu button and listing the game messages sent so far.
class XjLoop : public qmtest::CardTableLoop<CXjmjScene> {
protected:
    XjLoop()
        : CardTableLoop(kSelf, mahjong::kXjmjKind, kServerId, mahjong::registerXjmjGameKinds, kTable, kMyChair, 3900u,
                        {{120, srv::gameConfig(5, 15, 15, 10, 0)}}) {}

    // Gives the centre of slot i in world coordinates. The 0 is the seat on the screen where the
    // local player's hand lies, not the chair, which is 1 here.
    gx::Vec2 slotAt(int i) {
        gx::Node* n = table()->HandSlot(0, i);
        const gx::Size s = n->getContentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    int slotOf(uint8_t tile) {
        CXjmjScene* t = table();
        const int count = t->HandCount(kMyChair);
        // The hand is pushed to the right end of its slots. With 11 tiles, 11 % 3 is 2, so the
        // first slot is 14 - 11 = 3 and the tiles fill 3 to 13. After a discard, 10 tiles start at
        // 13 - 10 = 3 again and slot 13 is free for the next draw.
        const int first = (count % 3 == 2 ? 14 : 13) - count;
        for (int i = 0; i < count; ++i)
            if (t->OwnHand()[i] == tile) return first + i;
        return -1;
    }
    void doubleTap(int slot) {
        gxtest::tap(slotAt(slot));
        m_stage.step();
        // The position is read again for the second tap, so the tap still lands if the first one
        // moved the tile.
        gxtest::tap(slotAt(slot));
        m_stage.step();
    }
    std::vector<uint16_t> gameSubs() {
        std::vector<uint16_t> out;
        for (const auto& r : gameRequests())
            out.push_back(r.sub);
        return out;
    }
    gx::Node* menu(const char* name) { return TLSeekNodeByName(find("PanelOperateNotify"), name); }
};

TEST_F(XjLoop, AHandFromTheSeatThroughTapsToTheResultAndTheNextReady) {
    setScene(0, srv::statusFree(5, true, true));
    enterRoom();
    net_room::sendSitDown(kTable, kMyChair, nullptr);
    ASSERT_TRUE(m_server.waitForSitDown());
    CXjmjScene* t = awaitTable(1);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->MyChair(), kMyChair);
    ASSERT_TRUE(m_stage.runUntil([&] { return shown("BtnReady"); }, 5.0));
    EXPECT_EQ(t->ClockId(), CXjmjScene::CLOCK_READY);
    ASSERT_TRUE(tap("BtnReady"));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    // The four chairs are set to playing before the start record arrives, as the hand begins with
    // seated players in that status.
    for (uint16_t c = 0; c < 4; ++c)
        status(c, US_PLAYING);

    srv::Start start;
    start.banker = 0;
    start.magic[0] = 0x05;
    start.magic[1] = 0x37;
    ASSERT_TRUE(serve({{100, srv::gameStart(start)}}, [&] { return t->GameStatus() == mjt::GS_MJ_DICE; }));
    // The stage's clock has to be moved past the animation by hand; the acknowledgement, message 3
    // here and 4 after the deal, is awaited after that.
    m_stage.advance(5.2);
    ASSERT_TRUE(await(200, 3)) << Describe(m_transcript);
    ASSERT_TRUE(serve({{101, srv::startSend(kHand)}}, [&] { return t->GameStatus() == mjt::GS_MJ_DEAL; }));
    m_stage.advance(4.5);
    ASSERT_TRUE(await(200, 4)) << Describe(m_transcript);

    // Chair 2 replaces a flower; the banker plays and discards 0x15; the peng is made with the magic tile.
    ASSERT_TRUE(serve({{102, srv::replaceCard(2, {0}, {0x41})},
                       {103, srv::startOut(0, 0, {14, 13, 13, 13}, kHand, {Bytes{}, Bytes{}, Bytes{0x41}, Bytes{}}, 0)},
                       {104, srv::outCard(0, 0x15, 13)},
                       {106, srv::operateNotify(0, 0x08, 0x15, 0)}},
                      [&] { return shown("PanelOperateNotify"); }));
    // Chair 2's flower 0x41 arrives twice, in the replacement record and again in the flower list
    // of the start of play. A count of 1 shows that the second record does not add to the first.
    EXPECT_EQ(t->FlowerCount(2), 1);
    // With a single way to make the peng, the tap sends the answer directly and no choice panel
    // has to be handled.
    ASSERT_TRUE(tapShown(menu("BtnPeng")));
    auto peng = await(200, 2);
    ASSERT_TRUE(peng) << Describe(m_transcript);
    // The answer spells out the weave: mask 0x08, tile 0x15, then 0x15, 0x15 and the magic 0x05 in
    // third place. That place, index 2, matters for the recycle further down.
    EXPECT_EQ(peng->data, (Bytes{0, 0x08, 0x15, 0x15, 0x15, 0x05, 0}));
    ASSERT_TRUE(serve({{107, srv::operateResult(kMyChair, 0, 0x08, 0, {0x15, 0x15, 0x05, 0})}},
                      [&] { return t->WeaveCount(kMyChair) == 1 && t->TouchCardEnabled(); }));
    // Looked up after the peng took two tiles from the hand. Eleven remain, and the message sent
    // for the discard must carry the same slot number that was tapped.
    const int discard = slotOf(0x34);
    ASSERT_GE(discard, 0);
    doubleTap(discard);
    auto out = await(200, 1);
    ASSERT_TRUE(out) << Describe(m_transcript);
    EXPECT_EQ(out->data, (Bytes{0x34, static_cast<uint8_t>(discard)}));

    // The others play; the own draw is the real 0x15 and the server offers the recycle.
    ASSERT_TRUE(serve({{104, srv::outCard(kMyChair, 0x34, static_cast<uint8_t>(discard))},
                       {105, srv::sendCard(2, 0, 0, 0)},
                       {104, srv::outCard(2, 0x27, 13)},
                       {116, {0x02, 0x00, 0x27, 0x00}},
                       {105, srv::sendCard(3, 0, 0, 0)},
                       {104, srv::outCard(3, 0x28, 13)},
                       {116, {0x03, 0x00, 0x28, 0x00}},
                       {105, srv::sendCard(kMyChair, 0x15, 0x20, 0)}},
                      [&] { return shown("PanelOperateNotify") && t->HandCount(kMyChair) == 11; }));
    // The recycle takes three taps: the menu button opens the panel, the button in its first list
    // brings up the cards, and the card chosen there sends the request.
    ASSERT_TRUE(tapShown(menu("BtnChou")));
    ASSERT_TRUE(shown("OperateSelectChou"));
    // The list is searched inside its own panel, since a list name of this kind is not tied to one
    // panel.
    gx::Node* list = TLSeekNodeByName(find("OperateSelectChou"), "OperateSelectList_1");
    ASSERT_TRUE(tapShown(TLSeekNodeByName(list, "ButtonEat")));
    ASSERT_TRUE(shown("ChouCard0"));
    ASSERT_TRUE(tapShown(find("ChouCard0")));
    auto recycle = await(200, 8);
    ASSERT_TRUE(recycle) << Describe(m_transcript);
    // The request names the real tile 0x15, hand slot 13 as the last of the slots 3 to 13 that
    // eleven tiles fill, place 2 in the weave where the magic tile lies, and weave 0.
    EXPECT_EQ(recycle->data, (Bytes{0x15, 13, 2, 0}));

    // The server takes it and offers the win on the magic tile now in the hand; the win from the menu.
    ASSERT_TRUE(serve({{115, srv::recycleMagic(kMyChair, 0x15, 13, 2, 0, 0x80, 0x05, 5)}},
                      [&] { return shown("PanelOperateNotify") && t->Weaves(kMyChair)[0].cards[2] == (0x15 | 0x80); }));
    // The wait before this tap ends once the weave's third tile reads 0x95, which is 0x15 with the
    // bit 0x80 set on it.
    ASSERT_TRUE(tapShown(menu("BtnHu")));
    auto hu = await(200, 2);
    ASSERT_TRUE(hu) << Describe(m_transcript);
    // The win carries mask 0x80 and no tiles, and its first byte is 255 where the answer to chair
    // 0's discard had 0.
    EXPECT_EQ(hu->data, (Bytes{255, 0x80, 0, 0, 0, 0, 0}));

    srv::End end;
    // Winner and provider are the same chair, which makes this a self-drawn win and selects the
    // zimo badge checked below.
    end.winner = kMyChair;
    end.provider = kMyChair;
    end.tile = 0x05;
    end.flags = 0x01;
    // The leading 5 equals the 2 and the 3 that follow it, and it is the total the row is expected
    // to show.
    end.tai[kMyChair] = {5, 2, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0};
    end.hands[kMyChair] = {0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x24, 0x31, 0x31, 0x33, 0x05};
    end.gold = {-20, 60, -20, -20};
    ASSERT_TRUE(serve({{108, srv::huResult(kMyChair, kMyChair, 0x05, 0x01)}, {109, srv::gameEnd(end)}},
                      [&] { return t->GameStatus() == mjt::GS_MJ_FREE; }));
    m_stage.advance(2.2);
    ASSERT_TRUE(visible(t->ResultPanel()));
    // Rows repeat the names of their children, so the checks find the row first and search for the
    // child within it.
    auto inResult = [&](const char* name) { return TLSeekNodeByName(t->ResultPanel(), name); };
    // Rows from the banker (chair 0) backwards: the own chair 1 is the last.
    EXPECT_EQ(picture(TLSeekNodeByName(inResult("EndPanel3"), "chengbao")), "majiang/end_zimo.png");
    EXPECT_EQ(textOf(TLSeekNodeByName(inResult("EndPanel3"), "goldCount")), "+60");
    EXPECT_EQ(textOf(TLSeekNodeByName(inResult("EndPanel3"), "TotalHuCount")), "5");
    EXPECT_EQ(effectsPlayed("majiang/sound/m_FangPaoYing.mp3"), 1);
    for (uint16_t c = 0; c < 4; ++c)
        status(c, US_SIT);
    // The status changes travel over the connection, so the test waits until the local user's own
    // record shows the seat status before it asks for the next hand.
    ASSERT_TRUE(m_stage.runUntil(
        [&] {
            const tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
            return me && me->cbUserStatus == US_SIT;
        },
        5.0));
    ASSERT_TRUE(tapShown(inResult("ButtonConuite")));
    ASSERT_TRUE(await(100, 2)) << Describe(m_transcript);
    EXPECT_FALSE(visible(t->ResultPanel()));
    // The whole conversation in order: throws done, deal done, peng, discard, recycle, win. The
    // two ready messages are missing from the list because they go out under main command 100 and
    // not 200.
    EXPECT_EQ(gameSubs(), (std::vector<uint16_t>{3, 4, 2, 1, 8, 2})) << Describe(m_transcript);
}

TEST_F(XjLoop, DroppedAndReenteredInEachStatusTheTableComesBackAsItStood) {
    srv::Snapshot s;
    s.banker = 0;
    s.magic[0] = 0x05;
    s.magic[1] = 0x37;
    s.roundWind = 1;
    s.ownHand = kHand;
    s.leftCount = 70;
    // The later snapshots are copies of the filled base, so a change to the base made below this
    // point would not reach them.
    srv::Snapshot flower = s;
    flower.flowerChair = 2;
    flower.flowers[2] = {0x41, 0x42};
    srv::Snapshot play = s;
    play.current = kMyChair;
    // The own chair holds 11 tiles because one weave of three is already laid out.
    play.handCount = {13, 11, 13, 13};
    play.ownHand = {0x05, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x24, 0x31, 0x31, 0x15};
    play.weaves[1] = {{0x08, 0x15, 1, 0, {0x15, 0x15, 0x05, 0}}};
    play.discards[0] = {0x27, 0x28};
    // Mask 0x20 on tile 0x15 is the recycle offer, which must bring BtnChou back.
    play.offerMask = 0x20;
    play.offerTile = 0x15;
    // The play stop expects 5 seconds left on the clock for this elapsed time.
    play.elapsedMs = 5500;
    play.trustee = {0, 0, 1, 0};
    // Declared before the stops because their conditions capture it by reference. The loop assigns
    // the new table before it runs a condition, so each one looks at the table just built.
    CXjmjScene* t = nullptr;
    struct Stop {
        const char* name;
        uint8_t status;
        Bytes record;
        // The game messages the client must send after coming back in this status; empty where it
        // has nothing to acknowledge.
        std::vector<uint16_t> acknowledged;
        std::function<bool()> back;
    };
    // The deal stop expects 91 tiles left although the snapshot says 70: 144 - 4 * 13 - 1 = 91,
    // the wall right after dealing. The flowers stop does expect the 70 from its record.
    const std::vector<Stop> stops = {
        {"free", 0, srv::statusFree(5, true, false), {},
         [&] { return shown("BtnReady") && t->ClockId() == CXjmjScene::CLOCK_READY && t->ClockSeconds() == 15; }},
        {"dice", 101, srv::statusDice(s), {3}, [&] { return t->GameStatus() == mjt::GS_MJ_DICE && t->BankerChair() == 0; }},
        {"deal", 102, srv::statusDeal(s), {4},
         [&] { return t->HandCount(kMyChair) == 13 && t->HandCount(0) == 14 && t->LeftCount() == 91; }},
        {"flowers", 103, srv::statusFlower(flower), {},
         [&] { return t->FlowerCount(2) == 2 && t->FlowerChair() == 2 && t->LeftCount() == 70; }},
        {"play", 104, srv::statusPlay(play), {},
         [&] {
             return t->HandCount(kMyChair) == 11 && t->DiscardCount(0) == 2 && t->WeaveCount(kMyChair) == 1 &&
                    t->TouchCardEnabled() && t->ClockChair() == kMyChair && t->ClockSeconds() == 5 &&
                    t->Trustee(2) && shown("BtnChou") && shown("GoldCard_2");
         }},
    };
    for (size_t i = 0; i < stops.size(); ++i) {
        const Stop& stop = stops[i];
        SCOPED_TRACE(stop.name);
        // The scene has to be set before the client connects, because it is what the server
        // answers with on entry.
        setScene(stop.status, stop.record);
        if (i == 0) {
            enterRoom(US_PLAYING);
        } else {
            // The server drops the connection and the client logs on again without help from the
            // test. Logons add up over the test, so stop i waits for number i + 1.
            m_server.server().session().close();
            ASSERT_TRUE(m_stage.runUntil([&] { return m_server.logons().size() == i + 1; }, 5.0));
        }
        // Each return builds another table, so the pointer from the previous round must not be
        // used any more.
        t = awaitTable(static_cast<int>(i) + 1);
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(m_stage.runUntil(stop.back, 5.0));
        for (uint16_t sub : stop.acknowledged) {
            auto ack = await(200, sub);
            ASSERT_TRUE(ack) << Describe(m_transcript);
        }
    }
    // Nothing else went out but the trustee request when the restored own turn's 5 seconds ran out.
    m_stage.advance(6.0);
    EXPECT_EQ(gameSubs(), (std::vector<uint16_t>{3, 4, 6})) << Describe(m_transcript);
}

} // namespace
