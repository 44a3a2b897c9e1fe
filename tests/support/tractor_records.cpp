/*
 * Builds the tractor games' server records as byte buffers, in two families. The outer functions
 * choose between two layouts by a Shape, and those in namespace first take sizes and offsets from
 * a Game table. Short records are appended field by field; the others start as a zero-filled
 * buffer of the full size and are poked at byte offsets, so a byte that no line writes stays zero.
 * Integers go low byte first. Apart from addTablePictures, which fills the shared texture cache,
 * the functions keep no state between calls.
 */
#include "tests/support/tractor_records.h"

#include <cstddef>
#include <string>

#include "engine/texture_cache.h"

namespace qmtest::tractor {

namespace {

// Appends the low byte first, so 258 becomes 02 01 00 00.
void put32(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v >> 16));
    b.push_back(static_cast<uint8_t>(v >> 24));
}

} // namespace

// Registers the same eight names in each of the eight folders, 64 pictures in all, each with a
// size of 100 by 100. A test has to call this before it builds widgets that look these pictures up
// in the cache.
void addTablePictures() {
    auto& cache = gx::TextureCache::instance();
    for (const char* folder : {"Game/RazevUrud_HW/", "Game/RiriDi_HW/res/", "Game/RerUdo_SCY/", "Game/ZidAzo_SCY/",
                               "Game/RaduZov_DZ/", "Game/DadAr_VADED/", "Game/RediZovu_DodeDa/res/",
                               "Game/RaroRuz_Zaveriv/res/"})
        for (const char* name :
             {"board_timer1.png", "board_timer2.png", "num_timer1.png", "num_timer2.png", "icon_pluscard.png",
              "icon_outLager.png", "img_head.png", "num_getScore.png"})
            cache.addPicture(std::string(folder) + name, gx::Size(100, 100));
}

// Six 32-bit values make 24 bytes, in the order of the parameters.
Bytes modeConfig(uint32_t ready, uint32_t call, uint32_t swap, uint32_t plus, uint32_t out,
                 uint32_t balance) {
    Bytes b;
    for (uint32_t v : {ready, call, swap, plus, out, balance})
        put32(b, v);
    return b;
}

// The record is a 13-byte head, one card slot of dealStride bytes for each chair, then one count
// byte for each chair. With 3 chairs and a stride of 52 that is 13 + 156 + 3 = 172 bytes.
Bytes dispatchCard(const Shape& shape, uint32_t faceUpIndex, uint32_t startChair, uint8_t faceUpCard,
                   const std::vector<Bytes>& hands) {
    Bytes b;
    put32(b, faceUpIndex);
    put32(b, 0xA5A5A5A5); // not read by the table
    put32(b, startChair);
    b.push_back(faceUpCard);
    for (int c = 0; c < shape.dealChairs; ++c) {
        // A chair without an entry in hands gets an empty slot and a count of 0, so a test may
        // pass only the hands it cares about.
        Bytes hand = c < static_cast<int>(hands.size()) ? hands[c] : Bytes();
        hand.resize(static_cast<std::size_t>(shape.dealStride), 0);
        b.insert(b.end(), hand.begin(), hand.end());
    }
    // The count comes from the hand as passed, not from the resized slot: a hand longer than the
    // stride is cut, yet its count byte still gives the full length.
    for (int c = 0; c < shape.dealChairs; ++c)
        b.push_back(c < static_cast<int>(hands.size()) ? static_cast<uint8_t>(hands[c].size()) : 0);
    return b;
}

Bytes callScoreNotify(const Shape& shape, int32_t seconds, int32_t chair, int32_t lowest, int32_t highest,
                      uint8_t noPass) {
    Bytes b;
    for (int32_t v : {seconds, chair, lowest, highest})
        put32(b, static_cast<uint32_t>(v));
    // The record is 16 bytes, or 17 for a shape with the extra byte; without it noPass is ignored.
    if (shape.noPassByte) b.push_back(noPass);
    return b;
}

Bytes callScoreInfo(uint32_t chair, int32_t score) {
    Bytes b;
    put32(b, chair);
    put32(b, static_cast<uint32_t>(score));
    return b;
}

