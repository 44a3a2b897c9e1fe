// The record layouts of the tractor games in one table: every record's size, and the first group's
// records written byte by byte at the offsets of their record tables (tests/support/tractor_records)
// and read back by the table's decoders, field by field, with one byte short refused.
#include <gtest/gtest.h>

#include <functional>

#include "games/tractor/table/tractor_messages.h"
#include "games/tractor/table/tractor_wire_layouts.h"
#include "tests/support/tractor_records.h"

namespace {

namespace msg = tractor::msg;
namespace first = qmtest::tractor::first;
using Bytes = std::vector<uint8_t>;

// A wrong size is reported with EXPECT, so one run lists the mismatches of all seven games, and
// the trace names the game that a failure belongs to.
TEST(TractorWireLayouts, OneTableOfRecordSizesAcrossTheGames) {
    struct Row {
        const char* game;
        const msg::MessageShape& shape;
        // The rows fill these columns by position, and since they share one type the compiler
        // accepts a shifted row without complaint. A new column must go into the same place in all
        // the rows. In the first row 149 is the deal, 16 the notice, 9 the exchange, and the
        // closing 528 and 10 are the snapshot and the bury request.
        size_t deal, notify, swap, banker, plus, begin, outHeader, throwFailed, turn, last, grab, balance,
            revolution, snapshot, bury;
    };
    // 0: the game takes no such record (RazevUrud HW ignores 110 and 116).
    const Row rows[] = {
        {"RazevUrud HW", msg::kRazevUrudHWShape, 149, 16, 9, 42, 22, 14, 27, 0, 70, 154, 162, 165, 0, 528, 10},
        {"RiriDi HW", msg::kRiriDiHWShape, 172, 17, 19, 58, 12, 8, 27, 126, 42, 171, 187, 152, 159, 557, 7},
        {"REZAV", msg::kREZAVShape, 117, 17, 22, 33, 8, 9, 27, 72, 38, 116, 134, 161, 104, 419, 9},
        {"DORU", msg::kDORUShape, 149, 17, 23, 42, 8, 9, 27, 88, 38, 148, 167, 161, 136, 492, 10},
        {"VADED", msg::kVADEDShape, 117, 17, 21, 33, 12, 8, 27, 72, 46, 116, 134, 193, 104, 427, 9},
        {"RediZovu DodeDa", msg::kRediZovuDodeDaShape, 117, 17, 21, 33, 12, 8, 28, 72, 37, 116, 134, 193, 104,
         418, 9},
        {"RaroRuz Zaveriv", msg::kZaverivShape, 120, 17, 23, 42, 8, 9, 31, 88, 30, 115, 133, 131, 102, 412, 10},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.game);
        const msg::MessageShape& s = r.shape;
        EXPECT_EQ(msg::DispatchSize(s), r.deal);
        // This size is stored in the shape itself; the other columns are worked out by functions
        // that take the shape.
        EXPECT_EQ(s.callNotifySize, r.notify);
        EXPECT_EQ(msg::SwapBottomSize(s), r.swap);
        EXPECT_EQ(msg::BankerCardsSize(s), r.banker);
        EXPECT_EQ(msg::ChoosePlusSize(s), r.plus);
        EXPECT_EQ(msg::BeginOutCardSize(s), r.begin);
        // The header length is compared here, not a whole record length; the play test below
        // writes this record with three cards in it.
        EXPECT_EQ(msg::OutCardHeader(s), r.outHeader);
        // A zero skips the comparison instead of expecting size 0, so nothing is asserted about
        // the value the shape gives for a record the game does not take.
        if (r.throwFailed) {
            EXPECT_EQ(msg::ThrowFailedSize(s), r.throwFailed);
        }
        EXPECT_EQ(msg::TurnScoreSize(s), r.turn);
        EXPECT_EQ(msg::LastTurnSize(s), r.last);
        EXPECT_EQ(msg::GrabBottomScoreSize(s), r.grab);
        EXPECT_EQ(msg::BalanceSize(s), r.balance);
        if (r.revolution) {
            EXPECT_EQ(msg::RevolutionSize(s), r.revolution);
        }
        EXPECT_EQ(msg::SnapshotSize(s), r.snapshot);
        EXPECT_EQ(msg::SwapBottomRequestSize(s), r.bury);
    }
}

