#pragma once
// The tile-logic core of the mahjong games: conversions, validity, counts, removal, sorting around the
// magic tile, the tiles of a weave, the own gang choices, the seen-tile records, the seat winds and the
// deal. Each game's tile-logic class is this core over the game's settings (TileRules), its magic model
// and its records, plus the few operations of its own; an operation the game does not have is either
// left protected here (and opened with a using-declaration by the games that have it) or deleted.
//
// A magic model is a base class that holds the magic state and gives the core four protected tests:
//   bool MagicSet() const                 a magic tile is in force
//   bool MagicAtIndex(uint8_t) const      the tile index is magic
//   bool MagicTile(uint8_t) const         the tile byte is magic
//   uint8_t MagicFace() const             the byte the white dragon stands for (kNoTile: none)
// The server decides every outcome; nothing here analyses a hand for a win.
#include "games/mahjong/common/mj_records.h"
#include "games/mahjong/common/mj_tiles.h"

namespace mahjong {

// How SortCard orders a hand while a magic tile is in force.
enum class MagicSort : uint8_t {
    Plain,                 // ascending by byte, magic or not
    MagicFirst,            // magic tiles first in their order, the rest ascending
    MagicFirstWhiteDragon, // as MagicFirst, the white dragon ordered as if it were the magic tile's face
};

struct TileRules {
    Deck deck;
    uint8_t recordSlots;   // slots of the two seen-tile records (34 or 42)
    uint8_t countSlots;    // slots IsRightCount and GetCardCount add up (34 or 42)
    uint8_t maxHandCount;  // tiles a hand may hold, the most the index form is written back as
    uint8_t maxWeaveCount; // weaves a chair may hold
    MagicSort sortCard;
    bool byMagicAsSortCard;  // SortCardByMagic orders the other tiles as SortCard does, not by plain byte
    bool whiteDragonWeaves;  // a chi on the white dragon is built on the magic face, which shows as 0x37
    bool magicValidAllSlots; // GetMagicCardValid also looks at the flower slots
    bool magicCountAllSlots; // GetMagicCount also counts the flower slots
    bool huCountRoundsUp;    // GetJieSuanHuCount rounds up to ten before the cap
};

// One magic tile given as such.
class SingleMagic {
public:
    // A valid tile (a flower too) becomes the magic tile; anything else clears it.
    bool SetMagicCard(uint8_t card) {
        if (!tiles::IsValidCard(card)) {
            m_cbMagicCardData = kNoTile;
            m_cbMagicCardIndex = kNoIndex;
            return false;
        }
        m_cbMagicCardData = card;
        m_cbMagicCardIndex = tiles::SwitchToCardIndex(card);
        return true;
    }
    bool IsMagicCard(uint8_t card) const { return m_cbMagicCardData != kNoTile && card == m_cbMagicCardData; }
    bool IsMagicIndex(uint8_t index) const {
        return m_cbMagicCardIndex != kNoIndex && index == m_cbMagicCardIndex;
    }

protected:
    bool MagicSet() const { return m_cbMagicCardData != kNoTile; }
    bool MagicAtIndex(uint8_t index) const { return IsMagicIndex(index); }
    bool MagicTile(uint8_t card) const { return IsMagicCard(card); }
    uint8_t MagicFace() const { return m_cbMagicCardData; }