namespace {

// A zero-filled record of fixed size with writers that take a byte offset. The vector's at()
// checks each byte, so a write past the end throws out_of_range instead of growing the record,
// which makes the size given to the constructor part of the layout.
class At {
public:
    explicit At(std::size_t size) : b_(size, 0) {}
    void u8(std::size_t at, uint8_t v) { b_.at(at) = v; }
    void i32(std::size_t at, int32_t v) {
        // The value is made unsigned before the shift, so a negative one gives its two's
        // complement bytes: -1 is written as four FF.
        for (int i = 0; i < 4; ++i)
            b_.at(at + i) = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    }
    void i64(std::size_t at, int64_t v) {
        for (int i = 0; i < 8; ++i)
            b_.at(at + i) = static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i));
    }
    // Copies at most field bytes and leaves the rest of the slot as it was. A long list is cut
    // without an error and cannot run into the next field.
    void bytes(std::size_t at, const Bytes& v, std::size_t field) {
        for (std::size_t i = 0; i < v.size() && i < field; ++i)
            b_.at(at + i) = v[i];
    }
    Bytes take() { return b_; }

private:
    Bytes b_;
};

} // namespace

// The scene record comes in two layouts with the same kinds of fields at different offsets: 528
// bytes without the noPass byte and 557 with it. Values that the chosen layout lacks, such as
// grabScore in the shorter one, are ignored.
Bytes snapshot(const Shape& shape, const Snapshot& s) {
    // The layout follows noPassByte here, while the notices further down test for a stride of 52.
    // A Shape must keep the two in step, with the byte present exactly when the stride is 52, or
    // its records would mix layouts.
    const bool two = !shape.noPassByte;
    const int chairs = shape.dealChairs, stride = shape.dealStride;
    At b(two ? 528 : 557);
    b.i32(0, s.phase);
    // The hand slot starts at 9 in both layouts and its count follows it directly: 9 + 33 = 42 in
    // one, 9 + 52 = 61 in the other.
    b.bytes(9, s.ownHand, static_cast<std::size_t>(stride));
    if (two) {
        b.u8(42, static_cast<uint8_t>(s.ownHand.size()));
        b.i32(43, s.callSeconds);
        for (int c = 0; c < 4; ++c)
            b.i32(47 + 4 * c, s.bids[c]);
        b.i32(63, s.latestBid);
        b.i32(67, s.lowest);
        b.i32(71, s.highest);
        b.i32(75, s.callChair);
        b.i32(79, s.plusSeconds);
        b.i32(83, s.banker);
        b.bytes(87, s.bottom, 9);
        b.u8(96, static_cast<uint8_t>(s.bottom.size()));
        b.i32(97, s.swapSeconds);
        b.i32(101, s.trump);
        b.u8(105, s.surrender);
        b.i32(106, s.outSeconds);
    } else {
        b.u8(61, static_cast<uint8_t>(s.ownHand.size()));
        for (int c = 0; c < 3; ++c)
            b.i32(62 + 4 * c, s.bids[c]);
        b.i32(74, s.latestBid);
        b.i32(78, s.lowest);
        b.i32(82, s.highest);
        b.i32(86, s.callChair);
        b.u8(90, s.noPass);
        b.i32(91, s.callSeconds);
        b.i32(95, s.plusSeconds);
        b.i32(99, s.trump);
        b.i32(103, s.banker);
        b.bytes(107, s.bottom, 6);
        b.u8(113, static_cast<uint8_t>(s.bottom.size()));
        b.i32(114, s.swapSeconds);
        // This clock lies far from the others, just after the points: 493 + 3 * 4 + 8 = 513.
        b.i32(513, s.outSeconds);
    }
    // Five 32-bit values about the current trick take 20 bytes, and the table's card counts follow
    // them.
    const std::size_t trick = two ? 110 : 118;
    b.i32(trick, s.current);
    b.i32(trick + 4, s.leader);
    b.i32(trick + 8, s.largest);
    b.i32(trick + 12, s.lastWinner);
    b.i32(trick + 16, s.leadColour);
    const std::size_t table = trick + 20;
    // The previous trick starts where the table block ends: one count byte and one card slot for
    // each chair. For 4 chairs and a stride of 33 that is 130 + 4 + 132 = 266; for 3 chairs and 52
    // it is 138 + 3 + 156 = 297.
    const std::size_t last = table + chairs + static_cast<std::size_t>(chairs) * stride;
    for (int c = 0; c < chairs; ++c) {
        b.u8(table + c, static_cast<uint8_t>(s.table[c].size()));
        b.bytes(table + chairs + static_cast<std::size_t>(c) * stride, s.table[c],
                static_cast<std::size_t>(stride));
        b.u8(last + c, static_cast<uint8_t>(s.last[c].size()));
        b.bytes(last + chairs + static_cast<std::size_t>(c) * stride, s.last[c],
                static_cast<std::size_t>(stride));
    }
    // The second trick block ends exactly here, at 266 + 136 = 402 or 297 + 159 = 456. A changed
    // stride or chair count would make the blocks overlap these fixed offsets.
    const std::size_t score = two ? 402 : 456;
    b.bytes(score, s.scoreCards, two ? 24 : 36);
    b.u8(two ? 426 : 492, static_cast<uint8_t>(s.scoreCards.size()));
    const std::size_t points = two ? 428 : 493;
    for (int c = 0; c < chairs; ++c)
        b.i32(points + 4 * c, static_cast<int32_t>(s.chairPoints[c]));
    // Both side totals follow the chairs' points directly, at 444 and 448 for four chairs or 505
    // and 509 for three.
    b.i32(points + 4 * chairs, static_cast<int32_t>(s.bankerPoints));
    b.i32(points + 4 * chairs + 4, static_cast<int32_t>(s.playerPoints));
    if (two) {
        b.u8(427, s.leadType);
        for (int c = 0; c < 4; ++c) {
            b.i32(452 + 4 * c, static_cast<int32_t>(s.first[c]));
            b.i32(468 + 4 * c, static_cast<int32_t>(s.second[c]));
        }
        b.bytes(484, s.permissions, 6);
        b.u8(490, s.throwAK);
        b.u8(491, s.throwTractorAK);
    } else {
        // This layout has room for one value of each array, so only element 0 is sent.
        b.i32(517, static_cast<int32_t>(s.first[0]));
        b.i32(521, static_cast<int32_t>(s.second[0]));
        b.i32(525, static_cast<int32_t>(s.grabScore));
        b.u8(529, s.grabbed);
    }
    // One trustee byte for each chair, then one 64-bit total for each chair. These close the
    // record: 496 + 32 = 528, or 533 + 24 = 557.
    const std::size_t trustee = two ? 492 : 530, running = two ? 496 : 533;
    for (int c = 0; c < chairs; ++c) {
        b.u8(trustee + c, s.trustee[c]);
        b.i64(running + 8 * c, s.running[c]);
    }
    return b.take();
}

