// The records as a server writes them are read field by field at their offsets; a record one byte short
// is refused, and chairs, counts and tiles a server could get wrong are refused before anything is read.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "games/mahjong/template/mj_messages.h"
#include "tests/support/mahjong_records.h"

namespace {

// Shortens a record, or lengthens it with zero bytes, without touching the count written inside
// it.
std::vector<uint8_t> Cut(std::vector<uint8_t> b, size_t size) {
    b.resize(size, 0);
    return b;
}

namespace srv = qmtest::mj;
using Bytes = std::vector<uint8_t>;
using namespace mjt;

// Reads a record of `size` bytes with a table of four players.
using Reader = std::function<bool(const Bytes&, uint16_t)>;

// The expected size is written out next to the record instead of being taken from it, so the
// builder and the reader are both held to the same number.
struct SizeCase {
    const char* name;
    Bytes record;
    size_t size;
    Reader read;
};

// Turns a reader without a player count into a Reader. T has to be named by the caller because it
// appears only inside the body, while F is deduced. Each call fills a fresh, zeroed record, so
// nothing carries over from the call before.
template <class T, class F> Reader With(F f) {
    return [f](const Bytes& b, uint16_t size) {
        T out{};
        return f(b.data(), size, out);
    };
}
// The same for readers that also check chairs; the player count is fixed at 4 here. Ranged below
// is the variant that lets a case choose it.
template <class T, class F> Reader WithPlayers(F f) {
    return [f](const Bytes& b, uint16_t size) {
        T out{};
        return f(b.data(), size, 4, out);
    };
}

// Each record holds values that are in range, so the size is the one thing that can make the
// second read fail.
TEST(MJMessages, RecordsHaveTheirSizesAndOneByteShortIsRefused) {
    srv::HuResult hu;
    hu.provider = 1;
    hu.tile = 0x11;
    const SizeCase cases[] = {
        {"config", srv::gameConfig(1, 2, 3, 4, 5, 6), 16, With<MJ_CMD_S_GameConfig>(ReadGameConfig)},
        {"start", srv::gameStart(1, true, 0, 1, {1, 2, 3, 4}, 0, 1), 19,
         WithPlayers<MJ_CMD_S_GameStart>(ReadGameStart)},
        {"startOut", srv::startOut(0, {14, 13, 13, 13}, {0x11}, {}), 56,
         WithPlayers<MJ_CMD_S_StartOut>(ReadStartOut)},
        {"outCard", srv::outCard(1, 0x21, 3), 5, WithPlayers<MJ_CMD_S_OutCard>(ReadOutCard)},
        {"sendCard", srv::sendCard(1, srv::kNone, 0x21, 14, true), 8,
         WithPlayers<MJ_CMD_S_SendCard>(ReadSendCard)},
        {"notify", srv::operateNotify(1, 0x08, 0x21, 3), 8,
         WithPlayers<MJ_CMD_S_OperateNotify>(ReadOperateNotify)},
        {"result", srv::operateResult(1, 2, 0x08, 0x21, 0), 7,
         WithPlayers<MJ_CMD_S_OperateResult>(ReadOperateResult)},
        {"hu", srv::huResult(hu), 91, WithPlayers<MJ_CMD_S_HuResult>(ReadHuResult)},
        {"end", srv::gameEnd({}), 399, WithPlayers<MJ_CMD_S_GameEnd>(ReadGameEnd)},
        {"trustee", srv::trustee(2, true), 3, WithPlayers<MJ_CMD_S_Trustee>(ReadTrustee)},
        {"cancel", srv::operateCancel(2, 0x13, 0), 4, WithPlayers<MJ_CMD_S_OperateCancel>(ReadOperateCancel)},
        {"history", srv::historyScore({1, 2, 3, 4}, {5, 6, 7, 8}), 64,
         With<MJ_CMD_S_HistoryScore>(ReadHistoryScore)},
        {"replace", srv::replaceCard(1, 0x41, 0x15, true), 5,
         WithPlayers<MJ_CMD_S_ReplaceCard>(ReadReplaceCard)},
        {"startSend", srv::startSend({0x11, 0x12, 0x13}), 4, With<MJ_CMD_S_StartSend>(ReadStartSend)},
        {"leftCount", Bytes{9}, 1,
         [](const Bytes& b, uint16_t size) {
             // This reader fills a single byte instead of a record type, so it does not fit With
             // and gets its own lambda.
             uint8_t n = 0;
             return ReadLeftCount(b.data(), size, n);
         }},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Checked first and fatally: if the builder made a shorter record, the read below would be
        // told of bytes that are not there.
        ASSERT_EQ(c.record.size(), c.size);
        EXPECT_TRUE(c.read(c.record, static_cast<uint16_t>(c.size)));
        // Only the stated size shrinks; the buffer stays whole. The reader has to refuse on the
        // number it is given. For startSend that number depends on the content: one count byte and
        // three tiles make 4.
        EXPECT_FALSE(c.read(c.record, static_cast<uint16_t>(c.size - 1)));
    }
}

// Neighbouring fields get different values, so a reader that is off by a field shows up as a wrong
// number. Negative and large values also show a wrong width or a lost sign.
TEST(MJMessages, FieldsAreReadAtTheirOffsets) {
    MJ_CMD_S_GameStart start{};
    const Bytes s = srv::gameStart(-7, true, 3, 12, {1, 2, 5, 6}, 2, 3);
    ASSERT_TRUE(ReadGameStart(s.data(), 19, 4, start));
    // The unary plus passes a plain value to the check instead of a reference to the record's
    // field.
    EXPECT_EQ(+start.baseScore, -7);
    EXPECT_EQ(start.twoThrows, 1);
    EXPECT_EQ(+start.bankerChair, 3);
    EXPECT_EQ(start.taskNumber, 12);
    EXPECT_EQ(start.dice[2], 5);
    EXPECT_EQ(start.roundWind, 2);
    EXPECT_EQ(start.roundWindCounter, 3);

    MJ_CMD_S_StartOut out{};
    const Bytes o =
        srv::startOut(2, {13, 13, 14, 13}, {0x11, 0x29}, {Bytes{}, Bytes{0x41, 0x47}, Bytes{}, Bytes{0x48}});
    ASSERT_TRUE(ReadStartOut(o.data(), 56, 4, out));
    EXPECT_EQ(+out.currentChair, 2);
    EXPECT_EQ(out.handCount[2], 14);
    EXPECT_EQ(out.ownHand[1], 0x29);
    EXPECT_EQ(out.flowerCount[1], 2);
    EXPECT_EQ(out.flowers[1][1], 0x47);
    // Chair 3's flower is found in its own row although chairs 0 and 2 have none: each chair has a
    // fixed row, and the rows are not packed together.
    EXPECT_EQ(out.flowers[3][0], 0x48);

    srv::GameEnd e;
    e.endKind = 1;
    e.provider = 2;
    // 0x2000 lies above the low byte, so reading the flags as a single byte would give 0.
    e.flags[3] = 0x2000;
    e.totalTai[1] = 9;
    e.hands[2] = {0x31, 0x32};
    e.score[3] = -40;
    e.baseScore = 50;
    // Too large for 16 bits and negative, so both a narrow and an unsigned read would fail.
    e.gold[0] = -123456789;
    e.baoChair = 1;
    const Bytes eb = srv::gameEnd(e);
    MJ_CMD_S_GameEnd end{};
    ASSERT_TRUE(ReadGameEnd(eb.data(), 399, 4, end));
    EXPECT_EQ(end.endKind, 1);
    EXPECT_EQ(+end.provideChair, 2);
    EXPECT_EQ(+end.huFlags[3], 0x2000u);
    EXPECT_EQ(+end.detail[1].totalTai, 9);
    EXPECT_EQ(end.handCount[2], 2);
    EXPECT_EQ(end.hands[2][1], 0x32);
    EXPECT_EQ(+end.score[3], -40);
    EXPECT_EQ(+end.baseScore, 50);
    EXPECT_EQ(+end.goldChange[0], -123456789);
    EXPECT_EQ(+end.baoChair, 1);

    srv::HuResult h;
    h.provider = 0;
    h.tile = 0x19;
    h.flags[2] = 0x08;
    h.hands[3] = {0x01, 0x02, 0x03};
    const Bytes hb = srv::huResult(h);
    MJ_CMD_S_HuResult hu{};
    ASSERT_TRUE(ReadHuResult(hb.data(), 91, 4, hu));
    EXPECT_EQ(hu.huCard, 0x19);
    EXPECT_EQ(+hu.huFlags[2], 0x08u);
    EXPECT_EQ(hu.handCount[3], 3);
    EXPECT_EQ(hu.hands[3][2], 0x03);
}

// The size passed on is the record's full size, which leaves a value out of range as the reason
// for a refusal. The player count belongs to the case because the same chair can be valid at one
// table and not at another.
struct RangeCase {
    const char* name;
    Bytes record;
    uint16_t players;
    std::function<bool(const Bytes&, uint16_t)> read; // (record, players)
};

template <class T, class F> std::function<bool(const Bytes&, uint16_t)> Ranged(F f) {
    return [f](const Bytes& b, uint16_t players) {
        T out{};
        return f(b.data(), static_cast<uint16_t>(b.size()), players, out);
    };
}

// Some counts are written over after building, so that the record says something the builder was
// not asked for. The offsets used are therefore part of the layout under test and must follow it
// if it changes.
TEST(MJMessages, ValuesOutOfRangeAreRefused) {
    srv::HuResult longHand;
    longHand.provider = 0;
    longHand.tile = 0x11;
    longHand.hands[1] = Bytes(14, 0x11);
    Bytes hu = srv::huResult(longHand);
    // The hand counts start at byte 31, one for each chair. The builder got a full hand of 14, and
    // the count now claims one more.
    hu[31 + 1] = 15; // hand count of chair 1
    Bytes send16 = srv::startSend(Bytes(14, 0x11));
    send16[0] = 15;
    Bytes flowers9 = srv::startOut(0, {14, 13, 13, 13}, {}, {});
    // The flower counts start at byte 20, after the chair (2 bytes), four hand counts and 14 own
    // tiles. Four counts and four rows of eight flowers then fill the 56 bytes, so 9 is one more
    // than a row holds.
    flowers9[20] = 9;
    Bytes endLong = srv::gameEnd({});
    // The hand counts of this record start at byte 265, and chair 3 sits at the table of four used
    // by the case.
    endLong[265 + 3] = 15; // hand count of chair 3
    srv::GameEnd far;
    // Chair 2 exists at a table of four but not at the table of two this record is read for.
    far.provider = 2;
    const Bytes endChair = srv::gameEnd(far);
    const RangeCase cases[] = {
        {"start banker beyond the table", srv::gameStart(1, false, 4, 1, {}, 0, 0), 4,
         Ranged<MJ_CMD_S_GameStart>(ReadGameStart)},
        {"start banker beyond two players", srv::gameStart(1, false, 2, 1, {}, 0, 0), 2,
         Ranged<MJ_CMD_S_GameStart>(ReadGameStart)},
        {"start without banker", srv::gameStart(1, false, srv::kNone, 1, {}, 0, 0), 4,
         Ranged<MJ_CMD_S_GameStart>(ReadGameStart)},
        {"discard of no tile", srv::outCard(1, 0x00, 0), 4, Ranged<MJ_CMD_S_OutCard>(ReadOutCard)},
        {"discard of a byte that is no tile", srv::outCard(1, 0x3A, 0), 4,
         Ranged<MJ_CMD_S_OutCard>(ReadOutCard)},
        {"discard by chair 3 of three", srv::outCard(3, 0x11, 0), 3, Ranged<MJ_CMD_S_OutCard>(ReadOutCard)},
        {"draw to no chair", srv::sendCard(srv::kNone, srv::kNone, 0x11, 14, false), 4,
         Ranged<MJ_CMD_S_SendCard>(ReadSendCard)},
        {"draw with a flower chair beyond", srv::sendCard(0, 5, 0x41, 14, false), 4,
         Ranged<MJ_CMD_S_SendCard>(ReadSendCard)},
        {"draw to a hand of 15", srv::sendCard(0, srv::kNone, 0x11, 15, false), 4,
         Ranged<MJ_CMD_S_SendCard>(ReadSendCard)},
        {"peng and gang at once", srv::operateResult(0, 1, 0x18, 0x11, 0), 4,
         Ranged<MJ_CMD_S_OperateResult>(ReadOperateResult)},
        {"two chi forms at once", srv::operateResult(0, 1, 0x03, 0x11, 0), 4,
         Ranged<MJ_CMD_S_OperateResult>(ReadOperateResult)},
        {"end with a present chair's hand of 15", endLong, 4, Ranged<MJ_CMD_S_GameEnd>(ReadGameEnd)},
        {"end with a provider beyond the table", endChair, 2, Ranged<MJ_CMD_S_GameEnd>(ReadGameEnd)},
        {"weave without provider", srv::operateResult(0, srv::kNone, 0x08, 0x11, 0), 4,
         Ranged<MJ_CMD_S_OperateResult>(ReadOperateResult)},
        {"weave of no tile", srv::operateResult(0, 1, 0x01, 0x00, 0), 4,
         Ranged<MJ_CMD_S_OperateResult>(ReadOperateResult)},
        {"hand of 15 at the win", hu, 4, Ranged<MJ_CMD_S_HuResult>(ReadHuResult)},
        {"trustee of chair 4", srv::trustee(4, true), 4, Ranged<MJ_CMD_S_Trustee>(ReadTrustee)},
        {"cancel of chair 9", srv::operateCancel(9, 0x11, 0), 4,
         Ranged<MJ_CMD_S_OperateCancel>(ReadOperateCancel)},
        {"replace by no chair", srv::replaceCard(srv::kNone, 0x41, 0x11, false), 4,
         Ranged<MJ_CMD_S_ReplaceCard>(ReadReplaceCard)},
        {"replace of no flower", srv::replaceCard(0, 0x00, 0x11, false), 4,
         Ranged<MJ_CMD_S_ReplaceCard>(ReadReplaceCard)},
        {"nine flowers at the start", flowers9, 4, Ranged<MJ_CMD_S_StartOut>(ReadStartOut)},
        {"start of play with a chair beyond", srv::startOut(4, {}, {}, {}), 4,
         Ranged<MJ_CMD_S_StartOut>(ReadStartOut)},
        {"deal of 15 tiles", send16, 4,
         [](const Bytes& b, uint16_t) {
             // A deal holds only the own tiles and no chair, so the player count is ignored.
             MJ_CMD_S_StartSend out{};
             return ReadStartSend(b.data(), static_cast<uint16_t>(b.size()), out);
         }},
        {"deal with a byte that is no tile", srv::startSend({0x11, 0x0A}), 4,
         [](const Bytes& b, uint16_t) {
             MJ_CMD_S_StartSend out{};
             return ReadStartSend(b.data(), static_cast<uint16_t>(b.size()), out);
         }},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.read(c.record, c.players));
    }
    // The forms that look alike but are allowed.
    MJ_CMD_S_OperateResult none{};
    // With operation 0 nothing was taken, so a missing provider and tile 0 are accepted. The same
    // gaps are refused above, where the operation is a peng or a chi.
    const Bytes nobody = srv::operateResult(0, srv::kNone, 0x00, 0x00, 0xFF);
    EXPECT_TRUE(ReadOperateResult(nobody.data(), 7, 4, none));
    MJ_CMD_S_SendCard hidden{};
    // Tile 0 is allowed in a draw, which is how another chair's hidden tile arrives. In a discard
    // it is refused.
    const Bytes other = srv::sendCard(3, srv::kNone, 0x00, 14, false);
    EXPECT_TRUE(ReadSendCard(other.data(), 8, 4, hidden));
    MJ_CMD_S_StartSend deal{};
    // The count byte says 13, so the record needs 14 bytes. Only 10 are left, and it is refused
    // although each tile is valid.
    const Bytes shortDeal = Cut(srv::startSend(Bytes(13, 0x11)), 10);
    EXPECT_FALSE(ReadStartSend(shortDeal.data(), 10, deal));
    // A weave slot beyond the table is the handler's to report; the record itself is whole.
    const Bytes farWeave = srv::operateResult(0, 1, 0x08, 0x11, 4);
    // Slots run from 0 to 3, so 4 is the first one beyond.
    EXPECT_TRUE(ReadOperateResult(farWeave.data(), 7, 4, none));
    // The entries of absent chairs are not read: a two-player hand ends whatever chairs 2 and 3 hold.
    Bytes twoPlayers = srv::gameEnd({});
    twoPlayers[265 + 2] = 200;
    twoPlayers[265 + 3] = 15;
    MJ_CMD_S_GameEnd end{};
    EXPECT_TRUE(ReadGameEnd(twoPlayers.data(), 399, 2, end));
    // The same bytes with three players: chair 2 now takes part, and its count of 200 is refused.
    EXPECT_FALSE(ReadGameEnd(twoPlayers.data(), 399, 3, end));
}

} // namespace
