// A table entered or re-entered from the server's snapshot: each status comes back as it stood, with
// the acknowledgement the server still waits for and the clock restarted for the time left.
#include "core/util/node_search.h"
#include "engine/widgets/widget.h"
#include "tests/games/mahjong_template/table_fixture.h"

namespace mjtest {
namespace {

// Fixture for feeding whole-table records to the scene. A test builds a table, may run part of a
// hand through Feed, then calls Restore and reads the result from the scene's getters, the
// layout's nodes and the messages and exits logged by frame. Time passes when stage.advance is
// called, so a check made straight after Restore sees what the snapshot itself laid out.
class MJRestore : public MJTable {
protected:
    // The layout is asked for at each call, so after another Build the search runs in the current
    // scene's layout and no node from an earlier table is held.
    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetLayout(), name); }
    // A missing node counts as hidden. A true result therefore proves that the node exists and is
    // visible, while a false one does not tell the two cases apart.
    static bool Shown(gx::Node* n) { return n && n->isVisible(); }
    // The record is taken by value because data() must give a writable pointer, and the caller's
    // copy stays as it was. Its size is narrowed to 16 bits, so a record has to stay below 65536
    // bytes.
    bool Restore(uint8_t status, Bytes record, bool looker = false) {
        return scene->OnSocketSubGameScene(status, looker, record.data(), static_cast<uint16_t>(record.size()));
    }
    // A failed ASSERT leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test too. The two parameters are the seconds from which the turn clock and the
    // answer clock are reckoned.
    void Config(uint8_t discardTime = 20, uint8_t operateTime = 10) {
        ASSERT_TRUE(Feed(100, srv::gameConfig(10, 15, 10, discardTime, operateTime, 1)));
    }
    // The common starting point of a hand in play with chair 0, the own seat, to move. Tests
    // change single fields of the returned copy, so the fields have to stay consistent with each
    // other.
    static srv::Snapshot Play() {
        srv::Snapshot s;
        s.showBaseScore = true;
        s.showRoundWind = true;
        s.banker = 1;
        s.dice = {1, 2, 3, 4};
        s.task = 255;
        s.roundWind = 2;
        s.roundWindCounter = 3;
        s.leftCount = 60;
        s.current = 0;
        // Chair 0's 11 must equal the size of ownHand below. With the three tiles of its weave
        // that makes 14, the count of a player about to discard, against 13 for the others.
        s.handCount = {11, 13, 13, 13};
        // The tiles are deliberately out of order, 0x29 first and 0x05 last, so a client that
        // sorted the restored hand would fail the comparison with this list.
        s.ownHand = {0x29, 0x11, 0x12, 0x13, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31, 0x05};
        s.discards[1] = {0x11, 0x27};
        s.discards[2] = {0x34};
        s.flowers[3] = {0x41, 0x45};
        // A peng (0x08) of 0x15 whose last value is the chair that gave the tile. That chair must
        // exist at the table, which is why the two-player case replaces the 3.
        s.weaves[0] = {{0x08, 0x15, 1, 3}};
        s.enjoinCode = 0x08;
        s.enjoinTile = 0x15;
        s.enterBao = true;
        return s;
    }
};

// Status 101 is answered with message 3 and status 102 with message 4, but just when the server
// has not had the answer yet and the client is a player. Status 103 awaits none.
TEST_F(MJRestore, EachStatusSendsTheAcknowledgementTheServerStillWaitsFor) {
    struct Case {
        const char* name;
        uint8_t status;
        bool acknowledged, looker;
        std::vector<uint16_t> sent;
    } cases[] = {
        {"dice not yet done", 101, false, false, {3}},
        {"dice done", 101, true, false, {}},
        {"dice, looking on", 101, false, true, {}},
        {"deal not yet done", 102, false, false, {4}},
        {"deal done", 102, true, false, {}},
        {"deal, looking on", 102, false, true, {}},
        {"flowers", 103, false, false, {}},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Build(0));
        // The looker state is set on the frame after Build and handed to Restore as well, so both
        // sources the scene could consult agree.
        frame.lookon = c.looker;
        srv::Snapshot s;
        s.banker = 2;
        s.acknowledged = c.acknowledged;
        s.ownHand = Bytes(13, 0x11);
        const Bytes record =
            c.status == 101 ? srv::statusDice(s) : c.status == 102 ? srv::statusDeal(s) : srv::statusFlower(s);
        EXPECT_TRUE(Restore(c.status, record, c.looker)) << c.name;
        // The whole list of sent messages is compared, so an extra or repeated acknowledgement
        // fails as surely as a missing one.
        EXPECT_EQ(frame.subs(), c.sent) << c.name;
        EXPECT_EQ(scene->GameStatus(), c.status) << c.name;
        EXPECT_EQ(scene->BankerChair(), 2) << c.name;
        // Nothing is animated: no later dice or deal message.
        stage.advance(6.0);
        EXPECT_EQ(frame.subs(), c.sent) << c.name;
    }
}

