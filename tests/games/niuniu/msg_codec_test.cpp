// The NiuNiu records byte by byte: each record is written here at the offsets of its layout (not with the
// codec), then decoded, so a wrong offset or size in the codec shows.
#include "games/niuniu/nn_messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Builds NiuNiu records by hand in zeroed buffers, decodes them with one codec per table size, and
// compares the fields with the numbers written in. Bytes holds one record: each setter writes at
// an absolute offset and returns the same object, so writes chain in any order and a later one
// overwrites an earlier one. An offset outside the buffer throws through at() instead of growing
// the record. The tests go from sizes to full layouts, refused values and snapshots, and end with
// the records the client sends. The three codecs are constant and shared by the tests.
class Bytes {
public:
    // The zero fill matters: a test writes the fields it cares about, and the rest reads as chair
    // 0, count 0 or flag off.
    explicit Bytes(size_t n) : m_b(n, 0) {}
    Bytes& u8(size_t at, uint8_t v) {
        m_b.at(at) = v;
        return *this;
    }
    Bytes& u16(size_t at, uint16_t v) { return le(at, v, 2); }
    Bytes& u32(size_t at, uint32_t v) { return le(at, v, 4); }
    // The cast to unsigned keeps the two's complement bits, so -100 is stored as 9C followed by
    // seven FF bytes.
    Bytes& i64(size_t at, int64_t v) { return le(at, static_cast<uint64_t>(v), 8); }
    // at is a by-value copy that advances with each byte, so raw(2, {1, 2}) fills offsets 2 and 3.
    Bytes& raw(size_t at, std::initializer_list<uint8_t> v) {
        for (uint8_t b : v)
            m_b.at(at++) = b;
        return *this;
    }
    // The pointer lives as long as this object. A temporary such as Bytes(4).u16(0, 3).data() may
    // be passed straight into a call, because it lasts until the full expression ends, but the
    // pointer must not be stored.
    const uint8_t* data() const { return m_b.data(); }
    size_t size() const { return m_b.size(); }
    std::vector<uint8_t> vec() const { return m_b; }

private:
    // Writes the low n bytes of v, least significant first: 0x0102 with n = 2 becomes 02 01. The
    // shifts make the result independent of the byte order of the machine running the test.
    Bytes& le(size_t at, uint64_t v, int n) {
        for (int i = 0; i < n; ++i)
            m_b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
        return *this;
    }
    std::vector<uint8_t> m_b;
};

const NNCodec kSix(NNVariant::Six), kFour(NNVariant::Four), kFive(NNVariant::Five);

// --- Sizes: the layout minus one byte is refused, the layout itself taken ----------------------------------
struct SizeCase {
    // One row per record, with the exact byte count for six, four and five seats. The reader is
    // held as a std::function so that records decoded into different structs fit in one table.
    const char* record;
    size_t six, four, five;
    std::function<bool(const NNCodec&, const uint8_t*, size_t)> read;
};

// Turns a codec member function into a plain function with one common signature. The method is a
// template argument, so every instantiation differs only in its record type and fits the read
// fields of the case tables.
template <class R, bool (NNCodec::*Fn)(const void*, size_t, R&) const>
bool readInto(const NNCodec& c, const uint8_t* p, size_t n) {
    // The decoded record is dropped on return; callers of this helper look only at whether the
    // codec accepted the bytes.
    R r;
    return (c.*Fn)(p, n, r);
}

