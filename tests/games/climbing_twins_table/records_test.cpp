// The twins' wire records: every field read from its offset, the size each record needs, the records
// whose counts or cards cannot be true refused whole, and the chairs and places that only one step uses
// read as "no seat" with the rest of the record.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "games/climbing/rereza_lbf/xjlbf_messages.h"
#include "games/climbing/rereza_sbf/xjsbf_messages.h"
#include "tests/support/twins_records.h"

namespace twinstest {
namespace {

using Bytes = std::vector<uint8_t>;
namespace rec = qmtest::twins;

// Each record is written by the test builders and read back by the game's reader. Neighbouring
// fields mostly get different values, so two swapped offsets cannot cancel out.
TEST(TwinRecords, SbfFieldsComeFromTheirOffsets) {
    xjsbf::Records::OutCard out;
    // The length 32 is 29 bytes before the cards plus three cards. The temporary record lives
    // until the end of this full expression, long enough for the reader.
    ASSERT_TRUE(xjsbf::ReadOutCard(
        rec::sbf::outCard(2, 1, 3, 17, true, {5, 6, 7}, 25, 1, {0x22, 0x12, 0x02}).data(), 32, out));
    EXPECT_EQ(out.chair, 2);
    EXPECT_EQ(out.next, 1);
    EXPECT_EQ(out.place, 3);
    EXPECT_EQ(out.seconds, 17);
    EXPECT_TRUE(out.end);
    // The values 5, 6 and 7 are there to tell the three rule bytes apart. The reader hands them on
    // as they are and does not cut them down to 0 or 1.
    EXPECT_EQ(out.ruleSpare, 5);
    EXPECT_EQ(out.twoRuleActive, 6);
    EXPECT_EQ(out.twoRule, 7);
    EXPECT_EQ(out.points, 25);
    EXPECT_EQ(out.bombSound, 1);
    EXPECT_EQ(Bytes(out.cards.cards, out.cards.cards + out.cards.count), Bytes({0x22, 0x12, 0x02}));

    xjsbf::Records::DispatchCard deal;
    // Hands of different lengths, one of them empty, show that each row starts at a fixed distance
    // and does not follow straight after the cards before it.
    const Bytes d = rec::sbf::dispatchCard(0x33, {{0x01}, {0x02, 0x12}, {}, {0x4F}}, 3, 160, 1);
    ASSERT_TRUE(xjsbf::ReadDispatchCard(d.data(), d.size(), deal));
    EXPECT_EQ(deal.faceCard, 0x33);
    EXPECT_EQ(deal.firstChair, 3);
    EXPECT_EQ(deal.facePlace, 160);
    EXPECT_EQ(deal.faceChair, 1);
    EXPECT_EQ(deal.hands[1].count, 2);
    EXPECT_EQ(deal.hands[1].cards[1], 0x12);
    EXPECT_EQ(deal.hands[3].cards[0], 0x4F);

    xjsbf::Records::PassCard pass;
    // The builder takes a single chair for the passer, and the reader gives it back in both passer
    // and voiceChair. A current chair of -1 is accepted here.
    const Bytes p = rec::sbf::passCard(2, true, 35, -1, 0);
    ASSERT_TRUE(xjsbf::ReadPassCard(p.data(), p.size(), pass));
    EXPECT_EQ(pass.passer, 2);
    EXPECT_EQ(pass.voiceChair, 2);
    EXPECT_TRUE(pass.newTurn);
    EXPECT_EQ(pass.points, 35);
    EXPECT_EQ(pass.current, -1);

    xjsbf::Records::UserScore score;
    // The three counts are followed by the score cards. The reader reports two cards, the number
    // given, and not the number of slots in the record.
    const Bytes u = rec::sbf::userScore(3, 45, 1, 2, 3, {0x05, 0x0A});
    ASSERT_TRUE(xjsbf::ReadUserScore(u.data(), u.size(), score));
    EXPECT_EQ(score.chair, 3);
    EXPECT_EQ(score.points, 45);
    EXPECT_EQ(score.counts[0], 1);
    EXPECT_EQ(score.counts[2], 3);
    EXPECT_EQ(score.scoreCardCount, 2);

    xjsbf::Records::Balance result;
    rec::Result r;
    r.resultType = 2;
    r.baseScore = 50;
    r.points = {10, 20, 30, 40};
    r.totals = {-100, 100, -100, 100};
    r.bonus = {0, 5, 0, -5};
    r.placeChairs = {1, 3, 0, 2};
    // SBF marks an empty place with a flag of its own. The last place still names chair 2, so
    // placeTaken has to be asked before placeChairs is used.
    r.placeEmpty = {0, 0, 0, 1};
    r.bankrupt = {0, 0, 1, 0};
    r.roomScores = {7, 8, 9, 10};
    const Bytes b = rec::sbf::balance(r);
    ASSERT_TRUE(xjsbf::ReadBalance(b.data(), b.size(), result));
    EXPECT_EQ(result.resultType, 2);
    EXPECT_EQ(result.baseScore, 50);
    EXPECT_EQ(result.points[3], 40);
    EXPECT_EQ(result.totals[0], -100);
    EXPECT_EQ(result.bonus[3], -5);
    EXPECT_EQ(result.placeChairs[1], 3);
    EXPECT_TRUE(result.placeTaken[2]);
    EXPECT_FALSE(result.placeTaken[3]);
    EXPECT_EQ(result.placeChairs[3], 2);
    EXPECT_TRUE(result.bankrupt[2]);
    EXPECT_EQ(result.roomScores[3], 10);

    xjsbf::Records::StatusPlay s;
    rec::Status st;
    st.hands = {{0x01, 0x11}, {0x05}, {}, {0x4E}};
    st.current = 1;
    // Only one chair has finished. The -1 after it is a valid entry and does not make the reader
    // refuse the record.
    st.finishers = {2, -1};
    st.tableChair = 3;
    st.turn = {0x4E};
    st.points = 15;
    st.seconds = 9;
    st.bombSound = 1;
    st.rules = {1, 1, 1};
    // The last chair has its own value in the arrays by chair, and reading that element checks the
    // element size as well as the start of the array.
    st.seatPoints = {5, 10, 15, 20};
    st.counts510k = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, 2, 2}};
    st.trustee = {0, 1, 0, 0};
    st.roomScores = {-1, -2, -3, -4};
    const Bytes sb = rec::sbf::statusPlay(st);
    ASSERT_TRUE(xjsbf::ReadStatusPlay(sb.data(), sb.size(), s));
    // Phase 3 comes from the builder, since the status filled in above does not set it.
    EXPECT_EQ(s.phase, 3);
    EXPECT_EQ(s.current, 1);
    EXPECT_EQ(s.finishers[0], 2);
    EXPECT_EQ(s.finishers[1], -1);
    EXPECT_EQ(s.tableChair, 3);
    EXPECT_EQ(s.turn.count, 1);
    EXPECT_EQ(s.turn.cards[0], 0x4E);
    EXPECT_EQ(s.points, 15);
    EXPECT_EQ(s.seconds, 9);
    EXPECT_EQ(s.bombSound, 1);
    EXPECT_EQ(s.twoRule, 1);
    EXPECT_EQ(s.hands[0].count, 2);
    EXPECT_EQ(s.hands[3].cards[0], 0x4E);
    EXPECT_EQ(s.seatPoints[3], 20);
    EXPECT_EQ(s.counts510k[3][1], 2);
    EXPECT_TRUE(s.trustee[1]);
    EXPECT_EQ(s.roomScores[2], -3);
}

