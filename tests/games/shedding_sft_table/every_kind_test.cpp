// The situations a real table meets, once over every kind on the SFT table (RediZovu SFT 62, PingYang
// SFT and RazevUrud SK 82): the lead coming back to the player who just played, and a looker, at a free
// table and at a deal or snapshot whose watched row a server leaves zero.
#include "tests/games/shedding_sft_table/sft_probe.h"

#include <functional>

#include "games/shedding/pingyang_sft/pingyang_sft_register.h"
#include "games/shedding/pingyang_sft/pingyang_sft_scene.h"
#include "games/shedding/razevurud_sk/razevurud_sk_register.h"
#include "games/shedding/razevurud_sk/razevurud_sk_scene.h"
#include "games/shedding/redizovu_sft/redizovu_sft_register.h"
#include "games/shedding/redizovu_sft/redizovu_sft_scene.h"
#include "tests/support/sft_kinds.h"

namespace sfttest {
namespace {

using Kind = srv::SftKind;
const Kind kKinds[] = {
    srv::dyKind(&DYSFT::registerGameKinds, DYSFT::kKindID),
    srv::pyKind(&PYSFT::registerGameKinds, PYSFT::kKindID),
    srv::skKind(&CSSK::registerGameKinds, CSSK::kKindID),
};

// K, 9, 7 7, 5, 3 3.
const Cards kHand = {0x0D, 0x09, 0x07, 0x17, 0x05, 0x03, 0x13};

class EveryKind : public SftTable {
protected:
    // The config, the deal of `hand` to the own chair (the others hold as many) and the first out.
    void Deal(const Kind& k, const Cards& hand, uint16_t first, uint8_t ownCount) {
        Feed(117, k.config());
        srv::PerChair<Cards> hands;
        hands[me_] = hand;
        srv::PerChair<uint8_t> counts{ownCount, ownCount, ownCount, ownCount};
        Feed(113, k.dispatch(first, hands, counts));
        stage.advance(1.0);
        Feed(115, srv::dy::firstOut(20));
    }
    // A snapshot whose own looker flag is off: the frame alone says the player looks on.
    void FrameLooker(uint8_t status, const Bytes& data) {
        Bytes copy = data;
        base->OnSocketSubGameScene(status, false, copy.data(), static_cast<uint16_t>(copy.size()));
    }
    bool TapShown(const char* parent, const char* name) { return gxtest::tapNode(Find(parent, name)); }
    // A looker let see the cards, watching the own chair, dealt kHand with chair 1 to lead.
    void WatchTheDealWithSight(const Kind& k) {
        frame = qmtest::RecordingFrameUI();
        Build(k.id, 0, US_SIT, 0, k.registerKinds);
        frame.lookon = true;
        base->updateLookonState(true);
        Deal(k, kHand, 1, static_cast<uint8_t>(kHand.size()));
    }