// Pairs the writer's description of a game with the decoder's shape of the same game. The two are
// separate statements of one layout, and the tests below write by g and read by shape, so a
// disagreement between them shows up as a wrong field or a refused record. Both are references, so
// the table keeps no copies.
struct FirstGame {
    const first::Game& g;
    const msg::MessageShape& shape;
};
// A row must name the same game on both sides. The other three games of the size table have their
// sizes checked here, but not their fields.
const FirstGame kFirst[] = {{first::kREZAV, msg::kREZAVShape},
                            {first::kDORU, msg::kDORUShape},
                            {first::kVADED, msg::kVADEDShape},
                            {first::kRediZovuDodeDa, msg::kRediZovuDodeDaShape}};

// The record reads whole and is refused one byte short.
void ExpectSizeBoundary(const Bytes& b, const std::function<bool(const Bytes&, size_t)>& read) {
    // The callback gets the length apart from the buffer. The bytes stay whole and just the stated
    // length shrinks, so a refusal comes from the decoder's own length check. A deal of 149 bytes
    // has to read with 149 and fail with 148. The record must not be empty, because size() - 1
    // would wrap round to a huge length.
    EXPECT_TRUE(read(b, b.size()));
    EXPECT_FALSE(read(b, b.size() - 1));
}

// Each record goes from the writer through the decoder to field checks and then to the size
// boundary. ASSERT guards the decoding because the fields mean nothing after a refusal; it also
// leaves the test, so the remaining games are not tried once one record fails to read.
TEST(TractorWireLayouts, FirstGroupPlayRecordsAtTheirOffsets) {
    for (const FirstGame& f : kFirst) {
        SCOPED_TRACE(f.g.name);
        const int h = f.g.hand;
        // A full hand of one repeated byte with a different first card. Checking the first and the
        // last slot then shows both that the list starts at the right byte and that it reaches its
        // full length.
        Bytes own(static_cast<size_t>(h), 0x3D);
        own[0] = 0x4F;
        // The chairs hold 1, h, 2 and 0 cards. Unequal lists make a count taken from the wrong
        // chair visible, and finding 0x22 as chair 2's second card proves that its slots are
        // located correctly behind the full hand of chair 1.
        const Bytes deal = first::deal(f.g, 17, 2, 0x2A, {{0x01}, own, {0x21, 0x22}, {}});
        msg::DispatchCard d;
        // The decoder is told the number of chairs and the hand size, here 4 and h, along with the
        // shape.
        ASSERT_TRUE(msg::ReadDispatchCard(deal.data(), deal.size(), f.shape, 4, h, d));
        EXPECT_EQ(d.faceUpIndex, 17u);
        EXPECT_EQ(d.startChair, 2u);
        EXPECT_EQ(d.faceUpCard, 0x2A);
        EXPECT_EQ(d.counts[1], h);
        EXPECT_EQ(d.hands[1][0], 0x4F);
        EXPECT_EQ(d.hands[1][h - 1], 0x3D);
        EXPECT_EQ(d.counts[2], 2);
        EXPECT_EQ(d.hands[2][1], 0x22);
        ExpectSizeBoundary(deal, [&](const Bytes& b, size_t n) {
            msg::DispatchCard x;
            return msg::ReadDispatchCard(b.data(), n, f.shape, 4, h, x);
        });

        const Bytes bottom(static_cast<size_t>(f.g.bottom), 0x1B);
        // The third value has two meanings: a score of 120 in the games that exchange first, the
        // trump 2 in the others. The surrender flag is passed as 1 to the writer for all of them,
        // so the branches below can show which games read it.
        const Bytes swap = first::swapNotice(f.g, 55, 3, f.g.swapFirst ? 120 : 2, 1, bottom);
        msg::SwapBottomCard sw;
        ASSERT_TRUE(msg::ReadSwapBottomCard(swap.data(), swap.size(), f.shape, 4, f.g.bottom, sw));
        EXPECT_EQ(sw.seconds, 55);
        EXPECT_EQ(sw.banker, 3);
        EXPECT_EQ(sw.bottomCount, f.g.bottom);
        EXPECT_EQ(sw.bottom[f.g.bottom - 1], 0x1B);
        if (f.g.swapFirst) {
            EXPECT_EQ(sw.score, 120);
            EXPECT_TRUE(sw.surrender);
            EXPECT_EQ(sw.trump, -1) << "the trump is chosen after the exchange";
        } else {
            EXPECT_EQ(sw.trump, 2);
            // The writer was given 1 here too, so false means that the decoder does not take a
            // surrender flag from this game's record.
            EXPECT_FALSE(sw.surrender);
        }
        ExpectSizeBoundary(swap, [&](const Bytes& b, size_t n) {
            msg::SwapBottomCard x;
            return msg::ReadSwapBottomCard(b.data(), n, f.shape, 4, f.g.bottom, x);
        });

        const Bytes plus = first::plusNotice(f.g, 20, 1, 95);
        msg::ChoosePlusColor pc;
        ASSERT_TRUE(msg::ReadChoosePlusColor(plus.data(), plus.size(), f.shape, 4, f.g.bottom, pc));
        EXPECT_EQ(pc.seconds, 20);
        EXPECT_EQ(pc.banker, 1);
        // The writer gets 95 in either case. The games that exchange first report 0, as the
        // decoder finds no score for them in this record.
        EXPECT_EQ(pc.score, f.g.swapFirst ? 0 : 95);
        ExpectSizeBoundary(plus, [&](const Bytes& b, size_t n) {
            msg::ChoosePlusColor x;
            return msg::ReadChoosePlusColor(b.data(), n, f.shape, 4, f.g.bottom, x);
        });

        // Hand and bottom are filled with different bytes, so a card read from the wrong list
        // cannot pass for the right one. This decoder needs nothing beyond the shape.
        const Bytes cards = first::bankerCards(f.g, own, bottom);
        msg::BankerCards bc;
        ASSERT_TRUE(msg::ReadBankerCards(cards.data(), cards.size(), f.shape, bc));
        EXPECT_EQ(bc.hand[0], 0x4F);
        EXPECT_EQ(bc.bottom[f.g.bottom - 1], 0x1B);
        ExpectSizeBoundary(cards, [&](const Bytes& b, size_t n) {
            msg::BankerCards x;
            return msg::ReadBankerCards(b.data(), n, f.shape, x);
        });

        const Bytes begin = first::beginOut(f.g, 2, 15, 3);
        msg::BeginOutCard bo;
        ASSERT_TRUE(msg::ReadBeginOutCard(begin.data(), begin.size(), f.shape, 4, bo));
        EXPECT_EQ(bo.leader, 2);
        EXPECT_EQ(bo.seconds, 15u);
        // This mirrors the exchange notice. Games that exchange first had no trump there and learn
        // it now, as 3; the others already had it and get -1 from this record, although the writer
        // was handed 3 as well.
        EXPECT_EQ(bo.trump, f.g.swapFirst ? 3 : -1);
        ExpectSizeBoundary(begin, [&](const Bytes& b, size_t n) {
            msg::BeginOutCard x;
            return msg::ReadBeginOutCard(b.data(), n, f.shape, 4, x);
        });

        // Three cards with a different last one: cards[2] has to be 0x4F, which tells it from the
        // pair of 0x4E before it.
        const Bytes out = first::outCard(f.g, 3, 2, 5, 2, 14, {0x4E, 0x4E, 0x4F}, 1, 1);
        msg::OutCardInfo oc;
        ASSERT_TRUE(msg::ReadOutCard(out.data(), out.size(), f.shape, 4, oc));
        EXPECT_EQ(oc.current, 3);
        EXPECT_EQ(oc.player, 2);
        EXPECT_EQ(oc.leadColour, 5);
        EXPECT_EQ(oc.winner, 2);
        EXPECT_EQ(oc.seconds, 14);
        EXPECT_EQ(oc.count, 3);
        EXPECT_TRUE(oc.plusKill);
        EXPECT_EQ(oc.cards[2], 0x4F);
        // A negative offset in the game's description means that the record has no such field. The
        // writer is given 1 for all four games, and the flag may come back set just where the
        // offset exists.
        EXPECT_EQ(oc.heartFive, f.g.outHeartAt >= 0);
        ExpectSizeBoundary(out, [&](const Bytes& b, size_t n) {
            msg::OutCardInfo x;
            return msg::ReadOutCard(b.data(), n, f.shape, 4, x);
        });
        // DORU takes the record only at its exact length.
        Bytes longer = out;
        longer.push_back(0);
        // The name is compared with a std::string so that the text counts and not a pointer. The
        // call decodes into oc again, which is why it stands after the checks of its fields.
        EXPECT_EQ(msg::ReadOutCard(longer.data(), longer.size(), f.shape, 4, oc), f.g.name != std::string("DORU"));

        // The thrown list has three cards and the forced list one, so exchanged counts or lists
        // would fail. The forced card 0x33 is also the third thrown card.
        const Bytes failed = first::throwFailed(f.g, 1, 2, 12, 3, {0x31, 0x32, 0x33}, {0x33});
        msg::ThrowFailed tf;
        ASSERT_TRUE(msg::ReadThrowFailed(failed.data(), failed.size(), f.shape, 4, tf));
        EXPECT_EQ(tf.thrower, 1);
        EXPECT_EQ(tf.current, 2);
        EXPECT_EQ(tf.seconds, 12);
        EXPECT_EQ(tf.leadColour, 3);
        EXPECT_EQ(tf.throwCount, 3);
        EXPECT_EQ(tf.throwCards[2], 0x33);
        EXPECT_EQ(tf.forcedCount, 1);
        EXPECT_EQ(tf.forcedCards[0], 0x33);
        ExpectSizeBoundary(failed, [&](const Bytes& b, size_t n) {
            msg::ThrowFailed x;
            return msg::ReadThrowFailed(b.data(), n, f.shape, 4, x);
        });

        // The full hand sits at the last chair, so the card lists are read to the last slot of the
        // last chair, while the three chairs before it hold one card each.
        const Bytes last = first::lastTurn(f.g, 3, 0, 15, {{0x31}, {0x32}, {0x33}, own});
        msg::LastTurn lt;
        ASSERT_TRUE(msg::ReadLastTurn(last.data(), last.size(), f.shape, 4, lt));
        EXPECT_EQ(lt.nextLeader, 3);
        EXPECT_EQ(lt.winner, 0);
        EXPECT_EQ(lt.seconds, 15);
        EXPECT_EQ(lt.counts[2], 1);
        EXPECT_EQ(lt.cards[2][0], 0x33);
        EXPECT_EQ(lt.counts[3], h);
        EXPECT_EQ(lt.cards[3][h - 1], 0x3D);
        ExpectSizeBoundary(last, [&](const Bytes& b, size_t n) {
            msg::LastTurn x;
            return msg::ReadLastTurn(b.data(), n, f.shape, 4, x);
        });

        // Chair 1 is empty between two chairs with cards. Its count must come back as 0, and chair
        // 2's cards must still be found in their own place.
        const Bytes revolution = first::revolution(f.g, {{0x01}, {}, {0x21, 0x22}, own});
        msg::Revolution rv;
        ASSERT_TRUE(msg::ReadRevolution(revolution.data(), revolution.size(), f.shape, rv));
        EXPECT_EQ(rv.counts[0], 1);
        EXPECT_EQ(rv.counts[1], 0);
        EXPECT_EQ(rv.cards[2][1], 0x22);
        EXPECT_EQ(rv.counts[3], h);
        ExpectSizeBoundary(revolution, [&](const Bytes& b, size_t n) {
            msg::Revolution x;
            return msg::ReadRevolution(b.data(), n, f.shape, x);
        });
    }
}

