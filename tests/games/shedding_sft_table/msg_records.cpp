// The SFT wire records against the server's side written from the record tables: sizes, every field
// where the record puts it, the size boundary of each record, and fields out of range refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/shedding/pingyang_sft/pingyang_sft_messages.h"
#include "games/shedding/redizovu_sft/redizovu_sft_messages.h"
#include "tests/support/sft_records.h"

namespace {

using Bytes = std::vector<uint8_t>;
namespace srv = qmtest::sft;

// A record decoder applied to bytes: true when it took them.
using Decode = std::function<bool(const Bytes&)>;
// Read is a template argument, so the lambda captures nothing and every record type with its read
// function ends up as the same Decode type. That lets one table hold readers of unrelated records.
// The decoded record is dropped and only the verdict comes back, so field values have to be
// checked by calling the read function directly, as the two field tests do.
template <class Record, bool (*Read)(const void*, std::size_t, Record&)> Decode Reader() {
    return [](const Bytes& b) {
        Record r;
        return Read(b.data(), b.size(), r);
    };
}

// One row of the size table. The size is written out as a number instead of being taken from the
// built bytes, so a writer that grows or loses a field is caught even when its reader has changed
// the same way.
struct Boundary {
    const char* name;
    Bytes whole;
    std::size_t size;
    Decode decode;
};

// Builds one acceptable record for each row, fresh on each call. A new record needs only a new row
// here, because the size test runs the same checks on whatever the list holds.
std::vector<Boundary> Boundaries() {
    srv::dy::OutCard dyOut;
    // One card is needed because ReadOutCard refuses a count of 0, and the row would then fail for
    // a reason that has nothing to do with size.
    dyOut.cards = {0x05};
    srv::py::OutCard pyOut;
    pyOut.cards = {0x05};
    srv::dy::StatusPlay dyPlay;
    srv::py::StatusPlay pyPlay;
    // These hands stay empty, yet the dispatch rows expect 227 and 222 bytes. Card slots are
    // padded to a fixed width and do not shrink with the count.
    srv::PerChair<srv::Cards> hands;
    // The sizes also show field widths: win score and room score both carry four chairs, but 16
    // bytes means 4 per chair and 32 means 8 per chair. Rows using sft:: readers are records both
    // games share, so they appear once, built by the dy writers.
    return {
        {"dy out", srv::dy::outCard(dyOut), 103, Reader<DYSFT::CMD_S_OutCard, DYSFT::ReadOutCard>()},
        {"dy pass", srv::dy::passCard(false, 1, 2, 0, 15, false), 20,
         Reader<DYSFT::CMD_S_PassCard, DYSFT::ReadPassCard>()},
        {"dy conclude", srv::dy::conclude({}), 99,
         Reader<DYSFT::CMD_S_GameConclude, DYSFT::ReadGameConclude>()},
        {"trustee", srv::dy::trustee(1, true), 3, Reader<sft::CMD_S_ChangeTrustee, sft::ReadChangeTrustee>()},
        {"win score", srv::dy::winScore({1, 2, 3, 4}), 16, Reader<sft::CMD_S_WinScore, sft::ReadWinScore>()},
        {"room score", srv::dy::swapRoomScore({1, 2, 3, 4}), 32,
         Reader<sft::CMD_S_SwapRoomScore, sft::ReadSwapRoomScore>()},
        {"dy dispatch", srv::dy::dispatch(0, 0x01, 0, hands), 227,
         Reader<DYSFT::CMD_S_DispatchCard, DYSFT::ReadDispatchCard>()},
        {"dy first out", srv::dy::firstOut(15), 2,
         Reader<DYSFT::CMD_S_FirstOutCard, DYSFT::ReadFirstOutCard>()},
        {"dy config", srv::dy::config(0.1f, 0.01f, 0.05f, 15), 25,
         Reader<DYSFT::CMD_S_Config, DYSFT::ReadConfig>()},
        {"free", srv::dy::statusFree(0), 2, Reader<sft::CMD_S_StatusFree, sft::ReadStatusFree>()},
        {"dy play", srv::dy::statusPlay(dyPlay), 215,
         Reader<DYSFT::CMD_S_StatusPlay, DYSFT::ReadStatusPlay>()},
        {"py out", srv::py::outCard(pyOut), 107, Reader<PYSFT::CMD_S_OutCard, PYSFT::ReadOutCard>()},
        {"py pass", srv::py::passCard({}), 19, Reader<PYSFT::CMD_S_PassCard, PYSFT::ReadPassCard>()},
        {"py conclude", srv::py::conclude({}), 80,
         Reader<PYSFT::CMD_S_GameConclude, PYSFT::ReadGameConclude>()},
        {"py dispatch", srv::py::dispatch(0, hands), 222,
         Reader<PYSFT::CMD_S_DispatchCard, PYSFT::ReadDispatchCard>()},
        {"py kings", srv::py::showKings({}, {}), 240, Reader<PYSFT::CMD_S_ShowKings, PYSFT::ReadShowKings>()},
        {"py first out", srv::py::firstOut(15), 1,
         Reader<PYSFT::CMD_S_FirstOutCard, PYSFT::ReadFirstOutCard>()},
        {"py fried", srv::py::friedCards({0x03}, 2), 57,
         Reader<PYSFT::CMD_S_FriedCards, PYSFT::ReadFriedCards>()},
        {"py config", srv::py::config(0.01f, 0.05f, 15), 9, Reader<PYSFT::CMD_S_Config, PYSFT::ReadConfig>()},
        {"py play", srv::py::statusPlay(pyPlay), 299,
         Reader<PYSFT::CMD_S_StatusPlay, PYSFT::ReadStatusPlay>()},
    };
}

// Tries three lengths per record: exact, one byte short and one byte long. For "dy out" these are
// 103, 102 and 104 bytes, with only 102 refused. EXPECT keeps the loop going after a failure, so
// the streamed name is what tells which row broke.
TEST(SftRecords, EachRecordHasItsSizeAndIsTakenFromItsSizeUp) {
    for (const Boundary& b : Boundaries()) {
        // Without this check a writer and a reader that were wrong by the same amount would agree
        // with each other and pass the rest.
        EXPECT_EQ(b.whole.size(), b.size) << b.name;
        EXPECT_TRUE(b.decode(b.whole)) << b.name;
        // Needs a record of at least one byte. The smallest row, "py first out", has exactly one,
        // so its shortened copy is empty and also covers a read of zero length.
        Bytes shorter(b.whole.begin(), b.whole.end() - 1);
        EXPECT_FALSE(b.decode(shorter)) << b.name;
        Bytes longer = b.whole;
        // The readers treat the size as a minimum, so trailing bytes are ignored. A reader changed
        // to demand an exact size would fail here.
        longer.push_back(0);
        EXPECT_TRUE(b.decode(longer)) << b.name;
    }
    // The size given is the full 103, so only the null pointer can be the reason for the refusal.
    DYSFT::CMD_S_OutCard out;
    EXPECT_FALSE(DYSFT::ReadOutCard(nullptr, 103, out));
}

// Fills each server-side record with known values, encodes it and reads it back. Neighbouring
// fields mostly get different values, such as player 2, current 1 and first 3, so two fields
// swapped in the reader show up as wrong numbers.
TEST(SftRecords, RediZovuFieldsSitWhereTheTablesPutThem) {
    srv::dy::OutCard m;
    m.cards = {0x09, 0x19, 0x29, 0x39};
    m.mayPass = true;
    m.player = 2;
    m.current = 1;
    m.seconds = 17;
    // Negative on purpose: a field read as unsigned or too narrow would not come back as -25.
    m.turnScore = -25;
    m.tribute = 3;
    m.finished = 2;
    m.first = 3;
    m.second = 0;
    m.tributeTotal = {9, -3, 0, -6};
    const Bytes b = srv::dy::outCard(m);
    DYSFT::CMD_S_OutCard r;
    // ASSERT instead of EXPECT, because after a refused read the checks below would look at fields
    // that may never have been filled.
    ASSERT_TRUE(DYSFT::ReadOutCard(b.data(), b.size(), r));
    // The count was never set on m. The writer takes it from the cards unless told otherwise, so
    // four cards arrive as 4; the refusal cases use the override to send a count that does not
    // match.
    EXPECT_EQ(r.cbCardCount, 4);
    EXPECT_TRUE(r.bMayPass);
    EXPECT_EQ(r.wOutCardUser, 2);
    EXPECT_EQ(r.wCurrentUser, 1);
    EXPECT_EQ(r.cbClockSeconds, 17);
    EXPECT_EQ(r.lTurnScore, -25);
    EXPECT_EQ(r.lTribute, 3);
    EXPECT_EQ(r.wFinishCount, 2);
    EXPECT_EQ(r.wFirstFinish, 3);
    EXPECT_EQ(r.wSecondFinish, 0);
    EXPECT_EQ(r.cbCardData[3], 0x39);
    EXPECT_EQ(r.lTributeTotal[3], -6);

    // Each array is sampled at one chair, and its sign and magnitude identify it: 40 can only be
    // the bonus of chair 3 and -10 only the tribute of chair 0. An array read from its neighbour's
    // place, or one chair off, gives a different number.
    srv::dy::Conclude c;
    c.baseScore = 50;
    c.coins = {1, 2, 3, -4};
    c.order = {2, 0, 3, 1};
    c.total = {5, 6, 7, 8};
    c.score = {-1, -2, -3, -4};
    c.bonus = {10, 20, 30, 40};
    c.tribute = {-10, -20, -30, -40};
    c.bankrupt = {0, 0, 1, 0};
    const Bytes cb = srv::dy::conclude(c);
    DYSFT::CMD_S_GameConclude rc;
    ASSERT_TRUE(DYSFT::ReadGameConclude(cb.data(), cb.size(), rc));
    EXPECT_EQ(rc.lBaseScore, 50);
    EXPECT_EQ(rc.lCoins[3], -4);
    EXPECT_EQ(rc.wFinishOrder[0], 2);
    EXPECT_EQ(rc.lTotal[2], 7);
    EXPECT_EQ(rc.lGameScore[1], -2);
    EXPECT_EQ(rc.lBombBonus[3], 40);
    EXPECT_EQ(rc.lTribute[0], -10);
    EXPECT_EQ(rc.cbBankrupt[2], 1);

    srv::PerChair<srv::Cards> hands;
    // Only the last chair holds cards, so they are found only if the full slots of the three empty
    // chairs before it are stepped over. Index [3][1] then checks the second card within that
    // chair.
    hands[3] = {0x4F, 0x4A, 0x01};
    // 215 is the highest deck position taken: the refusal cases below send 216 and -1, which
    // leaves 0 to 215.
    const Bytes db = srv::dy::dispatch(215, 0x4E, 3, hands);
    DYSFT::CMD_S_DispatchCard rd;
    ASSERT_TRUE(DYSFT::ReadDispatchCard(db.data(), db.size(), rd));
    EXPECT_EQ(rd.nDeckPosition, 215);
    EXPECT_EQ(rd.cbDrawnCard, 0x4E);
    EXPECT_EQ(rd.wCurrentUser, 3);
    EXPECT_EQ(rd.cbHandCard[3][1], 0x4A);
    EXPECT_EQ(rd.cbCardCount[3], 3);

    // Three different values, so steps read in the wrong order are noticed. 0.01 has no exact
    // binary form, which is why the checks use the float comparison with its small tolerance.
    const Bytes fb = srv::dy::config(0.25f, 0.01f, 0.125f, 12);
    DYSFT::CMD_S_Config rf;
    ASSERT_TRUE(DYSFT::ReadConfig(fb.data(), fb.size(), rf));
    EXPECT_FLOAT_EQ(rf.fFlySeconds, 0.25f);
    EXPECT_FLOAT_EQ(rf.fDeckStepSeconds, 0.01f);
    EXPECT_FLOAT_EQ(rf.fHandStepSeconds, 0.125f);
    EXPECT_EQ(rf.cbOutSeconds, 12);

    srv::dy::StatusPlay s;
    s.current = 2;
    s.seconds = 8;
    s.finished = 1;
    s.trustee = {0, 0, 1, 0};
    s.turnChair = 1;
    // Two equal cards are allowed, and they arrive as cbTurnCount 2 without a count being set on
    // s.
    s.turnCards = {0x4E, 0x4E};
    s.hand = {0x03};
    s.counts = {1, 2, 3, 4};
    s.roomScore = {-1, 2, -3, 4};
    s.phase = 5;
    s.winScore = {7, 8, 9, 10};
    s.turnScore = 30;
    s.tributeTotal = {3, 0, 0, -3};
    s.mayPass = {0, 1, 0, 1};
    const Bytes sb = srv::dy::statusPlay(s);
    DYSFT::CMD_S_StatusPlay rs;
    ASSERT_TRUE(DYSFT::ReadStatusPlay(sb.data(), sb.size(), rs));
    EXPECT_EQ(rs.wCurrentUser, 2);
    EXPECT_EQ(rs.cbClockSeconds, 8);
    EXPECT_EQ(rs.wFinished, 1);
    EXPECT_EQ(rs.cbTrustee[2], 1);
    EXPECT_EQ(rs.wTurnUser, 1);
    EXPECT_EQ(rs.cbTurnCount, 2);
    EXPECT_EQ(rs.cbHandCards[0], 0x03);
    EXPECT_EQ(rs.cbCardCount[3], 4);
    EXPECT_EQ(rs.lRoomScore[2], -3);
    EXPECT_EQ(rs.nPlayPhase, 5);
    EXPECT_EQ(rs.lWinScore[3], 10);
    EXPECT_EQ(rs.lTurnScore, 30);
    EXPECT_EQ(rs.lTributeTotal[3], -3);
    EXPECT_EQ(rs.cbMayPass[3], 1);
}

// The same round trip for the other game, whose records differ in fields and order even where the
// names match. A layout change in one game's header must not be copied to the other without its
// own sizes and checks.
TEST(SftRecords, PingYangFieldsSitWhereTheTablesPutThem) {
    srv::py::OutCard m;
    m.cards = Bytes(10, 0x0A);
    m.cards[9] = 0x4F;
    m.current = 3;
    m.fei = true;
    m.normal = false;
    m.player = 1;
    m.turnScore = 40;
    m.finished = 1;
    // 300 does not fit in one byte: a reader taking only the low byte would return 44.
    m.firstScore = 300;
    m.seconds = 9;
    m.tribute = -2;
    m.first = 1;
    m.feiAllowed = {1, 0, 1, 0};
    m.tributeTotal = {1, 2, 3, 4};
    m.cards = {0x0A, 0x1A, 0x2A, 0x3A, 0x0A, 0x1A, 0x2A, 0x3A, 0x0A, 0x4F};
    const Bytes b = srv::py::outCard(m);
    PYSFT::CMD_S_OutCard r;
    ASSERT_TRUE(PYSFT::ReadOutCard(b.data(), b.size(), r));
    EXPECT_EQ(r.cbCardCount, 10);
    EXPECT_EQ(r.wCurrentUser, 3);
    EXPECT_TRUE(r.bFei);
    EXPECT_FALSE(r.bNormalTurn);
    EXPECT_EQ(r.wOutCardUser, 1);
    EXPECT_EQ(r.lTurnScore, 40);
    EXPECT_EQ(r.wFinishCount, 1);
    EXPECT_EQ(r.wFirstScore, 300);
    EXPECT_EQ(r.cbClockSeconds, 9);
    EXPECT_EQ(r.lTribute, -2);
    EXPECT_EQ(r.wFirstFinish, 1);
    EXPECT_EQ(r.cbFeiAllowed[2], 1);
    EXPECT_EQ(r.cbCardData[9], 0x4F);
    EXPECT_EQ(r.lTributeTotal[3], 4);

    // Positional initialisation, so it depends on the order of the struct's members: new turn,
    // current chair 2, passer 3, turn score -5, normal turn, seconds 11, first-score flag, first
    // score 77. Two members of like type swapped in the struct would still compile and show up
    // only in the checks below.
    srv::py::PassCard p{true, 2, 3, -5, false, 11, true, 77};
    const Bytes pb = srv::py::passCard(p);
    PYSFT::CMD_S_PassCard rp;
    ASSERT_TRUE(PYSFT::ReadPassCard(pb.data(), pb.size(), rp));
    EXPECT_TRUE(rp.bNewTurn);
    EXPECT_EQ(rp.wCurrentUser, 2);
    EXPECT_EQ(rp.wPassCardUser, 3);
    EXPECT_EQ(rp.lTurnScore, -5);
    EXPECT_FALSE(rp.bNormalTurn);
    EXPECT_EQ(rp.cbClockSeconds, 11);
    EXPECT_TRUE(rp.bFirstScore);
    EXPECT_EQ(rp.wFirstScore, 77);

    srv::py::Conclude c;
    c.kind = 1;
    c.baseScore = 8;
    c.coins = {1, 2, 3, 4};
    c.bonus = {-1, -2, -3, -4};
    c.finished = 3;
    // The unfilled fourth place holds kNone, matching the three finishers, and the reader must
    // accept it. The same mark is refused where a real chair is required, such as the player of an
    // out-card record.
    c.order = {3, 2, 1, srv::kNone};
    c.total = {9, 8, 7, 6};
    c.score = {5, 4, 3, 2};
    const Bytes cb = srv::py::conclude(c);
    PYSFT::CMD_S_GameConclude rc;
    ASSERT_TRUE(PYSFT::ReadGameConclude(cb.data(), cb.size(), rc));
    EXPECT_EQ(rc.cbResultKind, 1);
    EXPECT_EQ(rc.lBaseScore, 8);
    EXPECT_EQ(rc.lCoins[3], 4);
    EXPECT_EQ(rc.lBonus[1], -2);
    EXPECT_EQ(rc.wFinishCount, 3);
    EXPECT_EQ(rc.wFinishOrder[2], 1);
    EXPECT_EQ(rc.lTotal[0], 9);
    EXPECT_EQ(rc.lGameScore[3], 2);

    // Chairs 1 and 3 show nothing, so reading chair 2's second card also proves that an empty
    // chair still takes up its full room.
    const Bytes kb = srv::py::showKings(
        {1, -2, 3, -4}, {srv::Cards{0x4E}, srv::Cards{}, srv::Cards{0x4F, 0x4F}, srv::Cards{}});
    PYSFT::CMD_S_ShowKings rk;
    ASSERT_TRUE(PYSFT::ReadShowKings(kb.data(), kb.size(), rk));
    EXPECT_EQ(rk.lTributeTotal[3], -4);
    EXPECT_EQ(rk.cbShowCount[2], 2);
    EXPECT_EQ(rk.cbShowCards[2][1], 0x4F);

    const Bytes fb = srv::py::friedCards({0x03, 0x13}, 2);
    PYSFT::CMD_S_FriedCards rf;
    ASSERT_TRUE(PYSFT::ReadFriedCards(fb.data(), fb.size(), rf));
    EXPECT_EQ(rf.cbCardCount, 2);
    EXPECT_EQ(rf.cbCardData[1], 0x13);
    EXPECT_EQ(rf.wChairID, 2);

    const Bytes gb = srv::py::config(0.5f, 0.25f, 14);
    PYSFT::CMD_S_Config rg;
    ASSERT_TRUE(PYSFT::ReadConfig(gb.data(), gb.size(), rg));
    EXPECT_FLOAT_EQ(rg.fDeckStepSeconds, 0.5f);
    EXPECT_FLOAT_EQ(rg.fHandStepSeconds, 0.25f);
    EXPECT_EQ(rg.cbOutSeconds, 14);

    srv::py::StatusPlay s;
    s.current = 1;
    s.seconds = 6;
    s.finished = 1;
    s.trustee = {1, 0, 0, 0};
    s.firstScore = 250;
    s.turnChair = 3;
    s.turnCards = {0x05};
    s.hand = {0x06, 0x16};
    s.counts = {2, 0, 1, 3};
    // The server side calls this partner, while the reader returns it as cbFriendCards.
    s.partner = {0x4E};
    s.roomScore = {100, -100, 0, 5};
    s.phase = 5;
    const Bytes sb = srv::py::statusPlay(s);
    PYSFT::CMD_S_StatusPlay rs;
    ASSERT_TRUE(PYSFT::ReadStatusPlay(sb.data(), sb.size(), rs));
    EXPECT_EQ(rs.wCurrentUser, 1);
    EXPECT_EQ(rs.cbClockSeconds, 6);
    EXPECT_EQ(rs.wFinished, 1);
    EXPECT_EQ(rs.cbTrustee[0], 1);
    EXPECT_EQ(rs.lFirstScore, 250);
    EXPECT_EQ(rs.wTurnUser, 3);
    EXPECT_EQ(rs.cbTurnCards[0], 0x05);
    EXPECT_EQ(rs.cbHandCards[1], 0x16);
    EXPECT_EQ(rs.cbCardCount[3], 3);
    EXPECT_EQ(rs.cbFriendCards[0], 0x4E);
    EXPECT_EQ(rs.lRoomScore[1], -100);
    EXPECT_EQ(rs.nPlayPhase, 5);
}

// One sound record and changes that each put a field out of range.
struct Refusal {
    const char* name;
    // A function and not ready bytes, so each row can set up its record with several statements
    // and the loop builds it only when that row runs.
    std::function<Bytes()> make;
};

// Each case starts from a record that is otherwise acceptable and spoils one thing, so the refusal
// can have only that cause. A new case must keep this up: a second bad field would let it pass
// even with the intended check gone.
TEST(SftRecords, FieldsOutOfRangeRefuseTheWholeRecord) {
    const std::vector<std::pair<Refusal, Decode>> cases = {
        {{"dy player chair 4",
          [] {
              srv::dy::OutCard m;
              // The valid card keeps the count at 1. Without it the record would be refused for
              // its count and the chair check would go untested.
              m.cards = {0x05};
              m.player = 4;
              return srv::dy::outCard(m);
          }},
         Reader<DYSFT::CMD_S_OutCard, DYSFT::ReadOutCard>()},
        {{"dy player none",
          [] {
              srv::dy::OutCard m;
              m.cards = {0x05};
              // kNone is not a chair here: someone must have played the cards.
              m.player = srv::kNone;
              return srv::dy::outCard(m);
          }},
         Reader<DYSFT::CMD_S_OutCard, DYSFT::ReadOutCard>()},
        {{"dy current 7",
          [] {
              srv::dy::OutCard m;
              m.cards = {0x05};
              m.current = 7;
              return srv::dy::outCard(m);
          }},
         Reader<DYSFT::CMD_S_OutCard, DYSFT::ReadOutCard>()},
        {{"dy count 55",
          [] {
              srv::dy::OutCard m;
              m.cards = {0x05};
              // Overrides the count while only one card is present, so the reader must judge the
              // count byte itself before using it to walk the cards.
              m.count = 55;
              return srv::dy::outCard(m);
          }},
         Reader<DYSFT::CMD_S_OutCard, DYSFT::ReadOutCard>()},
        {{"dy count 0",
          [] {
              srv::dy::OutCard m;
              m.count = 0;
              return srv::dy::outCard(m);
          }},
         Reader<DYSFT::CMD_S_OutCard, DYSFT::ReadOutCard>()},
        {{"dy card 0x5F",
          [] {
              srv::dy::OutCard m;
              m.cards = {0x5F};
              return srv::dy::outCard(m);
          }},
         Reader<DYSFT::CMD_S_OutCard, DYSFT::ReadOutCard>()},
        {{"dy fifth equal card",
          [] {
              srv::dy::OutCard m;
              // A count of 5 is within range, so what is refused is the fifth copy of one card
              // byte.
              m.cards = srv::Cards(5, 0x07);
              return srv::dy::outCard(m);
          }},
         Reader<DYSFT::CMD_S_OutCard, DYSFT::ReadOutCard>()},
        {{"dy second finisher 9",
          [] {
              srv::dy::OutCard m;
              m.cards = {0x05};
              // Two finishers make the second place meaningful, and the first is a valid chair, so
              // only the 9 is wrong.
              m.finished = 2;
              m.first = 1;
              m.second = 9;
              return srv::dy::outCard(m);
          }},
         Reader<DYSFT::CMD_S_OutCard, DYSFT::ReadOutCard>()},
        {{"dy passer none", [] { return srv::dy::passCard(false, 1, srv::kNone, 0, 0, false); }},
         Reader<DYSFT::CMD_S_PassCard, DYSFT::ReadPassCard>()},
        {{"dy deck position 216", [] { return srv::dy::dispatch(216, 0x01, 0, {}); }},
         Reader<DYSFT::CMD_S_DispatchCard, DYSFT::ReadDispatchCard>()},
        {{"dy deck position -1", [] { return srv::dy::dispatch(-1, 0x01, 0, {}); }},
         Reader<DYSFT::CMD_S_DispatchCard, DYSFT::ReadDispatchCard>()},
        {{"dy hand count 60",
          [] {
              // The optional last argument replaces the counts that would come from the hands,
              // giving chair 0 a count of 60 with no cards behind it. The pointer is to a local,
              // which lives until the call has returned.
              srv::PerChair<uint8_t> n{60, 0, 0, 0};
              return srv::dy::dispatch(0, 0x01, 0, {}, &n);
          }},
         Reader<DYSFT::CMD_S_DispatchCard, DYSFT::ReadDispatchCard>()},
        {{"dy first player none", [] { return srv::dy::dispatch(0, 0x01, srv::kNone, {}); }},
         Reader<DYSFT::CMD_S_DispatchCard, DYSFT::ReadDispatchCard>()},
        {{"dy config NaN", [] { return srv::dy::config(0.1f, std::nanf(""), 0.1f, 15); }},
         Reader<DYSFT::CMD_S_Config, DYSFT::ReadConfig>()},
        {{"dy conclude order 5",
          [] {
              srv::dy::Conclude c;
              c.order = {0, 1, 2, 5};
              return srv::dy::conclude(c);
          }},
         Reader<DYSFT::CMD_S_GameConclude, DYSFT::ReadGameConclude>()},
        {{"dy play table count 55",
          [] {
              srv::dy::StatusPlay s;
              // Here the count is not overridden: 55 real entries go to the writer, one way for an
              // oversized count to arise from the cards themselves.
              s.turnCards = srv::Cards(55, 0x03);
              return srv::dy::statusPlay(s);
          }},
         Reader<DYSFT::CMD_S_StatusPlay, DYSFT::ReadStatusPlay>()},
        {{"dy play chair count 200",
          [] {
              srv::dy::StatusPlay s;
              s.counts = {200, 0, 0, 0};
              return srv::dy::statusPlay(s);
          }},
         Reader<DYSFT::CMD_S_StatusPlay, DYSFT::ReadStatusPlay>()},
        {{"trustee chair 4", [] { return srv::dy::trustee(4, true); }},
         Reader<sft::CMD_S_ChangeTrustee, sft::ReadChangeTrustee>()},
        {{"py player chair 4",
          [] {
              srv::py::OutCard m;
              m.cards = {0x05};
              m.player = 4;
              return srv::py::outCard(m);
          }},
         Reader<PYSFT::CMD_S_OutCard, PYSFT::ReadOutCard>()},
        {{"py card 0x4A",
          [] {
              srv::py::OutCard m;
              // The RediZovu reader accepts this same byte, as a test below shows, so the two
              // games cannot share one card check.
              m.cards = {0x4A};
              return srv::py::outCard(m);
          }},
         Reader<PYSFT::CMD_S_OutCard, PYSFT::ReadOutCard>()},
        {{"py fried count 55", [] { return srv::py::friedCards({0x03}, 2, 55); }},
         Reader<PYSFT::CMD_S_FriedCards, PYSFT::ReadFriedCards>()},
        {{"py fried chair none", [] { return srv::py::friedCards({0x03}, srv::kNone); }},
         Reader<PYSFT::CMD_S_FriedCards, PYSFT::ReadFriedCards>()},
        {{"py kings card 0x60",
          [] {
              // The bad byte sits in one chair's shown cards while the other three show none; a
              // single bad card is enough to refuse the whole record.
              return srv::py::showKings({}, {srv::Cards{0x60}, {}, {}, {}});
          }},
         Reader<PYSFT::CMD_S_ShowKings, PYSFT::ReadShowKings>()},
        {{"py config negative", [] { return srv::py::config(-1.f, 0.1f, 15); }},
         Reader<PYSFT::CMD_S_Config, PYSFT::ReadConfig>()},
        {{"py table chair 6",
          [] {
              srv::py::StatusPlay s;
              s.turnChair = 6;
              return srv::py::statusPlay(s);
          }},
         Reader<PYSFT::CMD_S_StatusPlay, PYSFT::ReadStatusPlay>()},
    };
    // EXPECT_FALSE passes on any refusal, including one for a short buffer, so each row must pair
    // its writer with the reader of the same record.
    for (const auto& [refusal, decode] : cases)
        EXPECT_FALSE(decode(refusal.make())) << refusal.name;
}

// The counterpart of the "py card 0x4A" refusal. Together they pin the difference, so tightening
// or loosening card checks for both games at once breaks one of the two.
TEST(SftRecords, RediZovuKeepsItsOwnCardByte0x4A) {
    srv::dy::OutCard m;
    m.cards = {0x4A};
    const Bytes b = srv::dy::outCard(m);
    DYSFT::CMD_S_OutCard r;
    EXPECT_TRUE(DYSFT::ReadOutCard(b.data(), b.size(), r));
}

// Unlike the out-of-range fields above, a finisher count that is too high is cut down and the
// record is still taken: 9 goes in, the read succeeds and 4 comes out. Code walking the four-place
// finish order by this count therefore stays inside it.
TEST(SftRecords, APingYangResultListsAtMostFourFinishers) {
    srv::py::Conclude c;
    c.finished = 9;
    const Bytes b = srv::py::conclude(c);
    PYSFT::CMD_S_GameConclude r;
    ASSERT_TRUE(PYSFT::ReadGameConclude(b.data(), b.size(), r));
    EXPECT_EQ(r.wFinishCount, 4);
}

// This is the one record here that the game code writes instead of reads. It has no padding, so
// its length is the count plus one: three cards make 4 bytes.
TEST(SftRecords, ThePlayRequestIsTheCountThenTheCards) {
    const uint8_t cards[] = {0x4F, 0x09, 0x19};
    EXPECT_EQ(sft::WriteOutCard(cards, 3), Bytes({3, 0x4F, 0x09, 0x19}));
    // With a count of 0 the cards are ignored even though the pointer is valid, and the request is
    // the single count byte.
    EXPECT_EQ(sft::WriteOutCard(cards, 0), Bytes({0}));
}

} // namespace