    // What the table shows and does from a snapshot on: the shown nodes half a second and thirty seconds
    // after it, and what it sent, readied and left over those thirty seconds. The table goes afterwards.
    struct AfterSnapshot {
        std::string early, late;
        std::vector<qmtest::SentMessage> sent;
        int readies = 0;
        std::vector<bool> exits;
    };
    AfterSnapshot Watch(uint8_t status, const Bytes& record) {
        frame.sent.clear();
        frame.readies = 0;
        frame.exits.clear();
        Scene(status, record);
        stage.advance(0.5);
        AfterSnapshot after;
        after.early = VisibleTree();
        stage.advance(29.5);
        after.late = VisibleTree();
        after.sent = frame.sent;
        after.readies = frame.readies;
        after.exits = frame.exits;
        base->ClearGame();
        base->removeFromParent();
        base = nullptr;
        return after;
    }
    size_t Backs() { return base->HandRow().m_pCardLayout ? base->HandRow().m_pCardLayout->getChildrenCount() : 0; }
};

// My single comes back to me: I keep the turn with the hints of a lead; neither the hint nor a tap
// passes, and the out button sends the next lead.
TEST_F(EveryKind, TheLeadComingBackToMeLetsMeLeadAgain) {
    for (const Kind& k : kKinds) {
        for (bool byTap : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (byTap ? ", a tap" : ", the hint"));
            frame = qmtest::RecordingFrameUI();
            Build(k.id, 0, US_PLAYING, 0, k.registerKinds);
            Deal(k, kHand, 0, static_cast<uint8_t>(kHand.size()));
            ASSERT_EQ(base->GetLocalPhase(), sft::kPhasePlaying);
            Feed(101, k.outCard(0, 0, {0x0D}));
            EXPECT_EQ(base->GetCurrentUser(), 0);
            EXPECT_EQ(base->GetTurnCount(), 0);
            EXPECT_GT(base->GetHints().cbSearchCount, 0) << "hints for an empty table";
            EXPECT_TRUE(Shown("Btns_CardShot"));
            EXPECT_FALSE(Enabled("Btns_CardShot", "btn_pass"));

            if (byTap) {
                const int i = IndexOf(0x09);
                ASSERT_GE(i, 0);
                TapCard(i);
            } else {
                ASSERT_TRUE(TapShown("Btns_CardShot", "btn_hint"));
            }
            EXPECT_TRUE(frame.of(2).empty()) << "nothing passes on my own lead";
            EXPECT_FALSE(Raised().empty());
            ASSERT_TRUE(Enabled("Btns_CardShot", "btn_out"));
            ASSERT_TRUE(TapShown("Btns_CardShot", "btn_out"));
            EXPECT_EQ(frame.of(1).size(), 1u);
            EXPECT_TRUE(frame.of(2).empty());
        }
    }
}

// A looker at a free table (the frame says so; the free snapshot or none) is offered no ready and sends
// none; at a deal and in a snapshot whose watched row is zero he holds backs for the count; his touches
// are not taken, and 30 s later nothing was sent and nobody left.
TEST_F(EveryKind, ALookerIsNeverMadeReadyAndHoldsBacksForTheCount) {
    for (const Kind& k : kKinds) {
        for (bool freeSnapshot : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (freeSnapshot ? ", the free snapshot" : ", no snapshot"));
            frame = qmtest::RecordingFrameUI();
            Build(k.id, 0, US_SIT, 0, k.registerKinds);
            frame.lookon = true;
            if (freeSnapshot) FrameLooker(0, srv::statusFree(0));
            EXPECT_FALSE(Shown("btn_ready"));
            base->onButtonCmd(sft::TableScene::CMD_READY);
            stage.advance(20.0);

            Deal(k, {}, 1, 20);
            EXPECT_EQ(base->GetLocalPhase(), sft::kPhasePlaying) << "the deal is taken";
            EXPECT_EQ(base->GetHandCount(), 20);
            EXPECT_EQ(Backs(), 20u);
            gx::Touch touch;
            EXPECT_FALSE(base->onTouchBegan(&touch, nullptr));

            srv::PerChair<uint8_t> counts{12, 12, 12, 12};
            FrameLooker(102, k.snapshot(1, {}, counts));
            EXPECT_EQ(base->GetHandCount(), 12) << "the snapshot is taken";
            EXPECT_EQ(Backs(), 12u);
            EXPECT_FALSE(Shown("Btns_CardShot"));
            EXPECT_FALSE(Shown("Btns_CardSort"));

            stage.advance(30.0);
            EXPECT_EQ(frame.readies, 0);
            EXPECT_TRUE(frame.sent.empty());
            EXPECT_TRUE(frame.exits.empty());
        }
    }
}

// A looker given sight before the deal sees the dealt hand face up; his touches are still not taken.
TEST_F(EveryKind, ALookerWithSightSeesTheDealtHand) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        WatchTheDealWithSight(k);
        Cards shown = HandRow(), dealt = kHand;
        std::sort(shown.begin(), shown.end());
        std::sort(dealt.begin(), dealt.end());
        EXPECT_EQ(shown, dealt);
        gx::Touch touch;
        EXPECT_FALSE(base->onTouchBegan(&touch, nullptr));
        stage.advance(30.0);
        EXPECT_TRUE(frame.sent.empty());
        EXPECT_TRUE(frame.exits.empty());
    }
}