TEST(TwinRecords, LbfFieldsComeFromTheirOffsets) {
    xjlbf::Records::OutCard out;
    const Bytes o = rec::lbf::outCard(5, 4, 2, 11, false, {1, 0, 1}, 30, 0, {0x0D, 0x1D});
    ASSERT_TRUE(xjlbf::ReadOutCard(o.data(), o.size(), out));
    EXPECT_EQ(out.chair, 5);
    EXPECT_EQ(out.next, 4);
    EXPECT_EQ(out.place, 2);
    EXPECT_EQ(out.seconds, 11);
    EXPECT_FALSE(out.end);
    EXPECT_EQ(out.ruleSpare, 1);
    EXPECT_EQ(out.twoRuleActive, 0);
    EXPECT_EQ(out.twoRule, 1);
    EXPECT_EQ(out.points, 30);
    EXPECT_EQ(out.cards.count, 2);

    xjlbf::Records::DispatchCard deal;
    // Only the last chair has cards, so row 5 is found only if five empty rows keep their full
    // width. Place 323 is the highest valid one, as 324 is read as no place further down.
    const Bytes d = rec::lbf::dispatchCard(0x4F, {{}, {}, {}, {}, {}, {0x01, 0x01}}, 2, 323, 4);
    ASSERT_TRUE(xjlbf::ReadDispatchCard(d.data(), d.size(), deal));
    EXPECT_EQ(deal.faceCard, 0x4F);
    EXPECT_EQ(deal.faceChair, 4);
    EXPECT_EQ(deal.firstChair, 2);
    EXPECT_EQ(deal.facePlace, 323);
    EXPECT_EQ(deal.hands[5].count, 2);

    xjlbf::Records::PassCard pass;
    const Bytes p = rec::lbf::passCard(3, false, 5, 2, 14);
    ASSERT_TRUE(xjlbf::ReadPassCard(p.data(), p.size(), pass));
    EXPECT_EQ(pass.passer, 3);
    EXPECT_FALSE(pass.newTurn);
    EXPECT_EQ(pass.current, 2);
    EXPECT_EQ(pass.seconds, 14);

    xjlbf::Records::Trustee t;
    // The LBF record is 5 bytes long and the SBF one 3, so the two games cannot share a reader for
    // it.
    const Bytes tb = rec::lbf::changeTrustee(true, 5);
    ASSERT_TRUE(xjlbf::ReadChangeTrustee(tb.data(), tb.size(), t));
    EXPECT_TRUE(t.on);
    EXPECT_EQ(t.chair, 5);

    xjlbf::Records::Balance result;
    rec::Result r;
    r.baseScore = 9;
    r.resultType = 2;
    r.points = {1, 2, 3, 4, 5, 6};
    r.totals = {10, -10, 20, -20, 30, -30};
    r.bonus = {0, 0, 0, 0, 0, 7};
    // No empty flags are set here: in LBF a place counts as taken when it names a chair, and -1
    // alone makes placeTaken false.
    r.placeChairs = {4, 2, -1, -1, -1, -1};
    r.bankrupt = {0, 0, 0, 0, 0, 1};
    const Bytes b = rec::lbf::balance(r);
    ASSERT_TRUE(xjlbf::ReadBalance(b.data(), b.size(), result));
    EXPECT_EQ(result.baseScore, 9);
    EXPECT_EQ(result.resultType, 2);
    EXPECT_EQ(result.points[5], 6);
    EXPECT_EQ(result.totals[5], -30);
    EXPECT_EQ(result.bonus[5], 7);
    EXPECT_EQ(result.placeChairs[0], 4);
    EXPECT_FALSE(result.placeTaken[2]);
    EXPECT_TRUE(result.bankrupt[5]);

    xjlbf::Records::StatusPlay s;
    rec::Status st;
    st.hands = {{0x01}, {}, {}, {}, {0x02, 0x12}, {}};
    st.current = 4;
    // The reader keeps chair 5 after the gap. Stopping at the first empty place is left to the
    // table, as its reconnection test shows.
    st.finishers = {1, 3, -1, 5};
    st.tableChair = 0;
    st.turn = {0x03};
    st.points = 20;
    st.seconds = 12;
    st.rules = {0, 1, 1};
    // Only chair 5 has values in the arrays by chair, so a wrong element size would most likely
    // read a zero instead.
    st.seatPoints = {0, 0, 0, 0, 0, 25};
    st.counts510k = {{}, {}, {}, {}, {}, {1, 1, 1}};
    st.trustee = {0, 0, 0, 0, 0, 1};
    st.roomScores = {0, 0, 0, 0, 0, 66};
    const Bytes sb = rec::lbf::statusPlay(st);
    ASSERT_TRUE(xjlbf::ReadStatusPlay(sb.data(), sb.size(), s));
    EXPECT_EQ(s.current, 4);
    EXPECT_EQ(s.finishers[1], 3);
    EXPECT_EQ(s.finishers[2], -1);
    EXPECT_EQ(s.finishers[3], 5);
    EXPECT_EQ(s.tableChair, 0);
    EXPECT_EQ(s.turn.cards[0], 0x03);
    EXPECT_EQ(s.points, 20);
    EXPECT_EQ(s.seconds, 12);
    EXPECT_EQ(s.twoRuleActive, 1);
    EXPECT_EQ(s.hands[4].count, 2);
    EXPECT_EQ(s.seatPoints[5], 25);
    EXPECT_EQ(s.counts510k[5][2], 1);
    EXPECT_TRUE(s.trustee[5]);
    EXPECT_EQ(s.roomScores[5], 66);
}

