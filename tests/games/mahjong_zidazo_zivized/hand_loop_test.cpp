// ZidAzo and ZivIzed over the loopback to the scripted game server: the player sits down, gets ready,
// sees the dice and the deal with their done messages after them, answers a peng from the menu,
// discards by double tap, wins from the menu, (ZidAzo) sees the lucky tiles fly and answers with the
// lucky-over message, sees the result panel and gets ready again; and the same table dropped and
// re-entered in each status comes back as it stood.
#include <algorithm>
#include <functional>

#include "core/net/net_room.h"
#include "core/util/node_search.h"
#include "games/mahjong/zidazo/zidazo_mj_scene.h"
#include "games/mahjong/zivized/zivized_mj_scene.h"
#include "tests/support/card_table_loop.h"
#include "tests/support/mahjong_records.h"
#include "tests/support/mj_zidazo_records.h"
#include "tests/support/mj_zivized_records.h"

namespace {

namespace srv = qmtest::mj;
namespace zsrv = qmtest::mj_zidazo;
namespace vsrv = qmtest::mj_zivized;
using Bytes = std::vector<uint8_t>;
using qmtest::Describe;

constexpr uint16_t kTable = 3;
constexpr uint16_t kMyChair = 1;

// The steps both games share, written once over the scene class. The base depends on the template
// parameter, so its members need `this->` to be found here, while the two concrete classes below
// can name them directly.
template <class Scene> class FriendLoop : public qmtest::CardTableLoop<Scene> {
protected:
    using Base = qmtest::CardTableLoop<Scene>;
    FriendLoop(uint32_t self, uint16_t kind, void (*registerKinds)(), typename Base::Records leading)
        : Base(self, kind, kind, registerKinds, kTable, kMyChair, self + 100, std::move(leading)) {}

    // The centre of a slot in world coordinates, which is where a tap has to land.
    gx::Vec2 slotAt(int i) {
        gx::Node* n = this->table()->HandSlot(0, i);
        const gx::Size s = n->getContentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    // The own slot of the first standing `tile`.
    int slotOf(uint8_t tile) {
        // The hand stands against the right end of the slots. A count that leaves 2 on division by
        // 3 includes the tile to be discarded and reaches the last slot; otherwise that slot stays
        // free. With 14 slots, 13 tiles start at 13 - 13 = 0, and the 11 left after a peng start
        // at 14 - 11 = 3. Of equal tiles the leftmost is taken; -1 means the tile is not in the
        // hand.
        Scene* t = this->table();
        const int count = t->HandCount(kMyChair);
        const int slots = t->Settings().handSlots;
        const int first = (count % 3 == 2 ? slots : slots - 1) - count;
        for (int i = 0; i < count; ++i)
            if (t->OwnHand()[i] == tile) return first + i;
        return -1;
    }
    // The stage runs a step after each tap so that the table handles them as two touches. The
    // position is asked for again before the second one, in case the first has moved the slot.
    void doubleTap(int slot) {
        gxtest::tap(slotAt(slot));
        this->m_stage.step();
        gxtest::tap(slotAt(slot));
        this->m_stage.step();
    }
    // The sub commands of the game messages sent so far, in order, for comparing a whole hand's
    // traffic at once.
    std::vector<uint16_t> gameSubs() {
        std::vector<uint16_t> out;
        for (const auto& r : this->gameRequests())
            out.push_back(r.sub);
        return out;
    }
    // Sits down from the room and gets ready by the button.
    Scene* SitAndReady(const Bytes& free) {
        // The scene record is set before the room is entered, so the server has it ready when the
        // table comes up. Any step that fails or times out returns null, and the caller's
        // assertion stops the test there.
        this->setScene(0, free);
        this->enterRoom();
        net_room::sendSitDown(kTable, kMyChair, nullptr);
        if (!this->m_server.waitForSitDown()) return nullptr;
        Scene* t = this->awaitTable(1);
        if (!t || !this->m_stage.runUntil([&] { return this->shown("BtnReady"); }, 5.0)) return nullptr;
        if (!this->tap("BtnReady") || !this->await(100, 2)) return nullptr;
        // Only after the ready message (100, 2) has arrived does the server turn all four chairs
        // to playing, as at the start of a real hand.
        for (uint16_t c = 0; c < 4; ++c)
            this->status(c, US_PLAYING);
        return t;
    }
    // Gets ready again from the result panel once the server has seated everyone anew.
    void ReadyAgain(Scene* t) {
        for (uint16_t c = 0; c < 4; ++c)
            this->status(c, US_SIT);
        // The new statuses travel over the loopback, so the button is touched only once the client
        // itself holds US_SIT for the local user.
        ASSERT_TRUE(this->m_stage.runUntil(
            [&] {
                const tagUserInfo* me = CGlobalUnits::getInstance()->GetMyUserInfo();
                return me && me->cbUserStatus == US_SIT;
            },
            5.0));
        ASSERT_TRUE(this->tapShown(TLSeekNodeByName(t->ResultPanel(), "ButtonConuite")));
        ASSERT_TRUE(this->await(100, 2)) << Describe(this->m_transcript);
        EXPECT_FALSE(this->visible(t->ResultPanel()));
    }
    // One status to come back to: `status` and `record` are what the server answers on entry,
    // `back` is polled until the table shows that state.
    struct Stop {
        const char* name;
        uint8_t status;
        Bytes record;
        std::vector<uint16_t> acknowledged; // what the table sends on entry
        std::function<bool()> back;
    };
    // The table dropped and entered again at every stop, each coming back as it stood.
    void DropAndReenter(const std::vector<Stop>& stops, const std::vector<uint16_t>& allSent) {
        // Expects `stops` in the order in which `allSent` lists their messages, since the traffic
        // of all entries is compared as one sequence at the end.
        for (size_t i = 0; i < stops.size(); ++i) {
            const Stop& stop = stops[i];
            SCOPED_TRACE(stop.name);
            // The record is exchanged before the link is cut, so the reconnect already meets the
            // new status.
            this->setScene(stop.status, stop.record);
            if (i == 0) {
                this->enterRoom(US_PLAYING);
            } else {
                this->m_server.server().session().close();
                // The first entry is logon number 1, so at index i the count must reach i + 1.
                // Waiting for it keeps the checks below from being made before the client has
                // logged on again.
                ASSERT_TRUE(this->m_stage.runUntil([&] { return this->m_server.logons().size() == i + 1; }, 5.0));
            }
            ASSERT_NE(this->awaitTable(static_cast<int>(i) + 1), nullptr);
            ASSERT_TRUE(this->m_stage.runUntil(stop.back, 5.0));
            for (uint16_t sub : stop.acknowledged)
                ASSERT_TRUE(this->await(200, sub)) << Describe(this->m_transcript);
        }
        // Nothing else went out: no animation ran to its done message. A snapshot the frame hands to the
        // table once more while the link comes back is answered once more.
        this->m_stage.advance(6.0);
        std::vector<uint16_t> subs = gameSubs();
        // Only neighbouring repeats are folded: 3, 3, 4 becomes 3, 4, but 3, 4, 3 would stay and
        // fail.
        subs.erase(std::unique(subs.begin(), subs.end()), subs.end());
        EXPECT_EQ(subs, allSent) << Describe(this->m_transcript);
    }
};

// ---------------------------------------------------------------------------------------------------
// ZidAzo

const Bytes kZHand = {0x05, 0x06, 0x11, 0x12, 0x13, 0x15, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31};

class ZidAzoLoop : public FriendLoop<mahjong::CZidAzoMJScene> {
protected:
    // The three bytes at the end of the config are the rule bytes, which ZivIzed's config below
    // does not have.
    ZidAzoLoop()
        : FriendLoop(5201, mahjong::kZidAzoKind, mahjong::registerZidAzoGameKinds,
                     {{100, zsrv::gameConfig(5, 15, 10, 15, 8, {1, 1, 0})}}) {}
};

TEST_F(ZidAzoLoop, AHandFromTheSeatThroughTapsAndTheLuckyTilesToTheResultAndTheNextReady) {
    auto* t = SitAndReady(srv::statusFree(true, false));
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(serve({{101, zsrv::gameStart(5, 0, 0x21, 255, {2, 3, 4, 5})}},
                      [&] { return t->GameStatus() == mjt::GS_MJ_DICE; }));
    // The done message is sent by the dice animation as it ends, so virtual time is moved past it
    // before the message is awaited. The deal below works the same way.
    m_stage.advance(1.6);
    ASSERT_TRUE(await(200, 3)) << Describe(m_transcript);
    ASSERT_TRUE(serve({{102, srv::startSend(kZHand)}}, [&] { return t->GameStatus() == mjt::GS_MJ_DEAL; }));
    m_stage.advance(1.1);
    ASSERT_TRUE(await(200, 4)) << Describe(m_transcript);
    EXPECT_TRUE(shown("GoldCard")) << "the magic tile from the deal on";

    // The banker starts with 14 tiles, discards 0x15 and is down to 13. The player holds three of
    // that tile, so the notice offers a peng, code 0x08.
    ASSERT_TRUE(serve({{103, srv::startOut(0, {14, 13, 13, 13}, kZHand, {})},
                       {104, srv::outCard(0, 0x15, 13)},
                       {106, srv::operateNotify(0xFFFF, 0x08, 0x15, 0)}},
                      [&] { return shown("PanelOperateNotify"); }));
    ASSERT_TRUE(tapShown(TLSeekNodeByName(find("PanelOperateNotify"), "BtnPeng")));
    auto peng = await(200, 2);
    ASSERT_TRUE(peng) << Describe(m_transcript);
    // The answer carries the operation code, the tile and a zero byte.
    EXPECT_EQ(peng->data, (Bytes{0x08, 0x15, 0}));
    ASSERT_TRUE(serve({{107, srv::operateResult(kMyChair, 0, 0x08, 0x15, 0)}},
                      [&] { return t->WeaveCount(kMyChair) == 1 && t->TouchCardEnabled(); }));
    // The peng used two of the three 0x15, so one is still in the hand. Discarding the same tile
    // straight after taking it is refused, which shows as the hand staying open for touches.
    const int enjoined = slotOf(0x15);
    ASSERT_GE(enjoined, 0);
    doubleTap(enjoined);
    EXPECT_TRUE(t->TouchCardEnabled()) << "the tile just taken is refused";
    const int other = slotOf(0x31);
    doubleTap(other);
    auto out = await(200, 1);
    ASSERT_TRUE(out) << Describe(m_transcript);
    // The discard names the tile and the slot it was tapped in. As this is the first message with
    // sub 1, it also shows that the refused double tap sent none.
    EXPECT_EQ(out->data, (Bytes{0x31, static_cast<uint8_t>(other)}));

    // Chair 2 draws 0x41, which is laid aside as a flower, and draws again with the tile hidden as
    // kNone. Its discard 0x07 then gives the player the menu with the win button.
    ASSERT_TRUE(serve({{104, srv::outCard(kMyChair, 0x31, static_cast<uint8_t>(other))},
                       {105, zsrv::sendCard(2, 2, 0x41, 13, false, 2)},
                       {105, zsrv::sendCard(2, zsrv::kNone, 0, 14, false, 0)},
                       {104, srv::outCard(2, 0x07, 0)},
                       {106, srv::operateNotify(0xFFFF, 0x81, 0x07, 6)}},
                      [&] { return shown("PanelOperateNotify") && t->FlowerCount(2) == 1; }));
    ASSERT_TRUE(tapShown(TLSeekNodeByName(find("PanelOperateNotify"), "BtnHu")));
    ASSERT_TRUE(await(200, 2)) << Describe(m_transcript);

    srv::HuResult win;
    win.provider = 2;
    win.tile = 0x07;
    win.flags[kMyChair] = 0x01;
    // Eleven tiles: of the 13 dealt, two went into the peng and one was discarded, and the winning
    // 0x07 joins the ten that remain.
    win.hands[kMyChair] = {0x05, 0x06, 0x07, 0x11, 0x12, 0x13, 0x15, 0x21, 0x22, 0x23, 0x31};
    for (uint16_t c : {0, 2, 3})
        win.hands[c] = Bytes(13, 0x33);
    // The table has to enter the lucky status and know both tiles before time moves on, because
    // the lucky-over reply belongs to the end of their flight.
    ASSERT_TRUE(serve({{108, zsrv::huResult(win, {0, 4, 0, 0})}, {121, zsrv::startLucky(60, 2, 0x11, 0x26)}},
                      [&] { return t->GameStatus() == mahjong::GS_MJ_LUCKY && t->LuckyCount() == 2; }));
    EXPECT_TRUE(visible(t->HuFlag(0)));
    m_stage.advance(1.6);
    ASSERT_TRUE(await(200, 10)) << "the lucky-over reply " << Describe(m_transcript);
    EXPECT_TRUE(visible(t->LuckyNode(0)) && visible(t->LuckyNode(1)));

    zsrv::GameEnd end;
    end.provider = 2;
    end.tile = 0x07;
    // The result row adds up both parts: 4 from the tai and 16 from the lucky tiles give the 20 it
    // shows as the total.
    end.huKind[kMyChair] = 1;
    end.tai[kMyChair] = 4;
    end.taiItems[kMyChair][0] = 4;
    end.luckyHu[kMyChair] = 16;
    end.gold[kMyChair] = 200;
    end.gold[2] = -200;
    end.hands[kMyChair] = win.hands[kMyChair];
    ASSERT_TRUE(serve({{109, zsrv::gameEnd(end)}}, [&] { return t->GameStatus() == 0; }));
    m_stage.advance(0.4);
    ASSERT_TRUE(visible(t->ResultPanel()));
    // Rows from the banker (chair 0) backwards: the own chair 1 is the last.
    gx::Node* own = TLSeekNodeByName(t->ResultPanel(), "EndPanel3");
    EXPECT_EQ(textOf(TLSeekNodeByName(own, "TotalHuCount")), "台胡4胡 买马16胡 (合计20胡)");
    EXPECT_EQ(picture(TLSeekNodeByName(own, "chengbao")), "majiang/end_hu.png");
    EXPECT_TRUE(visible(TLSeekNodeByName(t->ResultPanel(), "LC2")));
    ASSERT_NO_FATAL_FAILURE(ReadyAgain(t));
    // In order: dice done, deal done, peng, discard, win, lucky tiles over. An extra answer
    // anywhere in the hand would break this list.
    EXPECT_EQ(gameSubs(), (std::vector<uint16_t>{3, 4, 2, 1, 2, 10})) << Describe(m_transcript);
}

TEST_F(ZidAzoLoop, DroppedAndReenteredInEachStatusTheTableComesBackAsItStood) {
    // `s` holds what the statuses have in common; `flower` and `play` are copies that add their
    // own fields, so they must be taken after `s` is filled.
    srv::Snapshot s;
    s.showBaseScore = true;
    s.banker = 0;
    s.dice = {1, 2, 3, 4};
    s.ownHand = kZHand;
    s.leftCount = 70;
    srv::Snapshot flower = s;
    flower.flowerChair = 2;
    flower.flowers[2] = {0x41, 0x42};
    // The player is to move and so has 14 tiles, the 13 dealt and 0x29. Chair 3 has one weave on
    // the table, which leaves it 13 - 3 = 10 in hand.
    srv::Snapshot play = s;
    play.current = kMyChair;
    play.handCount = {13, 14, 13, 13};
    play.ownHand.push_back(0x29);
    play.discards[0] = {0x27, 0x28};
    play.weaves[3] = {{0x08, 0x33, 1, 0}};
    play.handCount[3] = 10;
    play.elapsedMs = 5500;
    zsrv::StatusLucky lucky;
    lucky.banker = 0;
    lucky.magic = 0x21;
    lucky.left = 50;
    lucky.huKind[kMyChair] = 1;
    lucky.outChair = 0;
    lucky.outTile = 0x07;
    lucky.hands[kMyChair] = kZHand;
    // The tile won on, 0x07, is added to the 13 of the hand, so the record carries 14 for the
    // winner.
    lucky.hands[kMyChair].push_back(0x07);
    for (uint16_t c : {0, 2, 3})
        lucky.hands[c] = Bytes(13, 0x33);
    // A single lucky tile, so on return the first lucky node must be visible and the second must
    // not.
    lucky.luckyCount = 1;
    lucky.lucky[0] = 0x29;
    mahjong::CZidAzoMJScene* t = nullptr;
    // Every condition fetches table() anew, and a null one counts as not back yet, so no pointer
    // from before a drop is used. Dice, deal and lucky are answered at once on entry with 3, 4 and
    // 10; the other statuses send nothing.
    DropAndReenter(
        {
            {"free", 0, srv::statusFree(false, false), {}, [&] { return (t = table()) && shown("BtnReady"); }},
            {"dice", 101, zsrv::statusDice(s, 0x21), {3}, [&] { return (t = table()) && t->MagicCard() == 0x21; }},
            {"deal", 102, zsrv::statusDeal(s, 0x21), {4},
             [&] { return (t = table()) && t->HandCount(kMyChair) == 13 && shown("GoldCard"); }},
            {"flowers", 103, zsrv::statusFlower(flower, 0x21), {},
             [&] { return (t = table()) && t->FlowerCount(2) == 2 && t->LeftCount() == 70; }},
            {"play", 104, zsrv::statusPlay(play, 0x21), {},
             [&] {
                 // Of the 15 seconds for a turn 5.5 have already gone, and the 9.5 left must read
                 // as 10 on the clock. A clock that started afresh would show 15.
                 return (t = table()) && t->HandCount(kMyChair) == 14 && t->WeaveCount(3) == 1 && t->TouchCardEnabled() &&
                        t->ClockSeconds() == 10;
             }},
            {"lucky", mahjong::GS_MJ_LUCKY, zsrv::statusLucky(lucky), {10},
             [&] {
                 return (t = table()) && t->GameStatus() == mahjong::GS_MJ_LUCKY && visible(t->LuckyNode(0)) &&
                        !visible(t->LuckyNode(1)) && t->LuckyNode(0)->getPosition().x == 667.f;
             }},
        },
        {3, 4, 10});
}

// ---------------------------------------------------------------------------------------------------
// ZivIzed

const Bytes kVHand = {0x05, 0x06, 0x11, 0x12, 0x13, 0x15, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31, 0x26, 0x27, 0x28};

class ZivIzedLoop : public FriendLoop<mahjong::CZivIzedMJScene> {
protected:
    ZivIzedLoop()
        : FriendLoop(4401, mahjong::kZivIzedKind, mahjong::registerZivIzedGameKinds,
                     {{100, vsrv::gameConfig(5, 15, 10, 15, 8)}}) {}
};

// The same course as the ZidAzo hand but with 16 tiles, and without the lucky tiles between the
// win and the result.
TEST_F(ZivIzedLoop, AHandFromTheSeatThroughTapsToTheResultWithItsFlowerRowsAndTheNextReady) {
    auto* t = SitAndReady(srv::statusFree(true, false));
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(serve({{101, vsrv::gameStart(5, true, 0, 0x32, 255, {2, 3, 4, 5})}},
                      [&] { return t->GameStatus() == mjt::GS_MJ_DICE; }));
    m_stage.advance(5.2);
    ASSERT_TRUE(await(200, 3)) << Describe(m_transcript);
    ASSERT_TRUE(serve({{102, srv::startSend(kVHand)}}, [&] { return t->GameStatus() == mjt::GS_MJ_DEAL; }));
    // Four hands of 16 and the banker's extra tile are 65, which with the 79 left make 144.
    EXPECT_EQ(t->LeftCount(), 79);
    m_stage.advance(4.7);
    ASSERT_TRUE(await(200, 4)) << Describe(m_transcript);

    // The list of flowers gives two to the banker, chair 0, and none to the others; the result
    // panel is checked for these two at the end.
    ASSERT_TRUE(serve({{103, vsrv::startOut(0, {17, 16, 16, 16}, kVHand, {Bytes{0x41, 0x35}, {}, {}, {}})},
                       {104, srv::outCard(0, 0x15, 16)},
                       {106, srv::operateNotify(0xFFFF, 0x08, 0x15, 0)}},
                      [&] { return shown("PanelOperateNotify") && t->FlowerCount(0) == 2; }));
    ASSERT_TRUE(tapShown(TLSeekNodeByName(find("PanelOperateNotify"), "BtnPeng")));
    ASSERT_TRUE(await(200, 2)) << Describe(m_transcript);
    ASSERT_TRUE(serve({{107, srv::operateResult(kMyChair, 0, 0x08, 0x15, 0)}},
                      [&] { return t->WeaveCount(kMyChair) == 1 && t->TouchCardEnabled(); }));
    const int other = slotOf(0x31);
    doubleTap(other);
    auto out = await(200, 1);
    ASSERT_TRUE(out) << Describe(m_transcript);
    EXPECT_EQ(out->data, (Bytes{0x31, static_cast<uint8_t>(other)}));

    // Here 0x36 is a flower: chair 2's count must reach 1 before the win button is used.
    ASSERT_TRUE(serve({{104, srv::outCard(kMyChair, 0x31, static_cast<uint8_t>(other))},
                       {105, srv::sendCard(2, 2, 0x36, 16, false)},
                       {105, srv::sendCard(2, srv::kNone, 0, 17, false)},
                       {104, srv::outCard(2, 0x07, 0)},
                       {106, srv::operateNotify(0xFFFF, 0x81, 0x07, 6)}},
                      [&] { return shown("PanelOperateNotify") && t->FlowerCount(2) == 1; }));
    ASSERT_TRUE(tapShown(TLSeekNodeByName(find("PanelOperateNotify"), "BtnHu")));
    ASSERT_TRUE(await(200, 2)) << Describe(m_transcript);

    vsrv::HuResult win;
    win.provider = 2;
    win.tile = 0x07;
    win.flags[kMyChair] = 0x1000;
    win.huCount[kMyChair] = 120;
    // Fourteen tiles: 16 less two for the peng and one discarded, plus the 0x07 won on.
    win.hands[kMyChair] = {0x05, 0x06, 0x07, 0x11, 0x12, 0x13, 0x15, 0x21, 0x22, 0x23, 0x31, 0x26, 0x27, 0x28};
    vsrv::GameEnd end;
    end.provider = 2;
    end.tile = 0x07;
    end.flags[kMyChair] = 0x1000;
    end.score[kMyChair].hu = 115;
    end.score[kMyChair].second = 1;
    end.score[kMyChair].huItems[0] = 115;
    end.gold[kMyChair] = 120;
    end.gold[2] = -120;
    end.hands[kMyChair] = win.hands[kMyChair];
    // The win is served alone and the result only after the voice has been checked, so the one
    // effect counted comes from the win record.
    ASSERT_TRUE(serve({{108, vsrv::huResult(win)}}, [&] { return t->HuFlags(kMyChair) != 0; }));
    m_stage.advance(0.8);
    EXPECT_EQ(effectsPlayed("Game/ZivIzed_MJ/sound/woman/liuliuti.mp3"), 1);
    ASSERT_TRUE(serve({{109, vsrv::gameEnd(end)}}, [&] { return t->GameStatus() == 0; }));
    m_stage.advance(0.8);
    ASSERT_TRUE(visible(t->ResultPanel()));
    gx::Node* own = TLSeekNodeByName(t->ResultPanel(), "EndPanel3");
    EXPECT_EQ(textOf(TLSeekNodeByName(own, "TotalHuCount")), "胡1:115 (合计120胡)");
    EXPECT_EQ(picture(TLSeekNodeByName(own, "chengbao")), "majiang/end_hu.png");
    // Rows run backwards from the banker, chairs 0, 3, 2, 1, so row 2 is chair 2, which discarded
    // the winning tile and gets the other picture.
    EXPECT_EQ(picture(TLSeekNodeByName(TLSeekNodeByName(t->ResultPanel(), "EndPanel2"), "chengbao")),
              "majiang/end_pao.png");
    // The flowers behind the button: the banker's row 1 holds two.
    ASSERT_TRUE(tapShown(TLSeekNodeByName(t->ResultPanel(), "ButtonHua")));
    gx::Node* flowers = TLSeekNodeByName(t->ResultPanel(), "R_Panel_Flower1");
    EXPECT_TRUE(visible(flowers));
    // With two flowers the second place is filled and the third is empty, which fixes the number
    // from both sides.
    EXPECT_TRUE(visible(TLSeekNodeByName(flowers, "F2")));
    EXPECT_FALSE(visible(TLSeekNodeByName(flowers, "F3")));
    // The button swaps the views, so the details in the player's own row are hidden while the
    // flowers show.
    EXPECT_FALSE(visible(TLSeekNodeByName(own, "R_Panel_Detail")));
    ASSERT_NO_FATAL_FAILURE(ReadyAgain(t));
    // Dice done, deal done, peng, discard and win. Unlike ZidAzo's list it has no 10, as there is
    // no lucky status to end.
    EXPECT_EQ(gameSubs(), (std::vector<uint16_t>{3, 4, 2, 1, 2})) << Describe(m_transcript);
}

TEST_F(ZivIzedLoop, DroppedAndReenteredInEachStatusTheTableComesBackAsItStood) {
    vsrv::Snapshot s;
    s.showBaseScore = true;
    s.banker = 0;
    s.dice = {1, 2, 3, 4};
    // The opened tile is what MagicCard() must report after the return to the dice.
    s.opened = 0x43;
    s.ownHand = kVHand;
    s.leftCount = 70;
    vsrv::Snapshot flower = s;
    flower.flowerChair = 2;
    flower.flowers[2] = {0x45, 0x35, 0x36};
    vsrv::Snapshot play = s;
    play.current = kMyChair;
    // The player to move holds 17, the 16 of the hand and 0x29. Chair 3 is set to 16 - 3 = 13
    // further down because of its weave.
    play.handCount = {16, 17, 16, 16};
    play.ownHand.push_back(0x29);
    play.discards[0] = {0x27, 0x28};
    play.weaves[3] = {{0x08, 0x33, 1, 0}};
    play.handCount[3] = 13;
    play.elapsedMs = 5500;
    mahjong::CZivIzedMJScene* t = nullptr;
    // Only the dice and deal entries are answered, so 3 and 4 are the whole traffic over the five
    // stops.
    DropAndReenter(
        {
            {"free", 0, srv::statusFree(false, false), {}, [&] { return (t = table()) && shown("BtnReady"); }},
            {"dice", 101, vsrv::statusDice(s), {3}, [&] { return (t = table()) && t->MagicCard() == 0x43; }},
            {"deal", 102, vsrv::statusDeal(s), {4},
             [&] { return (t = table()) && t->HandCount(kMyChair) == 16 && t->HandCount(0) == 17 && shown("GoldCard"); }},
            {"flowers", 103, vsrv::statusFlower(flower), {},
             [&] { return (t = table()) && t->FlowerCount(2) == 3 && t->LeftCount() == 70; }},
            {"play", 104, vsrv::statusPlay(play), {},
             [&] {
                 // With 0x43 opened, 0x41 must count as a magic tile too, so the game logic has to
                 // be restored along with the picture.
                 return (t = table()) && t->HandCount(kMyChair) == 17 && t->WeaveCount(3) == 1 && t->TouchCardEnabled() &&
                        t->ClockSeconds() == 10 && t->GameLogic().IsMagicCard(0x41);
             }},
        },
        {3, 4});
}

} // namespace