namespace {

// The notices below recognise the three-chair layout by its slot width alone.
bool ThreeDecks(const Shape& shape) { return shape.dealStride == 52; }

} // namespace

// The 22-byte form carries nine bottom cards at 12 and their count at 21. The 12-byte form ends
// after the bid and ignores bottom.
Bytes plusNotice(const Shape& shape, int32_t seconds, int32_t banker, int32_t bid, const Bytes& bottom) {
    const bool three = ThreeDecks(shape);
    At b(three ? 12 : 22);
    b.i32(0, seconds);
    b.i32(4, banker);
    b.i32(8, bid);
    if (!three) {
        b.bytes(12, bottom, 9);
        b.u8(21, static_cast<uint8_t>(bottom.size()));
    }
    return b.take();
}

// The 9-byte form has no room for banker or bottom, and trump sits at 4. The 19-byte form moves
// trump to 8 to make room for the banker, adds six bottom cards and ignores surrender.
Bytes swapNotice(const Shape& shape, int32_t seconds, int32_t banker, int32_t trump, uint8_t surrender,
                 const Bytes& bottom) {
    if (!ThreeDecks(shape)) {
        At b(9);
        b.i32(0, seconds);
        b.i32(4, trump);
        b.u8(8, surrender);
        return b.take();
    }
    At b(19);
    b.i32(0, seconds);
    b.i32(4, banker);
    b.i32(8, trump);
    b.bytes(12, bottom, 6);
    b.u8(18, static_cast<uint8_t>(bottom.size()));
    return b.take();
}

// Hand and bottom lie back to back with no counts, 33 + 9 = 42 or 52 + 6 = 58 bytes. A shorter
// hand leaves zeros, so the bottom still starts at the stride.
Bytes bankerCards(const Shape& shape, const Bytes& hand, const Bytes& bottom) {
    const auto stride = static_cast<std::size_t>(shape.dealStride);
    const std::size_t bottomField = ThreeDecks(shape) ? 6 : 9;
    At b(stride + bottomField);
    b.bytes(0, hand, stride);
    b.bytes(stride, bottom, bottomField);
    return b.take();
}