// The user status given to Build decides the outcome: a seated player still has to press ready,
// one already ready does not. The 15 seconds are the second value that Config feeds, so Config
// must come before Restore here.
TEST_F(MJRestore, AFreeTableOffersTheReadyButtonWithItsClock) {
    ASSERT_NO_FATAL_FAILURE(Build(0, 4, US_SIT));
    ASSERT_NO_FATAL_FAILURE(Config());
    ASSERT_TRUE(Restore(0, srv::statusFree(true, false)));
    EXPECT_TRUE(Shown(Find("BtnReady")));
    EXPECT_EQ(scene->ClockId(), mjt::CLOCK_READY);
    EXPECT_EQ(scene->ClockSeconds(), 15);
    EXPECT_TRUE(Shown(Find("TextBaseScore")));
    EXPECT_TRUE(Shown(Find("btn_test"))) << "the test switch of the configuration";
    // A ready player, and a looker, get neither.
    ASSERT_NO_FATAL_FAILURE(Build(0, 4, US_READY));
    ASSERT_TRUE(Restore(0, srv::statusFree(false, false)));
    EXPECT_FALSE(Shown(Find("BtnReady")));
    EXPECT_EQ(scene->ClockView(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Build(0, 4, US_SIT));
    frame.lookon = true;
    ASSERT_TRUE(Restore(0, srv::statusFree(false, false), true));
    EXPECT_FALSE(Shown(Find("BtnReady")));
    // Too short: refused, only the status taken.
    ASSERT_NO_FATAL_FAILURE(Build(0, 4, US_SIT));
    // One byte is less than the free record holds. The button staying hidden shows that nothing
    // was laid out before the length was checked.
    EXPECT_FALSE(Restore(0, Bytes{1}));
    EXPECT_FALSE(Shown(Find("BtnReady")));
}

// A snapshot taken after a lost link replaces the phase the client was still showing: a free table
// stops the turn clock and closes the offer of the hand it followed (a ready player gets no ready clock
// that would replace it), and a running hand stops the last result's countdown, which would otherwise
// leave the table in the middle of the hand.
TEST_F(MJRestore, ASnapshotStopsTheClockAndCountdownOfThePhaseBefore) {
    ASSERT_NO_FATAL_FAILURE(Build(0, 4, US_READY));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, Bytes(13, 0x11)));
    // Chair 1 discards a tile of which the own hand holds thirteen, so the peng offered next fits
    // the hand, and the answer clock runs for chair 0.
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x11, 0)));
    ASSERT_TRUE(Feed(106, srv::operateNotify(srv::kNone, 0x08, 0x11, 0)));
    ASSERT_TRUE(Shown(Find("PanelOperateNotify")));
    // Checked before the snapshot so that the missing clock afterwards is the work of Restore and
    // not of a clock that never ran.
    ASSERT_EQ(scene->ClockChair(), 0);
    ASSERT_TRUE(Restore(0, srv::statusFree(false, false)));
    EXPECT_EQ(scene->ClockChair(), mjt::kNoChair);
    EXPECT_EQ(scene->ClockView(), nullptr);
    EXPECT_FALSE(Shown(Find("PanelOperateNotify")));
    stage.advance(20.0);
    EXPECT_TRUE(frame.of(8).empty()) << "no time-out of the hand before reaches the free table";

    // Each status for a hand under way is tried on a table of its own, since each has its own
    // record and each must end the countdown by itself.
    for (uint8_t status : {101, 102, 103, 104}) {
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(StartHand(1, Bytes(13, 0x11)));
        srv::GameEnd e;
        e.endKind = 1;
        ASSERT_TRUE(Feed(109, srv::gameEnd(e)));
        // Two seconds take the scene past the result panel's wait, so the panel is up and its
        // countdown is already running when the snapshot arrives.
        stage.advance(2.0);
        ASSERT_TRUE(Shown(scene->ResultPanel())) << int(status);
        srv::Snapshot s = Play();
        // With the acknowledgement already given, the dice and deal records are plain restores,
        // and no pending answer mixes into this check.
        s.acknowledged = true;
        const Bytes record = status == 101   ? srv::statusDice(s)
                             : status == 102 ? srv::statusDeal(s)
                             : status == 103 ? srv::statusFlower(s)
                                             : srv::statusPlay(s);
        ASSERT_TRUE(Restore(status, record)) << int(status);
        EXPECT_FALSE(Shown(scene->ResultPanel())) << int(status);
        // A countdown of ten seconds that was merely hidden with its panel would run out within
        // these fifteen and show up as an exit.
        stage.advance(15.0);
        EXPECT_TRUE(frame.exits.empty()) << int(status);
    }
}

