#pragma once
// The two SFT games' server records (main command 200) and scene-state records as a game server writes
// them, field by field from the record tables, without the client's decoders: a wrong offset on either
// side shows as a failing test. Records are packed and little-endian.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace qmtest::sft {

using Bytes = std::vector<uint8_t>;
using Cards = std::vector<uint8_t>;
template <class T> using PerChair = std::array<T, 4>;
constexpr uint16_t kNone = 0xFFFF;

// The cards of a list in a fixed field of 54 bytes (the rest zero).
void putCards(Bytes& b, const Cards& cards, size_t field = 54);

// Little-endian writers of the record fields.
namespace write {
inline void put8(Bytes& b, uint8_t v) { b.push_back(v); }
inline void put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void put64(Bytes& b, uint64_t v) {
    for (int i = 0; i < 8; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void putFloat(Bytes& b, float f) {
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    put32(b, bits);
}
inline void zeros(Bytes& b, size_t n) { b.insert(b.end(), n, 0); }
template <class T> void put32s(Bytes& b, const PerChair<T>& v) {
    for (T x : v)
        put32(b, static_cast<uint32_t>(x));
}
} // namespace write

// The middle of a snapshot of play the shedding template reads alike: the trustee flags, the chair of
// the play on the table with its count and cards, the own hand and every hand's count; `field` slots a
// list.
void putTableAndHands(Bytes& b, const PerChair<uint8_t>& trustee, uint16_t turnChair, const Cards& turnCards,
                      const Cards& hand, const PerChair<uint8_t>& counts, size_t field);

// The records the shedding template reads alike for every game.
Bytes trustee(uint16_t chair, bool on);               // sub 104
Bytes winScore(const PerChair<int32_t>& scores);      // sub 105
Bytes drawCard(const PerChair<uint8_t>& cards);       // sub 111
Bytes swapRoomScore(const PerChair<int64_t>& scores); // sub 112
Bytes statusFree(uint16_t chair);
// Sub 113 with hands of `field` slots: own row at chair `hands` index; counts default to the sizes of
// the rows.
Bytes dispatch(int32_t deckPosition, uint8_t drawn, uint16_t first, const PerChair<Cards>& hands,
               const PerChair<uint8_t>* counts, size_t field);

namespace dy {
// Sub 101.
struct OutCard {
    Cards cards;
    uint8_t count = 0xFF; // 0xFF: the size of cards
    bool mayPass = false;
    uint16_t player = 0, current = kNone;
    uint8_t seconds = 15;
    int32_t turnScore = 0, tribute = 0;
    uint16_t finished = 0, first = kNone, second = kNone;
    PerChair<int32_t> tributeTotal{};
};
Bytes outCard(const OutCard& m);
// Sub 102.
Bytes passCard(bool newTurn, uint16_t current, uint16_t passer, int32_t turnScore, uint8_t seconds,
               bool mayPass);
// Sub 103.
struct Conclude {
    int32_t baseScore = 0;
    PerChair<int32_t> coins{};
    PerChair<uint16_t> order{kNone, kNone, kNone, kNone};
    PerChair<int32_t> total{}, score{}, bonus{}, tribute{};
    PerChair<uint8_t> bankrupt{};
};
Bytes conclude(const Conclude& m);
using sft::drawCard;
using sft::statusFree;
using sft::swapRoomScore;
using sft::trustee;
using sft::winScore;
// Sub 113: own row at chair `hands` index; counts default to the sizes of the rows.
inline Bytes dispatch(int32_t deckPosition, uint8_t drawn, uint16_t first, const PerChair<Cards>& hands,
                      const PerChair<uint8_t>* counts = nullptr) {
    return sft::dispatch(deckPosition, drawn, first, hands, counts, 54);
}
Bytes firstOut(uint8_t seconds);                                             // sub 115
Bytes config(float fly, float deckStep, float handStep, uint8_t outSeconds); // sub 117
struct StatusPlay {
    uint16_t current = kNone;
    uint8_t seconds = 15;
    uint16_t finished = 0;
    PerChair<uint8_t> trustee{};
    uint16_t turnChair = kNone;
    Cards turnCards;
    Cards hand;
    PerChair<uint8_t> counts{};
    PerChair<int64_t> roomScore{};
    int32_t phase = 5;
    PerChair<int32_t> winScore{};
    int32_t turnScore = 0;
    PerChair<int32_t> tributeTotal{};
    PerChair<uint8_t> mayPass{};
};
Bytes statusPlay(const StatusPlay& m);
} // namespace dy

namespace py {
// Sub 101.
struct OutCard {
    Cards cards;
    uint8_t count = 0xFF;
    uint16_t current = kNone;
    bool fei = false, normal = true;
    uint16_t player = 0;
    int32_t turnScore = 0;
    uint16_t finished = 0, firstScore = 0;
    uint8_t seconds = 15;
    int32_t tribute = 0;
    uint16_t first = kNone, second = kNone;
    PerChair<uint8_t> feiAllowed{};
    PerChair<int32_t> tributeTotal{};
};
Bytes outCard(const OutCard& m);
// Sub 102.
struct PassCard {
    bool newTurn = false;
    uint16_t current = kNone, passer = 0;
    int32_t turnScore = 0;
    bool normal = true;
    uint8_t seconds = 15;
    bool firstScoreShown = false;
    uint16_t firstScore = 0;
};
Bytes passCard(const PassCard& m);
// Sub 103.
struct Conclude {
    uint8_t kind = 0;
    int32_t baseScore = 0;
    PerChair<int32_t> coins{}, bonus{};
    uint16_t finished = 0;
    PerChair<uint16_t> order{kNone, kNone, kNone, kNone};
    PerChair<int32_t> total{}, score{};
};
Bytes conclude(const Conclude& m);
Bytes dispatch(uint16_t first, const PerChair<Cards>& hands,
               const PerChair<uint8_t>* counts = nullptr);                       // 113
Bytes showKings(const PerChair<int32_t>& tribute, const PerChair<Cards>& shown); // 114
Bytes firstOut(uint8_t seconds);                                                 // 115
Bytes friedCards(const Cards& cards, uint16_t chair, uint8_t count = 0xFF);      // 116
Bytes config(float deckStep, float handStep, uint8_t outSeconds);                // 117
struct StatusPlay {
    uint16_t current = kNone;
    uint8_t seconds = 15;
    uint16_t finished = 0;
    PerChair<uint8_t> trustee{};
    int32_t firstScore = 0;
    uint16_t turnChair = kNone;
    Cards turnCards;
    Cards hand;
    PerChair<uint8_t> counts{};
    Cards partner;
    PerChair<int64_t> roomScore{};
    int32_t phase = 5;
};
Bytes statusPlay(const StatusPlay& m);
} // namespace py

} // namespace qmtest::sft