// The two forms hold leader and seconds in opposite order, and only the 14-byte one carries
// permissions.
Bytes beginOut(const Shape& shape, int32_t leader, int32_t seconds, const Bytes& permissions) {
    if (ThreeDecks(shape)) {
        At b(8);
        b.i32(0, leader);
        b.i32(4, seconds);
        return b.take();
    }
    At b(14);
    b.i32(0, seconds);
    b.i32(4, leader);
    b.bytes(8, permissions, 6);
    return b.take();
}

// A 27-byte head is followed by just the cards played, so the length varies: five cards make 32
// bytes. Byte 24 stays zero, and the count sits at 25.
Bytes outCard(int32_t next, int32_t player, int32_t leadColour, int32_t winner, int32_t seconds,
              const Bytes& cards, uint8_t trumpKill) {
    At b(27 + cards.size());
    b.i32(0, next);
    b.i32(4, player);
    b.i32(8, -1);
    b.i32(12, leadColour);
    b.i32(16, winner);
    b.i32(20, seconds);
    b.u8(25, static_cast<uint8_t>(cards.size()));
    b.u8(26, trumpKill);
    b.bytes(27, cards, cards.size());
    return b.take();
}

Bytes turnScore(const Shape& shape, const TurnScore& t) {
    const bool three = ThreeDecks(shape);
    const int chairs = shape.dealChairs;
    At b(three ? 42 : 70);
    b.i32(0, t.scorer);
    b.i32(4, static_cast<int32_t>(t.bankerSide));
    b.i32(8, static_cast<int32_t>(t.playerSide));
    b.i32(12, static_cast<int32_t>(t.points));
    b.u8(16, t.quiet);
    for (int c = 0; c < chairs; ++c)
        b.i32(17 + 4 * static_cast<std::size_t>(c),
              static_cast<int32_t>(t.perChair[static_cast<std::size_t>(c)]));
    // The chairs' points start at 17, which puts the level at 17 + 16 = 33 for four chairs and at
    // 17 + 12 = 29 for three. The flag follows it, and the next fixed offsets, 38 and 34, begin
    // right after that.
    const std::size_t level = 17 + 4 * static_cast<std::size_t>(chairs);
    b.i32(level, static_cast<int32_t>(t.level));
    b.u8(level + 4, t.heartFive);
    if (three) {
        b.i32(34, static_cast<int32_t>(t.first[0]));
        b.i32(38, static_cast<int32_t>(t.second[0]));
    } else {
        for (std::size_t c = 0; c < 4; ++c) {
            b.i32(38 + 4 * c, static_cast<int32_t>(t.first[c]));
            b.i32(54 + 4 * c, static_cast<int32_t>(t.second[c]));
        }
    }
    return b.take();
}

// Counts start at 12 and the card slots follow them. Three chairs end at 15 + 156 = 171; four end
// at 16 + 132 = 148, where the six permission bytes begin.
Bytes lastTurn(const Shape& shape, int32_t nextLeader, int32_t winner, int32_t seconds,
               const std::vector<Bytes>& cards, const Bytes& permissions) {
    const bool three = ThreeDecks(shape);
    const int chairs = shape.dealChairs;
    const auto stride = static_cast<std::size_t>(shape.dealStride);
    At b(three ? 171 : 154);
    b.i32(0, nextLeader);
    b.i32(4, winner);
    b.i32(8, seconds);
    const std::size_t first = 12 + static_cast<std::size_t>(chairs);
    // Chairs without an entry keep a zero count and an empty slot.
    for (std::size_t c = 0; c < static_cast<std::size_t>(chairs) && c < cards.size(); ++c) {
        b.u8(12 + c, static_cast<uint8_t>(cards[c].size()));
        b.bytes(first + stride * c, cards[c], stride);
    }
    if (!three) b.bytes(148, permissions, 6);
    return b.take();
}

// The integers start at offset 1, so they are not aligned, and byte 0 stays zero. The bottom cards
// follow the last chair's slot, at 17 + 4 + 132 = 153 or 22 + 3 + 156 = 181, and carry no count.
Bytes grabBottom(const Shape& shape, uint32_t bankerSide, uint32_t playerSide, uint32_t grabScore,
                 int32_t grabber, const std::vector<Bytes>& last, const Bytes& bottom) {
    const bool three = ThreeDecks(shape);
    const auto chairs = static_cast<std::size_t>(shape.dealChairs);
    const auto stride = static_cast<std::size_t>(shape.dealStride);
    At b(three ? 187 : 162);
    b.i32(1, static_cast<int32_t>(bankerSide));
    b.i32(5, static_cast<int32_t>(playerSide));
    b.i32(9, static_cast<int32_t>(grabScore));
    b.i32(three ? 17 : 13, grabber);
    const std::size_t counts = three ? 22 : 17;
    for (std::size_t c = 0; c < chairs && c < last.size(); ++c) {
        b.u8(counts + c, static_cast<uint8_t>(last[c].size()));
        b.bytes(counts + chairs + stride * c, last[c], stride);
    }
    b.bytes(three ? 181 : 153, bottom, three ? 6 : 9);
    return b.take();
}