// An operation plays its word, burst and banner for a moment; a snapshot or a new hand that comes within it
// lays a table with none of them, as a fresh table has.
TEST_F(MJRestore, ASnapshotOrAStartTakesTheEffectsOfTheHandBeforeAway) {
    // Both ways to a new table are tried, because a snapshot and an ordinary start reach the scene
    // by different messages and each has to clear the effects.
    for (bool snapshot : {true, false}) {
        SCOPED_TRACE(snapshot ? "snapshot" : "start");
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(StartHand(1, Bytes(13, 0x11)));
        ASSERT_TRUE(Feed(104, srv::outCard(0, 0x31, 3)));
        ASSERT_TRUE(Feed(107, srv::operateResult(1, 0, 0x08, 0x31, 0)));
        // No time is advanced between the operation and the next table. The effects are thus still
        // playing here, and the empty panel below means they were removed, not that they ran out.
        ASSERT_FALSE(Find("PlayAniPanel")->getChildren().empty()) << "the peng's word and burst";
        if (snapshot)
            ASSERT_TRUE(Restore(104, srv::statusPlay(Play())));
        else
            ASSERT_TRUE(Feed(101, srv::gameStart(5, false, 1, 255, {1, 2, 3, 4}, 0, 1)));
        EXPECT_TRUE(Find("PlayAniPanel")->getChildren().empty());
    }
}

// Reads back each part of the snapshot through the getter and through the visible slot, as a model
// filled without its view, or the reverse, would leave a table that looks or plays wrong.
TEST_F(MJRestore, APlayingTableComesBackAsItStood) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(Config());
    srv::Snapshot s = Play();
    s.trustee = {0, 0, 1, 0};
    ASSERT_TRUE(Restore(104, srv::statusPlay(s)));
    EXPECT_EQ(scene->GameStatus(), mjt::GS_MJ_PLAY);
    EXPECT_EQ(scene->CurrentChair(), 0);
    EXPECT_EQ(scene->LeftCount(), 60);
    // The own hand keeps the server's order.
    EXPECT_EQ(OwnHand(), s.ownHand);
    // The tiles counted by kind must agree with the hand's list: 11, without the three tiles lying
    // in the weave.
    EXPECT_EQ(OwnIndexTotal(), 11);
    EXPECT_EQ(scene->DiscardCount(1), 2);
    EXPECT_EQ(scene->Discards(1)[1], 0x27);
    EXPECT_TRUE(Shown(scene->DiscardSlot(1, 1)));
    // Chair 1 has two discards in slots 0 and 1, so slot 2 is the first beyond the pile and must
    // be hidden.
    EXPECT_FALSE(Shown(scene->DiscardSlot(1, 2)));
    EXPECT_TRUE(Shown(scene->DiscardSlot(2, 0)));
    EXPECT_EQ(scene->WeaveCount(0), 1);
    EXPECT_EQ(scene->Weaves(0)[0].provideUser, 3);
    // Slot 2 is the third tile of chair 0's first weave, the last one a peng fills.
    EXPECT_TRUE(Shown(scene->WeaveSlot(0, 0, 2)));
    EXPECT_EQ(scene->FlowerCount(3), 2);
    EXPECT_TRUE(Shown(scene->FlowerSlot(3, 1)));
    EXPECT_EQ(scene->EnjoinItem().card, 0x15);
    EXPECT_TRUE(scene->EnterBaoShown());
    EXPECT_TRUE(scene->TouchCardEnabled());
    EXPECT_TRUE(scene->Trustee(2));
    EXPECT_TRUE(Shown(Find("GoldCardPanel")));
    EXPECT_TRUE(Shown(Find("fengquanPanel")));
    EXPECT_EQ(scene->ClockChair(), 0);
    EXPECT_EQ(scene->ClockSeconds(), 20);
    // The own trustee switches discarding off again.
    s.trustee = {1, 0, 0, 0};
    // The second snapshot goes to the same scene without a new Build, so a state left over from
    // the first, such as the enabled touch, has to be overwritten.
    ASSERT_TRUE(Restore(104, srv::statusPlay(s)));
    EXPECT_FALSE(scene->TouchCardEnabled());
    EXPECT_TRUE(scene->OwnTrustee());
}

