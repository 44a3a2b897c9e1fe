#pragma once
// What the two SFT games' wire records share: the main command, the chair checks, the card-list check
// and the one request that carries cards. Every record of both games is packed and little-endian.
#include <cstddef>
#include <cstdint>
#include <vector>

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
bool CardsSound(const std::uint8_t* cards, std::size_t n, ValueFn value);

// The play request of both games: the count, then the cards.
std::vector<std::uint8_t> WriteOutCard(const std::uint8_t* cards, std::uint8_t count);

} // namespace sft