// The 152-byte form carries result and throwFail; the 165-byte form carries capitulation, outcome
// and bid instead. Whatever the chosen form lacks is dropped.
Bytes balance(const Shape& shape, const Balance& v) {
    const bool three = ThreeDecks(shape);
    const auto chairs = static_cast<std::size_t>(shape.dealChairs);
    At b(three ? 152 : 165);
    b.i32(1, v.bankerSide);
    b.i32(5, v.playerSide);
    b.i32(17, v.base);
    if (three) {
        b.i32(13, static_cast<int32_t>(v.result));
        // Each 64-bit column takes 24 bytes for three chairs, hence 29, 53, 77 and 101. Three flag
        // bytes at 125 bring the last column to 128.
        for (std::size_t c = 0; c < chairs; ++c) {
            b.i64(29 + 8 * c, v.totals[c]);
            b.i64(53 + 8 * c, v.throwFail[c]);
            b.i64(77 + 8 * c, v.card[c]);
            b.i64(101 + 8 * c, v.heart[c]);
            b.u8(125 + c, v.bankrupt[c]);
            b.i64(128 + 8 * c, v.running[c]);
        }
        return b.take();
    }
    b.u8(0, v.capitulation);
    b.i32(9, v.outcome);
    b.i32(21, static_cast<int32_t>(v.bid));
    // Four chairs make each column 32 bytes wide, hence 33, 65 and 97. The flags take 129 to 132,
    // and the last column ends at 165.
    for (std::size_t c = 0; c < chairs; ++c) {
        b.i64(33 + 8 * c, v.totals[c]);
        b.i64(65 + 8 * c, v.card[c]);
        b.i64(97 + 8 * c, v.heart[c]);
        b.u8(129 + c, v.bankrupt[c]);
        b.i64(133 + 8 * c, v.running[c]);
    }
    return b.take();
}

} // namespace qmtest::tractor

