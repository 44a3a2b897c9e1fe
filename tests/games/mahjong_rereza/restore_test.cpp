// A RereZa table restored from the snapshot of each status: the state as it stood, the acknowledgement
// the server still waits for, the clock from the time elapsed, and short or unsound snapshots refused.
#include "tests/games/mahjong_rereza/xj_fixture.h"
#include "tests/support/mj_situation_probe.h"

namespace xjtest {
namespace {

class XjRestore : public XjTable {
protected:
    srv::Snapshot Base() const {
        srv::Snapshot s;
        s.baseScore = 8;
        s.banker = 2;
        s.magic[0] = 0x05;
        s.magic[1] = 0x37;
        s.task = 1;
        s.roundWind = 1;
        s.roundWindCounter = 3;
        return s;
    }
};

TEST_F(XjRestore, EachStatusComesBackAsItStoodWithItsAcknowledgement) {
    struct Case {
        uint8_t status;
        bool done, looker;
        std::vector<uint16_t> sent; // the subs sent on restore
        bool zeroRow = false;       // the server leaves the looker's row zero
    };
    const Case cases[] = {
        {101, false, false, {3}}, {101, true, false, {}}, {101, false, true, {}},
        {102, false, false, {4}}, {102, true, false, {}}, {102, false, true, {}},
        {102, false, true, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.status) << " done " << c.done << " looker " << c.looker
                                        << " row zero " << c.zeroRow);
        ASSERT_NO_FATAL_FAILURE(Build(1));
        frame.lookon = c.looker;
        srv::Snapshot s = Base();
        s.done = c.done;
        s.ownHand = {0x37, 0x11, 0x12, 0x05, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22};
        if (c.zeroRow) s.ownHand.assign(13, 0);
        ASSERT_TRUE(Restore(c.status, c.status == 101 ? srv::statusDice(s) : srv::statusDeal(s), c.looker));
        EXPECT_EQ(scene->GameStatus(), c.status);
        EXPECT_EQ(scene->BankerChair(), 2);
        EXPECT_EQ(scene->BaseScore(), 8);
        EXPECT_EQ(scene->TaskNumber(), 1);
        EXPECT_TRUE(scene->GameLogic().IsMagicCard(0x37));
        EXPECT_EQ(frame.subs(), c.sent);
        if (c.status == 102) {
            EXPECT_EQ(scene->HandCount(1), 13);
            EXPECT_EQ(scene->HandCount(2), 14);
            EXPECT_EQ(scene->LeftCount(), 143 - 52);
            EXPECT_TRUE(Shown("GoldCard_2"));
        }
    }
}

TEST_F(XjRestore, FlowersAndPlayAsTheyStood) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    srv::Snapshot f = Base();
    f.flowerChair = 3;
    f.leftCount = 90;
    f.ownHand = {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24};
    f.flowers[3] = {0x41, 0x42};
    ASSERT_TRUE(Restore(103, srv::statusFlower(f)));
    EXPECT_EQ(scene->GameStatus(), 103);
    EXPECT_EQ(scene->FlowerChair(), 3);
    EXPECT_EQ(scene->FlowerCount(3), 2);
    EXPECT_EQ(scene->LeftCount(), 90);
    EXPECT_EQ(OwnHand(), f.ownHand);

    srv::Snapshot p = Base();
    p.current = 0;
    p.leftCount = 60;
    p.handCount = {11, 10, 13, 13};
    p.ownHand = {0x37, 0x11, 0x12, 0x13, 0x05, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21};
    p.discards = {Tiles{0x31}, Tiles{0x32, 0x33}, Tiles{}, Tiles{0x34}};
    p.flowers[1] = {0x45};
    p.weaves[0] = {{0x08, 0x27, 1, 3, {0x27, 0x27, 0x05, 0}}};
    p.weaves[1] = {{0x01, 0x21, 1, 0, {0x21, 0x22, 0x23, 0}}};
    p.offerMask = 0x20;
    p.offerTile = 0x21;
    p.tai = 2;
    p.elapsedMs = 4000;
    p.trustee = {0, 0, 1, 0};
    ASSERT_TRUE(Restore(104, srv::statusPlay(p)));
    EXPECT_EQ(scene->GameStatus(), 104);
    EXPECT_EQ(scene->CurrentChair(), 0);
    EXPECT_EQ(OwnHand(), (Tiles{0x05, 0x37, 0x11, 0x12, 0x13, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21}));
    EXPECT_EQ(WeaveTiles(0, 0), (Tiles{0x27, 0x27, 0x05}));
    EXPECT_EQ(scene->Weaves(0)[0].provideUser, 3);
    EXPECT_EQ(scene->DiscardCount(1), 2);
    EXPECT_EQ(scene->FlowerCount(1), 1);
    EXPECT_TRUE(Shown("BtnChou"));
    EXPECT_TRUE(scene->Trustee(2));
    EXPECT_TRUE(scene->TouchCardEnabled());
    // Every turn is timed with the operation seconds (15 before the configuration): 4 s gone, 11 left.
    EXPECT_EQ(scene->ClockId(), 202);
    EXPECT_EQ(scene->ClockChair(), 0);
    EXPECT_EQ(scene->ClockSeconds(), 11);