    uint8_t m_cbMagicCardData = kNoTile;
    uint8_t m_cbMagicCardIndex = kNoIndex;
};

// The magic tile is the tile after an opened tile, and may later be given as such.
class OpenNextMagic : public SingleMagic {
public:
    static uint8_t GetNextCard(uint8_t card) { return tiles::GetNextCard(card); }
    bool MakeMagicCard(uint8_t open) {
        const uint8_t next = tiles::IsValidCard(open) ? tiles::GetNextCard(open) : kNoTile;
        if (next == kNoTile) return false;
        m_cbMagicCardData = next;
        m_cbMagicCardIndex = tiles::SwitchToCardIndex(next);
        return true;
    }
    bool SetOpenCard(uint8_t open) {
        if (MakeMagicCard(open)) return true;
        m_cbMagicCardData = kNoTile;
        m_cbMagicCardIndex = kNoIndex;
        return false;
    }
};

template <const TileRules& R, class Magic, class Weave, class GangResult, class OperateData>
class MJGameLogic : public Magic {
    static_assert(R.recordSlots == kSuitIndexCount || R.recordSlots == kMaxIndex);
    static_assert(R.countSlots == kSuitIndexCount || R.countSlots == kMaxIndex);
    static_assert(R.maxWeaveCount > 0 && R.maxWeaveCount <= 5);

public:
    using WeaveItemType = Weave;
    using GangResultType = GangResult;
    using OperateDataType = OperateData;
    static constexpr const TileRules& Rules() { return R; }
    static constexpr auto m_cbCardDataArray = MakeDeck<R.deck>();

    MJGameLogic() = default;
    virtual ~MJGameLogic() = default;

    static bool IsValidCard(uint8_t card) { return tiles::IsValidCard(card); }
    static bool IsOutCardValid(uint8_t card) { return tiles::IsValidCard(card) && !tiles::IsFlower(card); }

    static uint8_t SwitchToCardIndex(uint8_t card) { return tiles::SwitchToCardIndex(card); }
    static uint8_t SwitchToCardIndex(uint8_t card, bool strip) {
        return tiles::SwitchToCardIndex(card, strip);
    }
    static uint8_t SwitchToCardIndex(const uint8_t cards[], uint8_t count, uint8_t counts[kMaxIndex],
                                     bool keep) {
        return tiles::SwitchToCardIndex(cards, count, counts, keep);
    }
    static uint8_t SwitchToCardData(uint8_t index) { return tiles::SwitchToCardData(index); }
    // At most a full hand of the game is written.
    static uint8_t SwitchToCardData(const uint8_t counts[kMaxIndex], uint8_t out[]) {
        return tiles::SwitchToCardData(counts, out, R.maxHandCount);
    }

    static uint8_t GetCardCount(const uint8_t counts[kMaxIndex]) {
        return tiles::CountTiles(counts, R.countSlots);
    }
    static bool IsRightCount(const uint8_t counts[kMaxIndex], bool drawn) {
        return counts != nullptr && tiles::IsRightCount(GetCardCount(counts), drawn);
    }

    static bool RemoveCard(uint8_t cards[], uint8_t count, uint8_t card) {
        return tiles::RemoveCard(cards, count, card);
    }
    static bool RemoveCard(uint8_t cards[], uint8_t count, const uint8_t remove[], uint8_t removeCount) {
        return tiles::RemoveCard(cards, count, remove, removeCount);
    }
    static bool RemoveCard(uint8_t counts[kMaxIndex], uint8_t card) {
        return tiles::RemoveCard(counts, card);
    }
    static bool RemoveCard(uint8_t counts[kMaxIndex], const uint8_t remove[], uint8_t removeCount) {
        return tiles::RemoveCard(counts, remove, removeCount);
    }

    void SortCard(uint8_t cards[], uint8_t count) const {
        if constexpr (R.sortCard == MagicSort::Plain) {
            SortCardNoMagic(cards, count);
        } else {
            tiles::BubbleSort(cards, count, [this](uint8_t a, uint8_t b) {
                if (a == b || this->MagicTile(a)) return false;
                if (this->MagicTile(b)) return true;
                return SortKey(a) > SortKey(b);
            });
        }
    }