namespace qmtest::tractor::first {

// clang-format off
const Game kREZAV{"REZAV", 25, 8, true, 21, 22, 17, 18, 34, -1, -1, -1, 38, -1, 125, 129, 161, 27, -1,
    {34, 35, 51, 55, 59, 63, 67, 68, 72, 76, 84, 85, 86, 90, 94, 98, 118, 122, 222, 226, 326, 350, 351, 367,
     371, 375, -1, -1, 379, -1, 383, 387, 419}};
// Compared with the table above, the hand has 33 slots instead of 25 and the bottom 9 instead of
// 8. Snapshot offsets after the hand therefore move by 8 (34 becomes 42), and those after the
// bottom by 9 (84 becomes 93).
const Game kDORU{"DORU", 33, 9, true, 22, 23, 17, 18, 34, -1, -1, -1, 38, -1, 125, 129, 161, 27, -1,
    {42, 43, 59, 63, 67, 71, 75, 76, 80, 84, 93, 94, 95, 99, 103, 107, 127, 131, 263, 267, 399, 423, 424, 440,
     444, 448, -1, -1, 452, -1, 456, 460, 492}};
// An offset of -1 marks a field that this game's record does not have; Rec skips the write, so the
// builders need no branch for it.
const Game kVADED{"VADED", 25, 8, false, 20, 21, 16, 17, 33, 37, 38, 42, 46, 125, 157, 161, 193, 27, -1,
    {34, 35, 51, 55, 59, 63, 67, 68, 80, 84, 92, -1, 93, 72, 76, 97, 117, 121, 221, 225, 325, 349, 350, 366,
     370, 374, 378, 382, 386, 390, 391, 395, 427}};
// Three snapshot fields of the table above are absent here, 4 + 4 + 1 bytes, which shortens the
// record from 427 to 418. The played-card record has one more byte, at 27, so its cards start at
// 28.
const Game kRediZovuDodeDa{"RediZovuDodeDa", 25, 8, false, 20, 21, 16, 17, 33, -1, -1, -1, 37, 125, 157, 161,
    193, 28, 27,
    {34, 35, 51, 55, 59, 63, 67, 68, 80, 84, 92, -1, 93, 72, 76, 97, 117, 121, 221, 225, 325, 349, 350, 366,
     370, 374, -1, -1, 378, -1, 382, 386, 418}};
// clang-format on

namespace {

// Works like At, but the integer writers ignore a negative offset, which is how a Game table says
// that a field is absent. Offsets are signed for that reason. An offset past the end still throws.
class Rec {
public:
    explicit Rec(std::size_t size) : b_(size, 0) {}
    void u8(int at, uint8_t v) {
        if (at >= 0) b_.at(static_cast<std::size_t>(at)) = v;
    }
    // Takes 64 bits so that signed and unsigned 32-bit arguments both fit; only the low four bytes
    // are written.
    void i32(int at, int64_t v) {
        if (at < 0) return;
        for (int i = 0; i < 4; ++i)
            b_.at(static_cast<std::size_t>(at + i)) = static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i));
    }
    void i64(int at, int64_t v) {
        if (at < 0) return;
        for (int i = 0; i < 8; ++i)
            b_.at(static_cast<std::size_t>(at + i)) = static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i));
    }
    // Unlike the integer writers this has no test for a negative offset, so card fields need a
    // real offset whenever there are cards to write.
    void bytes(int at, const Bytes& v, int field) {
        for (std::size_t i = 0; i < v.size() && static_cast<int>(i) < field; ++i)
            b_.at(static_cast<std::size_t>(at) + i) = v[i];
    }
    // Four chair slots of `width` bytes from `at`, then (when countsAt is not negative) their counts.
    void slots(int at, const std::vector<Bytes>& v, int width, int countsAt) {
        // Writes at most four chairs and leaves missing ones zero. The count is the full length of
        // the list even when the slot cuts it.
        for (std::size_t c = 0; c < 4 && c < v.size(); ++c) {
            bytes(at + static_cast<int>(c) * width, v[c], width);
            u8(countsAt + static_cast<int>(c), static_cast<uint8_t>(v[c].size()));
        }
    }
    Bytes take() { return b_; }

private:
    Bytes b_;
};

} // namespace

// Four slots and then four counts follow the 13-byte head. With 25-card hands the counts start at
// 13 + 100 = 113 and the record has 117 bytes.
Bytes deal(const Game& g, uint32_t faceUpIndex, uint32_t startChair, uint8_t faceUpCard,
           const std::vector<Bytes>& hands) {
    Rec r(static_cast<std::size_t>(13 + 4 * (g.hand + 1)));
    r.i32(0, faceUpIndex);
    // A fixed pattern, not taken from an argument.
    r.i32(4, 0x5A5A5A5A);
    r.i32(8, startChair);
    r.u8(12, faceUpCard);
    r.slots(13, hands, g.hand, 13 + 4 * g.hand);
    return r.take();
}

// The swapFirst games have a surrender byte at 12, which pushes the bottom cards to 13; in the
// others they start at 12.
Bytes swapNotice(const Game& g, int32_t seconds, int32_t banker, int32_t scoreOrTrump, uint8_t surrender,
                 const Bytes& bottom) {
    Rec r(static_cast<std::size_t>(g.swapSize));
    r.i32(0, seconds);
    r.i32(4, banker);
    r.i32(8, scoreOrTrump);
    if (g.swapFirst) r.u8(12, surrender);
    // The cards end just before their count, so their start is worked out backwards: 21 - 8 = 13,
    // or 20 - 8 = 12.
    r.bytes(g.swapCountAt - g.bottom, bottom, g.bottom);
    r.u8(g.swapCountAt, static_cast<uint8_t>(bottom.size()));
    return r.take();
}

// Only games without swapFirst carry the score here, which makes the record 12 bytes instead of 8.
Bytes plusNotice(const Game& g, int32_t seconds, int32_t banker, int32_t score) {
    Rec r(g.swapFirst ? 8 : 12);
    r.i32(0, seconds);
    r.i32(4, banker);
    if (!g.swapFirst) r.i32(8, score);
    return r.take();
}

Bytes bankerCards(const Game& g, const Bytes& hand, const Bytes& bottom) {
    Rec r(static_cast<std::size_t>(g.hand + g.bottom));
    r.bytes(0, hand, g.hand);
    r.bytes(g.hand, bottom, g.bottom);
    return r.take();
}