// Works like the play test, for the records that carry points and amounts. The values are chosen
// so that a wrong width, a lost sign or a neighbouring field gives another number.
TEST(TractorWireLayouts, FirstGroupScoreAndResultRecordsAtTheirOffsets) {
    for (const FirstGame& f : kFirst) {
        SCOPED_TRACE(f.g.name);
        first::TurnScore t;
        t.winner = 3, t.bankerSide = 40, t.playerSide = 65, t.points = 25, t.quiet = 1;
        t.perChair = {5, 10, 15, 35};
        // The heart values are set for all the games, including those whose records have no room
        // for them; the expectations below sort that out by offset.
        t.breaks = 2, t.heartFive = 1, t.heartBanker = 1, t.heartPlayer = 2;
        const Bytes turn = first::turnScore(f.g, t);
        msg::TurnScore ts;
        ASSERT_TRUE(msg::ReadTurnScore(turn.data(), turn.size(), f.shape, 4, ts));
        EXPECT_EQ(ts.scorer, 3);
        EXPECT_EQ(ts.bankerPoints, 40u);
        EXPECT_EQ(ts.playerPoints, 65u);
        EXPECT_EQ(ts.points, 25u);
        EXPECT_TRUE(ts.quiet);
        EXPECT_EQ(ts.chairPoints[0], 5u);
        EXPECT_EQ(ts.chairPoints[3], 35u);
        EXPECT_EQ(ts.level, 2u);
        // One offset decides three expectations. With it the flag is true and the two counts are 1
        // and 2; without it the decoder must leave false, 0 and 0.
        const bool heart = f.g.heartFlagAt >= 0;
        EXPECT_EQ(ts.heartFiveBroken, heart);
        EXPECT_EQ(ts.first[0], heart ? 1u : 0u);
        EXPECT_EQ(ts.second[0], heart ? 2u : 0u);
        ExpectSizeBoundary(turn, [&](const Bytes& b, size_t n) {
            msg::TurnScore x;
            return msg::ReadTurnScore(b.data(), n, f.shape, 4, x);
        });

        // Four bottom cards are used whatever the bottom size of the game, and the last of them is
        // checked at index 3.
        const Bytes bottom{0x05, 0x1A, 0x2D, 0x4E};
        const Bytes grab = first::grabBottom(f.g, 50, 70, 30, 2, {{0x01}, {0x02}, {0x03, 0x13}, {}}, bottom);
        msg::GrabBottomScore gb;
        ASSERT_TRUE(msg::ReadGrabBottomScore(grab.data(), grab.size(), f.shape, 4, gb));
        EXPECT_EQ(gb.bankerPoints, 50u);
        EXPECT_EQ(gb.playerPoints, 70u);
        EXPECT_EQ(gb.grabScore, 30u);
        EXPECT_EQ(gb.grabber, 2);
        EXPECT_EQ(gb.counts[2], 2);
        EXPECT_EQ(gb.cards[2][1], 0x13);
        EXPECT_EQ(gb.bottom[3], 0x4E);
        ExpectSizeBoundary(grab, [&](const Bytes& b, size_t n) {
            msg::GrabBottomScore x;
            return msg::ReadGrabBottomScore(b.data(), n, f.shape, 4, x);
        });

        first::Balance b;
        b.surrender = 1, b.bankerSide = -5, b.playerSide = 85, b.side = 1, b.code = 3, b.base = 7;
        // The fourth total does not fit in 32 bits: cut down to its low half, 5000000000 would
        // read as 705032704. The negative totals need a signed read.
        b.totals = {-20, 20, -20, 5000000000LL};
        b.throwFail = {0, -10, 0, 10};
        b.card = {35, 0, -35, 0};
        b.heart = {1, 2, 3, 4};
        b.bankrupt = {0, 0, 1, 0};
        b.coins = {-40, 120, 0, 7};
        const Bytes bal = first::balance(f.g, b);
        msg::Balance bl;
        ASSERT_TRUE(msg::ReadBalance(bal.data(), bal.size(), f.shape, bl));
        EXPECT_EQ(bl.capitulation, f.g.swapFirst) << "only the tens-trump games read the surrender flag";
        EXPECT_EQ(bl.bankerPoints, -5);
        EXPECT_EQ(bl.playerPoints, 85);
        EXPECT_EQ(bl.outcome, 1);
        EXPECT_EQ(bl.result, 3u);
        EXPECT_EQ(bl.baseScore, 7);
        EXPECT_EQ(bl.totals[3], 5000000000LL);
        EXPECT_EQ(bl.throwFailAmounts[1], -10);
        EXPECT_EQ(bl.cardAmounts[2], -35);
        // The amounts 1 to 4 are written for all the games, but chair 3's 4 comes back just where
        // the balance record has a place for them.
        EXPECT_EQ(bl.heartFiveAmounts[3], f.g.balanceHeartAt >= 0 ? 4 : 0);
        EXPECT_EQ(bl.bankrupt[2], 1);
        EXPECT_EQ(bl.runningTotals[0], -40);
        EXPECT_EQ(bl.runningTotals[1], 120);
        // The record struct is already called b in this test, so the callback names its buffer x
        // and its result y.
        ExpectSizeBoundary(bal, [&](const Bytes& x, size_t n) {
            msg::Balance y;
            return msg::ReadBalance(x.data(), n, f.shape, y);
        });
    }
}

