#pragma once
// The tractor tables' server records (main command 200) as a game server writes them, byte by byte from
// the record tables, without the client's decoders: a wrong offset on either side shows as a failing
// test. Two games share the records; Shape names the sizes in which they differ.
#include <cstdint>
#include <vector>

namespace qmtest::tractor {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t kMain = 200;

// The two-deck game (four hands of 33 in the deal) or the three-deck game (three hands of 52).
struct Shape {
    int dealChairs;
    int dealStride;
    bool noPassByte;
};
constexpr Shape kTwoDecks{4, 33, false};
constexpr Shape kThreeDecks{3, 52, true};

// Sub 100: ready, bidding, bottom exchange, trump colour, out card, balance seconds.
Bytes modeConfig(uint32_t ready, uint32_t call, uint32_t swap, uint32_t plus, uint32_t out, uint32_t balance);
// Sub 101: hands[c] is chair c's hand (its size is the chair's count).
Bytes dispatchCard(const Shape& shape, uint32_t faceUpIndex, uint32_t startChair, uint8_t faceUpCard,
                   const std::vector<Bytes>& hands);
// Sub 102.
Bytes callScoreNotify(const Shape& shape, int32_t seconds, int32_t chair, int32_t lowest, int32_t highest,
                      uint8_t noPass = 0);
// Sub 103.
Bytes callScoreInfo(uint32_t chair, int32_t score);

} // namespace qmtest::tractor