TEST(NiuNiuMessages, EachRecordNeedsItsWholeLayout) {
    // Many sizes grow by a fixed amount per seat: 1004 takes 34 bytes a seat (three 8-byte
    // amounts, then 5 + 3 + 2 card bytes), giving 204, 136 and 170. Others differ in their fields
    // as well, so a size can't be derived from the seat count alone.
    const SizeCase cases[] = {
        {"1000", 34, 140, 34, readInto<NNGameStart, &NNCodec::ReadGameStart>},
        {"1001", 4, 10, 4, readInto<NNAddScore, &NNCodec::ReadAddScore>},
        {"1003", 7, 7, 7, readInto<NNSendCard, &NNCodec::ReadSendCard>},
        {"1004", 204, 136, 170, readInto<NNGameEnd, &NNCodec::ReadGameEnd>},
        {"1005", 14, 14, 14, readInto<NNOpenCard, &NNCodec::ReadOpenCard>},
        {"1006", 10, 15, 11, readInto<NNCallBanker, &NNCodec::ReadCallBanker>},
        {"1008", 48, 32, 40, readInto<NNScores, &NNCodec::ReadScores>},
        {"1010", 3, 3, 3, readInto<NNTrustee, &NNCodec::ReadTrustee>},
        {"1011", 4, 4, 4, readInto<NNGrabShown, &NNCodec::ReadGrabShown>},
        {"1012", 10, 10, 10, readInto<NNUserStandUp, &NNCodec::ReadUserStandUp>},
        {"free", 62, 42, 50, readInto<NNFreeScene, &NNCodec::ReadFreeScene>},
        {"grab", 88, 178, 77, readInto<NNGrabScene, &NNCodec::ReadGrabScene>},
        {"bet", 130, 214, 115, readInto<NNBetScene, &NNCodec::ReadBetScene>},
        {"play", 220, 274, 190, readInto<NNPlayScene, &NNCodec::ReadPlayScene>},
    };
    for (const SizeCase& c : cases) {
        const std::pair<const NNCodec*, size_t> variants[] = {
            {&kSix, c.six}, {&kFour, c.four}, {&kFive, c.five}};
        for (auto [codec, layout] : variants) {
            SCOPED_TRACE(std::string(c.record) + " with " + std::to_string(codec->chairCount()) + " seats");
            // Chair fields of zero are valid everywhere; the four-player turn needs "asked before" = none.
            Bytes b(layout + 1);
            if (codec->variant() == NNVariant::Four && std::string(c.record) == "1006") b.u16(12, 255);
            // The buffer really holds layout + 1 bytes, so the refusal has to come from the size
            // passed in, and the longer read two lines on stays inside the memory.
            EXPECT_FALSE(c.read(*codec, b.data(), layout - 1));
            EXPECT_TRUE(c.read(*codec, b.data(), layout));
            // Extra bytes at the end are tolerated: the layout is a minimum size, not an exact
            // one.
            EXPECT_TRUE(c.read(*codec, b.data(), layout + 1));
            // A null pointer is refused even when the size claims a whole record.
            EXPECT_FALSE(c.read(*codec, nullptr, layout));
        }
    }
}

// --- Golden layouts
// -----------------------------------------------------------------------------------------
TEST(NiuNiuMessages, HandStartSixAndFive) {
    // Six seats: unit at 0, clock at 8, banker at 10, four bet values from 12, six roll chairs
    // from 20 and the roll count at 32.
    Bytes six(34);
    six.i64(0, 250).u16(8, 12).u16(10, 5).u16(12, 1).u16(14, 2).u16(16, 3).u16(18, 5);
    six.u16(20, 1).u16(22, 3).u16(24, 5).u16(32, 3);
    NNGameStart s;
    ASSERT_TRUE(kSix.ReadGameStart(six.data(), six.size(), s));
    EXPECT_EQ(s.betUnit, 250);
    EXPECT_EQ(s.betClock, 12);
    EXPECT_EQ(s.banker, 5);
    EXPECT_EQ((std::vector<uint16_t>(s.betValues, s.betValues + 4)), (std::vector<uint16_t>{1, 2, 3, 5}));
    EXPECT_EQ((std::vector<uint16_t>(s.rollChairs, s.rollChairs + 3)), (std::vector<uint16_t>{1, 3, 5}));
    EXPECT_EQ(s.rollCount, 3);

    // Also 34 bytes, but with five roll chairs the count moves up to 30, and the last two bytes
    // carry the banker's multiplier. Reading this record with the six-seat offsets would give a
    // roll count of 4 instead of 2.
    Bytes five(34);
    five.i64(0, 7).u16(8, 9).u16(10, 4).u16(20, 2).u16(22, 4).u16(30, 2).u16(32, 4);
    NNGameStart f;
    ASSERT_TRUE(kFive.ReadGameStart(five.data(), five.size(), f));
    EXPECT_EQ(f.banker, 4);
    EXPECT_EQ(f.rollCount, 2);
    EXPECT_EQ(f.rollChairs[1], 4);
    EXPECT_EQ(f.bankerTimes, 4);
}

