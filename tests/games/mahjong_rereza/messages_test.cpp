// RereZa's records both ways: golden bytes read into the right fields and written back byte for byte,
// and every record short of its layout or naming a chair, count, tile or weave off the table refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/mahjong/rereza/xjmj_messages.h"
#include "tests/support/mj_rereza_records.h"

namespace {

using namespace xjmj;
namespace srv = qmtest::xj;
using Bytes = std::vector<uint8_t>;

// The buffer is three bytes longer than the record and filled with 0xEE, then cut to the count
// Write reports. A refused write gives an empty vector, and a count that is too long leaves 0xEE
// bytes at the end, so comparing the result with the expected bytes checks length and content
// together.
template <class T> Bytes Written(const T& r) {
    Bytes out(sizeof(T) + 3, 0xEE);
    const uint16_t n = Write(r, out.data(), static_cast<uint16_t>(out.size()));
    out.resize(n);
    return out;
}

// Packed fields are read by value.
template <class T> T V(T v) { return v; }

// The readers take a 16-bit length. The longest record in these tests is 518 bytes, so the
// narrowing loses nothing.
uint16_t Size(const Bytes& b) { return static_cast<uint16_t>(b.size()); }

// Three steps share one set of hand-written bytes: the srv builders must produce them, the readers
// must find the right fields in them, and Written must give them back. The bytes therefore stay
// literal; deriving them from a builder or from Write would let the same layout mistake pass on
// both sides.
TEST(XjMessages, GoldenBytesOfTheSmallRecordsReadAndWrittenBack) {
    // Written out from the record tables, field by field.
    const Bytes config = {0x0A, 0, 0, 0, 0, 0, 0, 0, 1, 12, 20, 15, 10, 1, 1};
    // Numbers are little-endian: eight bytes of base score, one byte, then the banker chair 02 00
    // at offset 9. The two magic tiles follow at 15 and 16 and the four dice at 17 to 20, which
    // makes 21 bytes.
    const Bytes start = {0x05, 0, 0, 0, 0, 0, 0, 0, 1, 0x02, 0x00, 0xFF, 1, 2, 1, 0x05, 0x41, 1, 2, 3, 4};
    // The two tile lists have eight fixed slots each, whatever the count says: new tiles from
    // offset 3, flowers from offset 11. With a count of 2 the other six slots of each list stay
    // zero, and the record is still 2 + 1 + 8 + 8 = 19 bytes.
    const Bytes replace = {0x01, 0x00, 2, 0x11, 0x12, 0, 0, 0, 0, 0, 0, 0x41, 0x45, 0, 0, 0, 0, 0, 0};
    const Bytes send = {0x03, 0x00, 0x27, 0x90, 0, 0, 0x07, 0x00};
    const Bytes notify = {0x01, 0x00, 0x0F, 0x15, 0x03, 0x00};
    const Bytes result = {0x02, 0x00, 0x01, 0x00, 0x08, 0x01, 0x15, 0x15, 0x05, 0x00};
    const Bytes hu = {0x00, 0x00, 0x01, 0x00, 0x33, 0x08, 0x00, 0x00, 0x00};
    // Hand index 12, position 2 and weave index 1 are neighbouring single bytes. They are given
    // different values so that swapping two of them in a builder or reader shows up.
    const Bytes recycle = {0x02, 0x00, 0x16, 0x0C, 0x02, 0x01, 0xA0, 0x19, 0x04, 0x00};
    // The builders are compared before the readers run, because the later tests in this file use
    // builder output as their good records.
    EXPECT_EQ(srv::gameConfig(10, 12, 15, 10, 1), config);
    srv::Start s;
    s.baseScore = 5;
    s.banker = 2;
    s.roundWind = 1;
    s.roundWindCounter = 2;
    s.magic[0] = 0x05;
    s.magic[1] = 0x41;
    // The task number 255, the show flag and the dice 1 to 4 are not set above; they come from the
    // builder's side and must match the literal bytes too.
    EXPECT_EQ(srv::gameStart(s), start);
    EXPECT_EQ(srv::replaceCard(1, {0x11, 0x12}, {0x41, 0x45}), replace);
    EXPECT_EQ(srv::sendCard(3, 0x27, 0x90, 7), send);
    EXPECT_EQ(srv::operateNotify(1, 0x0F, 0x15, 3), notify);
    EXPECT_EQ(srv::operateResult(2, 1, 0x08, 1, {0x15, 0x15, 0x05, 0}), result);
    EXPECT_EQ(srv::huResult(0, 1, 0x33, 0x08), hu);
    EXPECT_EQ(srv::recycleMagic(2, 0x16, 12, 2, 1, 0xA0, 0x19, 4), recycle);

    // The target starts zeroed, so a field the reader skips fails its check or the write-back. The
    // byte 20 at offset 10 has no check of its own here; comparing the written record with the
    // whole literal covers it.
    RereZa_CMD_S_GameConfig c{};
    ASSERT_TRUE(ReadGameConfig(config.data(), Size(config), c));
    EXPECT_EQ(V(c.baseScore), 10);
    EXPECT_EQ(V(c.readyTime), 12);
    EXPECT_EQ(V(c.discardTime), 15);
    EXPECT_EQ(V(c.operateTime), 10);
    EXPECT_EQ(V(c.testSwitch), 1);
    EXPECT_EQ(Written(c), config);

    RereZa_CMD_S_GameStart g{};
    // The 4 is the number of chairs at the table. The reader holds the banker chair against it:
    // chair 2 passes here, while on a table of two it is refused, as the refusal test below shows.
    ASSERT_TRUE(ReadGameStart(start.data(), Size(start), 4, g));
    EXPECT_EQ(V(g.baseScore), 5);
    EXPECT_EQ(V(g.bankerChair), 2);
    EXPECT_EQ(V(g.taskNumber), 255);
    EXPECT_EQ(V(g.roundWind), 1);
    EXPECT_EQ(V(g.roundWindCounter), 2);
    EXPECT_EQ(V(g.showRoundWind), 1);
    EXPECT_EQ(V(g.magicCard[0]), 0x05);
    EXPECT_EQ(V(g.magicCard[1]), 0x41);
    EXPECT_EQ(V(g.dice[3]), 4);
    EXPECT_EQ(Written(g), start);

    RereZa_CMD_S_ReplaceCard rc{};
    ASSERT_TRUE(ReadReplaceCard(replace.data(), Size(replace), 4, rc));
    EXPECT_EQ(V(rc.chair), 1);
    EXPECT_EQ(V(rc.count), 2);
    EXPECT_EQ(V(rc.newCards[1]), 0x12);
    EXPECT_EQ(V(rc.flowers[1]), 0x45);
    EXPECT_EQ(Written(rc), replace);

    RereZa_CMD_S_SendCard sc{};
    ASSERT_TRUE(ReadSendCard(send.data(), Size(send), 4, sc));
    EXPECT_EQ(V(sc.currentChair), 3);
    EXPECT_EQ(V(sc.card), 0x27);
    EXPECT_EQ(V(sc.operateMask), 0x90);
    EXPECT_EQ(V(sc.taiCount), 7);
    // The two zero bytes between the mask and the tai count are not checked by name; only this
    // write-back shows that they keep their place.
    EXPECT_EQ(Written(sc), send);

    RereZa_CMD_S_OperateNotify on{};
    ASSERT_TRUE(ReadOperateNotify(notify.data(), Size(notify), 4, on));
    EXPECT_EQ(V(on.resumeChair), 1);
    EXPECT_EQ(V(on.operateMask), 0x0F);
    EXPECT_EQ(V(on.operateCard), 0x15);
    EXPECT_EQ(V(on.taiCount), 3);
    EXPECT_EQ(Written(on), notify);

    // The name is orr because "or" is a reserved operator word in C++.
    RereZa_CMD_S_OperateResult orr{};
    ASSERT_TRUE(ReadOperateResult(result.data(), Size(result), 4, orr));
    EXPECT_EQ(V(orr.operateChair), 2);
    EXPECT_EQ(V(orr.provideChair), 1);
    EXPECT_EQ(V(orr.operateCode), 0x08);
    EXPECT_EQ(V(orr.weaveIndex), 1);
    EXPECT_EQ(V(orr.cards[2]), 0x05);
    EXPECT_EQ(Written(orr), result);

    RereZa_CMD_S_HuResult h{};
    ASSERT_TRUE(ReadHuResult(hu.data(), Size(hu), 4, h));
    EXPECT_EQ(V(h.winner), 0);
    EXPECT_EQ(V(h.provideChair), 1);
    EXPECT_EQ(V(h.huCard), 0x33);
    // The flags fill four bytes, offsets 5 to 8, and are unsigned, hence the unsigned literal.
    EXPECT_EQ(V(h.huFlags), 0x08u);
    EXPECT_EQ(Written(h), hu);

    RereZa_CMD_S_RecycleMagic rm{};
    ASSERT_TRUE(ReadRecycleMagic(recycle.data(), Size(recycle), 4, rm));
    EXPECT_EQ(V(rm.chair), 2);
    EXPECT_EQ(V(rm.realCard), 0x16);
    EXPECT_EQ(V(rm.handIndex), 12);
    EXPECT_EQ(V(rm.position), 2);
    EXPECT_EQ(V(rm.weaveIndex), 1);
    EXPECT_EQ(V(rm.operateMask), 0xA0);
    EXPECT_EQ(V(rm.operateCard), 0x19);
    EXPECT_EQ(V(rm.taiCount), 4);
    EXPECT_EQ(Written(rm), recycle);
}

TEST(XjMessages, TheClientsRecordsPutTheWeaveIndexFirst) {
    // A peng of 0x15 by a player with one weave, a magic 0x05 standing in.
    const RereZa_CMD_C_OperateCard peng{1, 0x08, 0x15, {0x15, 0x15, 0x05, 0}};
    EXPECT_EQ(Written(peng), (Bytes{1, 0x08, 0x15, 0x15, 0x15, 0x05, 0}));
    // Index 255 with code 0 is the pass: it names no weave, and its tile and four card slots are
    // zero. The empty braces zero the cards, so nothing undefined is sent.
    const RereZa_CMD_C_OperateCard pass{255, 0, 0, {}};
    EXPECT_EQ(Written(pass), (Bytes{255, 0, 0, 0, 0, 0, 0}));
    // In this record the weave index comes last, not first: real tile, hand index, position, weave
    // index. It is four bytes, in the same order as those fields have in the server's recycle
    // record.
    const RereZa_CMD_C_RecycleMagic recycle{0x16, 12, 2, 1};
    EXPECT_EQ(Written(recycle), (Bytes{0x16, 12, 2, 1}));
    RereZa_CMD_C_OperateCard back{};
    const Bytes bytes = Written(peng);
    ASSERT_TRUE(ReadOperateCard(bytes.data(), Size(bytes), back));
    // The record needs seven bytes and gets six. Write must answer 0 and must not begin a partial
    // record, which the untouched 0xEE in the first byte shows.
    EXPECT_EQ(Written(back), bytes);
    // A buffer too small takes nothing.
    uint8_t small[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_EQ(Write(peng, small, sizeof small), 0);
    EXPECT_EQ(small[0], 0xEE);
}

// Offsets are spelled as base + chair * stride, so a failure points at the table that moved. The
// values sit mostly at chairs 1 to 3, since chair 0 would hide a wrong stride.
TEST(XjMessages, GoldenOffsetsOfTheLargeRecordsAndSnapshots) {
    srv::End e;
    e.taskDone = 1;
    e.winner = 2;
    e.provider = 1;
    e.chengbao = 1;
    e.tile = 0x27;
    e.flags = 0x08;
    e.bankrupt = {0, 0, 0, 1};
    e.tai[2] = {5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4};
    e.hands[2] = {0x05, 0x05, 0x27};
    e.score = {-3, -2, 5, 0};
    e.baseScore = 9;
    e.gold = {-30, -20, 50, 0};
    const Bytes end = srv::gameEnd(e);
    ASSERT_EQ(end.size(), 184u);
    EXPECT_EQ(end[2], 2);
    EXPECT_EQ(end[6], 1);
    EXPECT_EQ(end[10], 0x27);
    EXPECT_EQ(end[12], 0x08);
    EXPECT_EQ(end[19], 1);
    // Each chair has twelve tai bytes from offset 20, so chair 2 starts at 44 and its last entry
    // is at 55. Four chairs take 48 bytes, which puts the hand counts at 68.
    EXPECT_EQ(end[20 + 2 * 12], 5);
    EXPECT_EQ(end[20 + 2 * 12 + 11], 4);
    // The count is not set in the test; the builder takes it from the three tiles in hands[2].
    EXPECT_EQ(end[68 + 2], 3);
    EXPECT_EQ(end[72 + 2 * 14 + 2], 0x27);
    EXPECT_EQ(end[128 + 8], 5);
    EXPECT_EQ(end[144], 9);
    // Gold entries are eight bytes wide, so chair 2 is at 152 + 16 = 168. Scores are only four
    // bytes wide, which is why the same chair is at 128 + 8 above.
    EXPECT_EQ(end[152 + 16], 50);
    RereZa_CMD_S_GameEnd r{};
    ASSERT_TRUE(ReadGameEnd(end.data(), Size(end), 4, r));
    EXPECT_EQ(V(r.winner), 2);
    EXPECT_EQ(V(r.chengbaoChair), 1);
    EXPECT_EQ(V(r.tai[2][11]), 4);
    EXPECT_EQ(V(r.hands[2][2]), 0x27);
    // A negative value shows that scores are read as signed; the gold change below does the same
    // for the wider field.
    EXPECT_EQ(V(r.score[0]), -3);
    EXPECT_EQ(V(r.goldChange[1]), -20);
    EXPECT_EQ(Written(r), end);

    srv::Snapshot s;
    s.baseScore = 7;
    s.banker = 1;
    s.current = 2;
    s.magic[0] = 0x05;
    s.magic[1] = 0x06;
    s.leftCount = 80;
    s.offerTile = 0x13;
    s.offerMask = 0x20;
    s.outChair = 3;
    s.outTile = 0x22;
    s.discards[3] = {0x22};
    s.handCount = {13, 13, 11, 13};
    s.ownHand = {0x01, 0x02};
    s.flowers[1] = {0x41};
    s.weaves[2] = {{0x08, 0x13, 1, 1, {0x13, 0x13, 0x05, 0}}};
    s.tai = 6;
    s.elapsedMs = 4000;
    s.trustee = {0, 0, 1, 0};
    const Bytes play = srv::statusPlay(s);
    ASSERT_EQ(play.size(), 518u);
    EXPECT_EQ(play[13], 1);
    EXPECT_EQ(play[15], 2);
    EXPECT_EQ(play[17], 0x05);
    EXPECT_EQ(play[24], 0x13);
    EXPECT_EQ(play[25], 0x20);
    EXPECT_EQ(play[26], 3);
    EXPECT_EQ(play[28], 0x22);
    EXPECT_EQ(play[29 + 3], 1);
    // Each chair has 64 discard slots whatever its count, so chair 3 starts at 33 + 192 = 225, and
    // the four tables end at 289 where the hand counts begin.
    EXPECT_EQ(play[33 + 3 * 64], 0x22);
    EXPECT_EQ(play[289 + 2], 11);
    EXPECT_EQ(play[293 + 1], 0x02);
    EXPECT_EQ(play[312 + 8], 0x41);
    EXPECT_EQ(play[344 + 2], 1);
    // A chair has room for four weaves of ten bytes, hence the stride of 40. Within a weave the
    // tile is at offset 1 and the four cards start at offset 6, so the third card is at offset 8.
    EXPECT_EQ(play[348 + 2 * 40 + 1], 0x13);
    EXPECT_EQ(play[348 + 2 * 40 + 8], 0x05);
    EXPECT_EQ(play[508], 6);
    // 4000 ms is 0x0FA0; the low byte A0 is at 510 and the high byte 0F at 511.
    EXPECT_EQ(play[510 + 1], 0x0F);
    EXPECT_EQ(play[514 + 2], 1);
    RereZa_CMD_S_StatusPlay p{};
    ASSERT_TRUE(ReadStatusPlay(play.data(), Size(play), 4, p));
    EXPECT_EQ(V(p.currentChair), 2);
    EXPECT_EQ(V(p.weaves[2][0].cbCardData[2]), 0x05);
    EXPECT_EQ(V(p.weaves[2][0].wProvideUser), 1);
    EXPECT_EQ(V(p.elapsedMs), 4000u);
    EXPECT_EQ(Written(p), play);

    const Bytes dice = srv::statusDice(s);
    ASSERT_EQ(dice.size(), size_t{kStatusDiceSize});
    // A third tile is added so that the last own-hand byte checked, offset 23 + 2 = 25, holds
    // something other than zero.
    s.ownHand = {0x01, 0x02, 0x03};
    const Bytes deal = srv::statusDeal(s);
    ASSERT_EQ(deal.size(), 37u);
    EXPECT_EQ(deal[9], 1);
    EXPECT_EQ(deal[15], 0x05);
    EXPECT_EQ(deal[22], 3);
    EXPECT_EQ(deal[25], 0x03);
    RereZa_CMD_S_StatusDeal d{};
    ASSERT_TRUE(ReadStatusDeal(deal.data(), Size(deal), 4, d));
    EXPECT_EQ(Written(d), deal);
    // The dice snapshot is read into the same struct as the deal snapshot but is a shorter record.
    // Written returns the full deal layout, so only its first kStatusDiceSize bytes are compared.
    RereZa_CMD_S_StatusDeal d101{};
    ASSERT_TRUE(ReadStatusDice(dice.data(), Size(dice), 4, d101));
    const Bytes d101Bytes = Written(d101);
    EXPECT_EQ(Bytes(d101Bytes.begin(), d101Bytes.begin() + kStatusDiceSize), dice);

    s.flowerChair = 3;
    const Bytes flower = srv::statusFlower(s);
    ASSERT_EQ(flower.size(), 75u);
    EXPECT_EQ(flower[11], 3);
    EXPECT_EQ(flower[17], 0x05);
    EXPECT_EQ(flower[23], 80);
    EXPECT_EQ(flower[24], 3);
    EXPECT_EQ(flower[39 + 1], 1);
    // Flowers have eight slots a chair, so chair 1 starts at 43 + 8 = 51. The four chairs end at
    // 75, the size of the record.
    EXPECT_EQ(flower[43 + 8], 0x41);
    RereZa_CMD_S_StatusFlower f{};
    ASSERT_TRUE(ReadStatusFlower(flower.data(), Size(flower), 4, f));
    EXPECT_EQ(Written(f), flower);

    const Bytes free = srv::statusFree(3, true, true);
    ASSERT_EQ(free.size(), 12u);
    RereZa_CMD_S_StatusFree fr{};
    ASSERT_TRUE(ReadStatusFree(free.data(), Size(free), fr));
    EXPECT_EQ(V(fr.baseScore), 3);
    EXPECT_EQ(V(fr.showRoundWind), 1);
    EXPECT_EQ(Written(fr), free);

    const Bytes out = srv::startOut(1, 0x10, {13, 14, 13, 13}, {0x01, 0x05}, {Bytes{}, Bytes{0x42}, Bytes{}, Bytes{}}, 2);
    ASSERT_EQ(out.size(), 59u);
    RereZa_CMD_S_StartOut so{};
    ASSERT_TRUE(ReadStartOut(out.data(), Size(out), 4, so));
    EXPECT_EQ(V(so.currentChair), 1);
    EXPECT_EQ(V(so.operateMask), 0x10);
    EXPECT_EQ(V(so.handCount[1]), 14);
    EXPECT_EQ(V(so.ownHand[1]), 0x05);
    EXPECT_EQ(V(so.flowerCount[1]), 1);
    EXPECT_EQ(V(so.flowers[1][0]), 0x42);
    EXPECT_EQ(V(so.taiCount), 2);
    EXPECT_EQ(Written(so), out);
}

// Each reader over a good record, cut short by one byte, and bent in one field.
struct Refusal {
    const char* name;
    Bytes good;
    // Calls one reader with its table size and a throwaway record; only the verdict is kept, so
    // readers of different record types fit in one list.
    std::function<bool(const Bytes&)> read;
    std::vector<std::pair<size_t, uint8_t>> bends; // each one alone makes the record refused
};

// The good records must be valid for a table of two, since a bend proves something only if nothing
// else in the record is refused. That is why the hand counts of chairs 2 and 3 are zero.
TEST(XjMessages, ShortAndOffTheTableRecordsAreRefused) {
    srv::Start start;
    start.banker = 1;
    srv::Snapshot snap;
    snap.banker = 1;
    snap.current = 1;
    snap.ownHand = {0x01, 0x02};
    snap.handCount = {13, 14, 0, 0};
    snap.discards[0] = {0x11};
    snap.flowers[0] = {0x41};
    snap.weaves[0] = {{0x08, 0x13, 1, 1, {0x13, 0x13, 0x13, 0}}};
    const uint16_t two = 2; // a two-player table: chairs 2 and 3 are off it
    // Bends are pairs of byte offset and new value, chosen just past a limit where there is one:
    // chair 2 of two, hand count 15 over 14 slots, 65 discards over 64, weave index 4 of 0 to 3.
    // Others put a zero or a value that is no tile inside a counted list, or set two operation
    // bits at once, such as 0x18 for 0x08 and 0x10. A change of layout moves these offsets.
    const std::vector<Refusal> cases = {
        {"game start", srv::gameStart(start),
         [&](const Bytes& b) { RereZa_CMD_S_GameStart r; return ReadGameStart(b.data(), Size(b), two, r); },
         {{9, 2}, {15, 0x0A}, {16, 0x50}}},
        {"replace card", srv::replaceCard(1, {0x11}, {0x41}),
         [&](const Bytes& b) { RereZa_CMD_S_ReplaceCard r; return ReadReplaceCard(b.data(), Size(b), two, r); },
         {{0, 2}, {2, 9}, {11, 0x00}, {3, 0x4F}}},
        {"start out", srv::startOut(1, 0, {13, 14, 0, 0}, {0x01}, {Bytes{0x41}, Bytes{}, Bytes{}, Bytes{}}, 0),
         [&](const Bytes& b) { RereZa_CMD_S_StartOut r; return ReadStartOut(b.data(), Size(b), two, r); },
         {{0, 2}, {4, 15}, {21, 9}, {25, 0x0A}, {7, 0x3A}}},
        {"send card", srv::sendCard(1, 0x11, 0, 0),
         [&](const Bytes& b) { RereZa_CMD_S_SendCard r; return ReadSendCard(b.data(), Size(b), two, r); },
         {{0, 2}, {2, 0x0A}}},
        {"operate notify", srv::operateNotify(1, 0x08, 0x11, 0),
         [&](const Bytes& b) { RereZa_CMD_S_OperateNotify r; return ReadOperateNotify(b.data(), Size(b), two, r); },
         {{0, 3}, {3, 0x5A}}},
        {"operate result", srv::operateResult(1, 0, 0x08, 0, {0x11, 0x11, 0x11, 0}),
         [&](const Bytes& b) { RereZa_CMD_S_OperateResult r; return ReadOperateResult(b.data(), Size(b), two, r); },
         {{0, 2}, {2, 3}, {5, 4}, {6, 0}, {7, 0x3F}, {4, 0x18}}},
        {"hu result", srv::huResult(1, 0, 0x11, 1),
         [&](const Bytes& b) { RereZa_CMD_S_HuResult r; return ReadHuResult(b.data(), Size(b), two, r); },
         {{0, 2}, {2, 5}, {4, 0x0B}}},
        {"game end", srv::gameEnd(srv::End{}),
         [&](const Bytes& b) { RereZa_CMD_S_GameEnd r; return ReadGameEnd(b.data(), Size(b), two, r); },
         {{2, 2}, {4, 3}, {68, 15}, {10, 0x0C}}},
        {"recycle", srv::recycleMagic(1, 0x11, 13, 2, 0, 0, 0, 0),
         [&](const Bytes& b) { RereZa_CMD_S_RecycleMagic r; return ReadRecycleMagic(b.data(), Size(b), two, r); },
         {{0, 2}, {2, 0}, {3, 14}, {4, 0}, {4, 4}, {5, 4}, {7, 0x3B}}},
        {"free", srv::statusFree(1, true, true),
         [&](const Bytes& b) { RereZa_CMD_S_StatusFree r; return ReadStatusFree(b.data(), Size(b), r); },
         {}},
        {"dice", srv::statusDice(snap),
         [&](const Bytes& b) { RereZa_CMD_S_StatusDeal r; return ReadStatusDice(b.data(), Size(b), two, r); },
         {{9, 2}, {15, 0x0A}}},
        {"deal", srv::statusDeal(snap),
         [&](const Bytes& b) { RereZa_CMD_S_StatusDeal r; return ReadStatusDeal(b.data(), Size(b), two, r); },
         {{9, 2}, {22, 15}, {23, 0x0A}}},
        {"flower", srv::statusFlower(snap),
         [&](const Bytes& b) { RereZa_CMD_S_StatusFlower r; return ReadStatusFlower(b.data(), Size(b), two, r); },
         {{11, 2}, {24, 15}, {39, 9}, {43, 0x00}}},
        {"play", srv::statusPlay(snap),
         [&](const Bytes& b) { RereZa_CMD_S_StatusPlay r; return ReadStatusPlay(b.data(), Size(b), two, r); },
         {{13, 2}, {15, 2}, {26, 2}, {28, 0x0A}, {29, 65}, {33, 0}, {289, 15}, {308, 9}, {344, 5},
          {348, 0x03}, {349, 0x00}, {352, 2}, {354, 0x3A}}},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // The unbent record has to pass first; otherwise the refusals below could have some other
        // cause.
        EXPECT_TRUE(c.read(c.good));
        EXPECT_FALSE(c.read(Bytes(c.good.begin(), c.good.end() - 1))) << "one byte short";
        for (const auto& [at, value] : c.bends) {
            // A fresh copy for each bend, so an earlier bend cannot cause the refusal expected
            // from a later one.
            Bytes bent = c.good;
            bent[at] = value;
            EXPECT_FALSE(c.read(bent)) << "byte " << at << " = " << int(value);
        }
    }
    // A game start of 20 bytes is refused, 21 starts the hand.
    const Bytes g = srv::gameStart(start);
    RereZa_CMD_S_GameStart r{};
    // The buffer holds all 21 bytes in both calls and only the stated length differs, so the
    // reader must go by that length.
    EXPECT_FALSE(ReadGameStart(g.data(), 20, 4, r));
    EXPECT_TRUE(ReadGameStart(g.data(), 21, 4, r));
}

} // namespace
