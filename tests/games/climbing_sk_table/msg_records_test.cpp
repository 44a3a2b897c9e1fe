// The SK wire records: every field at its offset as the server writes it, the size each record needs,
// and the refusal of chairs, counts and card bytes out of range.
#include <gtest/gtest.h>

#include <functional>

#include "games/climbing/sk/sk_messages.h"
#include "tests/support/sk_records.h"

namespace sktest {
namespace {

namespace srv = qmtest::sk;
using Bytes = std::vector<uint8_t>;

// The low half of a card byte is its rank and the high half tells apart cards of one rank, so
// 0x05, 0x15 and 0x25 are three fives. The eleven bytes are in no sorted order, so a reader that
// rearranged them would fail the comparisons below.
const Bytes kHand = {0x4F, 0x4E, 0x01, 0x11, 0x0D, 0x2D, 0x3C, 0x05, 0x15, 0x25, 0x03};

// Fields get different values where they could be mixed up, so a reader that swaps two offsets or
// takes the wrong width fails on a definite line.
TEST(SKRecords, TheDispatchIsReadFieldByField) {
    Bytes hands[4] = {kHand, {}, {0x02}, {}};
    const uint8_t counts[4] = {11, 0, 1, 0};
    sk::CMD_S_DispatchCard d;
    // The record is a temporary that dies at the end of this statement. The checks below therefore
    // also need the reader to have copied the cards into d instead of pointing into the buffer.
    ASSERT_TRUE(sk::ReadDispatchCard(srv::dispatchCard(0x2A, 107, 2, -1, 3, hands, counts, 5, 20, 80).data(),
                                     132, d));
    EXPECT_EQ(d.revealedCard, 0x2A);
    // 107 is the last position accepted in a pack of 108 cards; the range test below feeds 108 and
    // expects a refusal.
    EXPECT_EQ(d.revealedPosition, 107);
    EXPECT_EQ(d.firstHolder, 2);
    // A holder of -1 is legal and comes through unchanged, while a holder of 6 is refused further
    // down.
    EXPECT_EQ(d.secondHolder, -1);
    EXPECT_EQ(d.firstChair, 3);
    EXPECT_EQ(Bytes(d.cards[0], d.cards[0] + 11), kHand);
    // Chair 1 holds nothing, yet chair 2's card is found in its own row. Rows have a fixed size:
    // the record is 132 bytes here with twelve cards, and also in the length test with one.
    EXPECT_EQ(d.cards[2][0], 0x02);
    EXPECT_EQ(d.counts[0], 11);
    EXPECT_EQ(d.dealStep, 5);
    EXPECT_EQ(d.handStep, 20);
    EXPECT_EQ(d.endDelay, 80);
}

TEST(SKRecords, PlaysPassesAndScoresAreReadFieldByField) {
    sk::CMD_S_OutCard o;
    // The play record is as long as its cards need: 17 bytes and then one for each card, so 19 for
    // two cards, 18 for one and 20 for the three in the length test.
    ASSERT_TRUE(sk::ReadOutCard(srv::outCard(3, 2, 12, 1, {0x4F, 0x0D}).data(), 19, o));
    EXPECT_EQ(o.outChair, 3);
    EXPECT_EQ(o.currentChair, 2);
    EXPECT_EQ(o.seconds, 12);
    EXPECT_EQ(o.rank, 1);
    EXPECT_EQ(o.count, 2);
    EXPECT_EQ(o.cards[0], 0x4F);
    EXPECT_EQ(o.cards[1], 0x0D);
    // All bits set in the next-chair field means nobody plays next. It is read as kNoChair and not
    // refused, unlike a next chair of 5.
    ASSERT_TRUE(sk::ReadOutCard(srv::outCard(3, 0xFFFFFFFF, 0, 0, {0x01}).data(), 18, o));
    EXPECT_EQ(o.currentChair, sk::kNoChair);

    sk::CMD_S_PassCard p;
    // The builder takes the chair to play first and the chair that passed second, so 1 is the
    // current chair and 2 the passer. The pass record keeps the same order in the range test.
    ASSERT_TRUE(sk::ReadPassCard(srv::passCard(1, 2, 9, true).data(), 13, p));
    EXPECT_EQ(p.currentChair, 1);
    EXPECT_EQ(p.passChair, 2);
    EXPECT_EQ(p.seconds, 9);
    EXPECT_TRUE(p.newRound);

    sk::CMD_S_SetTrustee t;
    ASSERT_TRUE(sk::ReadSetTrustee(srv::setTrustee(true, 3).data(), 5, t));
    EXPECT_TRUE(t.on);
    EXPECT_EQ(t.chair, 3);

    sk::CMD_S_UserScore u;
    ASSERT_TRUE(sk::ReadUserScore(srv::userScore(2, 35, 4, 12, 1).data(), 20, u));
    EXPECT_EQ(u.chair, 2);
    EXPECT_EQ(u.points, 35);
    EXPECT_EQ(u.counts[0], 4u);
    EXPECT_EQ(u.counts[1], 12u);
    EXPECT_EQ(u.counts[2], 1u);

    sk::CMD_S_OutBonusBomb ob;
    ASSERT_TRUE(sk::ReadOutBonusBomb(srv::outBonusBomb(-7, 3, 4).data(), 16, ob));
    // The bonus is signed; read as unsigned, -7 would turn into a huge gain.
    EXPECT_EQ(ob.bonus, -7);
    EXPECT_EQ(ob.chair, 3);
    EXPECT_EQ(ob.cai, 4);

    sk::CMD_S_UserCai c;
    ASSERT_TRUE(sk::ReadUserCai(srv::userCai(0xABCD0001, 6).data(), 8, c));
    EXPECT_EQ(c.chair, 1); // only the low half names the chair
    EXPECT_EQ(c.count, 6u);

    sk::CMD_S_BombScore bs;
    ASSERT_TRUE(sk::ReadBombScore(srv::bombScore(3, -2, 9).data(), 24, bs));
    EXPECT_EQ(bs.win, 3);
    EXPECT_EQ(bs.lose, -2);
    EXPECT_EQ(bs.cont, 9);
}

TEST(SKRecords, HandsBonusesAndTheResultAreReadFieldByField) {
    // Empty hands sit between filled ones, so finding 0x4E in row 3 proves that rows are located
    // by chair and not by adding up the counts before them.
    const Bytes left[4] = {{}, {0x01, 0x02}, {}, {0x4E}};
    sk::CMD_S_LeftCards l;
    ASSERT_TRUE(sk::ReadLeftCards(srv::leftCards(left, 3).data(), 116, l));
    EXPECT_EQ(l.counts[1], 2);
    EXPECT_EQ(l.cards[1][1], 0x02);
    EXPECT_EQ(l.cards[3][0], 0x4E);
    EXPECT_EQ(l.endKind, 3);

    // Bonuses are 64-bit and signed, and go by chair: here chair 1 takes 5 from each of the other
    // three, 15 in all.
    const int64_t bonus[4] = {-5, 15, -5, -5};
    sk::CMD_S_BombBonus b;
    ASSERT_TRUE(sk::ReadBombBonus(srv::bombBonus(left, bonus).data(), 144, b));
    EXPECT_EQ(b.counts[3], 1);
    EXPECT_EQ(b.bonus[1], 15);
    EXPECT_EQ(b.bonus[3], -5);

    sk::CMD_S_FriendCards f;
    ASSERT_TRUE(sk::ReadFriendCards(srv::friendCards({0x05, 0x15}).data(), 28, f));
    EXPECT_EQ(f.count, 2);
    EXPECT_EQ(f.cards[1], 0x15);

    // Only some entries are set, at a different index from array to array, so a wrong base offset
    // or stride picks up a default and not the expected number.
    srv::Balance in;
    in.baseScore = 50;
    in.kind = 3;
    in.total[0] = 100;
    in.total[3] = -100;
    in.order[0] = 2;
    in.order[1] = 0;
    in.bankrupt[3] = 1;
    in.roomTotal[1] = -9;
    in.points[2] = 45;
    in.bonus[0] = 6;
    in.score[3] = -33;
    sk::CMD_S_Balance r;
    ASSERT_TRUE(sk::ReadBalance(srv::balance(in).data(), 185, r));
    EXPECT_EQ(r.baseScore, 50);
    EXPECT_EQ(r.kind, 3);
    EXPECT_EQ(r.total[0], 100);
    EXPECT_EQ(r.total[3], -100);
    EXPECT_EQ(r.order[0], 2);
    EXPECT_EQ(r.order[1], 0);
    // The third finisher was not set above, so the builder's default for a place must read as
    // kNoChair. A result with unfilled places is valid; a place holding chair 4 is not.
    EXPECT_EQ(r.order[2], sk::kNoChair);
    EXPECT_TRUE(r.bankrupt[3]);
    EXPECT_EQ(r.roomTotal[1], -9);
    EXPECT_EQ(r.points[2], 45);
    EXPECT_EQ(r.bonus[0], 6);
    EXPECT_EQ(r.score[3], -33);
}

TEST(SKRecords, ThePlayingStateIsReadFieldByField) {
    // The builder fills whatever is left alone here: the phase is expected to be 3 though the test
    // does not set it, and the table and partner counts follow from the lengths of their lists.
    srv::StatusPlay in;
    in.seconds = 11;
    in.hand = kHand;
    in.counts[0] = 11;
    in.counts[2] = 0;
    in.current = 1;
    in.firstOut = 2;
    // A negative chair means none, whatever its value, so -5 must come out as kNoChair. The range
    // test shows the other side: 7 as first out refuses the whole record.
    in.secondOut = -5;
    in.lastOut = 0;
    in.table = {0x07, 0x17};
    in.friendCards = {0x09};
    in.roomTotal[3] = 77;
    in.trustee[1] = 1;
    in.cai[2] = 3;
    in.turnScore = 25;
    in.points[3] = 40;
    in.counters[3][0] = 2;
    in.counters[3][2] = 1;
    in.win = 4;
    in.lose = 5;
    in.cont = 6;
    in.ruleSeconds = 30;
    in.ruleOption = 1;
    sk::CMD_S_StatusPlay s;
    ASSERT_TRUE(sk::ReadStatusPlay(srv::statusPlay(in).data(), 372, s));
    EXPECT_EQ(s.phase, 3);
    EXPECT_EQ(s.seconds, 11);
    // Only the first eleven bytes are compared, as many as counts[0] says; the slots after them
    // are not part of the hand.
    EXPECT_EQ(Bytes(s.hand, s.hand + 11), kHand);
    EXPECT_EQ(s.counts[0], 11);
    EXPECT_EQ(s.currentChair, 1);
    EXPECT_EQ(s.firstOut, 2);
    EXPECT_EQ(s.secondOut, sk::kNoChair);
    EXPECT_EQ(s.lastOutChair, 0);
    EXPECT_EQ(s.tableCount, 2);
    EXPECT_EQ(s.tableCards[1], 0x17);
    EXPECT_EQ(s.friendCount, 1);
    EXPECT_EQ(s.friendCards[0], 0x09);
    EXPECT_EQ(s.roomTotal[3], 77);
    EXPECT_TRUE(s.trustee[1]);
    EXPECT_EQ(s.cai[2], 3);
    EXPECT_EQ(s.turnScore, 25);
    EXPECT_EQ(s.points[3], 40);
    // The counters are indexed by chair and then by kind. Index 1 is left unset between the two
    // checked entries, so a transposed table would show.
    EXPECT_EQ(s.scoreCounts[3][0], 2u);
    EXPECT_EQ(s.scoreCounts[3][2], 1u);
    EXPECT_EQ(s.win, 4);
    EXPECT_EQ(s.lose, 5);
    EXPECT_EQ(s.cont, 6);
    EXPECT_EQ(s.rule.seconds, 30);
    EXPECT_EQ(s.rule.option, 1);
}

// Each record, cut one byte short of its layout, is refused; whole it is read.
TEST(SKRecords, ARecordShorterThanItsLayoutIsRefused) {
    // The reader gets the length separately from the bytes, so one record can be offered whole,
    // short or empty without being rebuilt. The std::function lets readers with different output
    // types share one table.
    struct Case {
        const char* name;
        Bytes record;
        size_t size;
        std::function<bool(const Bytes&, size_t)> read;
    };
    // Hands and counts must agree, one card for chair 0 and none for the others. Otherwise the
    // whole record could be refused for its values and not for its length.
    const Bytes hands[4] = {{0x01}, {}, {}, {}};
    const uint8_t counts[4] = {1, 0, 0, 0};
    const int64_t four[4] = {};
    const uint8_t flags[4] = {1, 0, 0, 0};
    // The sizes are written out as numbers, so a change to a builder's layout or to a reader's
    // minimum fails in the loop instead of moving both sides together.
    const Case cases[] = {
        {"dispatch", srv::dispatchCard(0x01, 0, 0, 0, 0, hands, counts), 132,
         [](const Bytes& b, size_t n) {
             sk::CMD_S_DispatchCard v;
             return sk::ReadDispatchCard(b.data(), n, v);
         }},
        {"room scores", srv::swapRoomScore(four), 32,
         [](const Bytes& b, size_t n) {
             int64_t v[4];
             return sk::ReadSwapRoomScore(b.data(), n, v);
         }},
        {"begin out", srv::beginOutCard(1, 15), 8,
         [](const Bytes& b, size_t n) {
             sk::CMD_S_BeginOutCard v;
             return sk::ReadBeginOutCard(b.data(), n, v);
         }},
        {"out card", srv::outCard(1, 2, 15, 0, {0x01, 0x11, 0x21}), 20,
         [](const Bytes& b, size_t n) {
             // This length depends on the content. Cutting 20 to 19 leaves the head and two of
             // three cards, so the reader has to compare the count in the record with the bytes it
             // was given.
             sk::CMD_S_OutCard v;
             return sk::ReadOutCard(b.data(), n, v);
         }},
        {"pass", srv::passCard(1, 2, 15, false), 13,
         [](const Bytes& b, size_t n) {
             sk::CMD_S_PassCard v;
             return sk::ReadPassCard(b.data(), n, v);
         }},
        {"trustee", srv::setTrustee(true, 1), 5,
         [](const Bytes& b, size_t n) {
             sk::CMD_S_SetTrustee v;
             return sk::ReadSetTrustee(b.data(), n, v);
         }},
        {"partner cards", srv::friendCards({0x01}), 28,
         [](const Bytes& b, size_t n) {
             sk::CMD_S_FriendCards v;
             return sk::ReadFriendCards(b.data(), n, v);
         }},
        {"left cards", srv::leftCards(hands, 0), 116,
         [](const Bytes& b, size_t n) {
             sk::CMD_S_LeftCards v;
             return sk::ReadLeftCards(b.data(), n, v);
         }},
        {"result", srv::balance({}), 185,
         [](const Bytes& b, size_t n) {
             sk::CMD_S_Balance v;
             return sk::ReadBalance(b.data(), n, v);
         }},
        {"user score", srv::userScore(1, 5, 1, 0, 0), 20,
         [](const Bytes& b, size_t n) {
             sk::CMD_S_UserScore v;
             return sk::ReadUserScore(b.data(), n, v);
         }},
        {"turn score", srv::int32Record(5), 4,
         [](const Bytes& b, size_t n) {
             int32_t v;
             return sk::ReadInt32(b.data(), n, v);
         }},
        {"bomb bonus", srv::bombBonus(hands, four), 144,
         [](const Bytes& b, size_t n) {
             sk::CMD_S_BombBonus v;
             return sk::ReadBombBonus(b.data(), n, v);
         }},
        {"no-bomb notify", srv::nobombNotify(flags), 4,
         [](const Bytes& b, size_t n) {
             bool v[4];
             return sk::ReadNobombNotify(b.data(), n, v);
         }},
        {"bomb score", srv::bombScore(1, 1, 0), 24,
         [](const Bytes& b, size_t n) {
             sk::CMD_S_BombScore v;
             return sk::ReadBombScore(b.data(), n, v);
         }},
        {"out bonus bomb", srv::outBonusBomb(1, 1, 1), 16,
         [](const Bytes& b, size_t n) {
             sk::CMD_S_OutBonusBomb v;
             return sk::ReadOutBonusBomb(b.data(), n, v);
         }},
        {"user cai", srv::userCai(1, 1), 8,
         [](const Bytes& b, size_t n) {
             sk::CMD_S_UserCai v;
             return sk::ReadUserCai(b.data(), n, v);
         }},
        {"private rule", srv::privateRule(1, 1), 8,
         [](const Bytes& b, size_t n) {
             sk::PrivateRule v;
             return sk::ReadPrivateRule(b.data(), n, v);
         }},
        {"free state", srv::statusFree(1, 1), 26,
         [](const Bytes& b, size_t n) {
             // The free state carries the same rule structure as the 8-byte rule message, but
             // inside a 26-byte record, so the two need different readers and minimum lengths.
             sk::PrivateRule v;
             return sk::ReadStatusFree(b.data(), n, v);
         }},
        {"playing state", srv::statusPlay({}), 372,
         [](const Bytes& b, size_t n) {
             sk::CMD_S_StatusPlay v;
             return sk::ReadStatusPlay(b.data(), n, v);
         }},
    };
    for (const Case& c : cases) {
        // This has to stop the test on a mismatch: if the builder made another size, size - 1
        // would no longer mean one byte short and the checks below would prove nothing.
        ASSERT_EQ(c.record.size(), c.size) << c.name;
        EXPECT_TRUE(c.read(c.record, c.size)) << c.name;
        // The buffer itself is still whole and only the stated length shrinks. A reader that
        // ignores the length would succeed here and fail the test.
        EXPECT_FALSE(c.read(c.record, c.size - 1)) << c.name;
        EXPECT_FALSE(c.read(c.record, 0)) << c.name;
        // The layout size is a minimum, not an exact match: a record with one extra byte at the
        // end is still read.
        Bytes longer = c.record;
        longer.push_back(0);
        EXPECT_TRUE(c.read(longer, longer.size())) << c.name;
    }
}

// Chairs, counts and card bytes a table cannot hold are refused, and the output stays as it was.
TEST(SKRecords, ValuesOutOfRangeAreRefused) {
    // There is no length in this table. Records are passed with their real size, so a refusal has
    // to come from a value.
    struct Case {
        const char* name;
        Bytes record;
        std::function<bool(const Bytes&)> read;
    };
    // These three readers serve several rows. They drop the output, since the rows look only at
    // the return value; the check on untouched output comes after the loop.
    auto outCard = [](const Bytes& b) {
        sk::CMD_S_OutCard v;
        return sk::ReadOutCard(b.data(), b.size(), v);
    };
    auto dispatch = [](const Bytes& b) {
        sk::CMD_S_DispatchCard v;
        return sk::ReadDispatchCard(b.data(), b.size(), v);
    };
    auto play = [](const Bytes& b) {
        sk::CMD_S_StatusPlay v;
        return sk::ReadStatusPlay(b.data(), b.size(), v);
    };
    // The valid hands and counts are the base for the dispatch rows, which change one thing at a
    // time, so a refusal points at that one field.
    Bytes okHands[4] = {{0x01}, {}, {}, {}};
    const uint8_t okCounts[4] = {1, 0, 0, 0};
    const uint8_t tooMany[4] = {28, 0, 0, 0};
    // Ranks end at 0x0D in the four ordinary groups, and 0x4E and 0x4F are the only cards above
    // that used here. So 0x5E, 0x3E and 0x0E are no cards, and 0x00 is refused in a slot that the
    // count covers.
    Bytes badCard[4] = {{0x5E}, {}, {}, {}};
    srv::StatusPlay badCurrent;
    badCurrent.current = 4;
    srv::StatusPlay badFirst;
    badFirst.firstOut = 7;
    srv::StatusPlay badTable;
    badTable.table = {0x0E};
    srv::StatusPlay badCount;
    badCount.counts[2] = 30;
    Bytes partnerCount28 = srv::friendCards({0x01});
    // The count byte follows the 27 card slots, at index 27. It is overwritten by hand to claim 28
    // cards, one more than the slots hold, while the record keeps its proper length.
    partnerCount28[27] = 28;
    srv::Balance badOrder;
    badOrder.order[1] = 4;
    const Case cases[] = {
        {"out chair 4", srv::outCard(4, 0, 15, 0, {0x01}), outCard},
        {"next chair 5", srv::outCard(0, 5, 15, 0, {0x01}), outCard},
        {"no cards", srv::outCard(0, 1, 15, 0, {}), outCard},
        {"28 cards", srv::outCard(0, 1, 15, 0, Bytes(28, 0x01)), outCard},
        {"card 0x3E", srv::outCard(0, 1, 15, 0, {0x3E}), outCard},
        {"empty slot", srv::outCard(0, 1, 15, 0, {0x00}), outCard},
        {"dispatch count 28", srv::dispatchCard(0x01, 0, 0, 0, 0, okHands, tooMany), dispatch},
        {"dispatch card", srv::dispatchCard(0x01, 0, 0, 0, 0, badCard, okCounts), dispatch},
        {"dispatch chair", srv::dispatchCard(0x01, 0, 0, 0, 4, okHands, okCounts), dispatch},
        {"dispatch holder", srv::dispatchCard(0x01, 0, 6, 0, 0, okHands, okCounts), dispatch},
        {"dispatch position", srv::dispatchCard(0x01, 108, 0, 0, 0, okHands, okCounts), dispatch},
        {"pass chair", srv::passCard(0, 4, 15, false),
         [](const Bytes& b) {
             sk::CMD_S_PassCard v;
             return sk::ReadPassCard(b.data(), b.size(), v);
         }},
        {"trustee chair", srv::setTrustee(true, 4),
         [](const Bytes& b) {
             sk::CMD_S_SetTrustee v;
             return sk::ReadSetTrustee(b.data(), b.size(), v);
         }},
        {"partner count 28", partnerCount28,
         [](const Bytes& b) {
             sk::CMD_S_FriendCards v;
             return sk::ReadFriendCards(b.data(), b.size(), v);
         }},
        {"score chair", srv::userScore(4, 5, 0, 0, 0),
         [](const Bytes& b) {
             sk::CMD_S_UserScore v;
             return sk::ReadUserScore(b.data(), b.size(), v);
         }},
        {"bonus chair", srv::outBonusBomb(5, 9, 0),
         [](const Bytes& b) {
             sk::CMD_S_OutBonusBomb v;
             return sk::ReadOutBonusBomb(b.data(), b.size(), v);
         }},
        {"cai chair", srv::userCai(4, 1),
         [](const Bytes& b) {
             sk::CMD_S_UserCai v;
             return sk::ReadUserCai(b.data(), b.size(), v);
         }},
        {"finish order", srv::balance(badOrder),
         [](const Bytes& b) {
             sk::CMD_S_Balance v;
             return sk::ReadBalance(b.data(), b.size(), v);
         }},
        {"state current", srv::statusPlay(badCurrent), play},
        {"state first out", srv::statusPlay(badFirst), play},
        {"state table card", srv::statusPlay(badTable), play},
        {"state count", srv::statusPlay(badCount), play},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(c.read(c.record)) << c.name;

    // The output starts with a chair that differs from the record's. Finding 2 afterwards shows
    // that the refused chair 4 was not left in the caller's structure.
    sk::CMD_S_OutCard kept;
    kept.outChair = 2;
    EXPECT_FALSE(sk::ReadOutCard(srv::outCard(4, 0, 15, 0, {0x01}).data(), 18, kept));
    EXPECT_EQ(kept.outChair, 2);
}

// A play request is a count byte followed by the cards.
TEST(SKRecords, RequestsHaveTheirLayouts) {
    const uint8_t cards[] = {0x4F, 0x0D, 0x1D};
    EXPECT_EQ(sk::WriteOutCard(cards, 3), Bytes({3, 0x4F, 0x0D, 0x1D}));
    // A null card pointer gives a request with count 0, even though the caller asked for 3 cards.
    EXPECT_EQ(sk::WriteOutCard(nullptr, 3), Bytes({0}));
    // Thirty cards are cut to the 27 a hand can hold: one count byte and 27 cards make 28 bytes.
    EXPECT_EQ(sk::WriteOutCard(Bytes(30, 0x01).data(), 30).size(), 28u);
    EXPECT_EQ(sk::WriteByte(1), Bytes({1}));
    // Both values are written as 32 bits with the low byte first, so 2 becomes 2, 0, 0, 0.
    EXPECT_EQ(sk::WritePrivateRule(2, 1), Bytes({2, 0, 0, 0, 1, 0, 0, 0}));
}

} // namespace
} // namespace sktest
