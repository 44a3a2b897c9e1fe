// Entering and coming back to a twins' table in every status, the ready clock, and the end of a game:
// the result panels, their clock and buttons. Each case runs on both games.
#include "engine/progress_timer.h"
#include "tests/games/climbing_twins_table/twins_probe.h"

namespace twinstest {
namespace {

// Builds the server records that the cases encode with G and hand to the scene through Snapshot
// for a table state or Feed for a message. What follows is read back from the scene's nodes and
// getters and from the recorded frame, which keeps exits, sent messages, readies and sit-downs.
// The clocks run on the stage's time, so a case moves them with stage.advance. Both helpers read
// me_, so a case builds the scene for its chair before it calls them.
template <class G> class TwinEntry : public TwinTable<G> {
protected:
    // The own row replaces a pair of threes at me_; the other chairs keep that pair. Phase 3 is
    // play, and a case that wants another state overwrites the fields afterwards.
    rec::Status Running(const Bytes& own) {
        rec::Status s;
        s.phase = 3;
        s.hands.assign(G::kChairs, Bytes{0x03, 0x13});
        s.hands[this->me_] = own;
        s.seconds = 12;
        s.points = 15;
        return s;
    }
    // Chairs an even distance from me_ form the own side and share its total, the others get the
    // opposite. With four chairs, me_ 0 and ownTotal 40 the totals are 40, -40, 40, -40.
    rec::Result Result(int64_t ownTotal) {
        rec::Result r;
        r.baseScore = 10;
        r.points.assign(G::kChairs, 0);
        r.totals.assign(G::kChairs, -ownTotal);
        r.bonus.assign(G::kChairs, 0);
        r.bankrupt.assign(G::kChairs, 0);
        r.roomScores.assign(G::kChairs, 0);
        for (int c = 0; c < G::kChairs; ++c) {
            // The places are given in chair order, so chair 0 stands first whoever wins.
            r.placeChairs.push_back(c);
            if ((c - this->me_ + G::kChairs) % 2 == 0) r.totals[c] = ownTotal;
        }
        return r;
    }
};
TYPED_TEST_SUITE(TwinEntry, Twins, TwinNames);

TYPED_TEST(TwinEntry, AFreeTableStartsTheReadyClockThatLeavesWhenItRunsOut) {
    using G = TypeParam;
    this->Build(0, US_SIT);
    // The first number is the ready clock's length, here 3 seconds.
    ASSERT_TRUE(this->Feed(G::kModeConfig, G::modeConfig(3, 20, 10)));
    EXPECT_TRUE(this->Snapshot(0, {}));
    EXPECT_TRUE(this->Shown("btn_ready"));
    EXPECT_NE(this->SeatItem(0, "img_head")->getChildByTag(5005), nullptr);
    // The exit comes a while after the count has run through: not yet at 3.5 seconds, but by 4.5.
    this->stage.advance(3.5);
    EXPECT_TRUE(this->frame.exits.empty());
    this->stage.advance(1.0);
    EXPECT_EQ(this->frame.exits, std::vector<bool>({false}));

    // A ready player and a looker get no clock.
    this->scene->removeFromParent();
    this->stage.step();
    this->Build(0, US_READY);
    EXPECT_TRUE(this->Snapshot(0, {}));
    EXPECT_FALSE(this->Shown("btn_ready"));
    EXPECT_EQ(this->SeatItem(0, "img_head")->getChildByTag(5005), nullptr);
    this->scene->removeFromParent();
    this->stage.step();
    // The looker flag is set before the build, and the status is US_SIT again, so the flag alone
    // separates this scene from the first one that did get a clock.
    this->frame.lookon = true;
    this->Build(0, US_SIT);
    EXPECT_TRUE(this->Snapshot(0, {}));
    EXPECT_EQ(this->SeatItem(0, "img_head")->getChildByTag(5005), nullptr);
}

TYPED_TEST(TwinEntry, TheReadyRingsFirstFaceAndItsTurnAtFive) {
    using G = TypeParam;
    const std::string calm = std::string(G::kFolder) + "board_timer1.png";
    const std::string warn = std::string(G::kFolder) + "board_timer2.png";
    struct Case {
        int seconds;
        std::string first, afterTick;
    };
    // The picture turns at five: 9 ticks to 8 and stays calm, 6 ticks to 5 and warns. A clock that
    // starts at 4 is already past the turn, and there the two games may differ in the first
    // picture but not after a tick.
    const Case cases[] = {
        {9, calm, calm},
        {6, calm, warn},
        {4, G::kReadyRingStartsCalm ? calm : warn, warn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        this->Build(0, US_SIT);
        ASSERT_TRUE(this->Feed(G::kModeConfig, G::modeConfig(c.seconds, 20, 10)));
        ASSERT_TRUE(this->Snapshot(0, {}));
        auto* ring = dynamic_cast<gx::ProgressTimer*>(this->SeatItem(0, "img_head")->getChildByTag(5005));
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->getSprite()->getTexturePath(), c.first);
        // Slightly more than a second lets one tick pass and no second one.
        this->stage.advance(1.05);
        EXPECT_EQ(ring->getSprite()->getTexturePath(), c.afterTick);
        this->scene->removeFromParent();
        this->stage.step();
    }
}

// The record stands in for the whole game so far: hand, standing play, scores, clock and trustee
// all have to come back from this one message.
TYPED_TEST(TwinEntry, AReconnectionInPlayRestoresTheTurnWhereItStands) {
    using G = TypeParam;
    this->Build(1);
    rec::Status s = this->Running({0x0D, 0x1D, 0x05});
    const int c = 1;                                   // the own turn
    const int table = (c + 2 * G::kNext) % G::kChairs; // two chairs before: one passed between
    s.current = c;
    s.tableChair = table;
    // A pair of nines lies on the table, so of the own cards only the pair of kings can answer it;
    // that is the single hint expected below.
    s.turn = {0x19, 0x09};
    s.trustee.assign(G::kChairs, 0);
    s.trustee[1] = 1;
    s.seatPoints.assign(G::kChairs, 0);
    s.seatPoints[table] = 30;
    ASSERT_TRUE(this->Snapshot(102, G::status(s)));
    EXPECT_EQ(this->scene->GetPhase(), 3);
    // Cards of one value are ordered by the high half of the byte, larger first, so 0x1D stands
    // before 0x0D.
    EXPECT_EQ(this->HandRow(), Bytes({0x1D, 0x0D, 0x05}));
    EXPECT_EQ(this->OutRow(this->View(table)), Bytes({0x19, 0x09}));
    // No field filled above says who passed, so the mark has to be worked out from the gap between
    // the table's chair and the current one. With four chairs and a kNext of 1, table is 3 and
    // between is (1 + 4 - 1) % 4 = 0.
    const int between = (c + G::kChairs - G::kNext) % G::kChairs;
    EXPECT_TRUE(this->Shown(this->SeatItem(this->View(between), "icon_pass")));
    EXPECT_FALSE(this->Shown(this->SeatItem(this->View(table), "icon_pass")));
    EXPECT_TRUE(this->Shown("Btns_CardShot"));
    EXPECT_TRUE(this->Enabled("btn_pass"));
    EXPECT_EQ(this->scene->GetHints().resultCount, 1u);
    EXPECT_EQ(this->TextOf(this->Find("num_turnScore")), "15");
    EXPECT_EQ(this->TextOf(this->SeatItem(this->View(table), "score_get")), "30");
    // No mode config was fed, so the 12 can only come from the record's seconds.
    EXPECT_EQ(this->scene->GetOutClockSeconds(), 12);
    // The own trustee is cancelled at once.
    ASSERT_EQ(this->frame.of(30).size(), 1u);
    // The same message as a tap on the trustee panel sends, and it goes out once.
    EXPECT_EQ(this->frame.of(30)[0].data, Bytes({0}));
}

TYPED_TEST(TwinEntry, AReconnectionOutsidePlayRestoresTheHandOnly) {
    using G = TypeParam;
    this->Build(0);
    rec::Status s = this->Running({0x0D, 0x05});
    s.phase = 2;
    // A current chair, a card on the table and its chair are filled in on purpose: outside phase 3
    // the restore must leave them alone.
    s.current = 0;
    s.turn = {0x03};
    s.tableChair = 1;
    ASSERT_TRUE(this->Snapshot(102, G::status(s)));
    EXPECT_EQ(this->HandRow().size(), 2u);
    EXPECT_EQ(this->scene->GetTurnCount(), 0);
    EXPECT_TRUE(this->OutRow(1).empty());
    EXPECT_EQ(this->SeatItem(0, "img_head")->getChildByTag(5005), nullptr);
    EXPECT_FALSE(this->Shown("Btns_CardShot"));
    // A scene state shorter than its record is not read.
    this->scene->removeFromParent();
    this->stage.step();
    this->Build(0);
    Bytes cut = G::status(this->Running({0x0D}));
    cut.pop_back();
    // The answer is true even for a state that is refused, so only the empty hand and phase 0 tell
    // that nothing was read.
    EXPECT_TRUE(this->Snapshot(102, cut));
    EXPECT_TRUE(this->HandRow().empty());
    EXPECT_EQ(this->scene->GetPhase(), 0);
}

// A server's scene state fills only the own row; the restore takes it and every count, and refuses a
// state whose own row is not the hand its count says.
TYPED_TEST(TwinEntry, AReconnectionTakesTheOwnRowAndEveryCount) {
    using G = TypeParam;
    // The counts differ from the row sizes of the other chairs, which are empty here; a scene that
    // counted rows would show 0 instead of 9.
    std::vector<uint8_t> counts(G::kChairs, 9);
    counts[2] = 3;
    const struct {
        const char* name;
        Bytes ownRow;
        bool restored;
    } cases[] = {
        {"own row filled", {0x0D, 0x1D, 0x05}, true},
        {"own row empty", {}, false},
        {"own row off the deck", {0x0D, 0x6F, 0x05}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        this->Build(2);
        rec::Status s;
        s.phase = 3;
        s.hands.assign(G::kChairs, Bytes());
        s.hands[2] = c.ownRow;
        s.counts = counts;
        s.current = 2;
        s.seconds = 12;
        EXPECT_TRUE(this->Snapshot(102, G::status(s)));
        if (c.restored) {
            EXPECT_EQ(this->scene->GetPhase(), 3);
            EXPECT_EQ(this->HandRow(), Bytes({0x1D, 0x0D, 0x05}));
            for (int chair = 0; chair < G::kChairs; ++chair)
                EXPECT_EQ(this->scene->GetCardCount(chair), counts[chair]) << "chair " << chair;
            EXPECT_TRUE(this->Shown("Btns_CardShot"));
        } else {
            EXPECT_EQ(this->scene->GetPhase(), 0);
            EXPECT_TRUE(this->HandRow().empty());
            // The refused record gave chair 0 nine cards, so a 0 here means the counts were not
            // taken either.
            EXPECT_EQ(this->scene->GetCardCount(0), 0);
        }
        this->scene->removeFromParent();
        this->stage.step();
    }
}

TYPED_TEST(TwinEntry, ALookersTrusteeOnlyHidesThePanel) {
    using G = TypeParam;
    this->Build(0);
    rec::Status s = this->Running({0x0D, 0x05});
    // The watched chair is under trustee too. For a seated player this would send the cancel
    // message; a looker must not send anything for the chair he watches.
    s.trustee.assign(G::kChairs, 1);
    ASSERT_TRUE(this->Snapshot(102, G::status(s), true));
    EXPECT_TRUE(this->frame.sent.empty());
    EXPECT_FALSE(this->Shown("Panel_Trustee"));
    EXPECT_FALSE(this->Shown("btn_changetable"));
}

TYPED_TEST(TwinEntry, TheResultShowsBothPanelsAndItsClockLeavesTheTable) {
    using G = TypeParam;
    this->Build(0);
    // The third number is the length of the result clock, 3 seconds here.
    ASSERT_TRUE(this->Feed(G::kModeConfig, G::modeConfig(15, 20, 3)));
    this->Playing({0x0D}, {});
    this->ClearSounds();
    ASSERT_TRUE(this->Feed(G::kBalance, G::balance(this->Result(40))));
    EXPECT_EQ(this->scene->GetPhase(), 4);
    EXPECT_EQ(this->scene->GetTableStatus(), 0);
    EXPECT_TRUE(this->Shown("Panel_Result1"));
    EXPECT_FALSE(this->Shown("Panel_Result2"));
    EXPECT_TRUE(this->Played("Common/gamewin.mp3"));
    EXPECT_EQ(this->TextOf(this->Find("num_winlose0")), "+40");
    EXPECT_EQ(this->frame.gameEnds, 1);
    // The first panel gives way to the second after about a second and a half; the cases below use
    // the same 1.6 seconds to reach the buttons.
    this->stage.advance(1.6);
    EXPECT_FALSE(this->Shown("Panel_Result1"));
    EXPECT_TRUE(this->Shown("Panel_Result2"));
    this->stage.advance(3.2);
    // At 4.8 seconds after the result the table is still open, and one second later it has been
    // left.
    EXPECT_TRUE(this->frame.exits.empty());
    EXPECT_EQ(this->TextOf(this->Find("count_down")), "1");
    this->stage.advance(1.0);
    EXPECT_EQ(this->frame.exits, std::vector<bool>({false}));
}

TYPED_TEST(TwinEntry, AZeroTotalPlaysTheNoWinPicturesWithoutASound) {
    using G = TypeParam;
    this->Build(0);
    this->Playing({0x0D}, {});
    this->ClearSounds();
    ASSERT_TRUE(this->Feed(G::kBalance, G::balance(this->Result(0))));
    EXPECT_TRUE(this->Effects().empty());
    EXPECT_EQ(this->TextOf(this->Find("num_winlose0")), "0");
    bool nowin = false;
    // The picture is looked up by its texture path among the sprites; children of other types are
    // passed over by the cast.
    for (gx::Node* child : this->Find("Panel_Result1")->getChildren())
        if (auto* sprite = dynamic_cast<gx::Sprite*>(child))
            nowin = nowin || sprite->getTexturePath() == std::string(G::kFolder) + "word_nowin.png";
    EXPECT_TRUE(nowin);
}

TYPED_TEST(TwinEntry, ResultButtons) {
    using G = TypeParam;
    this->Build(0);
    this->Playing({0x0D}, {});
    ASSERT_TRUE(this->Feed(G::kBalance, G::balance(this->Result(-5))));
    this->stage.advance(1.6);
    ASSERT_TRUE(gxtest::tapNode(this->Find("btn_continue")));
    EXPECT_EQ(this->frame.readies, 1);
    EXPECT_FALSE(this->Shown("Panel_Result2"));
    this->stage.advance(20.0);
    EXPECT_TRUE(this->frame.exits.empty()); // the result clock closed with the button

    // The same scene goes on into a new game, so each button is tried on a table that has already
    // shown a result.
    this->Playing({0x0D}, {});
    ASSERT_TRUE(this->Feed(G::kBalance, G::balance(this->Result(-5))));
    this->stage.advance(1.6);
    ASSERT_TRUE(gxtest::tapNode(this->Find("btn_changetable")));
    ASSERT_EQ(this->frame.sitDowns.size(), 1u);
    EXPECT_EQ(this->frame.sitDowns[0], std::make_pair(uint16_t(0xFFFF), uint16_t(0xFFFF)));
    // The neighbour's name is wiped when another table is asked for, so the old company does not
    // stay on show.
    EXPECT_EQ(this->TextOf(this->SeatItem(1, "nick")), "");

    this->Playing({0x0D}, {});
    ASSERT_TRUE(this->Feed(G::kBalance, G::balance(this->Result(-5))));
    this->stage.advance(1.6);
    ASSERT_TRUE(gxtest::tapNode(this->Find("btn_quit")));
    EXPECT_EQ(this->frame.exits, std::vector<bool>({false}));
}

TYPED_TEST(TwinEntry, AFriendRoomResultWaitsForAButtonAndShowsRoomScores) {
    using G = TypeParam;
    this->Build(0, US_PLAYING, 0x08000000);
    ASSERT_TRUE(this->Feed(G::kModeConfig, G::modeConfig(15, 20, 2)));
    // The same message is answered with false outside a friend room.
    EXPECT_TRUE(this->Feed(G::kRoomScore, G::roomScores(std::vector<int64_t>(G::kChairs, 3))));
    rec::Status s = this->Running({0x0D});
    s.roomScores.assign(G::kChairs, -7);
    // The scores change with each message, 3, then 12 and -7, then 20, so a text left over from an
    // earlier one would be noticed.
    s.roomScores[0] = 12;
    ASSERT_TRUE(this->Snapshot(102, G::status(s)));
    EXPECT_EQ(this->TextOf(this->SeatItem(0, "num_coin")), "+12");
    EXPECT_EQ(this->TextOf(this->SeatItem(1, "num_coin")), "-7");
    EXPECT_TRUE(this->Shown("btn_share"));
    EXPECT_FALSE(this->Shown("btn_changetable"));
    rec::Result r = this->Result(5);
    r.roomScores.assign(G::kChairs, 0);
    r.roomScores[0] = 20;
    ASSERT_TRUE(this->Feed(G::kBalance, G::balance(r)));
    EXPECT_EQ(this->TextOf(this->SeatItem(0, "num_coin")), "+20");
    // Ten seconds is far beyond the 2 configured, so a running result clock would have left by
    // now.
    this->stage.advance(10.0);
    EXPECT_TRUE(this->Shown("Panel_Result2"));
    EXPECT_TRUE(this->frame.exits.empty());
    EXPECT_EQ(this->frame.readies, 0);
}

TYPED_TEST(TwinEntry, ALookersResultClockClearsTheTableInsteadOfLeaving) {
    using G = TypeParam;
    this->Build(0);
    ASSERT_TRUE(this->Feed(G::kModeConfig, G::modeConfig(15, 20, 1)));
    ASSERT_TRUE(this->Snapshot(102, G::status(this->Running({0x0D})), true));
    ASSERT_TRUE(this->Feed(G::kBalance, G::balance(this->Result(5))));
    // A seated player with a 3-second clock is out by 5.8 seconds. This clock is two seconds
    // shorter, so 4.0 lies past its end.
    this->stage.advance(4.0);
    EXPECT_TRUE(this->frame.exits.empty());
    EXPECT_TRUE(this->HandRow().empty());
}

} // namespace
} // namespace twinstest
