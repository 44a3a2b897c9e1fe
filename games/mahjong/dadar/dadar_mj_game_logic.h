#pragma once
// Tile logic of DadAr mahjong (game kind 67). The magic is settled at the table: a bao result gives a
// stake and one of three magic modes (0: the chosen tile and the tile after it, 1: the chosen tile
// alone, 2: no magic), then a seat chooses the tile. Magic tiles may stand in for missing tiles inside a
// chi, peng or gang, so an offered operation can often be made in several ways; the class lists them.
#include "games/mahjong/common/mj_game_logic.h"
#include "games/mahjong/common/mj_magic_choices.h"

namespace mahjong {

using tagWeaveItemDadAr = WeaveItemWithCards;
using tagGangCardResultDadAr = GangCardResult;

inline constexpr uint8_t kMaxDadArChoices = 12;

struct tagOperateWeaveDataDadAr {
    uint8_t cbCount;
    uint8_t cbCardCount; // 3 for chi and peng, 4 for gang
    uint8_t cbCardData[kMaxDadArChoices][4];
    uint8_t cbWeaveIndex[kMaxDadArChoices];
};
static_assert(sizeof(tagOperateWeaveDataDadAr) == 62);

class DadArMagic {
public:
    // Bao results 1 to 21: mode (r - 1) mod 3 at stake (r - 1) / 3 + 2; others change nothing.
    void SetBaoResult(uint8_t result);
    // The same decoding; an out-of-range result reads as mode 0 at stake 2.
    static void AnalyseBaoResult(uint8_t result, uint8_t& mode, uint8_t& tai);
    // No magic in mode 2 or for a byte that is no tile; in mode 0 the tile after the chosen one joins
    // it. In mode 1 the second magic tile is left as it was (the reset before each hand clears it).
    bool SetMagicCard(uint8_t card);
    void SetMagicCardEx();
    bool IsMagicIndex(uint8_t index) const;
    bool IsMagicCard(uint8_t card) const { return IsMagicIndex(tiles::SwitchToCardIndex(card)); }
    // The mode and stake in force: the last bao result taken, or the hand before's.
    uint8_t GetMagicMode() const { return m_cbMagicMode; }
    uint8_t GetBaoTai() const { return m_cbBaoTai; }

    static uint8_t GetNextCard(uint8_t card) { return tiles::GetNextCard(card); }
    static uint8_t GetLastCard(uint8_t card) { return tiles::GetLastCard(card); }

protected:
    bool MagicSet() const { return m_cbMagicCardData != kNoTile && m_cbMagicMode != 2; }
    bool MagicAtIndex(uint8_t index) const { return IsMagicIndex(index); }
    bool MagicTile(uint8_t card) const { return IsMagicCard(card); }
    uint8_t MagicFace() const { return MagicSet() ? m_cbMagicCardData : kNoTile; }

    uint8_t m_cbBaoTai = 2;
    uint8_t m_cbMagicMode = 0;
    uint8_t m_cbMagicCardData = kNoTile;
    uint8_t m_cbMagicCardIndex = kNoIndex;
    uint8_t m_cbNextMagicCardData = kNoTile;
    uint8_t m_cbNextMagicCardIndex = kNoIndex;
};

inline constexpr TileRules kDadArTileRules{
    .deck = Deck::Standard136,
    .recordSlots = 34,
    .countSlots = 42,
    .maxHandCount = 14,
    .maxWeaveCount = 4,
    .sortCard = MagicSort::MagicFirstWhiteDragon,
    .byMagicAsSortCard = false,
    .whiteDragonWeaves = true,
    .magicValidAllSlots = false,
    .magicCountAllSlots = true,
    .huCountRoundsUp = false,
};

class CDadArMJGameLogic : public MJGameLogic<kDadArTileRules, DadArMagic, tagWeaveItemDadAr,
                                             tagGangCardResultDadAr, tagOperateWeaveDataDadAr> {
public:
    using MJGameLogic::GetJieSuanHuCount;
    using MJGameLogic::GetQuanFeng;
    using MJGameLogic::SortCardByMagic;
    using MJGameLogic::SortCardNoMagic;

    // Every copy of the chosen magic tile, then in mode 0 every copy of the second; at most 8.
    uint8_t GetMagicCard(const uint8_t counts[kMaxIndex], uint8_t out[8]) const;
    uint8_t GetMagicCardValid(const uint8_t counts[kMaxIndex]) const;

    // The ways to make a chi, peng or gang of `kind` on the discarded tile c, real tiles first and magic
    // tiles standing in after; with fill false only the number of ways, and `out` is left alone.
    uint8_t GetOperateWeaveCard(const uint8_t counts[kMaxIndex], uint8_t kind, uint8_t c,
                                tagOperateWeaveDataDadAr& out, bool fill) const;
    // Every gang the hand can make now, magic tiles filling in: concealed ones in index order, then the
    // pengs in weave order.
    uint8_t AnalyseGangCardOperate(const uint8_t counts[kMaxIndex], const tagWeaveItemDadAr weaves[],
                                   uint8_t weaveCount, tagOperateWeaveDataDadAr& out) const;
    // The real tile at a position of a weave in show order (the taken tile first); 0 past the weave.
    static uint8_t GetRealCardInWeave(uint8_t kind, uint8_t c, uint8_t position);
    // One choice (3 tiles, a gang 4) in the weave's natural order, with bit 0x80 on each tile a magic
    // tile stands in for; returns the number of tiles written, 0 for a kind that makes no weave.
    uint8_t ChangeWeaveCardToSortCard(uint8_t kind, const uint8_t choice[4], uint8_t out[4]) const;

private:
    using MagicHand = magic_choices::MagicHand;
    MagicHand MagicTiles(const uint8_t counts[kMaxIndex]) const;
};

} // namespace mahjong
