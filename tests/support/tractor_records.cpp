#include "tests/support/tractor_records.h"

#include <cstddef>
#include <string>

#include "engine/texture_cache.h"

namespace qmtest::tractor {

namespace {

void put32(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v >> 16));
    b.push_back(static_cast<uint8_t>(v >> 24));
}

} // namespace

void addTablePictures() {
    auto& cache = gx::TextureCache::instance();
    for (const char* folder : {"Game/RazevUrud_HW/", "Game/RiriDi_HW/res/"})
        for (const char* name :
             {"board_timer1.png", "board_timer2.png", "num_timer1.png", "num_timer2.png", "icon_pluscard.png",
              "icon_outLager.png", "img_head.png", "num_getScore.png"})
            cache.addPicture(std::string(folder) + name, gx::Size(100, 100));
}

Bytes modeConfig(uint32_t ready, uint32_t call, uint32_t swap, uint32_t plus, uint32_t out,
                 uint32_t balance) {
    Bytes b;
    for (uint32_t v : {ready, call, swap, plus, out, balance})
        put32(b, v);
    return b;
}

Bytes dispatchCard(const Shape& shape, uint32_t faceUpIndex, uint32_t startChair, uint8_t faceUpCard,
                   const std::vector<Bytes>& hands) {
    Bytes b;
    put32(b, faceUpIndex);
    put32(b, 0xA5A5A5A5); // not read by the table
    put32(b, startChair);
    b.push_back(faceUpCard);
    for (int c = 0; c < shape.dealChairs; ++c) {
        Bytes hand = c < static_cast<int>(hands.size()) ? hands[c] : Bytes();
        hand.resize(static_cast<std::size_t>(shape.dealStride), 0);
        b.insert(b.end(), hand.begin(), hand.end());
    }
    for (int c = 0; c < shape.dealChairs; ++c)
        b.push_back(c < static_cast<int>(hands.size()) ? static_cast<uint8_t>(hands[c].size()) : 0);
    return b;
}

Bytes callScoreNotify(const Shape& shape, int32_t seconds, int32_t chair, int32_t lowest, int32_t highest,
                      uint8_t noPass) {
    Bytes b;
    for (int32_t v : {seconds, chair, lowest, highest})
        put32(b, static_cast<uint32_t>(v));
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

class At {
public:
    explicit At(std::size_t size) : b_(size, 0) {}
    void u8(std::size_t at, uint8_t v) { b_.at(at) = v; }
    void i32(std::size_t at, int32_t v) {
        for (int i = 0; i < 4; ++i)
            b_.at(at + i) = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    }
    void i64(std::size_t at, int64_t v) {
        for (int i = 0; i < 8; ++i)
            b_.at(at + i) = static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i));
    }
    void bytes(std::size_t at, const Bytes& v, std::size_t field) {
        for (std::size_t i = 0; i < v.size() && i < field; ++i)
            b_.at(at + i) = v[i];
    }
    Bytes take() { return b_; }

private:
    Bytes b_;
};

} // namespace

Bytes snapshot(const Shape& shape, const Snapshot& s) {
    const bool two = !shape.noPassByte;
    const int chairs = shape.dealChairs, stride = shape.dealStride;
    At b(two ? 528 : 557);
    b.i32(0, s.phase);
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
        b.i32(513, s.outSeconds);
    }
    const std::size_t trick = two ? 110 : 118;
    b.i32(trick, s.current);
    b.i32(trick + 4, s.leader);
    b.i32(trick + 8, s.largest);
    b.i32(trick + 12, s.lastWinner);
    b.i32(trick + 16, s.leadColour);
    const std::size_t table = trick + 20;
    const std::size_t last = table + chairs + static_cast<std::size_t>(chairs) * stride;
    for (int c = 0; c < chairs; ++c) {
        b.u8(table + c, static_cast<uint8_t>(s.table[c].size()));
        b.bytes(table + chairs + static_cast<std::size_t>(c) * stride, s.table[c],
                static_cast<std::size_t>(stride));
        b.u8(last + c, static_cast<uint8_t>(s.last[c].size()));
        b.bytes(last + chairs + static_cast<std::size_t>(c) * stride, s.last[c],
                static_cast<std::size_t>(stride));
    }
    const std::size_t score = two ? 402 : 456;
    b.bytes(score, s.scoreCards, two ? 24 : 36);
    b.u8(two ? 426 : 492, static_cast<uint8_t>(s.scoreCards.size()));
    const std::size_t points = two ? 428 : 493;
    for (int c = 0; c < chairs; ++c)
        b.i32(points + 4 * c, static_cast<int32_t>(s.chairPoints[c]));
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
        b.i32(517, static_cast<int32_t>(s.first[0]));
        b.i32(521, static_cast<int32_t>(s.second[0]));
        b.i32(525, static_cast<int32_t>(s.grabScore));
        b.u8(529, s.grabbed);
    }
    const std::size_t trustee = two ? 492 : 530, running = two ? 496 : 533;
    for (int c = 0; c < chairs; ++c) {
        b.u8(trustee + c, s.trustee[c]);
        b.i64(running + 8 * c, s.running[c]);
    }
    return b.take();
}

} // namespace qmtest::tractor
