// The DoubleBuckle records as the game server writes them, read by the table's readers: each field
// where the record tables put it, and every unsound record refused with the table left as it stood.
#include <cstring>

#include "games/climbing/doublebuckle/doublebuckle_messages.h"
#include "tests/games/climbing_doublebuckle_table/doublebuckle_table.h"

namespace dbtest {
namespace {

namespace db = doublebuckle;

// Each record is written with values that differ from field to field, then read back with its
// length given as a literal, which pins the record sizes: 129, 16, 10, 44 and 348 bytes. Where a
// field is an array, a slot other than the first is checked too, so a wrong stride or a swapped
// index shows up.
TEST(DoubleBuckleRecords, TheOwnRecordsAreReadWhereTheServerWritesThem) {
    Bytes hands[4] = {{0x01, 0x4F}, {}, {0x33}, {}};
    // Chair 1 counts 27 cards although its hand is left empty: the count is a field of its own and
    // is not worked out from the cards. 27 is also the largest count accepted, as 28 is refused in
    // the next test.
    const uint8_t counts[4] = {2, 27, 1, 0};
    db::CMD_S_DispatchCard d;
    // The light index 107 is the last one in a pile of 108 cards, and -1 stands for no second
    // holder; both are edge values that a sound record may carry.
    ASSERT_TRUE(db::ReadDispatchCard(srv::dispatchCard(0x2D, 107, 3, -1, 2, hands, counts).data(), 129, d));
    EXPECT_EQ(d.lightCard, 0x2D);
    EXPECT_EQ(d.lightIndex, 107);
    EXPECT_EQ(d.lightReceiver, 3);
    EXPECT_EQ(d.secondHolder, -1);
    EXPECT_EQ(d.startChair, 2);
    EXPECT_EQ(d.cards[0][1], 0x4F);
    EXPECT_EQ(d.cards[2][0], 0x33);
    EXPECT_EQ(d.counts[1], 27);

    db::CMD_S_ModeConfig m;
    ASSERT_TRUE(db::ReadModeConfig(srv::modeConfig(1, 20, 25, 30).data(), 16, m));
    EXPECT_EQ(m.mode, 1u);
    EXPECT_EQ(m.readySeconds, 20);
    EXPECT_EQ(m.outCardSeconds, 25);
    EXPECT_EQ(m.balanceSeconds, 30);

    db::CMD_S_OutBonusBomb b;
    // A negative bonus has to keep its sign through the reader.
    ASSERT_TRUE(db::ReadOutBonusBomb(srv::outBonusBomb(-5, 3).data(), 10, b));
    EXPECT_EQ(b.bonus, -5);
    EXPECT_EQ(b.chair, 3);

    db::CMD_S_OutCard o;
    // The same card twice is a sound play, since 108 cards make two decks. The 44 bytes end with a
    // count at byte 16 and room for 27 cards from byte 17, whatever the count says.
    ASSERT_TRUE(db::ReadOutCardRecord(srv::outCard(1, 0, 12, 2, {0x4E, 0x4E}).data(), 44, o));
    EXPECT_EQ(o.outChair, 1);
    EXPECT_EQ(o.currentChair, 0);
    EXPECT_EQ(o.seconds, 12);
    EXPECT_EQ(o.rank, 2);
    EXPECT_EQ(o.count, 2);
    EXPECT_EQ(o.cards[1], 0x4E);

    srv::StatusPlay s;
    s.hand = {0x01, 0x02};
    s.counts[0] = 2;
    s.current = 2;
    s.firstOut = 1;
    s.lastOut = 3;
    s.turn = {0x05, 0x15};
    s.partner = {0x4F};
    s.roomScores[3] = -7;
    s.trustee[2] = 1;
    s.turnScore = 35;
    s.points[1] = 20;
    s.counters[3][2] = 4;
    s.board[1] = 9;
    s.recorder = {0x4F, 0x4F};
    db::CMD_S_StatusPlay p;
    ASSERT_TRUE(db::ReadStatusPlay(srv::statusPlay(s).data(), 348, p));
    // The phase and the second-out chair are not set above; 3 and -1 are what the writer puts
    // there by itself.
    EXPECT_EQ(p.phase, 3u);
    EXPECT_EQ(p.hand[1], 0x02);
    EXPECT_EQ(p.currentChair, 2);
    EXPECT_EQ(p.firstOut, 1);
    EXPECT_EQ(p.secondOut, -1);
    EXPECT_EQ(p.lastOut, 3);
    EXPECT_EQ(p.turnCount, 2);
    EXPECT_EQ(p.turnCards[1], 0x15);
    EXPECT_EQ(p.friendCount, 1);
    EXPECT_EQ(p.roomScores[3], -7);
    EXPECT_TRUE(p.trustee[2]);
    EXPECT_EQ(p.turnScore, 35);
    EXPECT_EQ(p.points[1], 20u);
    // With indices 3 and 2 a reader that swapped chair and counter would look in another slot and
    // miss the 4.
    EXPECT_EQ(p.counters[3][2], 4u);
    EXPECT_EQ(p.board[1], 9);
    EXPECT_EQ(p.recorderCount, 2);
    EXPECT_EQ(p.recorderCards[1], 0x4F);
}

// A record with one byte poked to a value off its range, or cut one byte short: refused.
TEST(DoubleBuckleRecords, UnsoundRecordsAreRefused) {
    // One card in each filled list is enough: the pokes below hit the first card of a list, which
    // lies within its count and so has to be checked.
    Bytes hands[4] = {{0x01}, {}, {}, {}};
    const uint8_t counts[4] = {1, 0, 0, 0};
    const Bytes dispatch = srv::dispatchCard(0x21, 30, 1, 3, 0, hands, counts);
    srv::StatusPlay sp;
    sp.hand = {0x01};
    sp.turn = {0x02};
    sp.recorder = {0x03};
    const Bytes status = srv::statusPlay(sp);
    // The reader is a plain function pointer, which the lambdas below convert to because they
    // capture nothing. They drop the record they fill and keep only the verdict.
    struct Case {
        const char* what;
        Bytes bytes;
        size_t at; // poked with `value` (or the record cut one short when at is npos)
        uint8_t value;
        bool (*read)(const Bytes&);
    };
    auto readDispatch = [](const Bytes& b) {
        db::CMD_S_DispatchCard d;
        return db::ReadDispatchCard(b.data(), b.size(), d);
    };
    auto readStatus = [](const Bytes& b) {
        db::CMD_S_StatusPlay s;
        return db::ReadStatusPlay(b.data(), b.size(), s);
    };
    auto readMode = [](const Bytes& b) {
        db::CMD_S_ModeConfig m;
        return db::ReadModeConfig(b.data(), b.size(), m);
    };
    auto readBonus = [](const Bytes& b) {
        db::CMD_S_OutBonusBomb o;
        return db::ReadOutBonusBomb(b.data(), b.size(), o);
    };
    auto readOut = [](const Bytes& b) {
        db::CMD_S_OutCard o;
        return db::ReadOutCardRecord(b.data(), b.size(), o);
    };
    // The largest size_t, which no offset into a record can equal.
    constexpr size_t kCut = static_cast<size_t>(-1);
    // The offsets follow from the record layouts. In a dispatch the cards start at byte 17, four
    // hands of 27 take 108 bytes, so the counts start at 125 and the record ends at 129. In a
    // status the recorder's 108 cards start at 239 and their count is byte 347, the last. For the
    // mode, 0x80 in byte 7 sets the top bit of the 32-bit number in bytes 4 to 7, more than an int
    // holds. On the card side 0x4E and 0x4F are on the deck, while 0x4D, 0x0E and 0x1E are not.
    const Case cases[] = {
        {"dispatch cut", dispatch, kCut, 0, readDispatch},
        {"dispatch light card off the deck", dispatch, 0, 0x5A, readDispatch},
        {"dispatch light index past the pile", dispatch, 1, 108, readDispatch},
        {"dispatch start chair off the table", dispatch, 13, 4, readDispatch},
        {"dispatch card off the deck", dispatch, 17, 0x1E, readDispatch},
        {"dispatch count past a hand", dispatch, 125, 28, readDispatch},
        {"mode cut", srv::modeConfig(0), kCut, 0, readMode},
        {"mode seconds past an int", srv::modeConfig(0), 7, 0x80, readMode},
        {"bonus cut", srv::outBonusBomb(5, 1), kCut, 0, readBonus},
        {"bonus chair off the table", srv::outBonusBomb(5, 1), 8, 4, readBonus},
        {"out card cut to its cards", srv::outCard(0, 1, 15, 0, {0x01}), kCut, 0, readOut},
        {"out card count past a hand", srv::outCard(0, 1, 15, 0, {0x01}), 16, 28, readOut},
        {"out card off the deck", srv::outCard(0, 1, 15, 0, {0x01}), 17, 0x50, readOut},
        {"status cut", status, kCut, 0, readStatus},
        {"status count past a hand", status, 35, 28, readStatus},
        {"status current chair off the table", status, 39, 5, readStatus},
        {"status turn count past a hand", status, 55, 28, readStatus},
        {"status turn card off the deck", status, 56, 0x0E, readStatus},
        {"status partner count past a hand", status, 110, 28, readStatus},
        {"status recorder count past the decks", status, 347, 109, readStatus},
        {"status recorder card off the deck", status, 239, 0x4D, readStatus},
    };
    for (const Case& c : cases) {
        // The change is made on a copy, so the sound record is still there for the comparison
        // below.
        Bytes b = c.bytes;
        if (c.at == kCut) {
            b.pop_back();
        } else {
            b[c.at] = c.value;
        }
        // Without this check a record refused for some other reason would pass as a refused poke.
        EXPECT_TRUE(c.read(c.bytes)) << c.what << ": the sound record is read";
        EXPECT_FALSE(c.read(b)) << c.what;
    }
}

// Unsound records fed to a playing table leave it as it stood.
TEST_F(DBTable, UnsoundMessagesChangeNothingAtTheTable) {
    Build(kRaroRuz);
    DealAndLead(Hand({0x05, 0x15}), 0);
    // Taken after the lead, when the table is playing and no card has been played yet; the checks
    // below compare against this moment.
    const Bytes hand = Row();
    const int32_t current = scene->GetCurrentChair();
    // Apart from its missing last byte this is a play of a 5 the own hand holds, with chair 3
    // next, so reading it anyway would disturb the values checked below.
    Bytes bad44 = srv::outCard(0, 3, 15, 0, {0x05});
    bad44.resize(43);
    Bytes badPass = sksrv::passCard(3, 0, 15, false);
    badPass.resize(12);
    Bytes hands[4];
    // The record keeps its full length; only the count of 28, one more than a hand holds, makes it
    // unsound.
    const uint8_t over[4] = {28, 0, 0, 0};
    // The messages are short records, chairs off the table or a count past a hand. Mode record
    // 111, for instance, is 15 bytes instead of 16.
    const std::pair<uint16_t, Bytes> messages[] = {
        {103, bad44},
        {103, srv::outCard(7, 3, 15, 0, {0x05})},
        {104, badPass},
        {104, sksrv::passCard(3, 9, 15, false)},
        {100, srv::dispatchCard(0x21, 30, 1, 3, 0, hands, over)},
        {109, sksrv::userScore(6, 10, 1, 1, 0)},
        {111, Bytes(15, 0)},
        {105, sksrv::setTrustee(true, 4)},
        {113, Bytes(3, 1)},
        {108, Bytes(184, 0)},
        {116, Bytes(9, 0)},
        {101, Bytes(31, 0)},
    };
    for (const auto& [sub, bytes] : messages) {
        // The table is not rebuilt between messages, so each one meets whatever the earlier ones
        // left. The result of the call is not checked; what counts is the state of the table
        // afterwards.
        Feed(sub, bytes);
        EXPECT_EQ(Row(), hand) << sub;
        EXPECT_EQ(scene->GetCurrentChair(), current) << sub;
        EXPECT_EQ(scene->GetGameState(), doublebuckle::kStatePlaying) << sub;
        EXPECT_EQ(scene->GetTurnCount(), 0) << sub;
        EXPECT_FALSE(Shown("Panel_NoBomb")) << sub;
        EXPECT_FALSE(Shown("Panel_Trustee")) << sub;
    }
    EXPECT_TRUE(frame.sent.empty());
    // A scene state is 348 bytes, so this one is a byte short. The call still returns true, so its
    // result does not tell whether the record was applied; the unchanged hand and game state do.
    EXPECT_TRUE(Restore(102, Bytes(347, 0)));
    EXPECT_EQ(Row(), hand) << "a short scene state";
    EXPECT_EQ(scene->GetGameState(), doublebuckle::kStatePlaying);
}

} // namespace
} // namespace dbtest
