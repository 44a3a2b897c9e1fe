#pragma once
// The records in which ZidAzo mahjong departs from the template's: the 18-byte configuration with its
// three rule bytes, the game start naming the magic tile, the 9-byte draw with its flower-voice kind,
// the lucky tiles (sub 121), its own 211-byte game end and the lucky status's snapshot (105). Every
// reader checks the size first and then the chairs, counts and tile bytes; a refused record leaves
// `out` as it was.
#include <cstdint>

#include "games/mahjong/template/mj_messages.h"

namespace mahjong {

inline constexpr uint16_t SUB_S_START_LUCKY = 121;
inline constexpr uint16_t SUB_C_LUCKY_OVER = 10;
inline constexpr uint8_t GS_MJ_LUCKY = 105;
inline constexpr int kZidAzoTaiItems = 8;
inline constexpr int kZidAzoLuckyTiles = 2;

#pragma pack(push, 1)
struct ZIDAZO_CMD_S_GameConfig {
    int64_t baseScore;
    uint8_t reserved0;
    uint8_t readyTime;
    uint8_t resultTime;
    uint8_t discardTime;
    uint8_t operateTime;
    uint8_t reserved1;
    uint8_t reserved2;
    uint8_t rule[3];
};
struct ZIDAZO_CMD_S_GameStart {
    int64_t baseScore;
    uint8_t reserved0;
    uint16_t bankerChair;
    uint8_t magicCard;
    uint8_t taskNumber;
    uint8_t dice[4];
    uint8_t reserved1[2];
};
struct ZIDAZO_CMD_S_SendCard {
    mjt::MJ_CMD_S_SendCard send;
    uint8_t flowerVoice;
};
struct ZIDAZO_CMD_S_StartLucky {
    uint8_t leftCount;
    uint8_t luckyCount;
    uint8_t luckyCards[kZidAzoLuckyTiles];
};
struct ZIDAZO_ScoreDetail {
    uint16_t taiCount;
    uint16_t secondCount;
    uint8_t reserved[3];
    uint8_t taiItems[kZidAzoTaiItems];
};
struct ZIDAZO_CMD_S_GameEnd {
    uint8_t taskDone;
    uint8_t endKind;
    uint16_t provideChair;
    uint16_t chengbaoChair;
    uint8_t huCard;
    uint8_t reserved[4];
    uint32_t huKind[mjt::kChairs];
    uint8_t bankrupt[mjt::kChairs];
    uint8_t luckyHu[mjt::kChairs];
    ZIDAZO_ScoreDetail detail[mjt::kChairs];
    uint8_t handCount[mjt::kChairs];
    uint8_t hands[mjt::kChairs][mjt::kMaxHand];
    int32_t score[mjt::kChairs];
    int64_t baseScore;
    int64_t goldChange[mjt::kChairs];
};
struct ZIDAZO_CMD_S_StatusLucky {
    uint8_t showBaseScore;
    uint8_t reserved0;
    uint8_t dice[4];
    uint16_t bankerChair;
    uint8_t magicCard;
    uint8_t taskNumber;
    uint8_t leftCount;
    uint8_t trustee[mjt::kChairs];
    uint32_t huKind[mjt::kChairs];
    uint16_t outCardChair;
    uint8_t outCard;
    uint8_t discardCount[mjt::kChairs];
    uint8_t discards[mjt::kChairs][mjt::kMaxSnapshotDiscards];
    uint8_t handCount[mjt::kChairs];
    uint8_t hands[mjt::kChairs][mjt::kMaxHand];
    uint8_t reserved1[36];
    uint8_t weaveCount[mjt::kChairs];
    // 6-byte weave records at even offsets here, still read through ZidAzoWeaveAt.
    uint8_t weaves[mjt::kChairs][mjt::kMaxWeaves][sizeof(WeaveItemNamed)];
    uint8_t luckyOver;
    uint8_t luckyCount;
    uint8_t luckyCards[kZidAzoLuckyTiles];
};
#pragma pack(pop)

static_assert(sizeof(ZIDAZO_CMD_S_GameConfig) == 18);
static_assert(sizeof(ZIDAZO_CMD_S_GameStart) == 19);
static_assert(sizeof(ZIDAZO_CMD_S_SendCard) == 9);
static_assert(sizeof(ZIDAZO_CMD_S_StartLucky) == 4);
static_assert(sizeof(ZIDAZO_ScoreDetail) == 15);
static_assert(sizeof(ZIDAZO_CMD_S_GameEnd) == 211);
static_assert(sizeof(ZIDAZO_CMD_S_StatusLucky) == 494);

bool ReadZidAzoGameConfig(const void* data, uint16_t size, ZIDAZO_CMD_S_GameConfig& out);
bool ReadZidAzoGameStart(const void* data, uint16_t size, uint16_t players, ZIDAZO_CMD_S_GameStart& out);
bool ReadZidAzoSendCard(const void* data, uint16_t size, uint16_t players, ZIDAZO_CMD_S_SendCard& out);
// A count above two is kept (the scene then shows nothing); the tiles are not checked, a tile off the
// deck is worth nothing.
bool ReadZidAzoStartLucky(const void* data, uint16_t size, ZIDAZO_CMD_S_StartLucky& out);
// Entries of absent chairs are not read.
bool ReadZidAzoGameEnd(const void* data, uint16_t size, uint16_t players, ZIDAZO_CMD_S_GameEnd& out);
bool ReadZidAzoStatusLucky(const void* data, uint16_t size, uint16_t players, ZIDAZO_CMD_S_StatusLucky& out);
WeaveItemNamed ZidAzoWeaveAt(const ZIDAZO_CMD_S_StatusLucky& r, int chair, int index);

} // namespace mahjong