// The swapFirst games add the trump as a ninth byte; for the others the argument is ignored.
Bytes beginOut(const Game& g, int32_t leader, int32_t seconds, uint8_t trump) {
    Rec r(g.swapFirst ? 9 : 8);
    r.i32(0, leader);
    r.i32(4, seconds);
    if (g.swapFirst) r.u8(8, trump);
    return r.take();
}

// The head ends at outCardsAt and the cards fill the rest. In a game with no heartFive byte
// outHeartAt is -1 and the argument is dropped.
Bytes outCard(const Game& g, int32_t next, int32_t player, int32_t leadColour, int32_t largest, int32_t seconds,
              const Bytes& cards, uint8_t plusKill, uint8_t heartFive) {
    Rec r(static_cast<std::size_t>(g.outCardsAt) + cards.size());
    r.i32(0, next);
    r.i32(4, player);
    r.i32(8, 0x11111111);
    r.i32(12, leadColour);
    r.i32(16, largest);
    r.i32(20, seconds);
    r.u8(25, static_cast<uint8_t>(cards.size()));
    r.u8(26, plusKill);
    r.u8(g.outHeartAt, heartFive);
    r.bytes(g.outCardsAt, cards, static_cast<int>(cards.size()));
    return r.take();
}

// Holds two card slots, each followed by its count. For 25-card hands the tried cards start at 20
// with their count at 45, the played ones at 46 with theirs at 71, 72 bytes in all. Bytes 8 to 11
// stay zero.
Bytes throwFailed(const Game& g, int32_t thrower, int32_t next, int32_t seconds, int32_t colour,
                  const Bytes& tried, const Bytes& played) {
    Rec r(static_cast<std::size_t>(22 + 2 * g.hand));
    r.i32(0, thrower);
    r.i32(4, next);
    r.i32(12, seconds);
    r.i32(16, colour);
    r.bytes(20, tried, g.hand);
    r.u8(20 + g.hand, static_cast<uint8_t>(tried.size()));
    r.bytes(21 + g.hand, played, g.hand);
    r.u8(21 + 2 * g.hand, static_cast<uint8_t>(played.size()));
    return r.take();
}

// One list of writes serves all four games. Where the heart offsets are -1 those three writes do
// nothing, and the record ends after the breaks value.
Bytes turnScore(const Game& g, const TurnScore& t) {
    Rec r(static_cast<std::size_t>(g.turnScoreSize));
    r.i32(0, t.winner);
    r.i32(4, t.bankerSide);
    r.i32(8, t.playerSide);
    r.i32(12, t.points);
    r.u8(g.quietAt, t.quiet);
    for (int c = 0; c < 4; ++c)
        r.i32(g.pointsAt + 4 * c, t.perChair[static_cast<std::size_t>(c)]);
    r.i32(g.levelAt, t.breaks);
    r.u8(g.heartFlagAt, t.heartFive);
    r.i32(g.heartBankerAt, t.heartBanker);
    r.i32(g.heartPlayerAt, t.heartPlayer);
    return r.take();
}

// The counts come before the cards here, at 12 to 15, while deal and revolution put them after.
Bytes lastTurn(const Game& g, int32_t nextLeader, int32_t winner, int32_t seconds, const std::vector<Bytes>& cards) {
    Rec r(static_cast<std::size_t>(16 + 4 * g.hand));
    r.i32(0, nextLeader);
    r.i32(4, winner);
    r.i32(8, seconds);
    r.slots(16, cards, g.hand, 12);
    return r.take();
}

// Counts are at 22, slots at 26 and the bottom cards directly after the fourth slot. With 25-card
// hands and a bottom of 8 the bottom starts at 126 and the record has 134 bytes.
Bytes grabBottom(const Game& g, uint32_t bankerSide, uint32_t playerSide, uint32_t grabbed, int32_t winner,
                 const std::vector<Bytes>& last, const Bytes& bottom) {
    Rec r(static_cast<std::size_t>(26 + 4 * g.hand + g.bottom));
    r.i32(1, bankerSide);
    r.i32(5, playerSide);
    r.i32(9, grabbed);
    r.i32(17, winner);
    r.slots(26, last, g.hand, 22);
    r.bytes(26 + 4 * g.hand, bottom, g.bottom);
    return r.take();
}