// A looker without sight is dealt, or restored to, the watched row as the server sent it (its cards, or
// zeros beside a count), and then the watched player lets him see: a row known by its count alone stays
// backs (and a play of the watched chair takes backs away), real cards turn face up, and withdrawn sight
// turns them down again.
TEST_F(EveryKind, ARowKnownByItsCountStaysBacksWhenSightIsGiven) {
    // What the hand row shows, left to right: each card on show, 0 for a back.
    auto onShow = [this] {
        Cards shown;
        if (gx::Node* panel = base->HandRow().m_pCardLayout)
            for (gx::Node* child : panel->getChildren())
                if (auto* card = dynamic_cast<Poker*>(child); card && card->isVisible())
                    shown.push_back(card->getCardData());
        return shown;
    };
    auto sorted = [](Cards c) {
        std::sort(c.begin(), c.end());
        return c;
    };
    for (const Kind& k : kKinds) {
        for (bool snapshot : {false, true}) {
            for (bool cardsSent : {false, true}) {
                SCOPED_TRACE(std::string(k.name) + (snapshot ? ", a snapshot" : ", a deal") +
                             (cardsSent ? " with the watched cards" : " with a row of zeros"));
                frame = qmtest::RecordingFrameUI();
                Build(k.id, 0, US_SIT, 0, k.registerKinds);
                frame.lookon = true;
                base->updateLookonState(false);
                const auto count = static_cast<uint8_t>(kHand.size());
                if (snapshot) {
                    srv::PerChair<uint8_t> counts{count, count, count, count};
                    FrameLooker(102, k.snapshot(1, cardsSent ? kHand : Cards{}, counts));
                    base->updateLookonState(false); // as the frame does after every snapshot
                } else {
                    Deal(k, cardsSent ? kHand : Cards{}, 1, count);
                }
                stage.advance(5.0);
                EXPECT_EQ(onShow(), Cards(count, 0)) << "backs without sight";

                base->updateLookonState(true);
                if (cardsSent) {
                    EXPECT_EQ(sorted(onShow()), sorted(kHand)) << "the watched cards face up";
                } else {
                    EXPECT_EQ(onShow(), Cards(count, 0)) << "no card 0 face up: the backs stay";
                    // The watched chair plays a pair: two backs go.
                    Feed(101, k.outCard(me_, 1, {0x07, 0x17}));
                    EXPECT_EQ(onShow(), Cards(count - 2, 0)) << "a play takes backs away";
                }

                base->updateLookonState(false);
                EXPECT_EQ(onShow(), Cards(cardsSent ? count : count - 2u, 0)) << "backs again once sight is withdrawn";

                stage.advance(30.0);
                EXPECT_TRUE(frame.sent.empty());
                EXPECT_EQ(frame.readies, 0);
                EXPECT_TRUE(frame.exits.empty());
            }
        }
    }
}

// The link drops at the result (its panel open, or still waiting for its delay) and the table comes back
// playing: the result panel and its clock go, and 30 s later nothing was sent and nobody left; the hand
// is the snapshot's.
TEST_F(EveryKind, ARestoreAtTheResultClosesItsPanelAndClock) {
    for (const Kind& k : kKinds) {
        for (double after : {0.5, 5.0}) {
            SCOPED_TRACE(std::string(k.name) + ", " + std::to_string(after) + " s after the result");
            frame = qmtest::RecordingFrameUI();
            Build(k.id, 0, US_PLAYING, 0, k.registerKinds);
            Deal(k, kHand, 0, static_cast<uint8_t>(kHand.size()));
            Feed(103, k.conclude());
            stage.advance(after);
            // RazevUrud SK opens its panel after the config's delay (2.5 s here).
            if (after > 3.0) {
                ASSERT_TRUE(Shown(k.resultPanel));
            }
            srv::PerChair<uint8_t> counts{3, 3, 3, 3};
            Scene(102, k.snapshot(1, {0x09, 0x07, 0x17}, counts));
            EXPECT_FALSE(Shown(k.resultPanel));
            stage.advance(30.0);
            EXPECT_FALSE(Shown(k.resultPanel));
            EXPECT_TRUE(frame.exits.empty());
            EXPECT_TRUE(frame.sent.empty());
            EXPECT_EQ(HandRow().size(), 3u);
        }
    }
}