TEST_F(MJRestore, TheClockRestartsForTheTimeLeft) {
    struct Case {
        const char* name;
        uint16_t current, flowerChair;
        uint8_t offerMask;
        uint32_t elapsedMs;
        uint16_t clockChair;
        int seconds;
    } cases[] = {
        {"turn with time left", 2, srv::kNone, 0, 19999, 2, 1},
        {"turn run out", 2, srv::kNone, 0, 25000, mjt::kNoChair, 0},
        {"turn of a flower chair", 2, 2, 0, 0, mjt::kNoChair, 0},
        {"own answer awaited", srv::kNone, srv::kNone, 0x08, 3500, 0, 7},
        {"others' answers awaited", srv::kNone, srv::kNone, 0, 0, mjt::kNoChair, 0},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Build(0));
        // The limits are written out although they equal the defaults, since the expected seconds
        // in the table are worked out from them.
        ASSERT_NO_FATAL_FAILURE(Config(20, 10));
        srv::Snapshot s = Play();
        s.current = c.current;
        // A current chair that is also the flower chair is still replacing flowers and not yet on
        // its turn, so it gets no clock even with the full time left.
        s.flowerChair = c.flowerChair;
        s.offerMask = c.offerMask;
        s.offerTile = c.offerMask ? 0x27 : 0;
        // Without a current chair the table is waiting for answers to a discard, so the record
        // must name who discarded and what. Chair 1 and 0x27 also match the end of chair 1's pile
        // in Play.
        s.outChair = c.current == srv::kNone ? 1 : srv::kNone;
        s.outTile = c.current == srv::kNone ? 0x27 : 0;
        s.elapsedMs = c.elapsedMs;
        ASSERT_TRUE(Restore(104, srv::statusPlay(s))) << c.name;
        EXPECT_EQ(scene->ClockChair(), c.clockChair) << c.name;
        // Where no clock is expected the 0 seconds in the table just fill the field and are not
        // compared.
        if (c.clockChair != mjt::kNoChair) {
            EXPECT_EQ(scene->ClockSeconds(), c.seconds) << c.name;
        }
        EXPECT_EQ(Shown(Find("PanelOperateNotify")), c.offerMask != 0) << c.name;
        if (c.current == srv::kNone) {
            // The discard in play stands in its seat's display.
            EXPECT_TRUE(Shown(Find("UserOperate1"))) << c.name;
            EXPECT_EQ(scene->OutCardChair(), 1) << c.name;
        }
    }
}

