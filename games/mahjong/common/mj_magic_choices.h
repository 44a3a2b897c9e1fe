#pragma once
// The ways a weave can be made when magic tiles may stand in for missing tiles (the games whose weaves
// keep their own tiles): every way to make an offered chi, peng or gang from the hand, the gangs a hand
// can make on its own turn, the real tile a weave position stands for, and a choice in display order with
// its stand-ins marked. The game gives its magic tests and the magic tiles it holds; a neighbour that is
// itself of a magic kind is never taken as a real tile, its place can only be filled by a magic tile.
#include "games/mahjong/common/mj_tiles.h"

namespace mahjong {

inline constexpr uint8_t kMaxWeaveChoices = 12;

// The choices of one offer (62 bytes): the number of choices, the tiles of each (3 for chi and peng, 4
// for a gang), each starting with the operation tile, and the weave index each one takes.
struct OperateWeaveChoices {
    uint8_t cbCount;
    uint8_t cbCardCount;
    uint8_t cbCardData[kMaxWeaveChoices][4];
    uint8_t cbWeaveIndex[kMaxWeaveChoices];
};
static_assert(sizeof(OperateWeaveChoices) == 62);

namespace magic_choices {

// The magic tiles held, in the order the game lists them.
struct MagicHand {
    uint8_t count = 0;
    uint8_t tiles[8] = {};
};

// The choice records of the games keep the field names of OperateWeaveChoices.
template <class Record>
void Add(Record& out, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t weaveIndex) {
    if (out.cbCount >= sizeof out.cbWeaveIndex) return;
    uint8_t* t = out.cbCardData[out.cbCount];
    t[0] = a, t[1] = b, t[2] = c, t[3] = d;
    out.cbWeaveIndex[out.cbCount++] = weaveIndex;
}

// Where the games differ in the order of the one-magic chi ways.
enum class ChiOrder : uint8_t {
    MagicFirstPlace,       // (t, m, y) before (t, x, m) for every chi kind
    RightFillsLastPlace,   // the same, except that the chi with the tile highest lists (t, x, m) first
};

// A real tile for a weave: a tile of the set, held, and not of a magic kind. Neighbours computed past the
// end of a suit are no tiles and are never held.
template <class IsMagicIndex>
bool HeldPlain(const uint8_t counts[kMaxIndex], uint8_t tile, IsMagicIndex isMagicIndex) {
    if (!tiles::IsValidCard(tile)) return false;
    const uint8_t index = tiles::SwitchToCardIndex(tile);
    return index < kSuitIndexCount && counts[index] > 0 && !isMagicIndex(index);
}

// Every way to make `kind` on the tile c offered; with `fill` false only the number of ways.
template <class Record, class IsMagicIndex>
uint8_t WeaveChoices(const uint8_t counts[kMaxIndex], uint8_t kind, uint8_t c, const MagicHand& m,
                     IsMagicIndex isMagicIndex, ChiOrder order, Record& out, bool fill) {
    if (counts == nullptr) return 0;
    Record ways{};
    const auto add = [&](uint8_t t0, uint8_t t1, uint8_t t2, uint8_t t3) { Add(ways, t0, t1, t2, t3, 0); };
    const uint8_t b = m.count;
    const uint8_t held = tiles::IsValidCard(c) ? counts[tiles::SwitchToCardIndex(c)] : 0;
    switch (kind) {
    case WIK_LEFT:
    case WIK_CENTER:
    case WIK_RIGHT: {
        ways.cbCardCount = 3;
        uint8_t show[4];
        tiles::WeaveTilesShow(kind, c, show);
        const uint8_t x = show[1], y = show[2];
        const bool hx = HeldPlain(counts, x, isMagicIndex), hy = HeldPlain(counts, y, isMagicIndex);
        if (hx && hy) add(c, x, y, 0);
        if (b >= 1) {
            if (kind == WIK_RIGHT && order == ChiOrder::RightFillsLastPlace) {
                if (hx) add(c, x, m.tiles[0], 0);
                if (hy) add(c, m.tiles[0], y, 0);
            } else {
                if (hy) add(c, m.tiles[0], y, 0);
                if (hx) add(c, x, m.tiles[0], 0);
            }
        }
        if (b >= 2) add(c, m.tiles[0], m.tiles[1], 0);
        break;
    }
    case WIK_PENG:
        ways.cbCardCount = 3;
        if (held >= 2) add(c, c, c, 0);
        if (b >= 1 && held >= 1) add(c, c, m.tiles[0], 0);
        if (b >= 2) add(c, m.tiles[0], m.tiles[1], 0);
        break;
    case WIK_GANG:
        ways.cbCardCount = 4;
        if (held >= 3) add(c, c, c, c);
        if (b >= 1 && held >= 2) add(c, c, c, m.tiles[0]);
        if (b >= 2 && held >= 1) add(c, c, m.tiles[0], m.tiles[1]);
        if (b >= 3) add(c, m.tiles[0], m.tiles[1], m.tiles[2]);
        break;
    default:
        return 0;
    }
    if (fill) out = ways;
    return ways.cbCount;
}

// The gangs of one's own turn: concealed ones in index order (never of a magic kind), each taking the
// next weave index, then the pengs in weave order, each keeping its own index. At most 12 choices.
template <class Record, class Weave, class IsMagicIndex>
uint8_t GangChoices(const uint8_t counts[kMaxIndex], const Weave weaves[], uint8_t weaveCount, uint8_t maxWeaves,
                    const MagicHand& m, IsMagicIndex isMagicIndex, Record& out) {
    out = Record{};
    if (counts == nullptr) return WIK_NULL;
    const uint8_t b = m.count;
    for (uint8_t i = 0; i < kSuitIndexCount; ++i) {
        const uint8_t h = counts[i];
        if (isMagicIndex(i) || h == 0 || h + b <= 3) continue;
        const uint8_t t = tiles::SwitchToCardData(i);
        if (h == 4) Add(out, t, t, t, t, weaveCount);
        if (b >= 1 && h >= 3) Add(out, t, t, t, m.tiles[0], weaveCount);
        if (b >= 2 && h >= 2) Add(out, t, t, m.tiles[0], m.tiles[1], weaveCount);
        if (b >= 3) Add(out, t, m.tiles[0], m.tiles[1], m.tiles[2], weaveCount);
        out.cbCardCount = 4;
    }
    const uint8_t n = weaves == nullptr ? 0 : weaveCount < maxWeaves ? weaveCount : maxWeaves;
    for (uint8_t i = 0; i < n; ++i) {
        const Weave& w = weaves[i];
        if (w.cbWeaveKind != WIK_PENG || !tiles::IsValidCard(w.cbCenterCard)) continue;
        const uint8_t h = counts[tiles::SwitchToCardIndex(w.cbCenterCard)];
        if (h + b == 0) continue;
        const uint8_t* t = w.cbCardData;
        if (h >= 1) Add(out, t[0], t[1], t[2], w.cbCenterCard, i);
        if (b >= 1) Add(out, t[0], t[1], t[2], m.tiles[0], i);
        out.cbCardCount = 4;
    }
    return out.cbCount > 0 ? WIK_GANG : WIK_NULL;
}

// The real tile position p of a weave on c stands for, in the order the weave was made (the taken tile
// first); 0 past the weave.
inline uint8_t RealCardInWeave(uint8_t kind, uint8_t c, uint8_t position) {
    uint8_t show[4];
    const uint8_t n = tiles::WeaveTilesShow(kind, c, show);
    return position < n ? show[position] : 0;
}

// A choice (or a weave's own tiles) in rising order for the chi kinds, every position but the taken tile
// given as its real tile, with kTileMark where a magic tile stands; the number of tiles written.
template <class IsMagicCard>
uint8_t SortedWeave(uint8_t kind, const uint8_t choice[4], IsMagicCard isMagicCard, uint8_t out[4]) {
    if (choice == nullptr || out == nullptr) return 0;
    uint8_t show[4];
    const uint8_t n = tiles::WeaveTilesShow(kind, choice[0], show);
    if (n == 0) return 0;
    uint8_t marked[4] = {choice[0], 0, 0, 0};
    for (uint8_t p = 1; p < n; ++p)
        marked[p] = static_cast<uint8_t>(show[p] | (isMagicCard(choice[p]) ? kTileMark : 0));
    static constexpr uint8_t kCentre[3] = {1, 0, 2}, kRight[3] = {1, 2, 0};
    const uint8_t* ord = kind == WIK_CENTER ? kCentre : kind == WIK_RIGHT ? kRight : nullptr;
    for (uint8_t p = 0; p < n; ++p)
        out[p] = ord != nullptr ? marked[ord[p]] : marked[p];
    return n;
}

} // namespace magic_choices
} // namespace mahjong
