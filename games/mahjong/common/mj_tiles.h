#pragma once
// Tile bytes, tile indexes and the operations on them that every mahjong game's tile logic shares.
//
// Tile byte: suit in the high four bits, value in the low four bits. Suits 0-2 hold the values 1-9,
// suit 3 the winds 0x31-0x34 and the dragons 0x35-0x37, suit 4 the flowers 0x41-0x48; 0 is no tile.
// Tile index: suit x 9 + value - 1 for suits 0-3 (0-33), value + 33 for the flowers (34-41), 255 none.
// The index form of a hand is 42 byte counts, one per tile index.
//
// The bytes come from server messages, so no operation here trusts them: a byte without an index, an
// index beyond the array it would address and a count beyond a game's hand are refused (0, false, 255
// or nothing written), never read or written out of range. Nothing is allocated.
#include <array>
#include <cstddef>
#include <cstdint>

namespace mahjong {

using std::uint16_t;
using std::uint8_t;

inline constexpr uint8_t kNoTile = 255;
inline constexpr uint8_t kNoIndex = 255;
// Slots of the index form of a hand.
inline constexpr uint8_t kMaxIndex = 42;
// Suit and honour slots (indexes 0-33); the flowers follow.
inline constexpr uint8_t kSuitIndexCount = 34;
inline constexpr uint8_t kWhiteDragon = 0x37;
// Bit a caller may set on a tile byte to mark it in a list.
inline constexpr uint8_t kTileMark = 0x80;

// Operate codes: the kind of a weave and, combined, the operations the server offers.
inline constexpr uint8_t WIK_NULL = 0x00;
inline constexpr uint8_t WIK_LEFT = 0x01;
inline constexpr uint8_t WIK_CENTER = 0x02;
inline constexpr uint8_t WIK_RIGHT = 0x04;
inline constexpr uint8_t WIK_PENG = 0x08;
inline constexpr uint8_t WIK_GANG = 0x10;
inline constexpr uint8_t WIK_CHI_HU = 0x80;
inline constexpr uint8_t WIK_CHI_MASK = WIK_LEFT | WIK_CENTER | WIK_RIGHT;

// The decks the games deal from: four of each suit and honour tile in runs (0x01-0x09 four times, then
// 0x11-0x19, 0x21-0x29 and 0x31-0x37 the same way), with the flowers once each at the end, or without
// the second suit.
enum class Deck : uint8_t {
    Standard136,
    WithFlowers144,
    NoBamboo108,
};

constexpr std::size_t DeckSize(Deck deck) {
    return deck == Deck::Standard136 ? 136 : deck == Deck::WithFlowers144 ? 144 : 108;
}

template <Deck D> constexpr std::array<uint8_t, DeckSize(D)> MakeDeck() {
    std::array<uint8_t, DeckSize(D)> out{};
    std::size_t n = 0;
    for (uint8_t suit = 0; suit <= 3; ++suit) {
        if (D == Deck::NoBamboo108 && suit == 1) continue;
        const uint8_t values = suit == 3 ? 7 : 9;
        for (int copy = 0; copy < 4; ++copy)
            for (uint8_t v = 1; v <= values; ++v)
                out[n++] = static_cast<uint8_t>((suit << 4) | v);
    }
    if (D != Deck::Standard136)
        for (uint8_t v = 1; v <= 8; ++v)
            out[n++] = static_cast<uint8_t>(0x40 | v);
    return out;
}

namespace tiles {

bool IsValidCard(uint8_t card);
bool IsFlower(uint8_t card);
// 255 for 0, for a suit above 4 and for a flower-suit byte past the last slot (0x49-0x4F); the value of
// a suit tile is not checked (0x0A gives 9).
uint8_t SwitchToCardIndex(uint8_t card);
uint8_t SwitchToCardIndex(uint8_t card, bool strip);
uint8_t SwitchToCardData(uint8_t index);
// Counts the tiles into the index form (cleared first unless keep); a byte that is no valid tile is
// skipped. Returns count.
uint8_t SwitchToCardIndex(const uint8_t cards[], uint8_t count, uint8_t counts[kMaxIndex], bool keep);
// Writes the counted tiles in index order, at most `capacity` of them; returns how many were written.
uint8_t SwitchToCardData(const uint8_t counts[kMaxIndex], uint8_t out[], uint8_t capacity);
// Sum of the first `slots` counts, kept in a byte.
uint8_t CountTiles(const uint8_t counts[kMaxIndex], uint8_t slots);
bool IsRightCount(uint8_t total, bool drawn);

bool RemoveCard(uint8_t cards[], uint8_t count, uint8_t card);
// All or nothing: on a failure the list is left as it was.
bool RemoveCard(uint8_t cards[], uint8_t count, const uint8_t remove[], uint8_t removeCount);
bool RemoveCard(uint8_t counts[kMaxIndex], uint8_t card);
bool RemoveCard(uint8_t counts[kMaxIndex], const uint8_t remove[], uint8_t removeCount);

// Tiles of a weave of `kind` on centre c: natural order, or (show) the taken tile first. Nothing is
// substituted here; the magic rules of a game are applied around these.
uint8_t WeaveTiles(uint8_t kind, uint8_t centre, uint8_t out[4], bool dropTaken);
uint8_t WeaveTilesShow(uint8_t kind, uint8_t centre, uint8_t out[4]);

// Seen-tile records of `slots` counts; a tile without a slot there is not recorded.
void OutCardRecord(uint8_t record[], uint8_t slots, uint8_t card);
void WeaveCardRecord(uint8_t record[], uint8_t slots, uint8_t kind, uint8_t centre, bool added, bool own);

// The seat wind of a chair, 0x31 for the banker; 0 when the player count is 0 or a chair is not at
// the table.
uint8_t GetWindPos(uint16_t chair, uint16_t banker, uint16_t players);
uint8_t GetQuanFeng(uint8_t roundWind, uint16_t players);
uint16_t RoundUpToTen(uint16_t count);

// The tile after (before) a tile: suits wrap 9 to 1, the winds and the dragons each in a ring; 255 for
// flowers and for bytes that are no tile.
uint8_t GetNextCard(uint8_t card);
uint8_t GetLastCard(uint8_t card);

// Draws `count` tiles without replacement from the first `count` entries of the deck (the shared
// lrand48 source); a count of 0 or beyond the deck leaves out untouched.
void RandCardData(const uint8_t deck[], std::size_t deckSize, uint8_t out[], uint8_t count);

// Bubble passes of neighbour exchanges; `swap(a, b)` says whether the left tile a and its right
// neighbour b are out of order. At most count - 1 passes, each one pair shorter, ending early after a
// pass without an exchange.
template <typename Swap> void BubbleSort(uint8_t cards[], uint8_t count, Swap swap) {
    if (cards == nullptr || count < 2) return;
    for (int pass = 0; pass < count - 1; ++pass) {
        bool swapped = false;
        for (int j = 0; j < count - 1 - pass; ++j) {
            if (swap(cards[j], cards[j + 1])) {
                const uint8_t t = cards[j];
                cards[j] = cards[j + 1];
                cards[j + 1] = t;
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

} // namespace tiles
} // namespace mahjong