// One reader over a record: true when it accepted the bytes.
using Reader = std::function<bool(const Bytes&)>;
// Hides the record type of a reader, so readers of different records fit into one table of cases.
// Record has to be named at the call, while Fn is deduced from the argument.
template <class Record, class Fn> Reader Reads(Fn fn) {
    // The function is captured by value, because the result outlives this call inside the case
    // table.
    return [fn](const Bytes& b) {
        Record r;
        // An empty record is passed as a null pointer with length 0, so a reader must check the
        // length before it touches the bytes.
        return fn(b.empty() ? nullptr : b.data(), b.size(), r);
    };
}

struct SizeCase {
    const char* name;
    Bytes record;
    // The exact length the builder should give. The table of refused records leaves it at 0 and
    // never looks at it.
    size_t size;
    Reader read;
};

TEST(TwinRecords, EachRecordNeedsItsWholeSize) {
    using S = xjsbf::Records;
    using L = xjlbf::Records;
    // Most records have a fixed length. A play grows by one byte for each card after 29 leading
    // bytes, which makes 31 for two cards in SBF and 30 for one card in LBF.
    const SizeCase cases[] = {
        {"sbf draw", rec::sbf::drawCard({1, 2, 3, 4}, {0, 1, 2, 3}, 0), 24,
         Reads<S::DrawCard>(xjsbf::ReadDrawCard)},
        {"sbf dispatch", rec::sbf::dispatchCard(1, {}, 0, 0, 0), 197,
         Reads<S::DispatchCard>(xjsbf::ReadDispatchCard)},
        {"sbf begin", rec::sbf::beginOutCard(0, 5), 8, Reads<S::BeginOut>(xjsbf::ReadBeginOutCard)},
        {"sbf out of two", rec::sbf::outCard(0, 1, 0, 5, false, {}, 0, 0, {1, 0x11}), 31,
         Reads<S::OutCard>(xjsbf::ReadOutCard)},
        {"sbf pass", rec::sbf::passCard(0, false, 0, 1, 5), 32, Reads<S::PassCard>(xjsbf::ReadPassCard)},
        {"sbf trustee", rec::sbf::changeTrustee(true, 1), 3, Reads<S::Trustee>(xjsbf::ReadChangeTrustee)},
        {"sbf bomb", rec::sbf::outBomb(5, 1), 12, Reads<S::OutBomb>(xjsbf::ReadOutBomb)},
        {"sbf fried", rec::sbf::friedCards({1}, 2), 48, Reads<S::FriendCards>(xjsbf::ReadFriedCards)},
        {"sbf score", rec::sbf::userScore(1, 5, 1, 0, 0, {}), 69, Reads<S::UserScore>(xjsbf::ReadUserScore)},
        {"sbf left", rec::sbf::leftCards({}), 168, Reads<S::LeftCards>(xjsbf::ReadLeftCards)},
        {"sbf room", rec::sbf::roomScores({}), 32, Reads<S::RoomScores>(xjsbf::ReadSwapRoomScore)},
        {"sbf mode", rec::sbf::modeConfig(1, 2, 3), 12, Reads<S::ModeConfig>(xjsbf::ReadModeConfig)},
        {"sbf balance", rec::sbf::balance({}), 197, Reads<S::Balance>(xjsbf::ReadBalance)},
        {"sbf status", rec::sbf::statusPlay({}), 408, Reads<S::StatusPlay>(xjsbf::ReadStatusPlay)},
        {"lbf draw", rec::lbf::drawCard({1, 2, 3, 4, 5, 6}, {}, 0), 34,
         Reads<L::DrawCard>(xjlbf::ReadDrawCard)},
        {"lbf room", rec::lbf::roomScores({}), 48, Reads<L::RoomScores>(xjlbf::ReadSwapRoomScore)},
        {"lbf dispatch", rec::lbf::dispatchCard(1, {}, 0, 0, 0), 343,
         Reads<L::DispatchCard>(xjlbf::ReadDispatchCard)},
        {"lbf begin", rec::lbf::beginOutCard(0, 5), 8, Reads<L::BeginOut>(xjlbf::ReadBeginOutCard)},
        {"lbf out of one", rec::lbf::outCard(0, 1, 0, 5, false, {}, 0, 0, {1}), 30,
         Reads<L::OutCard>(xjlbf::ReadOutCard)},
        {"lbf bomb", rec::lbf::outBomb(5, 1), 10, Reads<L::OutBomb>(xjlbf::ReadOutBomb)},
        {"lbf pass", rec::lbf::passCard(0, false, 0, 1, 5), 17, Reads<L::PassCard>(xjlbf::ReadPassCard)},
        {"lbf score", rec::lbf::userScore(1, 5, 1, 0, 0, {}), 105, Reads<L::UserScore>(xjlbf::ReadUserScore)},
        {"lbf trustee", rec::lbf::changeTrustee(true, 1), 5, Reads<L::Trustee>(xjlbf::ReadChangeTrustee)},
        {"lbf left", rec::lbf::leftCards({}), 330, Reads<L::LeftCards>(xjlbf::ReadLeftCards)},
        {"lbf balance", rec::lbf::balance({}), 218, Reads<L::Balance>(xjlbf::ReadBalance)},
        {"lbf mode", rec::lbf::modeConfig(1, 2, 3), 12, Reads<L::ModeConfig>(xjlbf::ReadModeConfig)},
        {"lbf status", rec::lbf::statusPlay({}), 663, Reads<L::StatusPlay>(xjlbf::ReadStatusPlay)},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The builder's length is checked first. Otherwise cutting off one byte below would not
        // test the true limit.
        ASSERT_EQ(c.record.size(), c.size);
        EXPECT_TRUE(c.read(c.record));
        Bytes longer = c.record;
        longer.push_back(0);
        // Extra bytes at the end are allowed. The SBF trustee record of 3 bytes is read from 3 or
        // 4 bytes and refused with 2 or none.
        EXPECT_TRUE(c.read(longer));
        EXPECT_FALSE(c.read(Bytes(c.record.begin(), c.record.end() - 1)));
        EXPECT_FALSE(c.read({}));
    }
}

