// The tractor records as the server writes them, read by the table's decoders: every field at its
// offset, every size boundary, and the fields the table indexes with refused when out of range.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "games/tractor/table/tractor_messages.h"
#include "games/tractor/table/tractor_wire_layouts.h"
#include "tests/support/tractor_records.h"

namespace {

namespace srv = qmtest::tractor;
namespace msg = tractor::msg;
using Bytes = std::vector<uint8_t>;

// Two games stand in for the two record layouts. kTwo has four chairs, 25-card hands and a bottom
// of 8; kThree has three chairs, 52-card hands and a bottom of 6. The readers take the shape and
// those limits as separate arguments, so a test can pair a shape with looser or tighter limits.
constexpr const msg::MessageShape& kTwo = msg::kRazevUrudHWShape;
constexpr const msg::MessageShape& kThree = msg::kRiriDiHWShape;

// Takes the record by value, so the caller's full copy stays whole for the checks that follow. The
// tests here call it just to drop the last byte; a larger size would pad with zeros instead.
Bytes Cut(Bytes b, size_t size) {
    b.resize(size);
    return b;
}

// The sizes are written as plain numbers, so a change in either the support writer or the reader
// shows up here, even if both were changed alike.
TEST(TractorRecords, SizesAndBoundaries) {
    struct Case {
        const char* what;
        Bytes full;
        size_t size;
        // A plain function pointer is enough because the lambdas capture nothing. Each one
        // supplies its own message type and limits, which lets one loop drive readers with
        // different signatures.
        bool (*read)(const Bytes&, size_t);
    };
    const std::vector<Case> cases = {
        {"mode config", srv::modeConfig(1, 2, 3, 4, 5, 6), 24,
         [](const Bytes& b, size_t n) {
             msg::ModeConfig c;
             return msg::ReadModeConfig(b.data(), n, c);
         }},
        {"two-deck deal", srv::dispatchCard(srv::kTwoDecks, 3, 1, 0x21, {{0x31}, {0x32}, {0x33}, {0x34}}),
         149,
         [](const Bytes& b, size_t n) {
             // The last numbers before the output are the chair count and the largest hand
             // accepted, here 4 and 25. The one-card hands keep the counts well inside that limit,
             // so the record's size alone decides the result.
             msg::DispatchCard d;
             return msg::ReadDispatchCard(b.data(), n, kTwo, 4, 25, d);
         }},
        {"three-deck deal", srv::dispatchCard(srv::kThreeDecks, 3, 1, 0x21, {{0x31}, {0x32}, {0x33}}), 172,
         [](const Bytes& b, size_t n) {
             msg::DispatchCard d;
             return msg::ReadDispatchCard(b.data(), n, kThree, 3, 52, d);
         }},
        {"two-deck turn", srv::callScoreNotify(srv::kTwoDecks, 15, 1, 80, 150), 16,
         [](const Bytes& b, size_t n) {
             msg::CallScoreNotify t;
             return msg::ReadCallScoreNotify(b.data(), n, kTwo, 4, t);
         }},
        {"three-deck turn", srv::callScoreNotify(srv::kThreeDecks, 15, 1, 80, 150, 1), 17,
         [](const Bytes& b, size_t n) {
             // The three-deck turn is one byte longer than the two-deck one, 17 against 16. It
             // also carries the noPass flag, the last argument given to the writer.
             msg::CallScoreNotify t;
             return msg::ReadCallScoreNotify(b.data(), n, kThree, 3, t);
         }},
        {"bid", srv::callScoreInfo(2, 90), 8,
         [](const Bytes& b, size_t n) {
             msg::CallScoreInfo i;
             return msg::ReadCallScoreInfo(b.data(), n, 4, i);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.full.size(), c.size);
        EXPECT_TRUE(c.read(c.full, c.size));
        // The size given to the reader shrinks together with the buffer, so a reader that trusted
        // its fixed layout over the size argument would read past the data.
        EXPECT_FALSE(c.read(Cut(c.full, c.size - 1), c.size - 1));
        // An empty vector may hand out a null pointer, so the size has to be judged before the
        // first byte is touched.
        EXPECT_FALSE(c.read(Bytes(), 0));
        // A longer record is still accepted: the size is a lower bound, and the extra 0x77 at the
        // end does no harm.
        Bytes longer = c.full;
        longer.push_back(0x77);
        EXPECT_TRUE(c.read(longer, longer.size()));
    }
}

// Every later record at its exact size is taken and one byte short refused, in both games' shapes. The
// bytes are zero but for the fields a zero would not pass (a play of one card, a trump colour).
TEST(TractorRecords, LaterRecordsAtTheirSizeBoundaries) {
    struct Case {
        const char* what;
        size_t size;
        bool (*read)(const Bytes&, size_t);
        // Patches the zeroed record where zeros alone would be refused. It runs before the
        // full-size check, and the short copy is cut from the patched bytes, so the length is what
        // makes that copy fail.
        std::function<void(Bytes&)> fill;
    };
    auto none = [](Bytes&) {};
    const std::vector<Case> cases = {
        {"two-deck trump choice", 22,
         [](const Bytes& b, size_t n) {
             // The last limit, 8, is the size of the bottom. With two decks the bottom cards
             // travel in this record, while with three decks they come in the exchange. That is
             // why this one is the longer here (22 against 12) and the shorter there (9 against
             // 19).
             msg::ChoosePlusColor c;
             return msg::ReadChoosePlusColor(b.data(), n, kTwo, 4, 8, c);
         },
         none},
        {"three-deck trump choice", 12,
         [](const Bytes& b, size_t n) {
             msg::ChoosePlusColor c;
             return msg::ReadChoosePlusColor(b.data(), n, kThree, 3, 6, c);
         },
         none},
        {"two-deck exchange", 9,
         [](const Bytes& b, size_t n) {
             msg::SwapBottomCard c;
             return msg::ReadSwapBottomCard(b.data(), n, kTwo, 4, 8, c);
         },
         none},
        {"three-deck exchange", 19,
         [](const Bytes& b, size_t n) {
             msg::SwapBottomCard c;
             return msg::ReadSwapBottomCard(b.data(), n, kThree, 3, 6, c);
         },
         none},
        {"two-deck banker cards", 42,
         [](const Bytes& b, size_t n) {
             msg::BankerCards c;
             return msg::ReadBankerCards(b.data(), n, kTwo, c);
         },
         none},
        {"three-deck banker cards", 58,
         [](const Bytes& b, size_t n) {
             msg::BankerCards c;
             return msg::ReadBankerCards(b.data(), n, kThree, c);
         },
         none},
        {"two-deck first lead", 14,
         [](const Bytes& b, size_t n) {
             msg::BeginOutCard c;
             return msg::ReadBeginOutCard(b.data(), n, kTwo, 4, c);
         },
         none},
        {"three-deck first lead", 8,
         [](const Bytes& b, size_t n) {
             msg::BeginOutCard c;
             return msg::ReadBeginOutCard(b.data(), n, kThree, 3, c);
         },
         none},
        {"play of one card", 28,
         [](const Bytes& b, size_t n) {
             // The length of a play depends on its count. The fill below puts 1 in byte 25 and the
             // card 0x31 in byte 27, the last of the 28, so cutting one byte takes away the very
             // card the count promises.
             msg::OutCardInfo c;
             return msg::ReadOutCard(b.data(), n, kTwo, 4, c);
         },
         [](Bytes& b) { b[25] = 1, b[27] = 0x31; }},
        {"rejected throw", 126,
         [](const Bytes& b, size_t n) {
             msg::ThrowFailed c;
             return msg::ReadThrowFailed(b.data(), n, kThree, 3, c);
         },
         none},
        {"two-deck trick points", 70,
         [](const Bytes& b, size_t n) {
             msg::TurnScore c;
             return msg::ReadTurnScore(b.data(), n, kTwo, 4, c);
         },
         none},
        {"three-deck trick points", 42,
         [](const Bytes& b, size_t n) {
             msg::TurnScore c;
             return msg::ReadTurnScore(b.data(), n, kThree, 3, c);
         },
         none},
        {"two-deck closed trick", 154,
         [](const Bytes& b, size_t n) {
             msg::LastTurn c;
             return msg::ReadLastTurn(b.data(), n, kTwo, 4, c);
         },
         none},
        {"three-deck closed trick", 171,
         [](const Bytes& b, size_t n) {
             msg::LastTurn c;
             return msg::ReadLastTurn(b.data(), n, kThree, 3, c);
         },
         none},
        {"two-deck grab-bottom score", 162,
         [](const Bytes& b, size_t n) {
             msg::GrabBottomScore c;
             return msg::ReadGrabBottomScore(b.data(), n, kTwo, 4, c);
         },
         none},
        {"three-deck grab-bottom score", 187,
         [](const Bytes& b, size_t n) {
             msg::GrabBottomScore c;
             return msg::ReadGrabBottomScore(b.data(), n, kThree, 3, c);
         },
         none},
        {"two-deck balance", 165,
         [](const Bytes& b, size_t n) {
             msg::Balance c;
             return msg::ReadBalance(b.data(), n, kTwo, c);
         },
         none},
        {"three-deck balance", 152,
         [](const Bytes& b, size_t n) {
             msg::Balance c;
             return msg::ReadBalance(b.data(), n, kThree, c);
         },
         none},
        {"trustee", 5,
         [](const Bytes& b, size_t n) {
             msg::SetTrustee c;
             return msg::ReadSetTrustee(b.data(), n, 3, false, c);
         },
         none},
        {"revolution", 159,
         [](const Bytes& b, size_t n) {
             msg::Revolution c;
             return msg::ReadRevolution(b.data(), n, kThree, c);
         },
         none},
        {"two-deck snapshot", 528,
         [](const Bytes& b, size_t n) {
             // The limits after the shape are chairs, hand size and bottom size: 4, 25 and 8 here,
             // and 3, 52 and 6 for the three-deck snapshot below.
             msg::Snapshot c;
             return msg::ReadSnapshot(b.data(), n, kTwo, 4, 25, 8, c);
         },
         none},
        {"three-deck snapshot", 557,
         [](const Bytes& b, size_t n) {
             msg::Snapshot c;
             return msg::ReadSnapshot(b.data(), n, kThree, 3, 52, 6, c);
         },
         none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes full(c.size, 0);
        c.fill(full);
        EXPECT_TRUE(c.read(full, c.size));
        EXPECT_FALSE(c.read(Cut(full, c.size - 1), c.size - 1));
    }
}

// The server's snapshot writer and the table's reader agree field by field.
TEST(TractorRecords, SnapshotFieldsAtTheirOffsets) {
    // Both shapes go through the same values and the same checks. The values are given for four
    // chairs, and the three-chair round does not look at the fourth entries.
    for (const auto& [shape, srvShape, chairs] :
         {std::tuple{kTwo, srv::kTwoDecks, 4}, std::tuple{kThree, srv::kThreeDecks, 3}}) {
        srv::Snapshot s;
        s.phase = 6;
        s.ownHand = {0x31, 0x32, 0x4F};
        // Neighbouring fields mostly get different values, so a reader that is off by one field
        // picks up a wrong number instead of an equal one.
        s.callSeconds = 7, s.latestBid = 95, s.lowest = 80, s.highest = 150, s.callChair = 2, s.noPass = 1;
        // The bids are signed: -1 must come back as -1 and stay distinct from 0, because the table
        // shows 0 as a pass and -1 as no bid yet.
        s.bids = {90, 0, -1, 100};
        s.plusSeconds = 21, s.banker = 1, s.bottom = {0x11, 0x12}, s.swapSeconds = 33, s.trump = 2;
        s.outSeconds = 12, s.current = 2, s.leader = 0, s.largest = 1, s.lastWinner = 2, s.leadColour = 5;
        // The hands on the table differ in length (1, 2, 0, 0), so counts and cards read from the
        // wrong chair's row do not match.
        s.table = {{0x21}, {0x22, 0x23}, {}, {}};
        s.last = {{0x31}, {0x32}, {0x33}, {0x34}};
        s.scoreCards = {0x15, 0x1A};
        s.chairPoints = {5, 10, 15, 20};
        s.bankerPoints = 40, s.playerPoints = 60;
        s.first = {1, 0, 0, 0}, s.second = {2, 0, 0, 0};
        s.trustee = {0, 1, 0, 0};
        s.grabScore = 30, s.grabbed = 1;
        s.running = {-5, 6, 7, 8};
        const Bytes b = srv::snapshot(srvShape, s);
        msg::Snapshot r;
        // 52 and 9 are upper limits, wide enough for the hand and bottom of either shape. This
        // test is about offsets, so the limits must not be what refuses a record.
        ASSERT_TRUE(msg::ReadSnapshot(b.data(), b.size(), shape, chairs, 52, 9, r));
        EXPECT_EQ(r.phase, 6);
        EXPECT_EQ(Bytes(r.ownHand, r.ownHand + r.ownCount), s.ownHand);
        EXPECT_EQ(r.callSeconds, 7);
        EXPECT_EQ(r.latestBid, 95);
        EXPECT_EQ(r.lowest, 80);
        EXPECT_EQ(r.highest, 150);
        EXPECT_EQ(r.callChair, 2);
        EXPECT_EQ(r.bids[0], 90);
        EXPECT_EQ(r.bids[2], -1);
        EXPECT_EQ(r.plusSeconds, 21);
        EXPECT_EQ(r.banker, 1);
        EXPECT_EQ(r.bottomCount, 2);
        EXPECT_EQ(r.bottom[1], 0x12);
        EXPECT_EQ(r.swapSeconds, 33);
        EXPECT_EQ(r.trump, 2);
        EXPECT_EQ(r.outSeconds, 12);
        EXPECT_EQ(r.current, 2);
        EXPECT_EQ(r.leader, 0);
        EXPECT_EQ(r.largest, 1);
        EXPECT_EQ(r.lastWinner, 2);
        EXPECT_EQ(r.leadColour, 5);
        EXPECT_EQ(r.tableCounts[1], 2);
        EXPECT_EQ(r.tableCards[1][1], 0x23);
        EXPECT_EQ(r.lastCounts[2], 1);
        EXPECT_EQ(r.lastCards[2][0], 0x33);
        EXPECT_EQ(r.scoreCount, 2);
        EXPECT_EQ(r.scoreCards[1], 0x1A);
        EXPECT_EQ(r.chairPoints[2], 15u);
        EXPECT_EQ(r.bankerPoints, 40u);
        EXPECT_EQ(r.playerPoints, 60u);
        EXPECT_EQ(r.first[0], 1u);
        EXPECT_EQ(r.second[0], 2u);
        EXPECT_EQ(r.trustee[1], 1);
        EXPECT_EQ(r.runningTotals[0], -5);
        EXPECT_EQ(r.runningTotals[2], 7);
        // These fields are checked for the three-deck shape alone, as the fourth chair's are for
        // the two-deck shape in the other branch.
        if (chairs == 3) {
            EXPECT_EQ(r.noPass, 1);
            EXPECT_EQ(r.grabScore, 30u);
            EXPECT_TRUE(r.grabbed);
        } else {
            EXPECT_EQ(r.lastCards[3][0], 0x34);
            EXPECT_EQ(r.runningTotals[3], 8);
        }
    }
}

TEST(TractorRecords, FieldsAtTheirOffsets) {
    msg::ModeConfig config;
    // Six different numbers, so seconds read in the wrong order would show.
    const Bytes mode = srv::modeConfig(11, 12, 61, 62, 13, 14);
    ASSERT_TRUE(msg::ReadModeConfig(mode.data(), mode.size(), config));
    EXPECT_EQ(std::vector<uint32_t>(config.seconds, config.seconds + 6),
              (std::vector<uint32_t>{11, 12, 61, 62, 13, 14}));

    for (const auto& [shape, srvShape, chairs] :
         {std::tuple{kTwo, srv::kTwoDecks, 4}, std::tuple{kThree, srv::kThreeDecks, 3}}) {
        std::vector<Bytes> hands;
        // Chair c gets c + 2 copies of the card 0x31 + c: chair 0 holds two of 0x31, chair 2 four
        // of 0x33. Length and content both name the chair, so a row or count taken from a
        // neighbour fails.
        for (int c = 0; c < chairs; ++c)
            hands.push_back(Bytes(static_cast<size_t>(c + 2), static_cast<uint8_t>(0x31 + c)));
        // 0x01020304 has four different bytes, so a wrong byte order or a narrower read changes
        // the value.
        const Bytes b = srv::dispatchCard(srvShape, 0x01020304, 2, 0x4F, hands);
        msg::DispatchCard deal;
        ASSERT_TRUE(msg::ReadDispatchCard(b.data(), b.size(), shape, chairs, 52, deal));
        EXPECT_EQ(deal.faceUpIndex, 0x01020304u);
        EXPECT_EQ(deal.startChair, 2u);
        EXPECT_EQ(deal.faceUpCard, 0x4F);
        for (int c = 0; c < chairs; ++c) {
            EXPECT_EQ(deal.counts[c], c + 2);
            EXPECT_EQ(Bytes(deal.hands[c], deal.hands[c] + c + 2), hands[c]);
            EXPECT_EQ(deal.hands[c][c + 2], 0) << "bytes beyond the count are not taken";
        }
    }

    msg::CallScoreNotify turn;
    // The seconds are signed, and a negative number is passed through as it is. The reader neither
    // refuses it nor raises it to zero.
    const Bytes t = srv::callScoreNotify(srv::kThreeDecks, -3, 2, 85, 150, 1);
    ASSERT_TRUE(msg::ReadCallScoreNotify(t.data(), t.size(), kThree, 3, turn));
    EXPECT_EQ(turn.seconds, -3);
    EXPECT_EQ(turn.chair, 2);
    EXPECT_EQ(turn.lowest, 85);
    EXPECT_EQ(turn.highest, 150);
    EXPECT_EQ(turn.noPass, 1);

    msg::CallScoreInfo bid;
    // The upper half holds junk on purpose. 0xABCD0001 as a whole is far beyond four chairs, but
    // its low 16 bits are 1, so the range check has to come after the cut.
    const Bytes i = srv::callScoreInfo(0xABCD0001, 95);
    ASSERT_TRUE(msg::ReadCallScoreInfo(i.data(), i.size(), 4, bid));
    EXPECT_EQ(bid.chair, 1) << "the low 16 bits name the chair";
    EXPECT_EQ(bid.score, 95);

    // What the table sends: a bid is a four-byte little-endian number, so 100 gives 100, 0, 0, 0,
    // and a pass is the same record with 0.
    EXPECT_EQ(msg::CallScore(100), (Bytes{100, 0, 0, 0}));
    EXPECT_EQ(msg::CallScore(0), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(msg::CancelTrustee(), (Bytes{0}));
    const uint8_t cards[] = {0x31, 0x31};
    // A play starts with its count and holds just that many cards, so two cards make three bytes.
    EXPECT_EQ(msg::OutCard(cards, 2), (Bytes{2, 0x31, 0x31}));
}

TEST(TractorRecords, OutOfRangeFieldsAreRefused) {
    msg::DispatchCard deal;
    // A mark that the record does not contain (its face-up card is 0x21), so a reader that writes
    // fields before it has checked them all is caught below.
    deal.faceUpCard = 0x99;
    std::vector<Bytes> hands(4, Bytes(25, 0x31));
    // A count above the hand size.
    hands[1].push_back(0x32);
    Bytes b = srv::dispatchCard(srv::kTwoDecks, 0, 0, 0x21, hands);
    EXPECT_FALSE(msg::ReadDispatchCard(b.data(), b.size(), kTwo, 4, 25, deal));
    EXPECT_EQ(deal.faceUpCard, 0x99) << "a refused record leaves the output alone";
    // The same bytes pass once the limit is 33: chair 1's 26 cards were too many for 25 but fit a
    // banker's hand of 25 plus the bottom of 8.
    EXPECT_TRUE(msg::ReadDispatchCard(b.data(), b.size(), kTwo, 4, 33, deal));
    // A count beyond the table's chairs is not read, and a byte that is no card is cleared.
    hands = {Bytes{0x31, 0x5A, 0x4E}, Bytes{0x21}, Bytes{0x11}, Bytes(40, 0x01)};
    b = srv::dispatchCard(srv::kTwoDecks, 0, 0, 0x66, hands);
    // Byte 148 is the last of the 149 and holds chair 3's count. 200 would break any limit used
    // here, but with three chairs it is left unread and the count comes back as 0.
    b[145 + 3] = 200;
    ASSERT_TRUE(msg::ReadDispatchCard(b.data(), b.size(), kTwo, 3, 33, deal));
    EXPECT_EQ(deal.counts[3], 0);
    // A byte that is no card becomes 0 in its place instead of being dropped, so the cards after
    // it keep their positions and the count stays 3.
    EXPECT_EQ(Bytes(deal.hands[0], deal.hands[0] + 3), (Bytes{0x31, 0, 0x4E}));
    EXPECT_EQ(deal.faceUpCard, 0);

    // A first chair off the table only keeps the pile from being dealt; the hands are read.
    for (uint32_t chair : {3u, 0xFFFFFFFFu}) {
        b = srv::dispatchCard(srv::kTwoDecks, 0, chair, 0x21, std::vector<Bytes>(4, Bytes(25, 0x31)));
        ASSERT_TRUE(msg::ReadDispatchCard(b.data(), b.size(), kTwo, 3, 33, deal)) << chair;
        EXPECT_EQ(deal.startChair, chair);
        EXPECT_EQ(deal.counts[2], 25);
    }

    msg::CallScoreNotify turn;
    // A caller off the table is read as no caller; the rest of the turn stands.
    for (int32_t chair : {-1, 3, 0x10000}) {
        // The chair is judged on all 32 bits here, unlike in the bid record. 0x10000 has zero low
        // bits, so a 16-bit cut would wrongly name chair 0 as the caller.
        const Bytes t = srv::callScoreNotify(srv::kTwoDecks, 15, chair, 80, 150);
        ASSERT_TRUE(msg::ReadCallScoreNotify(t.data(), t.size(), kTwo, 3, turn)) << chair;
        EXPECT_EQ(turn.chair, -1) << chair;
        EXPECT_EQ(turn.lowest, 80) << chair;
        EXPECT_EQ(turn.highest, 150) << chair;
    }
    msg::CallScoreInfo bid;
    const Bytes i = srv::callScoreInfo(3, 80);
    // Unlike a turn, a bid from a chair off the table is refused outright, since the chair says
    // whose bid it is. Chair 3 fails with three chairs and passes with four.
    EXPECT_FALSE(msg::ReadCallScoreInfo(i.data(), i.size(), 3, bid));
    EXPECT_TRUE(msg::ReadCallScoreInfo(i.data(), i.size(), 4, bid));
}

} // namespace
