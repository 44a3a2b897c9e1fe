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

// The pictures the tables draw in code (the layouts carry their own), registered with the texture cache
// so that the sprites made from them exist in tests.
void addTablePictures();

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

// The scene snapshot of a playing table (main 100 sub 101). Arrays are by server chair; the three-deck
// record uses index 0 of first and second for the banker's and the players' heart-five break counts.
struct Snapshot {
    int32_t phase = 2;
    Bytes ownHand;
    int32_t callSeconds = 0;
    std::vector<int32_t> bids{-1, -1, -1, -1};
    int32_t latestBid = 0, lowest = 0, highest = 0, callChair = -1;
    uint8_t noPass = 0;
    int32_t plusSeconds = 0, banker = -1;
    Bytes bottom;
    int32_t swapSeconds = 0, trump = -1;
    uint8_t surrender = 0;
    int32_t outSeconds = 0, current = -1, leader = -1, largest = -1, lastWinner = -1, leadColour = -1;
    std::vector<Bytes> table{{}, {}, {}, {}};
    std::vector<Bytes> last{{}, {}, {}, {}};
    Bytes scoreCards;
    uint8_t leadType = 0;
    std::vector<uint32_t> chairPoints{0, 0, 0, 0};
    uint32_t bankerPoints = 0, playerPoints = 0;
    std::vector<uint32_t> first{0, 0, 0, 0}, second{0, 0, 0, 0};
    Bytes permissions = Bytes(6, 0);
    uint8_t throwAK = 0, throwTractorAK = 0;
    Bytes trustee = Bytes(4, 0);
    uint32_t grabScore = 0;
    uint8_t grabbed = 0;
    std::vector<int64_t> running{0, 0, 0, 0};
};
Bytes snapshot(const Shape& shape, const Snapshot& s);

} // namespace qmtest::tractor