TEST_F(MJRestore, AnOfferOrATurnUnderTheOwnTrusteeIsNeitherOfferedNorTouched) {
    // The trustee is applied before the offer: the cover is up, no menu, no operate clock and nothing
    // sent 30 s on; on the own turn the hand takes no touch.
    struct Case {
        const char* name;
        uint16_t current;
        uint8_t offerMask;
    } cases[] = {
        {"a peng offered on chair 1's discard", srv::kNone, 0x08},
        {"the own turn with a gang offered", 0, 0x10},
    };
    // The two cases differ in what is waited for: an answer to another chair's discard, or the own
    // discard with a gang on offer. The trustee must suppress the menu and the touch in both.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(Config(20, 10));
        srv::Snapshot s = Play();
        s.current = c.current;
        s.offerMask = c.offerMask;
        s.offerTile = c.current == srv::kNone ? 0x27 : 0x31;
        s.outChair = c.current == srv::kNone ? 1 : srv::kNone;
        s.outTile = c.current == srv::kNone ? 0x27 : 0;
        s.trustee = {1, 0, 0, 0};
        ASSERT_TRUE(Restore(104, srv::statusPlay(s)));
        EXPECT_TRUE(scene->OwnTrustee());
        EXPECT_TRUE(Shown(Find("TrusteePanel")));
        EXPECT_FALSE(Shown(Find("PanelOperateNotify")));
        EXPECT_FALSE(scene->TouchCardEnabled());
        if (c.current == srv::kNone) {
            EXPECT_EQ(scene->ClockId(), 0);
            // Emptying the log first leaves in it what the scene sends from now on. The 30 s
            // exceed both the 20 s turn and the 10 s answer, so a hidden clock would have timed
            // out by then.
            frame.sent.clear();
            stage.advance(30);
            EXPECT_TRUE(frame.sent.empty());
            EXPECT_TRUE(frame.exits.empty());
        }
    }
}

TEST_F(MJRestore, AHandDealtOrBeingFlowerReplacedIsDrawnAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    srv::Snapshot s;
    // The own seat is banker, which is why its hand has 14 tiles and the others 13.
    s.banker = 0;
    s.ownHand = {0x11, 0x05, 0x29, 0x12, 0x13, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31, 0x41, 0x05, 0x06};
    s.acknowledged = true;
    ASSERT_TRUE(Restore(102, srv::statusDeal(s)));
    EXPECT_EQ(OwnHand(), s.ownHand);
    EXPECT_EQ(scene->HandCount(1), 13);
    // The count is not set in this snapshot: 14 + 3 × 13 = 53 tiles are dealt, and 91 more make up
    // a set of 144.
    EXPECT_EQ(scene->LeftCount(), 91);
    EXPECT_TRUE(Shown(scene->HandSlot(0, 13)));
    EXPECT_TRUE(Shown(Find("GoldCardPanel")));

    s.flowerChair = 0;
    // Here the count is set by the test: three flowers lie open, one of chair 0 and two of chair
    // 2, and each took a replacement from the 91, leaving 88.
    s.leftCount = 88;
    s.flowers[0] = {0x41};
    s.flowers[2] = {0x42, 0x43};
    ASSERT_TRUE(Restore(103, srv::statusFlower(s)));
    EXPECT_EQ(scene->FlowerChair(), 0);
    EXPECT_EQ(scene->LeftCount(), 88);
    EXPECT_EQ(scene->FlowerCount(2), 2);
    EXPECT_TRUE(Shown(scene->FlowerSlot(2, 1)));
    EXPECT_EQ(scene->HandCount(0), 14);
}

