#pragma once
// The weave and gang records of the mahjong games. Their layouts travel in server messages and scene
// snapshots (packed little-endian, 16-bit fields at even offsets), so each one is pinned by its size.
// The games name their copies after themselves; the groups of games name the fields differently, and
// the small accessors below let one tile-logic core read and fill every form.
#include "games/mahjong/common/mj_tiles.h"

namespace mahjong {

// One weave of a seat (6 bytes): kind, centre tile, public flag, filler, provider chair.
struct WeaveItem {
    uint8_t cbWeaveKind;
    uint8_t cbCenterCard;
    uint8_t cbPublicCard;
    uint8_t cbReserved;
    uint16_t wProvideUser;
};
static_assert(sizeof(WeaveItem) == 6);

// The same weave under the field names of the second group of games.
struct WeaveItemNamed {
    uint8_t weaveKind;
    uint8_t centreCard;
    uint8_t exposed;
    uint8_t reserved;
    uint16_t provideUser;
};
static_assert(sizeof(WeaveItemNamed) == 6);

// A weave that also keeps the tiles that really make it, magic tiles included (10 bytes).
struct WeaveItemWithCards {
    uint8_t cbWeaveKind;
    uint8_t cbCenterCard;
    uint8_t cbPublicCard;
    uint8_t cbReserved;
    uint16_t wProvideUser;
    uint8_t cbCardData[4];
};
static_assert(sizeof(WeaveItemWithCards) == 10);

// Room for every gang a hand can show, with some to spare; appends beyond it are dropped.
inline constexpr uint8_t kMaxGangResult = 8;

struct GangCardResult {
    uint8_t cbCardCount;
    uint8_t cbCardData[kMaxGangResult];
};

struct GangCardResultNamed {
    uint8_t cardCount;
    uint8_t cardData[kMaxGangResult];
};

// The own gangs as operation choices (9 bytes): count, the gang tile of each choice, the weave slot of
// each choice (the weave count for a concealed gang, the peng's index for an added one).
inline constexpr uint8_t kMaxGangChoices = 4;

struct OperateWeaveData {
    uint8_t cbCount;
    uint8_t cbCardData[kMaxGangChoices];
    uint8_t cbWeaveIndex[kMaxGangChoices];
};
static_assert(sizeof(OperateWeaveData) == 9);

struct OperateWeaveDataNamed {
    uint8_t count;
    uint8_t cards[kMaxGangChoices];
    uint8_t weaveIndex[kMaxGangChoices];
};
static_assert(sizeof(OperateWeaveDataNamed) == 9);

namespace records {

inline uint8_t Kind(const WeaveItem& w) { return w.cbWeaveKind; }
inline uint8_t Kind(const WeaveItemNamed& w) { return w.weaveKind; }
inline uint8_t Kind(const WeaveItemWithCards& w) { return w.cbWeaveKind; }
inline uint8_t Centre(const WeaveItem& w) { return w.cbCenterCard; }
inline uint8_t Centre(const WeaveItemNamed& w) { return w.centreCard; }
inline uint8_t Centre(const WeaveItemWithCards& w) { return w.cbCenterCard; }

inline void Clear(GangCardResult& r) { r.cbCardCount = 0; }
inline void Clear(GangCardResultNamed& r) { r.cardCount = 0; }
inline void Append(GangCardResult& r, uint8_t card) {
    if (r.cbCardCount < kMaxGangResult) r.cbCardData[r.cbCardCount++] = card;
}
inline void Append(GangCardResultNamed& r, uint8_t card) {
    if (r.cardCount < kMaxGangResult) r.cardData[r.cardCount++] = card;
}

inline void Clear(OperateWeaveData& d) { d = OperateWeaveData{}; }
inline void Clear(OperateWeaveDataNamed& d) { d = OperateWeaveDataNamed{}; }
inline void Append(OperateWeaveData& d, uint8_t card, uint8_t weaveIndex) {
    if (d.cbCount >= kMaxGangChoices) return;
    d.cbCardData[d.cbCount] = card;
    d.cbWeaveIndex[d.cbCount++] = weaveIndex;
}
inline void Append(OperateWeaveDataNamed& d, uint8_t card, uint8_t weaveIndex) {
    if (d.count >= kMaxGangChoices) return;
    d.cards[d.count] = card;
    d.weaveIndex[d.count++] = weaveIndex;
}

} // namespace records
} // namespace mahjong
