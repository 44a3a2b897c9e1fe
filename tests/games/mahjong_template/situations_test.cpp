// The template table in the situations a real table meets: a looker at a free table who then watches a
// hand (with and without the permission to see cards, and with the watched row left zero by the
// server), a seat whose user has left, and a restore or clear while the own clock still runs.
#include <functional>
#include <string>

#include "core/util/node_search.h"
#include "tests/games/mahjong_template/table_fixture.h"
#include "tests/support/mj_situation_probe.h"
#include "tools/world/input.h"

namespace mjtest {
namespace {

// Drives a built table through server messages and snapshots, then checks what it shows, which
// clock it holds and what it sends. Build comes first in each test or case and replaces both the
// scene and the recording frame, so frame settings such as lookon must follow it. Feed delivers
// one live message, Restore lands a snapshot, and stage.advance moves the virtual clock on which
// timers and animations depend. Many cases end with a wait of 20 or 30 virtual seconds, so that
// anything left running has time to act.
constexpr uint32_t kFriendRule = 0x08000000;
// Thirteen tiles, the hand of a player who is not the banker; tests append 0x29 where fourteen are
// needed. The two 0x15 tiles let a discarded 0x15 bring a peng offer.
const Bytes kHand = {0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31, 0x05, 0x06, 0x07};

class MJSituations : public mjtest::SituationProbe<MJTable> {};

TEST_F(MJSituations, ALookerAtAFreeTableWatchesAHandAndItsEndWithoutSendingOrLeaving) {
    struct Case {
        const char* name;
        bool maySee, zeroRow;
    } const cases[] = {
        {"with the permission", true, false},
        {"without the permission", false, false},
        {"without the permission, the row left zero", false, true},
        {"with the permission, the row left zero", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Build asserts inside itself, and a failed ASSERT returns just from the function it
        // stands in, so the wrapper is what stops this test.
        ASSERT_NO_FATAL_FAILURE(Build(0));
        frame.lookon = true;
        ASSERT_TRUE(Restore(0, srv::statusFree(true, false), true));
        // The permission arrives here after the snapshot; the next test sets it before, so both
        // orders are covered.
        scene->updateLookonState(c.maySee);
        EXPECT_FALSE(Shown(Find("BtnReady")));
        EXPECT_EQ(scene->ClockId(), 0);
        ExpectNothingSentFor(20);

        ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
        ASSERT_TRUE(Feed(101, srv::gameStart(10, false, 1, 255, {1, 2, 3, 4}, 0, 1)));
        // The zeroed row keeps the length of 13, so the record differs from the normal one in its
        // tile values alone.
        const Bytes row = c.zeroRow ? Bytes(kHand.size(), 0) : kHand;
        ASSERT_TRUE(Feed(102, srv::startSend(row)));
        stage.advance(8);
        ASSERT_TRUE(Feed(103, srv::startOut(1, {13, 14, 13, 13}, row, {})));
        const auto [shown, faces] = OwnSlots();
        EXPECT_EQ(shown, 13);
        // Thirteen tiles are shown in each case, but faces are counted in the first case alone:
        // permission cannot reveal a row that the server sent as zeros.
        EXPECT_EQ(faces, c.maySee && !c.zeroRow ? 13 : 0);
        EXPECT_FALSE(scene->TouchCardEnabled());
        EXPECT_TRUE(frame.of(3).empty());
        EXPECT_TRUE(frame.of(4).empty());
        ExpectNothingSentFor(20);

        ASSERT_TRUE(Feed(109, srv::gameEnd({})));
        // The result opens some time after the end message, so the check has to wait.
        stage.advance(4);
        ASSERT_TRUE(Shown(scene->ResultPanel()));
        EXPECT_FALSE(Shown(TLSeekNodeByName(scene->ResultPanel(), "EndTime")));
        ExpectNothingSentFor(30);
    }
}

TEST_F(MJSituations, ALookerArrivingMidHandSeesTheWatchedHandOnlyWithPermissionAndSendsNothing) {
    // The looker comes in on the watched player's own turn; a server may leave the watched row zero.
    struct Case {
        const char* name;
        bool maySee, zeroRow;
    } const cases[] = {
        {"with the permission", true, false},
        {"without the permission", false, false},
        {"without the permission, the row left zero", false, true},
        {"with the permission, the row left zero", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        frame.lookon = true;
        scene->updateLookonState(c.maySee);
        ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
        srv::Snapshot s;
        s.banker = 0;
        s.current = 0;
        s.ownHand = kHand;
        s.ownHand.push_back(0x29);
        if (c.zeroRow) s.ownHand.assign(14, 0);
        s.handCount = {14, 13, 13, 13};
        // Two of the 15 seconds of discard time are spent, so 13 would remain for a player; a
        // ClockId of 0 therefore comes from looking on, not from a clock that ran out.
        s.elapsedMs = 2000;
        ASSERT_TRUE(Restore(104, srv::statusPlay(s), true));
        const auto [shown, faces] = OwnSlots();
        EXPECT_EQ(shown, 14);
        EXPECT_EQ(faces, c.maySee && !c.zeroRow ? 14 : 0);
        EXPECT_EQ(scene->ClockId(), 0);
        // Two taps on the drawn tile: for the player they would discard it.
        frame.sent.clear();
        gx::Node* drawn = scene->HandSlot(0, scene->Settings().handSlots - 1);
        ASSERT_TRUE(Shown(drawn));
        const gx::Size size = drawn->getContentSize();
        const gx::Vec2 middle = drawn->convertToWorldSpace({size.width / 2, size.height / 2});
        gxtest::tap(middle);
        // -1 means that no tile is raised; a player's first tap would raise this one.
        EXPECT_EQ(scene->SelectedSlot(), -1);
        gxtest::tap(middle);
        EXPECT_TRUE(frame.sent.empty());
        ExpectNothingSentFor(30);
    }
}

TEST_F(MJSituations, ASeatWhoseUserLeftShowsNobodyInItsResultRowAndNoRunningTotal) {
    ASSERT_NO_FATAL_FAILURE(Build(0, 4, US_PLAYING, kFriendRule));
    ASSERT_NO_FATAL_FAILURE(StartHand(0, [] {
        Bytes own = kHand;
        own.push_back(0x29);
        return own;
    }()));
    ASSERT_TRUE(Feed(117, srv::historyScore({1, 2, 3, 4}, {10, 20, 30, 40})));
    // Seat panels are indexed by view, not by chair, so chair 2 is converted first.
    gx::Node* total2 = TLSeekNodeByName(scene->SeatPanel(scene->SwitchViewChairID(2)), "userScore2");
    ASSERT_TRUE(Shown(total2));
    EXPECT_EQ(Text(total2), "+30");
    srv::GameEnd end;
    end.score[1] = 5;
    end.score[2] = -7;
    ASSERT_TRUE(Feed(109, srv::gameEnd(end)));
    stage.advance(4);
    ASSERT_TRUE(Shown(ResultRowChild(2, "face2")));
    ASSERT_NE(Text(ResultRowChild(2, "score")), "");

    // Build numbers users 2000 + chair, so 2002 is the user at chair 2. The map entry goes before
    // the event, so the table finds no such user when it handles the leave.
    CGlobalUnits::getInstance()->m_RoomUserMap.erase(2002);
    scene->EventUserLeave(2);
    // The message still carries 31 for the empty chair 2; that total must stay hidden while chair
    // 1 moves from 20 to 21.
    ASSERT_TRUE(Feed(117, srv::historyScore({1, 2, 3, 4}, {11, 21, 31, 41})));
    EXPECT_FALSE(Shown(total2));
    gx::Node* total1 = TLSeekNodeByName(scene->SeatPanel(scene->SwitchViewChairID(1)), "userScore2");
    EXPECT_TRUE(Shown(total1));
    EXPECT_EQ(Text(total1), "+21");
    // The same end is fed again, with -7 for chair 2. Row 2 was filled the first time, so blank
    // texts now prove that the old contents were removed.
    ASSERT_TRUE(Feed(109, srv::gameEnd(end)));
    stage.advance(4);
    EXPECT_FALSE(Shown(ResultRowChild(2, "face2")));
    EXPECT_EQ(Text(ResultRowChild(2, "nametext")), "");
    EXPECT_EQ(Text(ResultRowChild(2, "score")), "");
    EXPECT_TRUE(Shown(ResultRowChild(1, "face2")));
    EXPECT_NE(Text(ResultRowChild(1, "score")), "");
}

TEST_F(MJSituations, ARestoreOrAClearWhileTheOwnClockRunsLeavesNothingRunning) {
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"cleared", [this] { scene->ClearGame(); }},
        {"restored to chair 1's turn, its time spent",
         [this] {
             srv::Snapshot s;
             s.banker = 1;
             s.current = 1;
             s.ownHand = kHand;
             s.handCount = {13, 14, 13, 13};
             // 60 seconds exceed the 15 of discard time, so chair 1's clock has nothing left and
             // none may start.
             s.elapsedMs = 60000;
             ASSERT_TRUE(Restore(104, srv::statusPlay(s)));
             EXPECT_EQ(scene->ClockId(), 0);
         }},
        {"restored to a free table, the player ready for the next hand",
         [this] {
             // Build leaves the local user at US_PLAYING, for which a free table starts the ready
             // clock, as a later test shows; US_READY makes a ClockId of 0 the right result.
             CGlobalUnits::getInstance()->m_RoomUserMap[2000 + me_].cbUserStatus = US_READY;
             ASSERT_TRUE(Restore(0, srv::statusFree(true, false)));
             EXPECT_EQ(scene->ClockId(), 0);
         }},
        {"restored to the next hand's deal",
         [this] {
             srv::Snapshot s;
             s.banker = 1;
             s.ownHand = kHand;
             s.acknowledged = true;
             ASSERT_TRUE(Restore(102, srv::statusDeal(s)));
             EXPECT_EQ(scene->DiscardCount(0), 0);
             EXPECT_FALSE(Shown(scene->DiscardSlot(0, 0)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(StartHand(1, kHand));
        ASSERT_TRUE(Feed(104, srv::outCard(1, 0x12, 0)));
        // Chair 0 draws, discards and draws again with no other chair between, a short way to have
        // both a tile among its discards and its own clock running.
        ASSERT_TRUE(Feed(105, srv::sendCard(0, srv::kNone, 0x29, 14, false)));
        ASSERT_TRUE(Feed(104, srv::outCard(0, 0x29, 13)));
        ASSERT_TRUE(Feed(105, srv::sendCard(0, srv::kNone, 0x29, 14, false)));
        stage.advance(1.5);
        ASSERT_TRUE(Shown(scene->DiscardSlot(0, 0)));
        ASSERT_EQ(scene->ClockChair(), 0);
        c.run();
        // 30 seconds are twice the 15 of discard time, so a clock that survived would run out
        // within the wait.
        ExpectNothingSentFor(30);
    }
}

TEST_F(MJSituations, ASnapshotOverATableInPlayEndsAsOnAFreshTable) {
    // The frame keeps the table across a lost link: the snapshot lands on whatever ran and showed.
    const Bytes config = srv::gameConfig(10, 20, 10, 15, 8, 0);
    Bytes banker = kHand;
    banker.push_back(0x29);
    struct Live {
        const char* name;
        std::function<void()> drive;
    };
    const Live lives[] = {
        {"the dice rolling",
         [&] {
             ASSERT_TRUE(Feed(101, srv::gameStart(10, true, 1, 3, {1, 2, 3, 4}, 0, 1)));
             stage.advance(0.3);
         }},
        {"the deal running",
         [&] {
             ASSERT_TRUE(Feed(101, srv::gameStart(10, false, 1, 3, {1, 2, 3, 4}, 0, 1)));
             ASSERT_TRUE(Feed(102, srv::startSend(kHand)));
             stage.advance(1.2);
         }},
        {"the own turn, a tile raised",
         [&] {
             ASSERT_NO_FATAL_FAILURE(StartHand(0, banker));
             gx::Node* slot = scene->HandSlot(0, 3);
             ASSERT_TRUE(Shown(slot));
             const gx::Size size = slot->getContentSize();
             gxtest::tap(slot->convertToWorldSpace({size.width / 2, size.height / 2}));
             ASSERT_NE(scene->SelectedSlot(), -1);
         }},
        {"a peng offered on chair 1's discard",
         [&] {
             ASSERT_NO_FATAL_FAILURE(StartHand(1, kHand));
             ASSERT_TRUE(Feed(104, srv::outCard(1, 0x15, 0)));
             // The hand holds two 0x15, so chair 1's discard of a third can be claimed; 0x08 is
             // the mask of that offer.
             ASSERT_TRUE(Feed(106, srv::operateNotify(srv::kNone, 0x08, 0x15, 0)));
             ASSERT_NE(scene->OfferMask(), 0);
         }},
        {"the result shown",
         [&] {
             ASSERT_NO_FATAL_FAILURE(StartHand(1, kHand));
             ASSERT_TRUE(Feed(109, srv::gameEnd({})));
             stage.advance(4);
             ASSERT_TRUE(Shown(scene->ResultPanel()));
         }},
        {"the result still to open",
         [&] {
             ASSERT_NO_FATAL_FAILURE(StartHand(1, kHand));
             // No time passes here, so the opening of the result is still pending when the
             // snapshot arrives.
             ASSERT_TRUE(Feed(109, srv::gameEnd({})));
         }},
    };
    srv::Snapshot dice;
    dice.banker = 2;
    dice.dice = {3, 4, 5, 6};
    srv::Snapshot play;
    play.banker = 2;
    play.current = 3;
    play.ownHand = kHand;
    play.handCount = {13, 13, 13, 14};
    play.discards[2] = {0x19};
    play.leftCount = 80;
    // With 3 of 15 seconds spent, chair 3's clock has 12 left, which fall inside the 30 observed.
    play.elapsedMs = 3000;
    struct Snap {
        const char* name;
        uint8_t status;
        Bytes record;
    };
    const Snap snaps[] = {
        {"free", 0, srv::statusFree(true, false)},
        {"dice", 101, srv::statusDice(dice)},
        {"play", 104, srv::statusPlay(play)},
    };
    for (const Snap& snap : snaps) {
        SCOPED_TRACE(snap.name);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_TRUE(Feed(100, config));
        ASSERT_TRUE(Restore(snap.status, snap.record));
        // Each snapshot gets its own baseline from a table that was fed nothing but the config,
        // and six live tables are compared with it, which makes 18 pairs.
        const Seen fresh = SeeFor30s();
        for (const Live& live : lives) {
            SCOPED_TRACE(live.name);
            ASSERT_NO_FATAL_FAILURE(Build(0));
            // The same config goes to both tables, and StartHand repeats its values, so clock
            // times cannot cause a difference.
            ASSERT_TRUE(Feed(100, config));
            ASSERT_NO_FATAL_FAILURE(live.drive());
            ASSERT_TRUE(Restore(snap.status, snap.record));
            ExpectSameSeen(fresh, SeeFor30s());
        }
    }
}

TEST_F(MJSituations, AStartWithoutTheOwnReadyEndsTheFreeTablesReadyClock) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
    ASSERT_TRUE(Restore(0, srv::statusFree(true, false)));
    ASSERT_EQ(scene->ClockId(), mjcore::CLOCK_READY);
    stage.advance(5);
    ASSERT_TRUE(Feed(101, srv::gameStart(10, true, 1, 255, {1, 2, 3, 4}, 0, 1)));
    EXPECT_EQ(scene->ClockId(), 0);
    frame.sent.clear();
    stage.advance(30);
    EXPECT_TRUE(frame.exits.empty());
    EXPECT_EQ(frame.subs(), std::vector<uint16_t>{3});
}

TEST_F(MJSituations, ARefusedSnapshotLeavesTheTableInPlayAsItWas) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kHand));
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x15, 0)));
    ASSERT_TRUE(Feed(106, srv::operateNotify(srv::kNone, 0x08, 0x15, 0)));
    ASSERT_NE(scene->OfferMask(), 0);
    const int clock = scene->ClockId();
    ASSERT_NE(clock, 0);
    const std::vector<std::string> before = ShownTree();
    // A single byte is refused here, where the layout tests pass two bytes for the same status 0.
    ASSERT_FALSE(Restore(0, Bytes{1}));
    EXPECT_EQ(ShownTree(), before);
    EXPECT_EQ(scene->ClockId(), clock);
    EXPECT_NE(scene->OfferMask(), 0);
    // 13 tiles mean that the hand was kept and the offered peng was not carried out.
    EXPECT_EQ(scene->HandCount(0), 13);
}

} // namespace
} // namespace mjtest
