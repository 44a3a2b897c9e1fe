/*
 * Keeps up to two magic tiles and works out what a hand can do with them: weave and gang choices,
 * and swapping a real tile for a magic tile lying in a weave. SetMagicCard comes before the
 * queries, which read the stored tiles and indexes. For the choices, GetMagicCard lists the magic
 * tiles found in the hand's counts, MagicTiles wraps the list, and the magic_choices helpers build
 * the weaves. The recycling queries look inside one weave instead, asking GetRealCardInWeave what
 * each magic tile stands for.
 */
#include "games/mahjong/rereza/xjmj_game_logic.h"

namespace mahjong {

namespace {

constexpr uint8_t kMaxMagicListed = 7;

// The range test comes first, so an empty slot's index or one past the suit tiles never reads the
// counts.
bool Held(const uint8_t counts[kMaxIndex], uint8_t index) {
    return index < kSuitIndexCount && counts[index] > 0;
}

} // namespace

// An invalid card empties the slot. Tile and index change together, because the queries count by
// index but hand out the tile.
void XjmjMagic::SetMagicCard(uint8_t card, uint8_t slot) {
    if (slot > 1) return;
    if (!tiles::IsValidCard(card)) {
        m_cbMagicCardData[slot] = kNoTile;
        m_cbMagicCardIndex[slot] = kNoIndex;
        return;
    }
    m_cbMagicCardData[slot] = card;
    m_cbMagicCardIndex[slot] = tiles::SwitchToCardIndex(card);
}

// Takes indexes up to kMaxIndex, while the listing methods stop at kSuitIndexCount.
uint8_t CXjmjGameLogic::GetMagicCount(const uint8_t counts[kMaxIndex]) const {
    if (counts == nullptr) return 0;
    uint8_t n = 0;
    for (uint8_t slot = 0; slot < 2; ++slot)
        if (m_cbMagicCardIndex[slot] < kMaxIndex)
            n = static_cast<uint8_t>(n + counts[m_cbMagicCardIndex[slot]]);
    return n;
}

// Writes one entry per copy held, slot 0 first: two of slot 0 and one of slot 1 give three
// entries. The caller's array needs room for seven.
uint8_t CXjmjGameLogic::GetMagicCard(const uint8_t counts[kMaxIndex], uint8_t out[]) const {
    if (counts == nullptr || out == nullptr) return 0;
    uint8_t n = 0;
    for (uint8_t slot = 0; slot < 2; ++slot) {
        const uint8_t index = m_cbMagicCardIndex[slot];
        if (!Held(counts, index)) continue;
        for (uint8_t k = 0; k < counts[index] && n < kMaxMagicListed; ++k)
            out[n++] = m_cbMagicCardData[slot];
    }
    return n;
}

uint8_t CXjmjGameLogic::GetMagicCardValid(const uint8_t counts[kMaxIndex]) const {
    if (counts == nullptr) return kNoTile;
    for (uint8_t slot = 0; slot < 2; ++slot)
        if (Held(counts, m_cbMagicCardIndex[slot])) return m_cbMagicCardData[slot];
    return kNoTile;
}

} // namespace mahjong