// The frame keeps the table across a lost link, so a snapshot may come over a hand in any state: the
// deal running (RediZovu's deck with its dealt card), the own turn with a card raised, another chair's
// play on the table, the result shown. Whatever came before, the table then shows, sends, readies and
// leaves exactly as a fresh table fed the same snapshot: a free one too (no hand, hint or sort buttons,
// the ready clock of a fresh table).
TEST_F(EveryKind, ASnapshotOverALiveTableEndsAsOnAFreshTable) {
    const auto n = static_cast<uint8_t>(kHand.size());
    const srv::PerChair<uint8_t> counts{3, 3, 3, 3};
    const Cards snapshotHand = {0x09, 0x07, 0x17};
    for (const Kind& k : kKinds) {
        const struct {
            const char* name;
            uint8_t status;
            Bytes record;
        } snapshots[] = {
            {"free", 0, srv::statusFree(0)},
            {"the own turn", 102, k.snapshot(0, snapshotHand, counts)},
            {"another chair's turn", 102, k.snapshot(1, snapshotHand, counts)},
        };
        const struct {
            const char* name;
            std::function<void()> drive;
        } lives[] = {
            {"the deal running",
             [&] {
                 Feed(117, k.config());
                 srv::PerChair<Cards> hands;
                 hands[0] = kHand;
                 Feed(113, k.dispatch(0, hands, {n, n, n, n}));
                 stage.advance(0.03);
             }},
            {"the own turn with a card raised",
             [&] {
                 Deal(k, kHand, 0, n);
                 TapCard(IndexOf(0x09));
                 ASSERT_FALSE(Raised().empty());
             }},
            {"another chair's play on the table",
             [&] {
                 Deal(k, kHand, 1, n);
                 Feed(101, k.outCard(1, 0, {0x0C}));
             }},
            {"the result shown",
             [&] {
                 Deal(k, kHand, 0, n);
                 Feed(103, k.conclude());
                 stage.advance(3.0);
             }},
        };
        for (const auto& snapshot : snapshots) {
            frame = qmtest::RecordingFrameUI();
            Build(k.id, 0, US_PLAYING, 0, k.registerKinds);
            const AfterSnapshot fresh = Watch(snapshot.status, snapshot.record);
            for (const auto& live : lives) {
                SCOPED_TRACE(std::string(k.name) + ": " + snapshot.name + " over " + live.name);
                frame = qmtest::RecordingFrameUI();
                Build(k.id, 0, US_PLAYING, 0, k.registerKinds);
                live.drive();
                const AfterSnapshot kept = Watch(snapshot.status, snapshot.record);
                EXPECT_EQ(kept.early, fresh.early);
                EXPECT_EQ(kept.late, fresh.late);
                EXPECT_EQ(kept.sent, fresh.sent);
                EXPECT_EQ(kept.readies, fresh.readies);
                EXPECT_EQ(kept.exits, fresh.exits);
            }
        }
    }
}

// A free snapshot over a hand: the player is asked to ready with the clock a fresh table runs, which
// leaves the table when he does not; nothing of the hand is left to tap.
TEST_F(EveryKind, AFreeSnapshotOverAHandAsksForTheReadyAgain) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        frame = qmtest::RecordingFrameUI();
        Build(k.id, 0, US_PLAYING, 0, k.registerKinds);
        Deal(k, kHand, 0, static_cast<uint8_t>(kHand.size()));
        ASSERT_TRUE(Shown("Btns_CardShot"));
        Scene(0, srv::statusFree(0));
        EXPECT_TRUE(HandRow().empty());
        EXPECT_FALSE(Shown("Btns_CardShot"));
        EXPECT_FALSE(Shown("Btns_CardSort"));
        EXPECT_TRUE(Shown("btn_ready"));
        EXPECT_EQ(ClockFaces(), std::vector<int>{0});
        EXPECT_EQ(base->GetGameStatus(), sft::kStatusFree);
        stage.advance(10.0);
        EXPECT_TRUE(frame.exits.empty());
        stage.advance(10.0);
        EXPECT_EQ(frame.exits, std::vector<bool>{false});
        EXPECT_TRUE(frame.sent.empty());
    }
}

// The frame clears the game: no clock, deal or countdown of it runs on (the kept table's ready clock
// would leave it 15 s later, its turn clock would count on).
TEST_F(EveryKind, NothingRunsOnOnceTheFrameClearsTheGame) {
    for (const Kind& k : kKinds) {
        for (bool atResult : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (atResult ? ", at the result" : ", on a free table"));
            frame = qmtest::RecordingFrameUI();
            Build(k.id, 0, US_SIT, 0, k.registerKinds);
            Scene(0, srv::statusFree(0));
            if (atResult) {
                Deal(k, kHand, 0, static_cast<uint8_t>(kHand.size()));
                Feed(103, k.conclude());
            }
            ASSERT_FALSE(ClockFaces().empty() && !atResult);
            base->ClearGame();
            EXPECT_TRUE(ClockFaces().empty());
            stage.advance(40.0);
            EXPECT_TRUE(frame.exits.empty());
            EXPECT_TRUE(frame.sent.empty());
        }
    }
}