    // With the time spent no clock runs; without a current chair the own clock runs for an offer.
    p.elapsedMs = 15000;
    ASSERT_TRUE(Restore(104, srv::statusPlay(p)));
    EXPECT_EQ(scene->ClockId(), 0);
    p.current = mjt::kNoChair;
    p.handCount = {10, 10, 13, 13};
    p.ownHand.pop_back();
    p.outChair = 3;
    p.outTile = 0x34;
    p.offerMask = 0x08;
    p.offerTile = 0x34;
    p.elapsedMs = 6000;
    ASSERT_TRUE(Restore(104, srv::statusPlay(p)));
    EXPECT_EQ(scene->ClockChair(), 0);
    EXPECT_EQ(scene->ClockSeconds(), 9);
    EXPECT_EQ(scene->OutCardChair(), 3);
    EXPECT_TRUE(Shown("BtnPeng"));

    // The same offer under the own trustee: the cover, no menu, no clock, and nothing sent 30 s on.
    p.trustee = {1, 0, 0, 0};
    ASSERT_TRUE(Restore(104, srv::statusPlay(p)));
    EXPECT_TRUE(scene->OwnTrustee());
    EXPECT_TRUE(Shown("TrusteePanel"));
    EXPECT_FALSE(Shown("PanelOperateNotify"));
    EXPECT_EQ(scene->ClockId(), 0);
    frame.sent.clear();
    stage.advance(30);
    EXPECT_TRUE(frame.sent.empty());
    EXPECT_TRUE(frame.exits.empty());
}

class XjLookerRow : public mjtest::SituationProbe<XjRestore> {};

TEST_F(XjLookerRow, ALookersWatchedRowLeftZeroTakesItsFlowersAndDrawsAsBacks) {
    struct Case {
        const char* name;
        bool looker;
        bool taken; // the replacement of a flower by a tile of 0
    } const cases[] = {{"a looker", true, true}, {"the player", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build(1));
        frame.lookon = c.looker;
        srv::Snapshot s = Base();
        s.done = true;
        s.ownHand = c.looker ? Tiles(13, 0)
                             : Tiles{0x41, 0x11, 0x12, 0x05, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22};
        ASSERT_TRUE(Restore(102, srv::statusDeal(s), c.looker));
        const uint8_t left = scene->LeftCount();
        EXPECT_EQ(Feed(102, srv::replaceCard(1, {0}, {0x41})), c.taken);
        EXPECT_EQ(scene->FlowerCount(1), c.taken ? 1 : 0);
        EXPECT_EQ(scene->LeftCount(), c.taken ? left - 1 : left);
        EXPECT_EQ(scene->HandCount(1), 13);
        if (!c.looker) continue;
        ASSERT_TRUE(Feed(105, srv::sendCard(1, 0, 0, 0)));
        EXPECT_EQ(scene->HandCount(1), 14);
        const auto [shown, faces] = OwnSlots();
        EXPECT_EQ(shown, 14);
        EXPECT_EQ(faces, 0);
        EXPECT_TRUE(frame.sent.empty());
    }
}

TEST_F(XjRestore, ShortAndUnsoundSnapshotsAreRefusedAndChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24}));
    const Tiles hand = OwnHand();
    srv::Snapshot s = Base();
    s.ownHand = hand;
    s.handCount = {13, 14, 13, 13};
    s.current = 1;
    struct Case {
        const char* name;
        uint8_t status;
        Bytes data;
    };
    srv::Snapshot far = s;
    far.banker = 4;
    const Case cases[] = {
        {"free of 11 bytes", 0, Cut(srv::statusFree(1, true, true), 11)},
        {"dice of 21 bytes", 101, Cut(srv::statusDice(s), 21)},
        {"deal of 36 bytes", 102, Cut(srv::statusDeal(s), 36)},
        {"flower of 74 bytes", 103, Cut(srv::statusFlower(s), 74)},
        {"play of 517 bytes", 104, Cut(srv::statusPlay(s), 517)},
        {"a banker off the table", 104, srv::statusPlay(far)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Restore(c.status, c.data)) << c.name;
        EXPECT_EQ(scene->GameStatus(), 104) << c.name;
        EXPECT_EQ(OwnHand(), hand) << c.name;
    }
    // The free table shows the base score, the ready button and the ready clock 200 unless ready.
    ASSERT_TRUE(Restore(0, srv::statusFree(6, true, false)));
    EXPECT_EQ(scene->BaseScore(), 6);
    EXPECT_TRUE(Shown("TextBaseScore"));
    ASSERT_NO_FATAL_FAILURE(Build(0, 4, US_READY));
    ASSERT_TRUE(Restore(0, srv::statusFree(6, true, false)));
    EXPECT_EQ(scene->ClockId(), 0);
    // A ready player seeing a free table again after a lost link: the turn clock of the hand the client
    // still followed stops with it, and its running out sends nothing to the free table.
    ASSERT_NO_FATAL_FAILURE(Build(0, 4, US_READY));
    ASSERT_NO_FATAL_FAILURE(
        StartHand(0, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24, 0x25}));
    ASSERT_EQ(scene->ClockChair(), 0);
    const std::vector<uint16_t> before = frame.subs();
    ASSERT_TRUE(Restore(0, srv::statusFree(6, true, false)));
    EXPECT_EQ(scene->ClockView(), nullptr);
    EXPECT_FALSE(scene->TouchCardEnabled());
    stage.advance(20.0);
    EXPECT_EQ(frame.subs(), before);
}

} // namespace
} // namespace xjtest
