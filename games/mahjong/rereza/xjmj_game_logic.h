#pragma once
// Tile logic of RereZa mahjong (game kind 38): two magic tiles given by the game start, a plain hand
// sort beside the magic-first one, and weave records that keep their own tiles.
#include "games/mahjong/common/mj_game_logic.h"
#include "games/mahjong/common/mj_magic_choices.h"

namespace mahjong {

using tagWeaveItemXJ = WeaveItemWithCards;
using tagGangCardResultXJ = GangCardResult;
// The ways to make an offered weave, magic tiles standing in (62 bytes).
using tagOperateWeaveData = OperateWeaveChoices;

// One way to take a magic tile back out of a weave (4 bytes): the real tile in the hand, its slot in a
// 14-slot hand (index + 14 - count), the magic tile in the weave, its position there (1 to 3).
struct tagRecycleItem {
    uint8_t cbRealCard;
    uint8_t cbHandIndex;
    uint8_t cbMagicCard;
    uint8_t cbPosition;
};
static_assert(sizeof(tagRecycleItem) == 4);
inline constexpr uint8_t kMaxRecycleItems = 3;

class XjmjMagic {
public:
    // Slot 0 or 1; a valid tile sets that slot, anything else clears it; other slots are ignored.
    void SetMagicCard(uint8_t card, uint8_t slot);
    bool IsMagicCard(uint8_t card) const {
        return card != kNoTile && (card == m_cbMagicCardData[0] || card == m_cbMagicCardData[1]);
    }

protected:
    bool MagicSet() const { return m_cbMagicCardData[0] != kNoTile || m_cbMagicCardData[1] != kNoTile; }
    bool MagicAtIndex(uint8_t index) const {
        return index != kNoIndex && (index == m_cbMagicCardIndex[0] || index == m_cbMagicCardIndex[1]);
    }
    bool MagicTile(uint8_t card) const { return IsMagicCard(card); }
    uint8_t MagicFace() const { return kNoTile; }

    uint8_t m_cbMagicCardData[2] = {kNoTile, kNoTile};
    uint8_t m_cbMagicCardIndex[2] = {kNoIndex, kNoIndex};
};

inline constexpr TileRules kXjmjTileRules{
    .deck = Deck::WithFlowers144,
    .recordSlots = 42,
    .countSlots = 42,
    .maxHandCount = 14,
    .maxWeaveCount = 4,
    .sortCard = MagicSort::Plain,
    .byMagicAsSortCard = false,
    .whiteDragonWeaves = false,
    .magicValidAllSlots = false,
    .magicCountAllSlots = false,
    .huCountRoundsUp = false,
};

class CXjmjGameLogic
    : public MJGameLogic<kXjmjTileRules, XjmjMagic, tagWeaveItemXJ, tagGangCardResultXJ, tagOperateWeaveData> {
public:
    using MJGameLogic::IsFengHua;
    using MJGameLogic::IsHuaCard;
    using MJGameLogic::SortCardByMagic;

    uint8_t GetWeaveCardShow(uint8_t, uint8_t, uint8_t[4]) const = delete;

    // Only the suit and honour slots count towards a right hand size.
    static bool IsRightCount(const uint8_t counts[kMaxIndex], bool drawn) {
        return counts != nullptr && tiles::IsRightCount(tiles::CountTiles(counts, kSuitIndexCount), drawn);
    }
    // The hand's count at either magic index (a slot without a magic tile counts 0).
    uint8_t GetMagicCount(const uint8_t counts[kMaxIndex]) const;
    // The magic tiles held among the suit and honour slots: the first magic as often as held, then the
    // second, at most 7; returns how many were listed.
    uint8_t GetMagicCard(const uint8_t counts[kMaxIndex], uint8_t out[]) const;
    // The first magic tile if held, else the second if held, else 255.
    uint8_t GetMagicCardValid(const uint8_t counts[kMaxIndex]) const;

    // Every way to make `kind` (a chi, peng or exposed gang) on the offered tile, real tiles first and
    // magic tiles standing in after; with fill false only the number of ways, and `data` is left alone.
    uint8_t GetOperateWeaveCard(const uint8_t counts[kMaxIndex], uint8_t kind, uint8_t card,
                                tagOperateWeaveData& data, bool fill) const;
    // The gangs of one's own turn, magic tiles filling in: WIK_GANG with the choices, else WIK_NULL.
    uint8_t AnalyseGangCardOperate(const uint8_t counts[kMaxIndex], const tagWeaveItemXJ weaves[],
                                   uint8_t weaveCount, tagOperateWeaveData& data) const;
    // The same conditions, listing each gang tile once (concealed ones, then the pengs' centres).
    uint8_t AnalyseGangCard(const uint8_t counts[kMaxIndex], const tagWeaveItemXJ weaves[], uint8_t weaveCount,
                            tagGangCardResultXJ* result) const;

    // The real tile position p (0 to 3) of a weave on `centre` stands for; a position the weave does not
    // have gives the centre.
    static uint8_t GetRealCardInWeave(uint8_t kind, uint8_t centre, uint8_t position);
    // A weave's (or a choice's) tiles for display: every position but the first as its real tile, marked
    // with kTileMark where a magic tile stands, the chi kinds in rising order; the number written.
    uint8_t ChangeWeaveCardToSortCard(uint8_t kind, const uint8_t tiles[4], uint8_t out[4]) const;
    // Some position but the first holds a magic tile whose real tile is no magic tile and is in the hand.
    bool IsWeaveCanRecycle(const uint8_t counts[kMaxIndex], const tagWeaveItemXJ& weave) const;
    // The ways to take a magic tile back out of the weave, one per position whose real tile the hand
    // holds (found from the hand's end); at most three.
    uint8_t GetRecycleItemInWeave(const tagWeaveItemXJ& weave, const uint8_t hand[], uint8_t handCount,
                                  tagRecycleItem items[kMaxRecycleItems]) const;

private:
    magic_choices::MagicHand MagicTiles(const uint8_t counts[kMaxIndex]) const;
};

} // namespace mahjong