namespace mahjong {

magic_choices::MagicHand CXjmjGameLogic::MagicTiles(const uint8_t counts[kMaxIndex]) const {
    magic_choices::MagicHand m;
    m.count = GetMagicCard(counts, m.tiles);
    return m;
}

// Null counts return 0 and leave data untouched, unlike AnalyseGangCardOperate, which clears it.
uint8_t CXjmjGameLogic::GetOperateWeaveCard(const uint8_t counts[kMaxIndex], uint8_t kind, uint8_t card,
                                            tagOperateWeaveData& data, bool fill) const {
    if (counts == nullptr) return 0;
    return magic_choices::WeaveChoices(
        counts, kind, card, MagicTiles(counts), [this](uint8_t i) { return MagicAtIndex(i); },
        magic_choices::ChiOrder::MagicFirstPlace, data, fill);
}

uint8_t CXjmjGameLogic::AnalyseGangCardOperate(const uint8_t counts[kMaxIndex], const tagWeaveItemXJ weaves[],
                                               uint8_t weaveCount, tagOperateWeaveData& data) const {
    if (counts == nullptr) {
        data = tagOperateWeaveData{};
        return WIK_NULL;
    }
    return magic_choices::GangChoices(counts, weaves, weaveCount, Rules().maxWeaveCount, MagicTiles(counts),
                                      [this](uint8_t i) { return MagicAtIndex(i); }, data);
}

// A null result asks only whether a gang is possible; otherwise it is cleared first, so it stays
// empty when there is none.
uint8_t CXjmjGameLogic::AnalyseGangCard(const uint8_t counts[kMaxIndex], const tagWeaveItemXJ weaves[],
                                        uint8_t weaveCount, tagGangCardResultXJ* result) const {
    if (result != nullptr) records::Clear(*result);
    tagOperateWeaveData data{};
    if (AnalyseGangCardOperate(counts, weaves, weaveCount, data) == WIK_NULL) return WIK_NULL;
    if (result == nullptr) return WIK_GANG;
    // One entry per gang tile: a concealed gang's first tile, an added gang's centre (its last tile
    // stands in or is the real one; the peng's centre names it either way).
    for (uint8_t i = 0; i < data.cbCount; ++i) {
        const bool added = data.cbWeaveIndex[i] < weaveCount;
        const uint8_t tile = added ? weaves[data.cbWeaveIndex[i]].cbCenterCard : data.cbCardData[i][0];
        // Several choices can name the same gang tile, differing only in their magic tiles, so a
        // tile is listed once.
        bool listed = false;
        for (uint8_t k = 0; k < result->cbCardCount; ++k)
            listed = listed || result->cbCardData[k] == tile;
        if (!listed) records::Append(*result, tile);
    }
    return WIK_GANG;
}

// Falls back to the centre tile when the helper gives 0 for the position.
uint8_t CXjmjGameLogic::GetRealCardInWeave(uint8_t kind, uint8_t centre, uint8_t position) {
    const uint8_t real = magic_choices::RealCardInWeave(kind, centre, position);
    return real != 0 ? real : centre;
}

uint8_t CXjmjGameLogic::ChangeWeaveCardToSortCard(uint8_t kind, const uint8_t tiles[4], uint8_t out[4]) const {
    return magic_choices::SortedWeave(kind, tiles, [this](uint8_t c) { return IsMagicCard(c); }, out);
}

bool CXjmjGameLogic::IsWeaveCanRecycle(const uint8_t counts[kMaxIndex], const tagWeaveItemXJ& weave) const {
    if (counts == nullptr) return false;
    const uint8_t last = weave.cbWeaveKind == WIK_GANG ? 3 : 2;
    for (uint8_t p = 1; p <= last; ++p) {
        if (!IsMagicCard(weave.cbCardData[p])) continue;
        const uint8_t real = GetRealCardInWeave(weave.cbWeaveKind, weave.cbCenterCard, p);
        // Validity is checked before the tile becomes an index into counts.
        if (!tiles::IsValidCard(real) || IsMagicCard(real)) continue;
        if (counts[tiles::SwitchToCardIndex(real)] > 0) return true;
    }
    return false;
}

uint8_t CXjmjGameLogic::GetRecycleItemInWeave(const tagWeaveItemXJ& weave, const uint8_t hand[], uint8_t handCount,
                                              tagRecycleItem items[kMaxRecycleItems]) const {
    if (hand == nullptr || items == nullptr) return 0;
    const uint8_t count = handCount < Rules().maxHandCount ? handCount : Rules().maxHandCount;
    const uint8_t last = weave.cbWeaveKind == WIK_GANG ? 3 : 2;
    uint8_t n = 0;
    for (uint8_t p = 1; p <= last && n < kMaxRecycleItems; ++p) {
        const uint8_t magic = weave.cbCardData[p];
        if (!IsMagicCard(magic)) continue;
        const uint8_t real = GetRealCardInWeave(weave.cbWeaveKind, weave.cbCenterCard, p);
        // A magic tile handed in for a magic tile recycles nothing: the result would be dropped.
        if (IsMagicCard(real)) continue;
        // Searches from the end and stops at the first match, so each weave position yields at
        // most one item.
        for (int j = count - 1; j >= 0; --j) {
            if (hand[j] != real) continue;
            // The hand place is counted as if the hand were right-aligned in 14 places: with 11
            // tiles, j = 0 gives 3 and j = 10 gives 13.
            items[n++] = {real, static_cast<uint8_t>(j + 14 - count), magic, p};
            break;
        }
    }
    return n;
}

} // namespace mahjong
