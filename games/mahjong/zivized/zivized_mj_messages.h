#pragma once
// The records in which ZivIzed mahjong departs from the template's: sixteen-tile hands with the drawn
// tile (17 slots), five weaves and twenty flowers a chair, its 99-byte win, its 355-byte game end and its
// snapshots. Each reader checks the size, then the chairs, counts and tile bytes, and fills the
// template's wide forms (or ZivIzed's own game end); a refused record leaves `out` as it was.
#include <cstdint>

#include "games/mahjong/template/mj_messages.h"
#include "games/mahjong/template/mj_scene.h"

namespace mahjong {

inline constexpr int kZivIzedHand = 17;
inline constexpr int kZivIzedFlowers = 20;
inline constexpr int kZivIzedWeaves = 5;
inline constexpr int kZivIzedTaiItems = 24;
inline constexpr int kZivIzedHuItems = 10;

// Record sizes.
inline constexpr uint16_t kZivIzedConfigSize = 14;
inline constexpr uint16_t kZivIzedStartOutSize = 107;
inline constexpr uint16_t kZivIzedHuResultSize = 99;
inline constexpr uint16_t kZivIzedGameEndSize = 355;
inline constexpr uint16_t kZivIzedStatusDealSize = 35;
inline constexpr uint16_t kZivIzedStatusFlowerSize = 117;
inline constexpr uint16_t kZivIzedStatusPlaySize = 524;

#pragma pack(push, 1)
struct ZIVIZED_ScoreBlock {
    uint16_t huCount;
    uint16_t secondValue;
    uint16_t huItems[kZivIzedHuItems];
    uint8_t reserved;
    uint8_t taiItems[kZivIzedTaiItems];
};
struct ZIVIZED_CMD_S_GameEnd {
    uint8_t longDelay;
    uint8_t endKind;
    uint16_t provideChair;
    uint16_t chengbaoChair;
    uint8_t huCard;
    uint8_t reserved[4];
    uint32_t huFlags[mjt::kChairs];
    uint8_t bankrupt[mjt::kChairs];
    ZIVIZED_ScoreBlock score[mjt::kChairs];
    uint8_t handCount[mjt::kChairs];
    uint8_t hands[mjt::kChairs][kZivIzedHand];
    int32_t friendScore[mjt::kChairs];
    int64_t baseScore;
    int64_t goldChange[mjt::kChairs];
};
#pragma pack(pop)

static_assert(sizeof(ZIVIZED_ScoreBlock) == 49);
static_assert(sizeof(ZIVIZED_CMD_S_GameEnd) == kZivIzedGameEndSize);

// Sub 100: the first 14 bytes, as the template's configuration without its test switch.
bool ReadZivIzedGameConfig(const void* data, uint16_t size, mjt::MJ_CMD_S_GameConfig& out);
// `watched`: the row is a looker's, which a server may leave zero (a zero tile is a back).
bool ReadZivIzedStartSend(const void* data, uint16_t size, mjt::MJ_WideStartSend& out, bool watched = false);
bool ReadZivIzedStartOut(const void* data, uint16_t size, uint16_t players, mjt::MJ_WideStartOut& out);
bool ReadZivIzedHuResult(const void* data, uint16_t size, uint16_t players, mjt::HuShown& out);
// Entries of absent chairs are not read.
bool ReadZivIzedGameEnd(const void* data, uint16_t size, uint16_t players, ZIVIZED_CMD_S_GameEnd& out);
// Snapshots 102 to 104; `own` is the own chair, whose hand's tiles are checked too (`watched`: a
// looker's, which a server may leave zero).
bool ReadZivIzedStatusDeal(const void* data, uint16_t size, uint16_t players, mjt::MJ_WideStatusDeal& out,
                           bool watched = false);
bool ReadZivIzedStatusFlower(const void* data, uint16_t size, uint16_t players, mjt::MJ_WideStatusFlower& out,
                             bool watched = false);
bool ReadZivIzedStatusPlay(const void* data, uint16_t size, uint16_t players, uint16_t own,
                           mjt::MJ_WideStatusPlay& out, bool watched = false);

} // namespace mahjong