TEST(NiuNiuMessages, HandStartFourCarriesEachChairsAmounts) {
    Bytes b(140);
    b.i64(0, 10);
    // Each seat has a row of four 8-byte amounts, 32 bytes in all. Seat 2, slot 3 lies at 8 + 64 +
    // 24 = 96 and holds 1000 * 3 + 3 = 3003, so swapped indexes or a wrong stride give a different
    // number.
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 4; ++k)
            b.i64(8 + 32 * c + 8 * k, 1000LL * (c + 1) + k);
    b.u16(136, 15).u16(138, 2);
    NNGameStart s;
    ASSERT_TRUE(kFour.ReadGameStart(b.data(), b.size(), s));
    EXPECT_EQ(s.offered[2][3], 3003);
    EXPECT_EQ(s.offered[0][0], 1000);
    EXPECT_EQ(s.betClock, 15);
    EXPECT_EQ(s.banker, 2);
    // The amounts fill the record up to the clock at 136 and the banker at 138, which leaves no
    // room for a roll; its count comes out as 0.
    EXPECT_EQ(s.rollCount, 0);
}

TEST(NiuNiuMessages, ChairsAndCountsMustFitTheSeats) {
    // Each case starts from a zeroed record of full size and applies its edit, so a refusal comes
    // from the edited value and not from the length.
    struct Case {
        const char* what;
        const NNCodec* codec;
        std::function<void(Bytes&)> edit;
        size_t size;
        std::function<bool(const NNCodec&, const uint8_t*, size_t)> read;
    };
    auto start = readInto<NNGameStart, &NNCodec::ReadGameStart>;
    // Limits follow the codec's own seat count: chair 5 is the last seat of six but is refused
    // with five. A roll chair is out of range only in a used slot, so that case also sets the
    // count to 2, which brings slot 1 at offset 22 into use. The asked-now case writes 255 to the
    // asked-before field, leaving chair 4 as the one bad value.
    const Case cases[] = {
        {"banker 6 of six", &kSix, [](Bytes& b) { b.u16(10, 6); }, 34, start},
        {"banker none", &kSix, [](Bytes& b) { b.u16(10, 0xFFFF); }, 34, start},
        {"roll count 7 of six", &kSix, [](Bytes& b) { b.u16(32, 7); }, 34, start},
        {"roll chair 6 in use", &kSix, [](Bytes& b) { b.u16(32, 2).u16(22, 6); }, 34, start},
        {"roll count 6 of five", &kFive, [](Bytes& b) { b.u16(30, 6); }, 34, start},
        {"banker 4 of four", &kFour, [](Bytes& b) { b.u16(138, 4); }, 140, start},
        {"bet chair 5 of five", &kFive, [](Bytes& b) { b.u16(0, 5); }, 4,
         readInto<NNAddScore, &NNCodec::ReadAddScore>},
        {"bet chair 4 of four", &kFour, [](Bytes& b) { b.u16(8, 4); }, 10,
         readInto<NNAddScore, &NNCodec::ReadAddScore>},
        {"opened chair 6", &kSix, [](Bytes& b) { b.u16(0, 6); }, 14,
         readInto<NNOpenCard, &NNCodec::ReadOpenCard>},
        {"trustee chair 0xFFFF", &kSix, [](Bytes& b) { b.u16(0, 0xFFFF); }, 3,
         readInto<NNTrustee, &NNCodec::ReadTrustee>},
        {"grab shown chair 5 of five", &kFive, [](Bytes& b) { b.u16(0, 5); }, 4,
         readInto<NNGrabShown, &NNCodec::ReadGrabShown>},
        {"asked now 4 of four", &kFour, [](Bytes& b) { b.u16(6, 4).u16(12, 255); }, 15,
         readInto<NNCallBanker, &NNCodec::ReadCallBanker>},
        {"asked before 7 of four", &kFour, [](Bytes& b) { b.u16(12, 7); }, 15,
         readInto<NNCallBanker, &NNCodec::ReadCallBanker>},
        {"bet snapshot banker 6", &kSix, [](Bytes& b) { b.u16(106, 6); }, 130,
         readInto<NNBetScene, &NNCodec::ReadBetScene>},
        {"play snapshot banker 5 of five", &kFive, [](Bytes& b) { b.u16(94, 5); }, 190,
         readInto<NNPlayScene, &NNCodec::ReadPlayScene>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes b(c.size);
        c.edit(b);
        EXPECT_FALSE(c.read(*c.codec, b.data(), b.size()));
    }
    // The edges that are fine: last chair, full roll, no chair asked before.
    Bytes full(34);
    // Count 6 is the upper limit, and slot 5 at offset 30 names the last chair. The other five
    // slots all stay at chair 0, so repeated chairs in a roll are accepted.
    full.u16(10, 5).u16(32, 6).u16(30, 5);
    NNGameStart s;
    EXPECT_TRUE(kSix.ReadGameStart(full.data(), full.size(), s));
    Bytes turn(15);
    turn.u16(6, 3).u16(12, 0xFFFF);
    NNCallBanker t;
    ASSERT_TRUE(kFour.ReadCallBanker(turn.data(), turn.size(), t));
    // No chair asked before may arrive as 0xFFFF and is handed on as 255, so code using the
    // decoded record has a single value to compare with.
    EXPECT_EQ(t.askedBefore, 255);
}

TEST(NiuNiuMessages, RefusedRecordLeavesOutputAlone) {
    NNGameStart s;
    // The 77 is a marker. The record has a readable unit of 5 at offset 0 and the bad banker 9
    // only later, at offset 10, so a decoder that filled the output while still checking would
    // leave 5 here.
    s.betUnit = 77;
    Bytes b(34);
    b.i64(0, 5).u16(10, 9);
    EXPECT_FALSE(kSix.ReadGameStart(b.data(), b.size(), s));
    EXPECT_EQ(s.betUnit, 77);
}

TEST(NiuNiuMessages, BetOwnCardsOpenedTrusteeGrabAndStandUp) {
    NNAddScore a;
    ASSERT_TRUE(kSix.ReadAddScore(Bytes(4).u16(0, 3).u16(2, 40).data(), 4, a));
    EXPECT_EQ(a.chair, 3);
    EXPECT_EQ(a.amount, 40);
    // With four seats the order is reversed: an 8-byte amount first, then the chair at 8.
    // 5000000000 doesn't fit in 32 bits, so a shortened read shows.
    ASSERT_TRUE(kFour.ReadAddScore(Bytes(10).i64(0, 5000000000LL).u16(8, 1).data(), 10, a));
    EXPECT_EQ(a.chair, 1);
    EXPECT_EQ(a.amount, 5000000000LL);

    NNSendCard sc;
    ASSERT_TRUE(kFive.ReadSendCard(Bytes(7).u16(0, 11).raw(2, {0x01, 0x12, 0x23, 0x34, 0x0D}).data(), 7, sc));
    EXPECT_EQ(sc.clock, 11);
    EXPECT_EQ(sc.cards[4], 0x0D);

    NNOpenCard o;
    Bytes ob(14);
    // The byte at 3 belongs to no checked field. It is set to 0xEE so that cards read from offset
    // 3 instead of 4 would start with 0xEE, not 1.
    ob.u16(0, 2).u8(2, 1).u8(3, 0xEE).raw(4, {1, 2, 3, 4, 5}).raw(9, {6, 7, 8, 9, 10});
    ASSERT_TRUE(kSix.ReadOpenCard(ob.data(), 14, o));
    EXPECT_EQ(o.chair, 2);
    EXPECT_TRUE(o.noNiu);
    EXPECT_EQ(o.cards[0], 1);
    EXPECT_EQ(o.arrangement[4], 10);

    NNTrustee t;
    // The flag byte is 2, not 1, and still has to read as on.
    ASSERT_TRUE(kFour.ReadTrustee(Bytes(3).u16(0, 3).u8(2, 2).data(), 3, t));
    EXPECT_EQ(t.chair, 3);
    EXPECT_TRUE(t.on);

    NNGrabShown g;
    ASSERT_TRUE(kFive.ReadGrabShown(Bytes(4).u16(0, 4).u16(2, 2).data(), 4, g));
    EXPECT_EQ(g.chair, 4);
    EXPECT_EQ(g.choice, 2);

    NNUserStandUp u;
    // The stand-up record accepts 0xFFFF as its chair and passes it on unchanged, whereas the
    // trustee record refuses the same value.
    ASSERT_TRUE(kSix.ReadUserStandUp(Bytes(10).u32(0, 0xA1B2).u32(4, 99).u16(8, 0xFFFF).data(), 10, u));
    EXPECT_EQ(u.userValue, 0xA1B2u);
    EXPECT_EQ(u.userId, 99u);
    EXPECT_EQ(u.chair, 0xFFFF);
}

TEST(NiuNiuMessages, HandBeginsPerVariant) {
    NNCallBanker six;
    // The six-seat form opens with one playing byte per seat, so the clock follows at 6 and the
    // player count at 8.
    ASSERT_TRUE(
        kSix.ReadCallBanker(Bytes(10).raw(0, {1, 0, 1, 1, 0, 0}).u16(6, 9).u16(8, 3).data(), 10, six));
    EXPECT_EQ((std::vector<bool>(six.playing, six.playing + 6)),
              (std::vector<bool>{true, false, true, true, false, false}));
    EXPECT_EQ(six.clock, 9);
    EXPECT_EQ(six.playerCount, 3);

    NNCallBanker five;
    // Five seats put the count first and the playing bytes last. The 0x7777 at offset 2 is filler
    // that must not turn up in the count or the clock.
    ASSERT_TRUE(kFive.ReadCallBanker(
        Bytes(11).u16(0, 2).u16(2, 0x7777).u16(4, 8).raw(6, {0, 1, 0, 0, 1}).data(), 11, five));
    EXPECT_EQ(five.playerCount, 2);
    EXPECT_EQ(five.clock, 8);
    EXPECT_TRUE(five.playing[4]);
    EXPECT_FALSE(five.playing[0]);

    NNCallBanker four;
    Bytes fb(15);
    // The four-seat form adds the turn: the chair asked now at 6, the one asked before at 12 and
    // the first-turn flag at 14. Seat 2 is out of the hand, so the count of 3 agrees with the
    // playing bytes.
    fb.raw(0, {1, 1, 0, 1}).u16(4, 7).u16(6, 3).u16(8, 3).u16(12, 1).u8(14, 0);
    ASSERT_TRUE(kFour.ReadCallBanker(fb.data(), 15, four));
    EXPECT_EQ(four.clock, 7);
    EXPECT_EQ(four.askedNow, 3);
    EXPECT_EQ(four.playerCount, 3);
    EXPECT_EQ(four.askedBefore, 1);
    EXPECT_FALSE(four.firstTurn);
    EXPECT_FALSE(four.playing[2]);
}

TEST(NiuNiuMessages, ResultAndScoresPerSeatCount) {
    // Start offsets of the per-seat blocks. For six seats: change at 6 * 8 = 48, score at 96,
    // cards at 144, niu at 144 + 6 * 5 = 174, two at 174 + 6 * 3 = 192, and the end at 192 + 6 * 2
    // = 204.
    struct Case {
        const NNCodec* codec;
        size_t change, score, cards, niu, two, size;
    };
    const Case cases[] = {{&kSix, 48, 96, 144, 174, 192, 204},
                          {&kFour, 32, 64, 96, 116, 128, 136},
                          {&kFive, 40, 80, 120, 145, 160, 170}};
    for (const Case& c : cases) {
        const int n = c.codec->chairCount();
        SCOPED_TRACE(n);
        Bytes b(c.size);
        for (int k = 0; k < n; ++k) {
            b.i64(8 * k, 111); // not read
            // Every seat gets its own value, so a neighbour's entry can't pass for the right one.
            // Negative amounts also show whether the sign survives.
            b.i64(c.change + 8 * k, -100 * (k + 1));
            b.i64(c.score + 8 * k, 5000 + k);
            b.raw(c.cards + 5 * k, {uint8_t(k + 1), 2, 3, 4, 5});
            b.raw(c.niu + 3 * k, {uint8_t(0x10 + k), 0x11, 0x12});
            b.raw(c.two + 2 * k, {uint8_t(0x20 + k), 0x21});
        }
        NNGameEnd e;
        ASSERT_TRUE(c.codec->ReadGameEnd(b.data(), b.size(), e));
        // The last seat is checked because a wrong stride or block start adds up to the largest
        // error there.
        const int last = n - 1;
        EXPECT_EQ(e.change[last], -100 * n);
        EXPECT_EQ(e.score[last], 5000 + last);
        EXPECT_EQ(e.cards[last][0], last + 1);
        EXPECT_EQ(e.niu[last][0], 0x10 + last);
        EXPECT_EQ(e.two[last][0], 0x20 + last);

        Bytes s(8 * n);
        s.i64(8 * last, -42);
        NNScores sc;
        ASSERT_TRUE(c.codec->ReadScores(s.data(), s.size(), sc));
        EXPECT_EQ(sc.score[last], -42);
    }
}

TEST(NiuNiuMessages, FreeAndGrabSnapshots) {
    NNFreeScene f;
    ASSERT_TRUE(
        kSix.ReadFreeScene(Bytes(62).u32(0, 100).i64(8 + 40, 9000).u16(56, 3).u16(60, 20).data(), 62, f));
    EXPECT_EQ(f.baseScore, 100);
    EXPECT_EQ(f.score[5], 9000);
    EXPECT_EQ(f.minStake, 20);
    // f still holds the six-seat result. The 42-byte record ends before any minimum stake, so the
    // expected 0 shows that decoding clears the 20 left from before.
    ASSERT_TRUE(kFour.ReadFreeScene(Bytes(42).u32(0, 5).i64(32, 77).data(), 42, f));
    EXPECT_EQ(f.baseScore, 5);
    EXPECT_EQ(f.score[3], 77);
    EXPECT_EQ(f.minStake, 0);

    NNGrabScene g;
    Bytes six(88);
    // Seat 5 is the one filled in: its score is at 5 * 8 = 40 and its choice at 62 + 5 * 2 = 72,
    // next to the playing bytes from 74.
    six.i64(40, 600)
        .u16(48, 13)
        .u16(62 + 10, 4)
        .u16(62, 9)
        .raw(74, {1, 0, 0, 0, 0, 1})
        .u16(80, 2)
        .u32(84, 50);
    ASSERT_TRUE(kSix.ReadGrabScene(six.data(), 88, g));
    EXPECT_EQ(g.score[5], 600);
    EXPECT_EQ(g.clock, 13);
    EXPECT_EQ(g.choice[5], 4);
    EXPECT_EQ(g.choice[0], 9);
    EXPECT_TRUE(g.playing[5]);
    EXPECT_EQ(g.playerCount, 2);
    EXPECT_EQ(g.baseScore, 50);

    Bytes five(77);
    // The five playing bytes from 68 end at 73, and the base score starts right there. The layout
    // is packed, so the 4-byte value sits at an odd offset.
    five.i64(32, 500).u16(40, 3).u16(44, 6).u16(58 + 8, 2).raw(68, {0, 0, 1, 1, 1}).u32(73, 25);
    ASSERT_TRUE(kFive.ReadGrabScene(five.data(), 77, g));
    EXPECT_EQ(g.score[4], 500);
    EXPECT_EQ(g.playerCount, 3);
    EXPECT_EQ(g.clock, 6);
    EXPECT_EQ(g.choice[4], 2);
    EXPECT_TRUE(g.playing[2]);
    EXPECT_EQ(g.baseScore, 25);

    Bytes four(178);
    four.i64(24, 400).u16(160, 5).raw(166, {1, 1, 1, 0}).u16(170, 3).u32(174, 10);
    ASSERT_TRUE(kFour.ReadGrabScene(four.data(), 178, g));
    EXPECT_EQ(g.score[3], 400);
    EXPECT_EQ(g.clock, 5);
    EXPECT_FALSE(g.playing[3]);
    EXPECT_EQ(g.playerCount, 3);
    EXPECT_EQ(g.baseScore, 10);
    // The four-seat snapshot carries no grab choices, and this flag is how the decoded record
    // tells that apart from choices that are all zero.
    EXPECT_FALSE(g.hasChoices);
}

// Offsets of the fields that the bet and play snapshots share. An offset of 0 means the variant
// lacks the field or the test doesn't use it; that works because the scores occupy offset 0 in all
// of these layouts.
struct SceneLayout {
    const NNCodec* codec;
    size_t bet, unit, offered, times, count, banker, clock, values, playing, size;
};

TEST(NiuNiuMessages, BetSnapshotPerVariant) {
    const SceneLayout cases[] = {{&kSix, 48, 96, 0, 104, 128, 106, 108, 114, 122, 130},
                                 {&kFive, 40, 80, 0, 92, 88, 94, 96, 102, 110, 115},
                                 {&kFour, 32, 64, 72, 0, 212, 200, 202, 0, 208, 214}};
    for (const SceneLayout& c : cases) {
        const int n = c.codec->chairCount();
        SCOPED_TRACE(n);
        Bytes b(c.size);
        b.i64(8 * (n - 1), 321)
            .i64(c.bet + 8, 60)
            .i64(c.unit, 0x100000014LL)
            .u16(c.count, 3)
            .u16(c.banker, 1);
        b.u16(c.clock, 14).u8(c.playing + n - 1, 1);
        // The guards are needed because a write through an absent offset would land in the first
        // seat's score.
        if (c.times) b.u16(c.times, 2);
        if (c.values) b.u16(c.values, 1).u16(c.values + 6, 8);
        // Seat 3, slot 3 is the last of the sixteen amounts: 72 + 96 + 24 = 192, just before the
        // banker at 200.
        if (c.offered) b.i64(c.offered + 32 * 3 + 24, 8888);
        NNBetScene s;
        ASSERT_TRUE(c.codec->ReadBetScene(b.data(), b.size(), s));
        EXPECT_EQ(s.score[n - 1], 321);
        EXPECT_EQ(s.bet[1], 60);
        EXPECT_EQ(s.betUnit, 0x100000014LL);
        EXPECT_EQ(s.playerCount, 3);
        EXPECT_EQ(s.banker, 1);
        EXPECT_EQ(s.clock, 14);
        EXPECT_TRUE(s.playing[n - 1]);
        EXPECT_FALSE(s.playing[0]);
        if (c.times) {
            EXPECT_EQ(s.bankerTimes, 2);
        }
        if (c.values) {
            EXPECT_EQ(s.betValues[3], 8);
        }
        if (c.offered) {
            EXPECT_EQ(s.offered[3][3], 8888);
        }
    }
}

TEST(NiuNiuMessages, PlaySnapshotPerVariant) {
    // Adds the per-seat card blocks to the shared head. Here playing is this struct's own offset,
    // and the one in the head stays 0. With six seats the blocks run 122, 152, 170, 182, 188 and
    // 194, and the count follows at 194 + 6 * 4 = 218.
    struct Play {
        SceneLayout head;
        size_t cards, niu, two, announced, playing, opened;
    };
    const Play cases[] = {
        {{&kSix, 48, 96, 0, 104, 218, 106, 108, 114, 0, 220}, 122, 152, 170, 182, 188, 194},
        {{&kFive, 40, 80, 0, 92, 88, 94, 96, 102, 0, 190}, 110, 135, 150, 160, 165, 170},
        {{&kFour, 32, 64, 72, 0, 272, 200, 202, 0, 0, 274}, 208, 228, 240, 248, 252, 256},
    };
    for (const Play& c : cases) {
        const int n = c.head.codec->chairCount(), last = n - 1;
        SCOPED_TRACE(n);
        Bytes b(c.head.size);
        b.i64(c.head.bet + 8 * last, 90).i64(c.head.unit, 10).u16(c.head.count, 2).u16(c.head.banker, last);
        b.u16(c.head.clock, 20);
        b.raw(c.cards + 5 * last, {0x01, 0x02, 0x03, 0x04, 0x05});
        b.raw(c.niu + 3 * last, {0x03, 0x02, 0x05});
        b.raw(c.two + 2 * last, {0x01, 0x04});
        // The opened flag is four bytes wide. Only its highest byte is set, so a decoder that
        // looked at the first byte alone would miss it.
        b.u8(c.announced + last, 5).u8(c.playing + last, 1).u32(c.opened + 4 * last, 0x01000000);
        NNPlayScene s;
        ASSERT_TRUE(c.head.codec->ReadPlayScene(b.data(), b.size(), s));
        EXPECT_EQ(s.bet[last], 90);
        EXPECT_EQ(s.betUnit, 10);
        EXPECT_EQ(s.playerCount, 2);
        EXPECT_EQ(s.banker, last);
        EXPECT_EQ(s.clock, 20);
        EXPECT_EQ(s.cards[last][4], 0x05);
        EXPECT_EQ(s.niu[last][2], 0x05);
        EXPECT_EQ(s.two[last][1], 0x04);
        EXPECT_EQ(s.announced[last], 5);
        EXPECT_TRUE(s.playing[last]);
        EXPECT_TRUE(s.opened[last]);
        EXPECT_FALSE(s.opened[0]);
    }
}

TEST(NiuNiuMessages, ClientRecords) {
    // Outgoing numbers are little-endian too. A bet takes two bytes with six or five seats and
    // eight with four, matching the width of the amount each variant receives.
    EXPECT_EQ(kSix.CallBanker(4), (std::vector<uint8_t>{4, 0}));
    EXPECT_EQ(kSix.AddScore(0x0102), (std::vector<uint8_t>{2, 1}));
    EXPECT_EQ(kFive.AddScore(3), (std::vector<uint8_t>{3, 0}));
    EXPECT_EQ(kFour.AddScore(0x0102030405LL), (std::vector<uint8_t>{5, 4, 3, 2, 1, 0, 0, 0}));
    const uint8_t three[3] = {0x03, 0x07, 0x0A}, two[2] = {0x05, 0x09};
    EXPECT_EQ(kSix.OpenCard(true, three, two), (std::vector<uint8_t>{1, 0x03, 0x07, 0x0A, 0x05, 0x09}));
    // Without a niu the cards passed in are left out and five zero bytes are sent, so the record
    // keeps its length of six.
    EXPECT_EQ(kSix.OpenCard(false, three, two), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0}));
    // A niu declared with no cards named keeps its flag and five zero bytes.
    const uint8_t none3[3] = {}, none2[2] = {};
    EXPECT_EQ(kFour.OpenCard(true, none3, none2), (std::vector<uint8_t>{1, 0, 0, 0, 0, 0}));
}

} // namespace
