// The wire records: every field read from its offset, the exact sizes, and refused out-of-range values.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/climbing/liangbang/liangbang_messages.h"
#include "tests/support/liangbang_records.h"

namespace {

namespace lb = liangbang;
namespace srv = qmtest::liangbang;
using Bytes = std::vector<uint8_t>;

// The builders pack a record from known values and the reader must give them back. Neighbouring
// fields get different values, so a reader that uses the wrong offset or swaps two fields fails
// here. The literal sizes pin each layout as well: a pass is one flag byte and four 32-bit fields,
// 1 + 4 * 4 = 17.
TEST(LiangBangRecords, ServerRecordsDecodeFieldByField) {
    Bytes hands[4] = {{0x01, 0x4E}, {}, {0x3D}, {}};
    const uint8_t counts[4] = {27, 26, 25, 0};
    lb::CMD_S_DispatchCardLIANGBANG d;
    // The deal is 129 bytes: the face-up card, four 32-bit fields, four hands of 27 bytes and four
    // counts, so 1 + 16 + 108 + 4. Place 107 is the highest one accepted, and holder -5 goes in to
    // show that the reader reduces it to -1.
    ASSERT_TRUE(lb::ReadDispatchCard(srv::dispatchCard(0x2A, 107, 3, -5, 2, hands, counts).data(), 129, d));
    EXPECT_EQ(d.cbFaceUpCard, 0x2A);
    EXPECT_EQ(d.nFaceUpPlace, 107);
    EXPECT_EQ(d.wFaceUpHolder, 3);
    EXPECT_EQ(d.wSecondHolder, -1); // any negative holder is none
    EXPECT_EQ(d.wFirstChair, 2);
    EXPECT_EQ(d.cbHandCards[0][1], 0x4E);
    EXPECT_EQ(d.cbHandCards[2][0], 0x3D);
    EXPECT_EQ(d.cbCardCount[2], 25);

    lb::CMD_S_OutCardLIANGBANG o;
    // A play has no fixed size: five 32-bit fields take 20 bytes, the count byte follows, and then
    // come the cards. Three cards therefore make 24 bytes, and the reader gets the real size
    // instead of a literal.
    const Bytes out = srv::outCard(1, 0, 12, 2, 35, {0x05, 0x15, 0x4F});
    ASSERT_TRUE(lb::ReadOutCard(out.data(), out.size(), o));
    EXPECT_EQ(o.wOutChair, 1);
    EXPECT_EQ(o.wCurrentChair, 0);
    EXPECT_EQ(o.nSeconds, 12);
    EXPECT_EQ(o.nRank, 2);
    EXPECT_EQ(o.nTurnScore, 35);
    ASSERT_EQ(o.cbCardCount, 3);
    EXPECT_EQ(o.cbCardData[2], 0x4F);

    lb::CMD_S_PassCardLIANGBANG p;
    ASSERT_TRUE(lb::ReadPassCard(srv::passCard(true, 45, 3, 2, 9).data(), 17, p));
    EXPECT_TRUE(p.bNewTurn);
    EXPECT_EQ(p.nTurnScore, 45);
    EXPECT_EQ(p.wCurrentChair, 3);
    EXPECT_EQ(p.wPassChair, 2);
    EXPECT_EQ(p.nSeconds, 9);

    lb::CMD_S_UserScoreLIANGBANG u;
    ASSERT_TRUE(lb::ReadUserScore(srv::userScore(2, 55, 3, 1, 2).data(), 20, u));
    EXPECT_EQ(u.wChairID, 2);
    EXPECT_EQ(u.nScore, 55);
    EXPECT_EQ(u.dwCounts[0], 3u);
    EXPECT_EQ(u.dwCounts[2], 2u);

    lb::CMD_S_SetTrusteeLIANGBANG t;
    // The chair value has a bit set above its low 16 bits. The reader must hand back all 32 bits,
    // not just the seat number 2.
    ASSERT_TRUE(lb::ReadSetTrustee(srv::setTrustee(true, 0x00010002).data(), 5, t));
    EXPECT_TRUE(t.bTrustee);
    EXPECT_EQ(t.dwChair, 0x00010002u);

    srv::Balance b;
    b.baseScore = 500;
    b.kind = 3;
    b.points[1] = 80;
    b.bonus[2] = -7;
    // This total does not fit in 32 bits, so a reader that narrows the field fails the check
    // below.
    b.total[3] = 1234567890123;
    b.order[0] = 2;
    b.bankrupt[3] = 1;
    b.roomScore[0] = -99;
    lb::CMD_S_BalanceLIANGBANG r;
    ASSERT_TRUE(lb::ReadBalance(srv::balance(b).data(), 153, r));
    EXPECT_EQ(r.lBaseScore, 500);
    EXPECT_EQ(r.nResultKind, 3);
    EXPECT_EQ(r.nPoints[1], 80);
    EXPECT_EQ(r.lBonus[2], -7);
    EXPECT_EQ(r.lTotal[3], 1234567890123);
    EXPECT_EQ(r.wOrder[0], 2);
    // Only order[0] was set above; an order entry left at the builder's default reads back as -1,
    // which is no chair.
    EXPECT_EQ(r.wOrder[1], -1);
    EXPECT_EQ(r.cbBankrupt[3], 1);
    EXPECT_EQ(r.lRoomScore[0], -99);

    srv::StatusPlay s;
    // The scene record is the longest one. Its phase, seconds and 27 hand bytes put the four card
    // counts at offset 35; the counts and five more 32-bit fields put the turn's card count at 59.
    // The range test further down patches those two offsets directly.
    s.phase = 3;
    s.seconds = 11;
    s.hand = {0x11, 0x12};
    s.counts[1] = 5;
    s.current = 1;
    s.first = 3;
    s.second = -1;
    s.turnChair = 2;
    s.turnScore = 25;
    s.turnCards = {0x08, 0x18};
    s.points[2] = 40;
    s.won[3][1] = 6;
    s.friendCards = {0x4E};
    s.roomScore[3] = 77;
    s.trustee[0] = 1;
    lb::CMD_S_StatusPlayLIANGBANG st;
    ASSERT_TRUE(lb::ReadStatusPlay(srv::statusPlay(s).data(), 215, st));
    EXPECT_EQ(st.nPhase, 3);
    EXPECT_EQ(st.nSeconds, 11);
    EXPECT_EQ(st.cbHandCards[1], 0x12);
    EXPECT_EQ(st.cbCardCount[1], 5);
    EXPECT_EQ(st.wCurrentChair, 1);
    EXPECT_EQ(st.wFirstChair, 3);
    EXPECT_EQ(st.wTurnChair, 2);
    EXPECT_EQ(st.nTurnScore, 25);
    EXPECT_EQ(st.cbTurnCount, 2);
    EXPECT_EQ(st.cbTurnCards[1], 0x18);
    EXPECT_EQ(st.nPoints[2], 40);
    EXPECT_EQ(st.dwCounts[3][1], 6u);
    EXPECT_EQ(st.cbFriendCount, 1);
    EXPECT_EQ(st.cbFriendCards[0], 0x4E);
    EXPECT_EQ(st.lRoomScore[3], 77);
    EXPECT_EQ(st.cbTrustee[0], 1);

    lb::CMD_S_ModeConfigLIANGBANG m;
    ASSERT_TRUE(lb::ReadModeConfig(srv::modeConfig(10, 20, 30).data(), 12, m));
    EXPECT_EQ(m.nReadySeconds, 10);
    EXPECT_EQ(m.nTurnSeconds, 20);
    EXPECT_EQ(m.nResultSeconds, 30);

    Bytes left[4] = {{0x01}, {}, {0x02, 0x03}, {}};
    const bool free[4] = {false, true, false, false};
    lb::CMD_S_LeftCardsLIANGBANG l;
    // Four rows of 27 cards come first, then a count byte and a free-play byte for each chair: 108
    // + 4 + 4 = 116.
    ASSERT_TRUE(lb::ReadLeftCards(srv::leftCards(left, free).data(), 116, l));
    EXPECT_EQ(l.cbCardCount[2], 2);
    EXPECT_EQ(l.cbCardData[2][1], 0x03);
    EXPECT_EQ(l.cbFreePlay[1], 1);

    lb::CMD_S_FriedCardsLIANGBANG f;
    ASSERT_TRUE(lb::ReadFriedCards(srv::friedCards({0x07, 0x17}).data(), 28, f));
    EXPECT_EQ(f.cbCardCount, 2);
    EXPECT_EQ(f.cbCardData[1], 0x17);

    int64_t scores[4] = {};
    ASSERT_TRUE(lb::ReadSwapRoomScore(srv::swapRoomScore({1, -2, 3, -4}).data(), 32, scores));
    EXPECT_EQ(scores[3], -4);

    lb::CMD_S_BeginOutCardLIANGBANG bo;
    ASSERT_TRUE(lb::ReadBeginOutCard(srv::beginOutCard(3, 14).data(), 8, bo));
    EXPECT_EQ(bo.wCurrentChair, 3);
    EXPECT_EQ(bo.nSeconds, 14);
}

// Each record at its size is read; one byte shorter or longer is refused and leaves the output alone.
TEST(LiangBangRecords, SizesAreExact) {
    // Empty hands with zero counts still make a full-size record, because unused card slots are
    // zero bytes and the reader accepts them.
    Bytes hands[4];
    const uint8_t counts[4] = {};
    // The readers fill different output types, so each is wrapped in a function that takes only
    // the bytes. That lets one loop put every record through the same checks.
    struct Case {
        const char* name;
        Bytes good;
        std::function<bool(const Bytes&)> read;
    };
    // Each record here must be valid in its values too, or the first check of the loop fails for a
    // reason other than size. That is why the deal names a face-up card: a zero there is refused.
    const std::vector<Case> cases = {
        {"dispatch", srv::dispatchCard(0x01, 0, 0, 0, 0, hands, counts),
         [](const Bytes& b) {
             lb::CMD_S_DispatchCardLIANGBANG m;
             return lb::ReadDispatchCard(b.data(), b.size(), m);
         }},
        {"room score", srv::swapRoomScore({0, 0, 0, 0}),
         [](const Bytes& b) {
             int64_t s[4];
             return lb::ReadSwapRoomScore(b.data(), b.size(), s);
         }},
        {"begin", srv::beginOutCard(0, 1),
         [](const Bytes& b) {
             lb::CMD_S_BeginOutCardLIANGBANG m;
             return lb::ReadBeginOutCard(b.data(), b.size(), m);
         }},
        {"out", srv::outCard(0, 1, 1, 0, 0, {0x01, 0x02}),
         [](const Bytes& b) {
             lb::CMD_S_OutCardLIANGBANG m;
             return lb::ReadOutCard(b.data(), b.size(), m);
         }},
        {"pass", srv::passCard(false, 0, 1, 0, 1),
         [](const Bytes& b) {
             lb::CMD_S_PassCardLIANGBANG m;
             return lb::ReadPassCard(b.data(), b.size(), m);
         }},
        {"score", srv::userScore(0, 0, 0, 0, 0),
         [](const Bytes& b) {
             lb::CMD_S_UserScoreLIANGBANG m;
             return lb::ReadUserScore(b.data(), b.size(), m);
         }},
        {"trustee", srv::setTrustee(true, 0),
         [](const Bytes& b) {
             lb::CMD_S_SetTrusteeLIANGBANG m;
             return lb::ReadSetTrustee(b.data(), b.size(), m);
         }},
        {"partner", srv::friedCards({0x01}),
         [](const Bytes& b) {
             lb::CMD_S_FriedCardsLIANGBANG m;
             return lb::ReadFriedCards(b.data(), b.size(), m);
         }},
        {"left", srv::leftCards(hands, {false, false, false, false}),
         [](const Bytes& b) {
             lb::CMD_S_LeftCardsLIANGBANG m;
             return lb::ReadLeftCards(b.data(), b.size(), m);
         }},
        {"balance", srv::balance({}),
         [](const Bytes& b) {
             lb::CMD_S_BalanceLIANGBANG m;
             return lb::ReadBalance(b.data(), b.size(), m);
         }},
        {"mode", srv::modeConfig(1, 2, 3),
         [](const Bytes& b) {
             lb::CMD_S_ModeConfigLIANGBANG m;
             return lb::ReadModeConfig(b.data(), b.size(), m);
         }},
        {"scene", srv::statusPlay({}),
         [](const Bytes& b) {
             lb::CMD_S_StatusPlayLIANGBANG m;
             return lb::ReadStatusPlay(b.data(), b.size(), m);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.read(c.good));
        // For the play, the size is checked against its own count byte. With two cards 23 bytes
        // are right, so 22 lacks a promised card and 24 has a byte the count does not cover.
        Bytes shorter(c.good.begin(), c.good.end() - 1);
        EXPECT_FALSE(c.read(shorter));
        Bytes longer = c.good;
        longer.push_back(0);
        EXPECT_FALSE(c.read(longer));
        EXPECT_FALSE(c.read({}));
    }
    // The play's own count decides its size; a head alone (no count byte) is refused.
    lb::CMD_S_OutCardLIANGBANG m;
    const Bytes head(20, 0);
    EXPECT_FALSE(lb::ReadOutCard(head.data(), head.size(), m));
}

// The records below have the size their reader expects, so a refusal must come from a value.
// Chairs, counts, card bytes and the deck place are each pushed just past a limit or well outside
// it.
TEST(LiangBangRecords, OutOfRangeValuesAreRefused) {
    // The record comes by value, so a case can patch a fresh one in the call and leave nothing
    // behind for the next case.
    auto dispatch = [&](srv::Rec r) {
        lb::CMD_S_DispatchCardLIANGBANG m;
        const Bytes b = r;
        return lb::ReadDispatchCard(b.data(), b.size(), m);
    };
    // The starting record is all zeros except for the face-up card, and the next line proves that
    // it is accepted. Each refusal after that is therefore due to the single field patched at its
    // offset. First chair -1 is refused here, while a negative second holder is read as none.
    auto base = [&] { return srv::Rec(129).u8(0, 0x01); };
    EXPECT_TRUE(dispatch(base()));
    EXPECT_FALSE(dispatch(base().i32(1, 108)));  // place past the deck
    EXPECT_FALSE(dispatch(base().i32(1, -1)));   // place before it
    EXPECT_FALSE(dispatch(base().i32(5, 4)));    // holder off the table
    EXPECT_FALSE(dispatch(base().i32(13, -1)));  // no first chair
    EXPECT_FALSE(dispatch(base().u8(125, 28)));  // count above a hand
    EXPECT_FALSE(dispatch(base().u8(17, 0x5E))); // a byte off the decks
    EXPECT_FALSE(dispatch(base().u8(0, 0x00)));  // no face-up card

    struct Case {
        const char* name;
        Bytes bytes;
        std::function<bool(const Bytes&)> read;
    };
    auto out = [](const Bytes& b) {
        lb::CMD_S_OutCardLIANGBANG m;
        return lb::ReadOutCard(b.data(), b.size(), m);
    };
    auto pass = [](const Bytes& b) {
        lb::CMD_S_PassCardLIANGBANG m;
        return lb::ReadPassCard(b.data(), b.size(), m);
    };
    auto begin = [](const Bytes& b) {
        lb::CMD_S_BeginOutCardLIANGBANG m;
        return lb::ReadBeginOutCard(b.data(), b.size(), m);
    };
    auto score = [](const Bytes& b) {
        lb::CMD_S_UserScoreLIANGBANG m;
        return lb::ReadUserScore(b.data(), b.size(), m);
    };
    auto trustee = [](const Bytes& b) {
        lb::CMD_S_SetTrusteeLIANGBANG m;
        return lb::ReadSetTrustee(b.data(), b.size(), m);
    };
    auto partner = [](const Bytes& b) {
        lb::CMD_S_FriedCardsLIANGBANG m;
        return lb::ReadFriedCards(b.data(), b.size(), m);
    };
    auto left = [](const Bytes& b) {
        lb::CMD_S_LeftCardsLIANGBANG m;
        return lb::ReadLeftCards(b.data(), b.size(), m);
    };
    auto scene = [](const Bytes& b) {
        lb::CMD_S_StatusPlayLIANGBANG m;
        return lb::ReadStatusPlay(b.data(), b.size(), m);
    };
    // The default scene record passes in the size test, so the turn chair is the only reason for
    // this one to be refused.
    srv::StatusPlay bigTurn;
    bigTurn.turnChair = 7;
    // Counts are tested at 28 because a hand holds at most 27 cards. A raw record is patched where
    // a count has to disagree with the card space: offset 27 follows the partner's 27 cards, and
    // 109 is the count of chair 1 after the 108 card bytes. Card byte 0x0E is refused although
    // 0x4E is accepted above, so the low half of a byte does not settle whether it is a card.
    const std::vector<Case> cases = {
        {"play by chair 4", srv::outCard(4, 0, 1, 0, 0, {0x01}), out},
        {"play naming chair 4 next", srv::outCard(0, 4, 1, 0, 0, {0x01}), out},
        {"play of no card", srv::outCard(0, 1, 1, 0, 0, {}), out},
        {"play of 28 cards", srv::outCard(0, 1, 1, 0, 0, Bytes(28, 0x01)), out},
        {"play of a byte off the decks", srv::outCard(0, 1, 1, 0, 0, {0x0E}), out},
        {"pass by chair -1", srv::passCard(false, 0, 1, -1, 1), pass},
        {"pass naming chair 9 next", srv::passCard(false, 0, 9, 1, 1), pass},
        {"lead by chair 4", srv::beginOutCard(4, 1), begin},
        {"points of chair 4", srv::userScore(4, 0, 0, 0, 0), score},
        {"points of chair 0xFFFF", srv::userScore(0xFFFF, 0, 0, 0, 0), score},
        {"trustee of seat 4", srv::setTrustee(true, 4), trustee},
        {"partner count 28", srv::Rec(28).u8(27, 28), partner},
        {"partner byte off the decks", srv::friedCards({0x50}), partner},
        {"left count 28", srv::Rec(116).u8(109, 28), left},
        {"scene turn count 28", srv::Rec(215).u8(59, 28), scene},
        {"scene own count 28", srv::Rec(215).u8(35, 28), scene},
        {"scene turn chair 7", srv::statusPlay(bigTurn), scene},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.read(c.bytes));
    }
    // The trustee chair's high bits are kept: only its low 16 bits name a seat.
    EXPECT_TRUE(trustee(srv::setTrustee(true, 0x00050003)));
}

// The request carries one count byte and then the cards in the order given, without sorting: 0x4F
// stays in front of 0x05.
TEST(LiangBangRecords, PlayRequestIsCountThenCards) {
    const uint8_t cards[3] = {0x4F, 0x05, 0x15};
    EXPECT_EQ(lb::WriteOutCard(cards, 3), (Bytes{3, 0x4F, 0x05, 0x15}));
    // A count of 28 yields an empty request. The array holds three cards, so the writer has to
    // refuse the count before it reads any card.
    EXPECT_TRUE(lb::WriteOutCard(cards, 28).empty());
}

} // namespace