TEST(TwinRecords, RecordsThatCannotBeTrueAreRefused) {
    using S = xjsbf::Records;
    using L = xjlbf::Records;
    // A hand row has room for 41 cards, as the left-cards record shows with 4 x (1 + 41) = 168
    // bytes. A play of 42 is one too many.
    Bytes tooManyCards = rec::sbf::outCard(0, 1, 0, 5, false, {}, 0, 0, Bytes(42, 0x03));
    Bytes countPastEnd = rec::sbf::outCard(0, 1, 0, 5, false, {}, 0, 0, {0x03});
    // Byte 28 is the card count. The record holds one card in 30 bytes, but a count of 2 needs 31,
    // so the reader would run past the end.
    countPastEnd[28] = 2;
    Bytes lbfHandCount = rec::lbf::dispatchCard(1, {}, 0, 0, 0);
    // Byte 337 is the first of the six hand counts that close the 343 bytes. The highest count is
    // 54, so 55 is refused.
    lbfHandCount[337] = 55;
    // Each record breaks one rule that would leave the turn or the cards wrong: a next or current
    // chair beyond the table, a byte that is no card, or more copies of a card than there are
    // decks. Three decks hold three copies of 0x05, so a fourth refuses the play.
    const SizeCase cases[] = {
        {"sbf out next 7", rec::sbf::outCard(0, 7, 0, 5, false, {}, 0, 0, {1}), 0,
         Reads<S::OutCard>(xjsbf::ReadOutCard)},
        {"sbf out of 42", tooManyCards, 0, Reads<S::OutCard>(xjsbf::ReadOutCard)},
        {"sbf count past the end", countPastEnd, 0, Reads<S::OutCard>(xjsbf::ReadOutCard)},
        {"sbf out card 0x0E", rec::sbf::outCard(0, 1, 0, 5, false, {}, 0, 0, {0x0E}), 0,
         Reads<S::OutCard>(xjsbf::ReadOutCard)},
        {"sbf four copies of three decks", rec::sbf::outCard(0, 1, 0, 5, false, {}, 0, 0, Bytes(4, 0x05)), 0,
         Reads<S::OutCard>(xjsbf::ReadOutCard)},
        {"sbf pass current 9", rec::sbf::passCard(0, false, 0, 9, 5), 0,
         Reads<S::PassCard>(xjsbf::ReadPassCard)},
        {"sbf fried chair 4", rec::sbf::friedCards({1}, 4), 0, Reads<S::FriendCards>(xjsbf::ReadFriedCards)},
        {"sbf left of 42", rec::sbf::leftCards({Bytes(42, 0x03)}), 0,
         Reads<S::LeftCards>(xjsbf::ReadLeftCards)},
        {"sbf status turn of a bad byte", rec::sbf::statusPlay([] {
             rec::Status s;
             // 0x5F is not a card, and one such byte in the play on the table refuses the whole
             // state. In another chair's hand row a bad byte only makes that row unknown.
             s.turn = {0x5F};
             return s;
         }()),
         0, Reads<S::StatusPlay>(xjsbf::ReadStatusPlay)},
        {"sbf status first finisher 4", rec::sbf::statusPlay([] {
             rec::Status s;
             // The chairs of this game are 0 to 3. A finisher of 4 is refused, while -1 means an
             // empty place.
             s.finishers = {4};
             return s;
         }()),
         0, Reads<S::StatusPlay>(xjsbf::ReadStatusPlay)},
        {"lbf out of 55", rec::lbf::outCard(0, 1, 0, 5, false, {}, 0, 0, Bytes(55, 0x03)), 0,
         Reads<L::OutCard>(xjlbf::ReadOutCard)},
        {"lbf seven copies", rec::lbf::outCard(0, 1, 0, 5, false, {}, 0, 0, Bytes(7, 0x05)), 0,
         Reads<L::OutCard>(xjlbf::ReadOutCard)},
        {"lbf hand count 55", lbfHandCount, 0, Reads<L::DispatchCard>(xjlbf::ReadDispatchCard)},
        {"lbf status current 6", rec::lbf::statusPlay([] {
             rec::Status s;
             // The chairs of this game are 0 to 5, so 6 is the first value beyond the table.
             s.current = 6;
             return s;
         }()),
         0, Reads<L::StatusPlay>(xjlbf::ReadStatusPlay)},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.read(c.record));
    }
    // Six copies of a byte are six decks' worth: a sound bomb.
    // A row that is not a hand is a row the server left for another chair: its count stays, its cards
    // are unknown, the rest of the deal and the scene state is read.
    for (const Bytes& rows : {rec::sbf::dispatchCard(1, {{0x50}, {0x05}}, 0, 0, 0),
                              rec::sbf::dispatchCard(1, {{}, {0x05}}, 0, 0, 0, {1, 1, 0, 0})}) {
        // The first record has a byte in row 0 that is no card, the second gives row 0 a count of
        // 1 without a card. Both leave the hand unknown with its count of 1, and chair 1 is still
        // read in full.
        S::DispatchCard deal;
        ASSERT_TRUE(xjsbf::ReadDispatchCard(rows.data(), rows.size(), deal));
        EXPECT_FALSE(deal.handKnown[0]);
        EXPECT_EQ(deal.counts[0], 1);
        EXPECT_TRUE(deal.handKnown[1]);
        EXPECT_EQ(deal.hands[1].cards[0], 0x05);
    }
    rec::Status partnerOnly;
    partnerOnly.hands = {{}, {}, {0x07, 0x17}, {}};
    // Chairs 1 and 3 hold eight cards each but their rows are empty, as when only the partner's
    // hand is sent. The count still arrives, so the table can show how many cards they hold.
    partnerOnly.counts = {0, 8, 2, 8};
    const Bytes partnerState = rec::lbf::statusPlay(partnerOnly);
    L::StatusPlay state;
    ASSERT_TRUE(xjlbf::ReadStatusPlay(partnerState.data(), partnerState.size(), state));
    EXPECT_FALSE(state.handKnown[1]);
    EXPECT_EQ(state.hands[1].count, 8);
    EXPECT_TRUE(state.handKnown[2]);
    EXPECT_TRUE(state.handKnown[0]); // no cards: nothing to know
    L::OutCard bomb;
    // Six copies are the most that six decks allow, right beside the seven refused above.
    const Bytes six = rec::lbf::outCard(0, 1, 0, 5, false, {}, 0, 0, Bytes(6, 0x05));
    EXPECT_TRUE(xjlbf::ReadOutCard(six.data(), six.size(), bomb));
    // "No current chair" in the scene state and the play messages is -1 or 0xFFFF.
    S::OutCard last;
    // The last play of a game names no next chair. This is accepted, unlike the 7 in the refused
    // cases, which names a chair that does not exist.
    const Bytes none = rec::sbf::outCard(0, -1, 1, 0, true, {}, 0, 0, {1});
    ASSERT_TRUE(xjsbf::ReadOutCard(none.data(), none.size(), last));
    EXPECT_EQ(last.next, -1);
    S::StatusPlay status;
    const Bytes noCurrent = rec::sbf::statusPlay([] {
        rec::Status s;
        // In a 16-bit field 0xFFFF is -1, and the reader gives both forms back as -1.
        s.current = 0xFFFF;
        return s;
    }());
    ASSERT_TRUE(xjsbf::ReadStatusPlay(noCurrent.data(), noCurrent.size(), status));
    EXPECT_EQ(status.current, -1);
}