// Each record breaks one rule and is otherwise valid, so a refusal can be put down to that rule.
// The check has to cover the whole record before anything is taken over, or a late fault would
// leave half a table.
TEST_F(MJRestore, SnapshotsShortOrOffTheTableAreRefusedAndChangeNothing) {
    srv::Snapshot s = Play();
    srv::Snapshot farBanker = s;
    farBanker.banker = 4;
    srv::Snapshot longPile = s;
    longPile.discards[1] = Bytes(20, 0x11);
    Bytes pile65 = srv::statusPlay(longPile);
    // The valid record has 20 discards for chair 1. Raising its count byte, at 26 plus the chair,
    // to 65 keeps the length right, so it is the count itself that must be refused.
    pile65[26 + 1] = 65;
    srv::Snapshot badWeave = s;
    // 0x18 carries the peng bit 0x08 and the gang bit 0x10 together, while a weave is of one kind.
    badWeave.weaves[2] = {{0x18, 0x11, 1, 0}};
    srv::Snapshot weaveProvider = s;
    weaveProvider.weaves[2] = {{0x08, 0x11, 1, 7}};
    srv::Snapshot badTile = s;
    badTile.ownHand[3] = 0x3A;
    srv::Snapshot flowers9 = s;
    Bytes flowerRecord = srv::statusFlower(flowers9);
    // Chair 2's flower count is raised to 9 in the finished record, again without changing its
    // length.
    flowerRecord[30 + 2] = 9;
    // The cut lengths are one below the full records, which are 17 bytes for the dice, 32 for the
    // deal, 66 for the flowers and 451 for play.
    struct Case {
        const char* name;
        uint8_t status;
        Bytes record;
    } cases[] = {
        {"dice one byte short", 101, Cut(srv::statusDice(s), 16)},
        {"deal one byte short", 102, Cut(srv::statusDeal(s), 31)},
        {"flowers one byte short", 103, Cut(srv::statusFlower(s), 65)},
        {"play one byte short", 104, Cut(srv::statusPlay(s), 450)},
        {"banker beyond the table", 104, srv::statusPlay(farBanker)},
        {"dice banker beyond the table", 101, srv::statusDice(farBanker)},
        {"a pile of 65", 104, pile65},
        {"a weave of two kinds", 104, srv::statusPlay(badWeave)},
        {"a weave fed by chair 7", 104, srv::statusPlay(weaveProvider)},
        {"an own tile that is no tile", 104, srv::statusPlay(badTile)},
        {"nine flowers", 103, flowerRecord},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Build(0));
        // A running hand gives the refused record something to damage: a hand, a banker and an
        // empty weave list that can be compared afterwards.
        ASSERT_NO_FATAL_FAILURE(StartHand(1, Bytes(13, 0x11)));
        const Bytes before = OwnHand();
        EXPECT_FALSE(Restore(c.status, c.record)) << c.name;
        EXPECT_EQ(OwnHand(), before) << c.name;
        EXPECT_EQ(scene->BankerChair(), 1) << c.name;
        EXPECT_EQ(scene->WeaveCount(2), 0) << c.name;
        // A refused dice or deal record must not be acknowledged, or the server would take the
        // client to be at a stage it never showed.
        EXPECT_TRUE(frame.of(3).empty() && frame.of(4).empty()) << c.name;
    }
    // Of a two-player table the entries of the absent chairs are not read.
    ASSERT_NO_FATAL_FAILURE(Build(0, 2));
    srv::Snapshot two = Play();
    // The counts of 99 and the weave of two kinds fed by chair 9 belong to chairs 2 and 3. They
    // may hold anything at a table of two, while chairs 0 and 1 are still checked, so the weave of
    // chair 0 names chair 1 as its giver.
    two.handCount = {11, 13, 99, 99};
    two.weaves[0] = {{0x08, 0x15, 1, 1}};
    two.weaves[3] = {{0x18, 0, 0, 9}};
    EXPECT_TRUE(Restore(104, srv::statusPlay(two)));
    EXPECT_EQ(scene->HandCount(1), 13);
}

TEST_F(MJRestore, TheEndOfAHandHidesTheNewestMarkerAndFriendRoomScoresFollowTheServer) {
    ASSERT_NO_FATAL_FAILURE(Build(0, 4, US_PLAYING, 0x08000000));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, Bytes(13, 0x11)));
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x27, 0)));
    ASSERT_TRUE(Feed(116, srv::operateCancel(1, 0x27, 0)));
    stage.advance(0.9);
    ASSERT_TRUE(Shown(Find("OutFlag")));
    ASSERT_TRUE(Feed(117, srv::historyScore({1, 2, 3, 4}, {50, -20, 0, -30})));
    auto score = [this](uint16_t seat) {
        auto* t = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(scene->SeatPanel(seat), "userScore2"));
        return t ? t->getString() : std::string("<none>");
    };
    EXPECT_EQ(score(0), "+50");
    EXPECT_EQ(score(1), "-20");
    // Zero takes a plus sign as well; just losses go without one.
    EXPECT_EQ(score(2), "+0");
    srv::GameEnd end;
    end.endKind = 1;
    ASSERT_TRUE(Feed(109, srv::gameEnd(end)));
    EXPECT_FALSE(Shown(Find("OutFlag")));
}

} // namespace
} // namespace mjtest
