#pragma once
// The records the table core keeps whatever group a game is in: the answer to an offer, the enjoined
// discard, and one neutral weave with its conversions from and to the weave records of the tile logic.
#include <cstdint>

#include "games/mahjong/common/mj_magic_choices.h"
#include "games/mahjong/common/mj_records.h"
#include "games/mahjong/table/mj_table_settings.h"

namespace mjcore {

#pragma pack(push, 1)
// The answer to an offer (3 bytes on the wire in every group but DadAr's).
struct OperateAnswer {
    uint8_t operateCode;
    uint8_t operateCard;
    uint8_t weaveIndex;
};
// The own last operation on another chair's tile: the tile that may not go straight back.
struct CMD_EnjoinOutItem {
    uint8_t operateCode;
    uint8_t card;
};
#pragma pack(pop)
static_assert(sizeof(OperateAnswer) == 3);
static_assert(sizeof(CMD_EnjoinOutItem) == 2);

// A hand laid open at the end as the server sends it, `count` tiles: a 0 tile ends the shown hand there
// (what follows it is cleared and not looked at); the tiles before it must pass `valid`.
template <class Valid> bool ReadShownHand(uint8_t* cards, uint8_t count, Valid valid) {
    bool ended = false;
    for (uint8_t i = 0; i < count; ++i) {
        if (cards[i] == 0) ended = true;
        if (ended)
            cards[i] = 0;
        else if (!valid(cards[i]))
            return false;
    }
    return true;
}

// One weave of a chair, whatever record it came in: the 6-byte records fill the first fields, the 10-byte
// ones also the tiles that really make the weave.
struct MJWeave {
    uint8_t weaveKind = 0;
    uint8_t centreCard = 0;
    uint8_t exposed = 0;
    uint8_t reserved = 0;
    uint16_t provideUser = kNoChair;
    uint8_t cards[4] = {};
};

MJWeave FromRecord(const mahjong::WeaveItem& w);
MJWeave FromRecord(const mahjong::WeaveItemNamed& w);
MJWeave FromRecord(const mahjong::WeaveItemWithCards& w);
void ToRecord(const MJWeave& w, mahjong::WeaveItem& out);
void ToRecord(const MJWeave& w, mahjong::WeaveItemNamed& out);
void ToRecord(const MJWeave& w, mahjong::WeaveItemWithCards& out);

// The own gangs as choices (at most four), in the order the logic found them.
struct GangChoices {
    uint8_t count = 0;
    uint8_t cards[mahjong::kMaxGangChoices] = {};
    uint8_t weaveIndex[mahjong::kMaxGangChoices] = {};
};
void FromRecord(const mahjong::OperateWeaveData& d, GangChoices& out);
void FromRecord(const mahjong::OperateWeaveDataNamed& d, GangChoices& out);
// The first tile of each of the first four choices.
void FromRecord(const mahjong::OperateWeaveChoices& d, GangChoices& out);

} // namespace mjcore
