#pragma once
// The server's records of the equal-bomb climbing tables (the RereZa SBF and LBF games) as the table
// uses them. Both games send the same facts in records of their own layout; each game's decoder
// (games/climbing/rereza_sbf/xjsbf_messages.h, games/climbing/rereza_lbf/xjlbf_messages.h) reads its
// wire layout into these shapes, so the table is written once.
//
// A decoder fills its record only when the bytes pass the size test and every field is sound: chairs
// that index a seat below the chair count (or "none" where the field allows it), counts within their
// arrays, card bytes of the deck with no byte more often than there are decks. The deal and the scene
// state carry a row for every chair but a server fills only the rows the player may see, so there a row
// that is not a hand is marked unknown rather than refused; the table refuses the record when a row it
// uses is unknown. A refused record leaves the output as it was.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/net/wire.h"

namespace climbing {

constexpr int kNoSeat = -1;

template <int Chairs, int MaxCards> struct EqualBombRecords {
    static constexpr int kChairs = Chairs;
    static constexpr int kMaxCards = MaxCards;

    struct CardList {
        uint8_t count = 0;
        uint8_t cards[MaxCards] = {};
    };

    struct DrawCard {
        uint8_t cards[Chairs] = {};
        int32_t places[Chairs] = {}; // in the fan of face-down cards
        int32_t first = 0;
    };
    struct DispatchCard {
        uint8_t faceCard = 0;
        int32_t faceChair = 0;
        int32_t firstChair = 0;
        int32_t facePlace = 0; // in the pile
        // Every chair's count; a row's cards only where handKnown (a server fills the own row alone).
        CardList hands[Chairs];
        bool handKnown[Chairs] = {};
        uint8_t counts[Chairs] = {};
    };
    struct BeginOut {
        int32_t leader = 0;
        int32_t seconds = 0;
    };
    struct OutCard {
        int32_t chair = 0;
        int32_t next = kNoSeat; // may be the player himself; -1 none
        int32_t place = 0;      // finishing place when this play emptied the hand
        int32_t seconds = 0;
        bool end = false;
        uint8_t ruleSpare = 0, twoRuleActive = 0, twoRule = 0;
        int32_t points = 0;
        int32_t bombSound = 0;
        CardList cards;
    };
    struct PassCard {
        int32_t passer = 0;
        int32_t voiceChair = 0; // whose voice says the pass
        bool newTurn = false;
        int32_t points = 0;
        int32_t current = kNoSeat;
        int32_t seconds = 0;
    };
    struct Trustee {
        bool on = false;
        int32_t chair = 0;
    };
    struct OutBomb {
        int64_t bonus = 0;
        int32_t chair = 0;
    };
    struct FriendCards {
        CardList cards;
        int32_t chair = 0;
    };
    struct UserScore {
        int32_t chair = 0;
        int32_t points = 0;
        int32_t counts[3] = {}; // fives, tens, kings
        uint8_t scoreCardCount = 0;
        uint8_t scoreCards[72] = {};
    };
    struct LeftCards {
        CardList hands[Chairs];
    };
    struct RoomScores {
        int64_t scores[Chairs] = {};
    };
    struct ModeConfig {
        int32_t ready = 15, turn = 15, result = 15;
    };
    struct Balance {
        int32_t resultType = 0;
        int64_t baseScore = 0;
        int32_t points[Chairs] = {};
        int64_t totals[Chairs] = {};
        int64_t bonus[Chairs] = {};
        int32_t placeChairs[Chairs] = {}; // by finishing place; negative: no chair
        bool placeTaken[Chairs] = {};     // somebody finished in that place
        bool bankrupt[Chairs] = {};
        int64_t roomScores[Chairs] = {};
    };
    struct StatusPlay {
        int32_t phase = 0;
        CardList hands[Chairs]; // as in DispatchCard
        bool handKnown[Chairs] = {};
        int32_t current = kNoSeat;
        int32_t finishers[Chairs] = {}; // chairs by finishing place; negative: not yet
        int32_t tableChair = kNoSeat;   // whose play lies on the table
        int32_t seconds = 0;
        int32_t points = 0;
        int32_t bombSound = 0;
        uint8_t ruleSpare = 0, twoRuleActive = 0, twoRule = 0;
        uint8_t scoreCardCount = 0;
        CardList turn;
        int32_t seatPoints[Chairs] = {};
        int32_t counts510k[Chairs][3] = {};
        bool trustee[Chairs] = {};
        int64_t roomScores[Chairs] = {};
    };
};

// Reading a record at fixed offsets. The caller has checked the size against the record first; a read
// past the end still only fails.
class RecordView {
public:
    RecordView(const void* data, size_t size)
        : m_data(static_cast<const uint8_t*>(data)), m_size(data ? size : 0) {}
    size_t size() const { return m_size; }
    uint8_t u8(size_t at) const { return scalar<uint8_t>(at); }
    uint16_t u16(size_t at) const { return scalar<uint16_t>(at); }
    int32_t i32(size_t at) const { return scalar<int32_t>(at); }
    uint32_t u32(size_t at) const { return scalar<uint32_t>(at); }
    int64_t i64(size_t at) const { return scalar<int64_t>(at); }
    bool bytes(size_t at, uint8_t* out, size_t n) const {
        if (at > m_size || n > m_size - at) return false;
        if (n) std::memcpy(out, m_data + at, n);
        return true;
    }

private:
    template <class T> T scalar(size_t at) const {
        T v = 0;
        if (at > m_size) return v;
        wire::Reader r(m_data + at, m_size - at);
        if constexpr (sizeof(T) == 1) {
            uint8_t b = 0;
            r.u8(b);
            v = static_cast<T>(b);
        } else if constexpr (sizeof(T) == 2) {
            uint16_t b = 0;
            r.u16(b);
            v = static_cast<T>(b);
        } else if constexpr (sizeof(T) == 4) {
            uint32_t b = 0;
            r.u32(b);
            v = static_cast<T>(b);
        } else {
            uint64_t b = 0;
            r.u64(b);
            v = static_cast<T>(b);
        }
        return v;
    }
    const uint8_t* m_data;
    size_t m_size;
};

// A card list of the deck: every byte a card, no byte more often than `decks` times.
bool SoundCards(const uint8_t* cards, size_t count, int decks);
// A chair that indexes a seat.
inline bool SeatChair(int32_t chair, int chairs) { return chair >= 0 && chair < chairs; }
// A chair field that may also say "none" (any negative value, or 0xFFFF in a 16-bit field).
inline bool SeatOrNone(int32_t chair, int chairs) { return chair < 0 || chair == 0xFFFF || chair < chairs; }
inline int32_t NoneAsMinus(int32_t chair) { return chair < 0 || chair == 0xFFFF ? kNoSeat : chair; }
// A chair field that only steps of its own use: a chair without a seat (none, or beyond the table)
// reads as kNoSeat, and those steps are skipped while the rest of the record goes ahead.
inline int32_t SeatOrNoSeat(int32_t chair, int chairs) { return SeatChair(chair, chairs) ? chair : kNoSeat; }

// Reads `count` cards at `at` into a list; false when the count does not fit or the cards are unsound.
template <class List>
bool ReadCards(const RecordView& v, size_t at, size_t count, int decks, int maxCards, List& out) {
    if (count > static_cast<size_t>(maxCards)) return false;
    List list;
    if (!v.bytes(at, list.cards, count) || !SoundCards(list.cards, count, decks)) return false;
    list.count = static_cast<uint8_t>(count);
    out = list;
    return true;
}

} // namespace climbing