// A looker at a result is never sent away by its countdown: the table is laid for the next hand, as the
// continue lays it, and no ready goes.
TEST_F(EveryKind, TheResultCountdownLaysALookersTableForTheNextHand) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        WatchTheDealWithSight(k);
        Feed(103, k.conclude());
        stage.advance(5.0);
        ASSERT_TRUE(Shown(k.resultPanel));
        stage.advance(40.0);
        EXPECT_TRUE(frame.exits.empty());
        EXPECT_EQ(frame.readies, 0);
        EXPECT_FALSE(Shown(k.resultPanel));
        EXPECT_TRUE(HandRow().empty());
        // The next deal comes to the laid table.
        Deal(k, kHand, 1, static_cast<uint8_t>(kHand.size()));
        EXPECT_EQ(HandRow().size(), kHand.size());
    }
}

// A card takes a tap anywhere on the card as the hand draws it (0.8 of its own size): the top of a card,
// and the right of the rightmost, which a rectangle carrying the hand's scale twice missed.
TEST_F(EveryKind, ATapOnTheTopOrTheRightOfTheLastCardRaisesIt) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        frame = qmtest::RecordingFrameUI();
        Build(k.id, 0, US_PLAYING, 0, k.registerKinds);
        Deal(k, kHand, 0, static_cast<uint8_t>(kHand.size()));
        sft::CardRow& row = base->HandRow();
        const int last = row.m_cbCardCount - 1;
        ASSERT_GT(last, 0);
        for (int index : {0, last}) {
            sft::CardSprite* card = row.Card(index);
            ASSERT_NE(card, nullptr);
            const gx::Size size = card->getContentSize();
            // Inside the drawn card, beyond 0.64 of its own height (and width, for the rightmost).
            const float dx = index == last ? 0.75f * size.width : 4.f;
            const gx::Vec2 at = card->getPosition() + gx::Vec2(dx, 0.75f * size.height);
            gxtest::tap(row.m_pCardLayout->convertToWorldSpace(at));
            stage.advance(0.2);
            EXPECT_TRUE(card->m_bShoot) << "card " << index;
            base->HandRow().UnShotAllCard();
        }
    }
}

// A seat whose user left shows nobody's figures: the running score and the tribute total written while he
// sat there go with him, in a plain and in a friend room.
TEST_F(EveryKind, ASeatWhoseUserLeftShowsNoRunningScoreOrTributeTotal) {
    for (const Kind& k : kKinds)
        for (uint32_t rule : {0u, static_cast<uint32_t>(SERVER_RULE_FRIEND)}) {
            SCOPED_TRACE(std::string(k.name) + (rule ? ", a friend room" : ""));
            frame = qmtest::RecordingFrameUI();
            Build(k.id, 0, US_PLAYING, rule, k.registerKinds);
            Deal(k, kHand, 1, static_cast<uint8_t>(kHand.size()));
            Feed(105, srv::winScore({10, 3456, 30, 40}));
            srv::dy::OutCard play;
            play.player = 1;
            play.current = 0;
            play.cards = {0x0C};
            play.tributeTotal = {0, 1234, 0, 0};
            if (k.id == DYSFT::kKindID) Feed(101, srv::dy::outCard(play));
            ASSERT_EQ(TextOf(SeatPart(1, "score_total")), "3456");
            ASSERT_TRUE(Visible(SeatPart(1, "score_total")));
            CGlobalUnits::getInstance()->m_RoomUserMap.erase(2001);
            base->EventUserLeave(1);
            EXPECT_FALSE(Visible(SeatPart(1, "score_total")));
            EXPECT_EQ(TextOf(SeatPart(1, "gxnum")), "0");
            EXPECT_TRUE(Visible(SeatPart(2, "score_total"))) << "the others keep theirs";
        }
}

} // namespace
} // namespace sfttest
