#include "tests/support/tractor_records.h"

#include <cstddef>

namespace qmtest::tractor {

namespace {

void put32(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v >> 16));
    b.push_back(static_cast<uint8_t>(v >> 24));
}

} // namespace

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

} // namespace qmtest::tractor
