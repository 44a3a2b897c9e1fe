#pragma once
// What the two SFT games' wire records share: the main command, the chair checks, the card-list check
// and the one request that carries cards. Every record of both games is packed and little-endian.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/net/wire.h"
#include "engine/files_log.h"

namespace sft {

inline constexpr std::uint16_t kMainGame = 200;
inline constexpr std::uint16_t kNoChair = 0xFFFF;
inline constexpr int kChairs = 4;
inline constexpr int kMaxCards = 54;
// Four decks: one card byte appears at most four times.
inline constexpr int kDecks = 4;

// Logic value of a card of the game's deck, 0 for a byte outside it.
using ValueFn = std::uint8_t (*)(std::uint8_t card);

// A seat of the table, or, when allowed, no seat (0xFFFF).
inline bool ChairOk(std::uint16_t chair, bool allowNone) {
    return chair < kChairs || (allowNone && chair == kNoChair);
}

// The first n bytes are cards of the deck, no byte more often than the four decks hold it.
bool CardsSound(const std::uint8_t* cards, std::size_t n, ValueFn value, int decks = kDecks);

// A record is handed over only once it has been read whole and found sound, so a refused one leaves the
// caller's copy as it was.
template <typename Record, typename Fill>
bool ReadRecord(const void* data, std::size_t size, std::size_t least, Record& out, Fill fill) {
    if (!data || size < least) {
        gx::log("sft: a record of %zu bytes is shorter than its %zu", data ? size : 0, least);
        return false;
    }
    wire::Reader r(data, size);
    Record v;
    if (!fill(r, v) || !r.ok()) {
        gx::log("sft: a record of %zu bytes holds a field out of range", size);
        return false;
    }
    out = std::move(v);
    return true;
}

inline bool ReadChair(wire::Reader& r, std::uint16_t& out, bool allowNone) {
    return r.u16(out) && ChairOk(out, allowNone);
}

template <typename T, std::size_t N> bool ReadArray(wire::Reader& r, T (&out)[N]) { return r.array(out, N); }

// Per-chair card counts within a hand.
inline bool CountsOk(const std::uint8_t (&counts)[kChairs]) {
    for (std::uint8_t c : counts)
        if (c > kMaxCards) return false;
    return true;
}

// A play record's cards (at least one, all of the deck) and its finishers: at most four, the first and
// the second a seat of the table as far as the count names them.
bool PlayOk(const std::uint8_t* cards, std::uint8_t count, ValueFn value, std::uint16_t finishCount,
            std::uint16_t firstFinish, std::uint16_t secondFinish);

// A timing the scheduler can run.
inline bool SecondsOk(float s) { return std::isfinite(s) && s >= 0.f; }

// The records both games share, sub for sub.
struct CMD_S_ChangeTrustee { // sub 104
    std::uint16_t wChairID = kNoChair;
    bool bTrustee = false;
};
struct CMD_S_WinScore { // sub 105
    std::int32_t lScore[kChairs] = {};
};
struct CMD_S_DrawCard { // sub 111
    std::uint8_t cbCard[kChairs] = {};
};
struct CMD_S_SwapRoomScore { // sub 112
    std::int64_t lScore[kChairs] = {};
};
struct CMD_S_StatusFree { // scene state of a free table
    std::uint16_t wChairID = kNoChair;
};
inline constexpr std::size_t kTrusteeSize = 3;
inline constexpr std::size_t kWinScoreSize = 16;
inline constexpr std::size_t kDrawCardSize = 4;
inline constexpr std::size_t kSwapRoomScoreSize = 32;
inline constexpr std::size_t kStatusFreeSize = 2;

bool ReadChangeTrustee(const void* data, std::size_t size, CMD_S_ChangeTrustee& out);
bool ReadWinScore(const void* data, std::size_t size, CMD_S_WinScore& out);
// A drawn card is a card of the deck or 0.
bool ReadDrawCard(const void* data, std::size_t size, ValueFn value, CMD_S_DrawCard& out);
bool ReadSwapRoomScore(const void* data, std::size_t size, CMD_S_SwapRoomScore& out);
bool ReadStatusFree(const void* data, std::size_t size, CMD_S_StatusFree& out);

// The play request of both games: the count, then the cards.
std::vector<std::uint8_t> WriteOutCard(const std::uint8_t* cards, std::uint8_t count);

} // namespace sft