// Fills nearly the whole snapshot with telling values, reads it once, and then changes two fields
// to test a rule that depends on the phase.
TEST(TractorWireLayouts, FirstGroupSnapshotAtItsOffsets) {
    for (const FirstGame& f : kFirst) {
        SCOPED_TRACE(f.g.name);
        const int h = f.g.hand;
        first::Snapshot s;
        s.phase = 6;
        s.hand = Bytes(static_cast<size_t>(h), 0x36);
        // The -1 at chair 2 must survive as a negative number, so the bids have to be read as
        // signed. The 0 at chair 1 is written but not compared.
        s.bids = {100, 0, -1, 95};
        s.called = 100, s.lowest = 105, s.highest = 150, s.caller = 3, s.mustCall = 1, s.callClock = 9;
        s.banker = 0, s.bottom = Bytes(static_cast<size_t>(f.g.bottom), 0x1C), s.surrender = 1;
        s.swapClock = 33, s.plusClock = 44, s.trump = 2;
        s.current = 3, s.leader = 2, s.largest = 2, s.lastValue = 1, s.leadColour = 1;
        // Just chair 2 has cards on the table, four of them, in keeping with leader and largest
        // also being chair 2.
        s.table = {{}, {}, {0x11, 0x11, 0x12, 0x12}, {}};
        s.last = {{0x31}, {0x32}, {0x33}, Bytes(static_cast<size_t>(h), 0x34)};
        s.scoreCards = {0x05, 0x0A, 0x0D};
        s.points = {5, 10, 0, 25};
        s.bankerSide = 5, s.playerSide = 35, s.outClock = 13;
        s.heartBanker = 1, s.heartPlayer = 2, s.bottomPoints = 20, s.grabbed = 1;
        s.trustee = {0, 0, 1, 0};
        s.coins = {120, -40, 0, 8};
        const Bytes b = first::snapshot(f.g, s);
        // The writer's length has to equal the size from the shape before anything is decoded.
        // This ties the size table above to a record really built, for instance 492 bytes for
        // DORU.
        ASSERT_EQ(b.size(), msg::SnapshotSize(f.shape));
        msg::Snapshot r;
        ASSERT_TRUE(msg::ReadSnapshot(b.data(), b.size(), f.shape, 4, h, f.g.bottom, r));
        EXPECT_EQ(r.phase, 6);
        EXPECT_EQ(r.ownCount, h);
        EXPECT_EQ(r.ownHand[h - 1], 0x36);
        EXPECT_EQ(r.bids[0], 100);
        EXPECT_EQ(r.bids[2], -1);
        EXPECT_EQ(r.bids[3], 95);
        EXPECT_EQ(r.latestBid, 100);
        EXPECT_EQ(r.lowest, 105);
        EXPECT_EQ(r.highest, 150);
        EXPECT_EQ(r.callChair, 3);
        EXPECT_EQ(r.noPass, 1);
        EXPECT_EQ(r.callSeconds, 9);
        EXPECT_EQ(r.banker, 0);
        EXPECT_EQ(r.bottomCount, f.g.bottom);
        EXPECT_EQ(r.bottom[f.g.bottom - 1], 0x1C);
        EXPECT_EQ(r.surrender, f.g.swapFirst);
        EXPECT_EQ(r.swapSeconds, 33);
        EXPECT_EQ(r.plusSeconds, 44);
        EXPECT_EQ(r.trump, 2);
        EXPECT_EQ(r.current, 3);
        EXPECT_EQ(r.leader, 2);
        EXPECT_EQ(r.largest, 2);
        EXPECT_EQ(r.lastWinner, 1);
        EXPECT_EQ(r.leadColour, 1);
        EXPECT_EQ(r.tableCounts[2], 4);
        EXPECT_EQ(r.tableCards[2][3], 0x12);
        EXPECT_EQ(r.lastCounts[1], 1);
        EXPECT_EQ(r.lastCards[1][0], 0x32);
        EXPECT_EQ(r.lastCounts[3], h);
        EXPECT_EQ(r.lastCards[3][h - 1], 0x34);
        EXPECT_EQ(r.scoreCount, 3);
        EXPECT_EQ(r.scoreCards[2], 0x0D);
        EXPECT_EQ(r.chairPoints[3], 25u);
        EXPECT_EQ(r.bankerPoints, 5u);
        EXPECT_EQ(r.playerPoints, 35u);
        EXPECT_EQ(r.outSeconds, 13);
        // The same offset decides the two heart counts and the grabbed flag. The bottom points do
        // not depend on it, and 20 is expected from all four games.
        const bool heart = f.g.snap.heartBanker >= 0;
        EXPECT_EQ(r.first[0], heart ? 1u : 0u);
        EXPECT_EQ(r.second[0], heart ? 2u : 0u);
        EXPECT_EQ(r.grabbed, heart);
        EXPECT_EQ(r.grabScore, 20u);
        EXPECT_EQ(r.trustee[2], 1);
        EXPECT_EQ(r.runningTotals[0], 120);
        EXPECT_EQ(r.runningTotals[1], -40);
        EXPECT_EQ(r.runningTotals[3], 8);
        // One byte short is tried last, because the call is handed r, whose fields have all been
        // compared by now.
        EXPECT_FALSE(msg::ReadSnapshot(b.data(), b.size() - 1, f.shape, 4, h, f.g.bottom, r));

        // The trump choice of the tens-trump games comes after the exchange: no trump yet is sound there,
        // while the heart-five games exchange the bottom in phase 5 knowing the trump.
        s.phase = 5;
        // Everything but the phase and the trump stays as in the snapshot that was read above, so
        // the answer turns on phase 5 without a trump.
        s.trump = -1;
        const Bytes choosing = first::snapshot(f.g, s);
        // The same bytes count as valid or not by game: true where the bottom is exchanged first,
        // and a refusal of the whole snapshot where the trump must already be known.
        EXPECT_EQ(msg::ReadSnapshot(choosing.data(), choosing.size(), f.shape, 4, h, f.g.bottom, r),
                  f.g.swapFirst);
    }
}

} // namespace