    uint8_t GetMagicCardValid(const uint8_t counts[kMaxIndex]) const {
        if (counts == nullptr) return kNoTile;
        const uint8_t slots = R.magicValidAllSlots ? kMaxIndex : kSuitIndexCount;
        for (uint8_t i = 0; i < slots; ++i)
            if (counts[i] > 0 && this->MagicAtIndex(i)) return tiles::SwitchToCardData(i);
        return kNoTile;
    }
    uint8_t GetMagicCount(const uint8_t counts[kMaxIndex]) const {
        if (counts == nullptr) return 0;
        const uint8_t slots = R.magicCountAllSlots ? kMaxIndex : kSuitIndexCount;
        uint8_t n = 0;
        for (uint8_t i = 0; i < slots; ++i)
            if (this->MagicAtIndex(i)) n = static_cast<uint8_t>(n + counts[i]);
        return n;
    }

    void OutCardRecord(uint8_t card) { tiles::OutCardRecord(m_cbOutCardRecord, R.recordSlots, card); }
    void WeaveCardRecord(uint8_t kind, uint8_t centre, bool added, bool own) {
        tiles::WeaveCardRecord(m_cbWeaveCardRecord, R.recordSlots, kind, centre, added, own);
    }

    uint8_t GetWeaveCard(uint8_t kind, uint8_t centre, uint8_t out[4], bool dropTaken) const {
        const uint8_t n = tiles::WeaveTiles(kind, WeaveCentre(kind, centre), out, dropTaken);
        ShowMagicAsWhiteDragon(out, n);
        return n;
    }
    uint8_t GetWeaveCardShow(uint8_t kind, uint8_t centre, uint8_t out[4]) const {
        const uint8_t n = tiles::WeaveTilesShow(kind, WeaveCentre(kind, centre), out);
        ShowMagicAsWhiteDragon(out, n);
        return n;
    }

    // Concealed quads (the magic kind included) and pengs with their fourth tile in the hand. Without
    // a result record the first gang found answers at once.
    uint8_t AnalyseGangCard(const uint8_t counts[kMaxIndex], const Weave weaves[], uint8_t weaveCount,
                            GangResult* result) const {
        if (result != nullptr) records::Clear(*result);
        if (counts == nullptr) return WIK_NULL;
        bool found = false;
        for (uint8_t i = 0; i < kSuitIndexCount; ++i) {
            if (counts[i] != 4) continue;
            if (result == nullptr) return WIK_GANG;
            records::Append(*result, tiles::SwitchToCardData(i));
            found = true;
        }
        const uint8_t n = UsableWeaves(weaves, weaveCount);
        for (uint8_t i = 0; i < n; ++i) {
            if (!AddedGangOn(counts, weaves[i], nullptr, 0)) continue;
            if (result == nullptr) return WIK_GANG;
            records::Append(*result, records::Centre(weaves[i]));
            found = true;
        }
        return found ? WIK_GANG : WIK_NULL;
    }

    // The same as choices: concealed quads first in index order (never of the magic kind), each taking
    // the next weave slot, then the pengs in weave order.
    uint8_t AnalyseGangCardOperate(const uint8_t counts[kMaxIndex], const Weave weaves[], uint8_t weaveCount,
                                   OperateData& out) const {
        return AnalyseGangChoices(counts, weaves, weaveCount, nullptr, 0, out);
    }

    static uint8_t GetWindPos(uint16_t chair, uint16_t banker, uint16_t players) {
        return tiles::GetWindPos(chair, banker, players);
    }

    static void RandCardData(uint8_t out[], uint8_t count) {
        tiles::RandCardData(m_cbCardDataArray.data(), m_cbCardDataArray.size(), out, count);
    }

protected:
    static void SortCardNoMagic(uint8_t cards[], uint8_t count) {
        tiles::BubbleSort(cards, count, [](uint8_t a, uint8_t b) { return a > b; });
    }
    // Magic tiles first, then the others, each part ascending.
    void SortCardByMagic(uint8_t cards[], uint8_t count) const {
        tiles::BubbleSort(cards, count, [this](uint8_t a, uint8_t b) {
            const bool ma = this->MagicTile(a), mb = this->MagicTile(b);
            if (ma != mb) return mb;
            if (ma || !R.byMagicAsSortCard) return a > b;
            return SortKey(a) > SortKey(b);
        });
    }