Bytes balance(const Game& g, const Balance& b) {
    Rec r(static_cast<std::size_t>(g.balanceSize));
    r.u8(0, b.surrender);
    r.i32(1, b.bankerSide);
    r.i32(5, b.playerSide);
    r.i32(9, b.side);
    r.i32(13, b.code);
    r.i32(17, b.base);
    // The first three columns have the same place in all four games: 29, 61 and 93, each 32 bytes
    // wide. What follows depends on whether the game has a heart column.
    for (int c = 0; c < 4; ++c) {
        const auto k = static_cast<std::size_t>(c);
        r.i64(29 + 8 * c, b.totals[k]);
        r.i64(61 + 8 * c, b.throwFail[k]);
        r.i64(93 + 8 * c, b.card[k]);
        // This test cannot be left to Rec: for chair 1 an absent column would give -1 + 8 = 7, a
        // valid offset, and the write would overwrite the side totals.
        if (g.balanceHeartAt >= 0) r.i64(g.balanceHeartAt + 8 * c, b.heart[k]);
        r.u8(g.bankruptAt + c, b.bankrupt[k]);
        r.i64(g.coinsAt + 8 * c, b.coins[k]);
    }
    return r.take();
}

// Four hand slots start at 0 with no head and their counts follow, so 25-card hands make 104
// bytes.
Bytes revolution(const Game& g, const std::vector<Bytes>& hands) {
    Rec r(static_cast<std::size_t>(4 * g.hand + 4));
    r.slots(0, hands, g.hand, 4 * g.hand);
    return r.take();
}

// Writes the scene record of any of the four games from its offset table. Only the phase at 0 and
// the hand at 9 have fixed places; a value whose table offset is -1 is left out without notice, so
// a test should not expect the client to see it.
Bytes snapshot(const Game& g, const Snapshot& s) {
    const auto& at = g.snap;
    Rec r(static_cast<std::size_t>(at.size));
    r.i32(0, s.phase);
    r.bytes(9, s.hand, g.hand);
    r.u8(at.count, static_cast<uint8_t>(s.hand.size()));
    for (int c = 0; c < 4; ++c)
        r.i32(at.bids + 4 * c, s.bids[static_cast<std::size_t>(c)]);
    r.i32(at.latest, s.called);
    r.i32(at.lowest, s.lowest);
    r.i32(at.highest, s.highest);
    r.i32(at.caller, s.caller);
    r.u8(at.mustCall, s.mustCall);
    r.i32(at.callClock, s.callClock);
    r.i32(at.banker, s.banker);
    r.bytes(at.bottom, s.bottom, g.bottom);
    r.u8(at.bottomCount, static_cast<uint8_t>(s.bottom.size()));
    r.u8(at.surrender, s.surrender);
    r.i32(at.swapClock, s.swapClock);
    r.i32(at.plusClock, s.plusClock);
    r.i32(at.trump, s.trump);
    // The table gives only the start of this run of five 32-bit values, which must stay together
    // and in this order.
    r.i32(at.current, s.current);
    r.i32(at.current + 4, s.leader);
    r.i32(at.current + 8, s.largest);
    r.i32(at.current + 12, s.lastValue);
    r.i32(at.current + 16, s.leadColour);
    r.slots(at.tableCards, s.table, g.hand, at.tableCounts);
    r.slots(at.lastCards, s.last, g.hand, at.lastCounts);
    // The slot holds 24 cards in all four games, but the count byte below gives the number passed
    // in, even beyond 24.
    r.bytes(at.scoreCards, s.scoreCards, 24);
    r.u8(at.scoreCount, static_cast<uint8_t>(s.scoreCards.size()));
    for (int c = 0; c < 4; ++c)
        r.i32(at.points + 4 * c, s.points[static_cast<std::size_t>(c)]);
    r.i32(at.bankerSide, s.bankerSide);
    r.i32(at.playerSide, s.playerSide);
    r.i32(at.outClock, s.outClock);
    r.i32(at.heartBanker, s.heartBanker);
    r.i32(at.heartPlayer, s.heartPlayer);
    r.i32(at.bottomPoints, s.bottomPoints);
    r.u8(at.grabFlag, s.grabbed);
    for (int c = 0; c < 4; ++c) {
        r.u8(at.trustee + c, s.trustee[static_cast<std::size_t>(c)]);
        r.i64(at.running + 8 * c, s.coins[static_cast<std::size_t>(c)]);
    }
    return r.take();
}

} // namespace qmtest::tractor::first
