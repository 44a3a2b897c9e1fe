// Every tractor table in the situations a real table meets: a looker who comes to a free table (with no
// snapshot or with the free one), waits, and watches a hand, with and without leave to see the cards; a
// snapshot that lands in the next hand; a seat whose user left before the balance.
#include "tests/games/tractor_table/table_fixture.h"

#include "engine/sprite.h"

namespace tractortest {
namespace {

const Game kAllTables[] = {kRazev4, kRazev3, kRiriDi, kREZAV, kDORU4, kDORU3, kVADED, kRDD};

class TractorLooker : public TractorTable {
protected:
    Bytes Deal(const std::vector<Bytes>& hands) {
        if (!FirstGroup(game_)) return srv::dispatchCard(Shape(), 3, 0, 0x21, hands);
        std::vector<Bytes> four = hands;
        four.resize(4);
        return first::deal(RecordsOf(game_), 3, 0, 0x21, four);
    }
    Bytes CallTurn(int32_t chair) {
        return srv::callScoreNotify(FirstGroup(game_) ? srv::kThreeDecks : Shape(), 15, chair, 80, 150);
    }
    Bytes TrumpChoice(int32_t banker) {
        return FirstGroup(game_) ? first::plusNotice(RecordsOf(game_), 20, banker, 100)
                                 : srv::plusNotice(Shape(), 20, banker, 100);
    }
    Bytes Balance() {
        return FirstGroup(game_) ? first::balance(RecordsOf(game_), first::Balance{})
                                 : srv::balance(Shape(), srv::Balance{});
    }
};

TEST_F(TractorLooker, ALookerAtAFreeTableThenADealIsNeverReadyNorSentOutAndActsForNobody) {
    for (const Game& g : kAllTables) {
        for (bool snapshot : {false, true}) {
            for (bool allowed : {false, true}) {
                SCOPED_TRACE(std::string(g.name) + (snapshot ? " free snapshot" : " no snapshot") +
                             (allowed ? " with leave" : " without leave"));
                frame = qmtest::RecordingFrameUI{};
                frame.lookon = true;
                Build(g, 1);
                if (snapshot) {
                    ASSERT_TRUE(scene->OnSocketSubGameScene(0, true, nullptr, 0));
                }
                EXPECT_FALSE(Shown("btn_ready"));
                stage.advance(20.0);
                TapAnyway(Find("Panel_Players", "btn_ready"));
                ExpectNothingSent("at the free table");

                scene->updateLookonState(allowed);
                // The server leaves the watched row zero without leave, and sends it with leave.
                std::vector<Bytes> hands = Hands(scene->GetHandSize());
                if (!allowed) hands[1] = Bytes(hands[1].size(), 0);
                if (allowed) {
                    // Also with leave a server may leave the row zero: the count gets its backs.
                    std::vector<Bytes> blank = hands;
                    blank[1] = Bytes(blank[1].size(), 0);
                    ASSERT_TRUE(Feed(101, Deal(blank)));
                    stage.advance(6.0);
                    EXPECT_EQ(scene->HandRow().GetPanel()->getChildrenCount(), blank[1].size());
                    EXPECT_EQ(scene->HandRow().GetCardCount(), 0) << "backs, not cards of byte 0";
                }
                ASSERT_TRUE(Feed(101, Deal(hands)));
                stage.advance(6.0);
                gx::Node* row = scene->HandRow().GetPanel();
                ASSERT_EQ(row->getChildrenCount(), static_cast<size_t>(scene->GetHandSize()));
                if (allowed) {
                    Bytes sorted = HandRow();
                    std::sort(sorted.begin(), sorted.end());
                    Bytes dealt = hands[1];
                    std::sort(dealt.begin(), dealt.end());
                    EXPECT_EQ(sorted, dealt) << "with leave the watched hand shows";
                } else {
                    EXPECT_EQ(scene->HandRow().GetCardCount(), 0) << "without leave only backs";
                }

                // The watched player's bidding turn: no buttons, and a tap on them sends nothing.
                ASSERT_TRUE(Feed(102, CallTurn(1)));
                EXPECT_FALSE(Shown("call_btns"));
                TapAnyway(Find("call_btns", "btn_call"));
                TapAnyway(Find("call_btns", "btn_nocall"));
                // The watched player banks: he sees the wait, not the colour choice.
                ASSERT_TRUE(Feed(107, TrumpChoice(1)));
                EXPECT_FALSE(Shown("board_choice"));
                TapAnyway(Find("board_choice", "card_color0"));
                TapAnyway(Find("board_choice", "btn_choose"));
                stage.advance(20.0);
                ExpectNothingSent("during the hand");

                ASSERT_TRUE(Feed(114, Balance()));
                stage.advance(60.0);
                ExpectNothingSent("after the balance");
                scene->removeFromParent();
            }
        }
    }
}

// The frame clears the game as the player leaves: whatever clock ran (the ready clock of a free table,
// the own bidding turn, the balance's count-down), 30 s later nothing was sent and nobody left.
TEST_F(TractorLooker, NothingRunsOnAfterTheFrameClearsTheGame) {
    for (const Game& g : kAllTables) {
        for (int stage_ : {0, 1, 2}) {
            SCOPED_TRACE(std::string(g.name) + " stage " + std::to_string(stage_));
            frame = qmtest::RecordingFrameUI{};
            Build(g, 0);
            ASSERT_TRUE(scene->OnSocketSubGameScene(0, false, nullptr, 0));
            if (stage_ >= 1) {
                ASSERT_TRUE(Feed(101, Deal(Hands(scene->GetHandSize()))));
                ASSERT_TRUE(Feed(102, CallTurn(0)));
            }
            if (stage_ == 2) {
                ASSERT_TRUE(Feed(114, Balance()));
            }
            stage.advance(1.0);
            frame.sent.clear();
            scene->ClearGame();
            stage.advance(30.0);
            ExpectNothingSent("after the game was cleared");
            scene->removeFromParent();
        }
    }
}

// What a hand's snapshot sets, in the record of each table.
struct HandState {
    int32_t phase = 0;
    Bytes hand;
    int32_t banker = -1, trump = -1, current = -1, caller = -1, seconds = 15;
    Bytes scoreCards;
    std::vector<uint32_t> points{0, 0, 0, 0};
    uint32_t bankerSide = 0, playerSide = 0;
    Bytes trustee = Bytes(4, 0);
};

class TractorSnapshot : public TractorLooker {
protected:
    bool Restore(const HandState& h) {
        Bytes b;
        if (FirstGroup(game_)) {
            first::Snapshot s;
            s.phase = h.phase, s.hand = h.hand, s.banker = h.banker, s.trump = h.trump, s.current = h.current;
            s.leader = h.current, s.caller = h.caller, s.callClock = s.outClock = h.seconds;
            s.lowest = 80, s.highest = 150;
            s.scoreCards = h.scoreCards, s.points = h.points, s.bankerSide = h.bankerSide;
            s.playerSide = h.playerSide, s.trustee = h.trustee;
            b = first::snapshot(RecordsOf(game_), s);
        } else {
            srv::Snapshot s;
            s.phase = h.phase, s.ownHand = h.hand, s.banker = h.banker, s.trump = h.trump, s.current = h.current;
            s.leader = h.current, s.callChair = h.caller, s.callSeconds = s.outSeconds = h.seconds;
            s.lowest = 80, s.highest = 150;
            s.scoreCards = h.scoreCards, s.chairPoints = h.points, s.bankerPoints = h.bankerSide;
            s.playerPoints = h.playerSide, s.trustee = h.trustee;
            b = srv::snapshot(Shape(), s);
        }
        return scene->OnSocketSubGameScene(102, false, b.data(), static_cast<uint16_t>(b.size()));
    }
};

// A looker who comes to the watched player's bidding turn or trump choice gets neither.
TEST_F(TractorSnapshot, ALookerComingToTheWatchedTurnGetsNoButtons) {
    for (const Game& g : kAllTables) {
        SCOPED_TRACE(g.name);
        frame = qmtest::RecordingFrameUI{};
        frame.lookon = true;
        Build(g, 1);
        HandState call;
        call.phase = 3, call.hand = MakeHand(scene->GetHandSize()), call.caller = 1;
        ASSERT_TRUE(Restore(call));
        EXPECT_FALSE(Shown("call_btns"));
        EXPECT_TRUE(Shown("hint_waitcall"));
        HandState plus;
        plus.phase = scene->PlusPhase();
        plus.hand = MakeHand(scene->GetHandSize()), plus.banker = 1;
        ASSERT_TRUE(Restore(plus));
        EXPECT_FALSE(Shown("board_choice"));
        TapAnyway(Find("board_choice", "card_color0"));
        TapAnyway(Find("board_choice", "btn_choose"));
        // The watched banker's bury: a button left up gives nothing up and buries nothing.
        HandState swap = plus;
        swap.phase = scene->SwapPhase(), swap.trump = 1;
        ASSERT_TRUE(Restore(swap));
        if (gx::Node* giveUp = Find("Panel_SwapBottom", "btn_capitulation")) TapAnyway(giveUp); // not in RiriDi
        TapAnyway(Find("Panel_SwapBottom", "btn_swap"));
        stage.advance(30.0);
        ExpectNothingSent("after the snapshots");
        scene->removeFromParent();
    }
}

// The frame keeps the scene across a lost link: a snapshot that lands in the next hand shows none of the
// last hand's banker, trump, points, score cards, turn or trustee, and 30 s later nothing was sent.
TEST_F(TractorSnapshot, ASnapshotOfTheNextHandShowsNothingOfTheLastOne) {
    for (const Game& g : kAllTables) {
        SCOPED_TRACE(g.name);
        Build(g, 0);
        HandState last;
        last.phase = 6, last.hand = MakeHand(scene->GetHandSize() - 2);
        last.banker = 2, last.trump = 1, last.current = 0;
        last.scoreCards = {0x05, 0x0A};
        last.points = {0, 0, 30, 0}, last.bankerSide = 130;
        last.trustee = {1, 0, 0, 0};
        ASSERT_TRUE(Restore(last));
        ASSERT_TRUE(Shown(Seat(2, "icon_banker")));
        ASSERT_TRUE(Shown(Out()));

        HandState next;
        next.phase = 3, next.hand = MakeHand(scene->GetHandSize(), 5), next.caller = 1;
        ASSERT_TRUE(Restore(next));
        for (const char* mark : {"icon_banker", "plus_color", "get_score"})
            EXPECT_FALSE(Shown(Seat(2, mark))) << mark;
        EXPECT_FALSE(Shown(Find("board_gambleInfo", "img_pluscolor")));
        for (const char* digit : {"num_bankerscore2", "num_bankerscore1", "num_bankerscore0"})
            EXPECT_EQ(TextOf(Find("board_gambleInfo", digit)), "0") << digit;
        for (int r = 0; r < 4; ++r)
            for (int slot = 0; slot < 6; ++slot) {
                const std::string name = "card" + std::to_string(r) + "_" + std::to_string(slot);
                EXPECT_FALSE(Shown(Find("board_outscorecards"), name.c_str())) << name;
            }
        EXPECT_FALSE(Shown(Out()));
        EXPECT_FALSE(Shown("Panel_Trustee"));
        EXPECT_FALSE(scene->ClockRunning(4)) << "no out-card clock of the last hand";
        EXPECT_TRUE(scene->ClockRunning(1)) << "the bidding clock of this one";
        stage.advance(30.0);
        ExpectNothingSent("after the snapshot");
        scene->removeFromParent();
    }
}

// A chair whose user left shows nobody in the balance, also after a balance that filled its row.
TEST_F(TractorLooker, ABalanceRowOfAChairWithoutAUserShowsNobody) {
    for (const Game& g : kAllTables) {
        SCOPED_TRACE(g.name);
        Build(g, 0);
        const int empty = g.chairs - 1, view = empty; // the own chair is 0
        Bytes record;
        if (FirstGroup(g)) {
            first::Balance b;
            b.totals = {10, -10, 20, -20}, b.card = {5, -5, 7, -7}, b.bankrupt = {0, 0, 1, 1};
            record = first::balance(RecordsOf(g), b);
        } else {
            srv::Balance b;
            b.totals = {10, -10, 20, -20}, b.card = {5, -5, 7, -7}, b.bankrupt = {0, 0, 1, 1};
            record = srv::balance(Shape(), b);
        }
        gx::Node* row = Find("Panel_Balance", ("player" + std::to_string(view)).c_str());
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(Feed(114, record));
        EXPECT_EQ(TextOf(TLSeekNodeByName(row, "nick")), "player" + std::to_string(empty));

        CGlobalUnits::getInstance()->m_RoomUserMap.erase(1000u + static_cast<uint32_t>(empty));
        scene->EventUserLeave(empty);
        ASSERT_TRUE(Feed(114, record));
        for (const char* text : {"nick", "num_cardTai", "num_TotalTail"})
            EXPECT_EQ(TextOf(TLSeekNodeByName(row, text)), "") << text;
        EXPECT_FALSE(Shown(TLSeekNodeByName(row, "icon_bankrupt")));
        EXPECT_EQ(TextOf(TLSeekNodeByName(Find("Panel_Balance", "player1"), "nick")), "player1");
        scene->removeFromParent();
    }
}

} // namespace
} // namespace tractortest