    static uint8_t GetQuanFeng(uint8_t roundWind, uint16_t players) {
        return tiles::GetQuanFeng(roundWind, players);
    }
    static uint16_t GetJieSuanHuCount(uint16_t count, uint16_t cap) {
        const uint16_t value = R.huCountRoundsUp ? tiles::RoundUpToTen(count) : count;
        return value < cap ? value : cap;
    }

    static bool IsHuaCard(uint8_t card) { return tiles::IsFlower(card); }
    // A flower belongs to a seat wind when their lowest two bits agree (east 0x31 owns 0x41 and 0x45).
    static bool IsFengHua(uint8_t wind, uint8_t card) {
        return tiles::IsFlower(card) && (wind & 3) == (card & 3);
    }

    // `excluded` lists tiles whose pengs may not be turned into gangs.
    uint8_t AnalyseGangChoices(const uint8_t counts[kMaxIndex], const Weave weaves[], uint8_t weaveCount,
                               const uint8_t excluded[], uint8_t excludedCount, OperateData& out) const {
        records::Clear(out);
        if (counts == nullptr) return WIK_NULL;
        bool found = false;
        for (uint8_t i = 0; i < kSuitIndexCount; ++i) {
            if (counts[i] != 4 || this->MagicAtIndex(i)) continue;
            records::Append(out, tiles::SwitchToCardData(i), weaveCount);
            found = true;
        }
        const uint8_t n = UsableWeaves(weaves, weaveCount);
        for (uint8_t i = 0; i < n; ++i) {
            if (!AddedGangOn(counts, weaves[i], excluded, excludedCount)) continue;
            records::Append(out, records::Centre(weaves[i]), i);
            found = true;
        }
        return found ? WIK_GANG : WIK_NULL;
    }

    uint8_t m_cbOutCardRecord[R.recordSlots] = {};
    uint8_t m_cbWeaveCardRecord[R.recordSlots] = {};

private:
    uint8_t SortKey(uint8_t card) const {
        if (R.sortCard == MagicSort::MagicFirstWhiteDragon && card == kWhiteDragon &&
            this->MagicFace() != kNoTile)
            return this->MagicFace();
        return card;
    }

    uint8_t WeaveCentre(uint8_t kind, uint8_t centre) const {
        if (R.whiteDragonWeaves && this->MagicSet() && (kind & WIK_CHI_MASK) != 0 && centre == kWhiteDragon)
            return this->MagicFace();
        return centre;
    }
    void ShowMagicAsWhiteDragon(uint8_t out[4], uint8_t n) const {
        if (!R.whiteDragonWeaves || out == nullptr || !this->MagicSet()) return;
        for (uint8_t i = 0; i < n; ++i)
            if (this->MagicTile(out[i])) out[i] = kWhiteDragon;
    }

    // The weaves a chair can hold; a count beyond them reads no further.
    static uint8_t UsableWeaves(const Weave weaves[], uint8_t weaveCount) {
        if (weaves == nullptr) return 0;
        return weaveCount < R.maxWeaveCount ? weaveCount : R.maxWeaveCount;
    }
    static bool AddedGangOn(const uint8_t counts[kMaxIndex], const Weave& weave, const uint8_t excluded[],
                            uint8_t excludedCount) {
        if (records::Kind(weave) != WIK_PENG) return false;
        const uint8_t centre = records::Centre(weave);
        if (!tiles::IsValidCard(centre) || counts[tiles::SwitchToCardIndex(centre)] != 1) return false;
        for (uint8_t k = 0; excluded != nullptr && k < excludedCount; ++k)
            if (excluded[k] == centre) return false;
        return true;
    }
};

} // namespace mahjong