// A chair or place that drives one step (an animation, a seat's marks, a result row) reads as "no
// seat" when it names none (-1, 0xFFFF in a 16-bit field) or a chair beyond the table, and the rest
// of the record is read; score cards the table never shows keep what their slots hold.
TEST(TwinRecords, ChairsAndPlacesThatOneStepUsesReadAsNoSeat) {
    using S = xjsbf::Records;
    using L = xjlbf::Records;
    // Writes a 32-bit value at any offset. The bytes come in by value, so the caller's record
    // stays as it was, and memcpy needs no alignment.
    auto poke32 = [](Bytes b, size_t at, int32_t v) {
        std::memcpy(b.data() + at, &v, 4);
        return b;
    };

    // Both records name no first chair and no fourth place, one with values just beyond the range,
    // 4 and 54, the other with -1. The good places and all the cards are still read.
    for (const Bytes& d : {rec::sbf::drawCard({1, 2, 3, 4}, {0, 1, 2, 54}, 4),
                           rec::sbf::drawCard({1, 2, 3, 4}, {0, 1, 2, -1}, -1)}) {
        S::DrawCard draw;
        ASSERT_TRUE(xjsbf::ReadDrawCard(d.data(), d.size(), draw));
        EXPECT_EQ(draw.first, -1);
        EXPECT_EQ(draw.places[2], 2);
        EXPECT_EQ(draw.places[3], -1);
        EXPECT_EQ(draw.cards[3], 4);
    }
    // Each case holds the same flaw for both games, with the limits of each: chair 4 or 6, and
    // place 162 or 324.
    struct Deal {
        const char* name;
        Bytes sbf, lbf;
    } deals[] = {
        {"face chair beyond", rec::sbf::dispatchCard(1, {{0x05}}, 0, 0, 4), rec::lbf::dispatchCard(1, {{0x05}}, 0, 0, 6)},
        {"face chair none", rec::sbf::dispatchCard(1, {{0x05}}, 0, 0, -1), rec::lbf::dispatchCard(1, {{0x05}}, 0, 0, -1)},
        {"first chair none", rec::sbf::dispatchCard(1, {{0x05}}, -1, 0, 0), rec::lbf::dispatchCard(1, {{0x05}}, -1, 0, 0)},
        {"face place beyond", rec::sbf::dispatchCard(1, {{0x05}}, 0, 162, 0),
         rec::lbf::dispatchCard(1, {{0x05}}, 0, 324, 0)},
    };
    for (const Deal& c : deals) {
        SCOPED_TRACE(c.name);
        S::DispatchCard s;
        L::DispatchCard l;
        ASSERT_TRUE(xjsbf::ReadDispatchCard(c.sbf.data(), c.sbf.size(), s));
        ASSERT_TRUE(xjlbf::ReadDispatchCard(c.lbf.data(), c.lbf.size(), l));
        // No value may fall below -1. The checks after it set the upper limits, so a result can be
        // used as an index once -1 has been ruled out.
        for (const auto* d : {&s.faceChair, &s.firstChair, &s.facePlace})
            EXPECT_GE(*d, -1);
        EXPECT_LT(s.faceChair, 4);
        EXPECT_LT(l.faceChair, 6);
        EXPECT_LT(s.facePlace, 162);
        EXPECT_LT(l.facePlace, 324);
        // The flaw must not cost the deal, so chair 0's hand is still known and read.
        EXPECT_TRUE(s.handKnown[0]);
        EXPECT_EQ(s.hands[0].cards[0], 0x05);
        EXPECT_EQ(l.hands[0].cards[0], 0x05);
    }

    S::OutCard out;
    // A bad player chair only becomes -1, and the points and cards are kept. A bad next chair
    // refuses the whole play, because the turn depends on it.
    Bytes play = rec::sbf::outCard(4, 1, 0, 5, false, {}, 7, 0, {0x09});
    ASSERT_TRUE(xjsbf::ReadOutCard(play.data(), play.size(), out));
    EXPECT_EQ(out.chair, -1);
    EXPECT_EQ(out.points, 7);
    EXPECT_EQ(out.cards.cards[0], 0x09);
    L::OutCard lout;
    play = rec::lbf::outCard(-1, 1, 0, 5, false, {}, 0, 0, {0x09});
    ASSERT_TRUE(xjlbf::ReadOutCard(play.data(), play.size(), lout));
    EXPECT_EQ(lout.chair, -1);

    S::BeginOut begin;
    // Chair 9 becomes no leader, while the 12 seconds beside it are kept.
    const Bytes lead = rec::sbf::beginOutCard(9, 12);
    ASSERT_TRUE(xjsbf::ReadBeginOutCard(lead.data(), lead.size(), begin));
    EXPECT_EQ(begin.leader, -1);
    EXPECT_EQ(begin.seconds, 12);
    S::PassCard pass;
    // The same record treats its two chairs differently: a passer of 4 becomes -1, but a current
    // chair beyond the table would refuse the pass.
    const Bytes passed = rec::sbf::passCard(4, true, 30, 1, 5);
    ASSERT_TRUE(xjsbf::ReadPassCard(passed.data(), passed.size(), pass));
    EXPECT_EQ(pass.passer, -1);
    EXPECT_EQ(pass.current, 1);
    EXPECT_TRUE(pass.newTurn);

    S::Trustee trustee;
    // The chair field has 16 bits, where 0xFFFF stands for -1. LBF below gets 6, a chair past its
    // last one, and ends at the same -1.
    const Bytes t = rec::sbf::changeTrustee(true, 0xFFFF);
    ASSERT_TRUE(xjsbf::ReadChangeTrustee(t.data(), t.size(), trustee));
    EXPECT_EQ(trustee.chair, -1);
    L::Trustee ltrustee;
    const Bytes lt = rec::lbf::changeTrustee(true, 6);
    ASSERT_TRUE(xjlbf::ReadChangeTrustee(lt.data(), lt.size(), ltrustee));
    EXPECT_EQ(ltrustee.chair, -1);
    S::OutBomb bomb;
    const Bytes b = rec::sbf::outBomb(40, 0xFFFF);
    ASSERT_TRUE(xjsbf::ReadOutBomb(b.data(), b.size(), bomb));
    EXPECT_EQ(bomb.chair, -1);
    EXPECT_EQ(bomb.bonus, 40);

    S::UserScore score;
    // One card more than the 36 slots: the count is cut to 36, and the chair and points stay
    // readable.
    const Bytes many = rec::sbf::userScore(1, 15, 1, 0, 0, Bytes(37, 0x05));
    ASSERT_TRUE(xjsbf::ReadUserScore(many.data(), many.size(), score));
    EXPECT_EQ(score.chair, 1);
    EXPECT_EQ(score.points, 15);
    EXPECT_EQ(score.scoreCardCount, 36);
    L::UserScore lscore;
    Bytes lmany = rec::lbf::userScore(6, 20, 0, 0, 0, Bytes(72, 0x05));
    // Byte 104, the last of the record, is the count of score cards. A value of 200 is cut to the
    // 72 slots, so a loop over the cards stays inside the array.
    lmany[104] = 200;
    ASSERT_TRUE(xjlbf::ReadUserScore(lmany.data(), lmany.size(), lscore));
    EXPECT_EQ(lscore.chair, -1);
    EXPECT_EQ(lscore.scoreCardCount, 72);
    rec::Status full;
    full.scoreCards = Bytes(72, 0x05);
    Bytes state = rec::lbf::statusPlay(full);
    // Byte 445 is the same count inside the scene state. A value of 90 is cut to 72 and does not
    // refuse the whole reconnection.
    state[445] = 90;
    L::StatusPlay lstate;
    ASSERT_TRUE(xjlbf::ReadStatusPlay(state.data(), state.size(), lstate));
    EXPECT_EQ(lstate.scoreCardCount, 72);

    // Nobody in the last place: SBF names the chair in the low 16 bits of its slot, so -1 reads 0xFFFF.
    rec::Result result;
    result.points = {10, 20, 30, 40};
    result.placeChairs = {2, 0, 1, -1};
    // The chairs by place start at byte 145 with 4 bytes each, so the last of the four is at 145 +
    // 12 = 157. Writing -1 fills all 32 bits, and the low 16 then read 0xFFFF.
    const Bytes sbfBalance = poke32(rec::sbf::balance(result), 145 + 12, -1);
    S::Balance sb;
    ASSERT_TRUE(xjsbf::ReadBalance(sbfBalance.data(), sbfBalance.size(), sb));
    EXPECT_EQ(sb.placeChairs[0], 2);
    EXPECT_EQ(sb.placeChairs[3], -1);
    EXPECT_FALSE(sb.placeTaken[3]);
    EXPECT_EQ(sb.points[3], 40);
    // Place 2 names chair 6, beyond the table, and place 3 names nobody. Both read as -1 and not
    // taken, and place 4 after them still gives chair 3.
    result.placeChairs = {2, 0, 6, -1, 3, 1};
    const Bytes lbfBalance = rec::lbf::balance(result);
    L::Balance lb;
    ASSERT_TRUE(xjlbf::ReadBalance(lbfBalance.data(), lbfBalance.size(), lb));
    EXPECT_EQ(lb.placeChairs[2], -1);
    EXPECT_EQ(lb.placeChairs[3], -1);
    EXPECT_EQ(lb.placeChairs[4], 3);
    EXPECT_FALSE(lb.placeTaken[2]);
}

} // namespace
} // namespace twinstest
