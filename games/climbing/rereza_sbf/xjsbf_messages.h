#pragma once
// The wire records of the RereZa SBF table (main command 200): the server's messages and the scene state
// of a running table, read into the shapes the equal-bomb table works on, and the requests it sends.
#include <cstddef>
#include <cstdint>

#include "games/climbing/equal_bomb_table/equal_bomb_records.h"

namespace xjsbf {

constexpr uint16_t kKindID = 200;
constexpr int kChairs = 4;
constexpr int kMaxCards = 41;
constexpr int kDecks = 3;
constexpr int kScoreCards = 36;
using Records = climbing::EqualBombRecords<kChairs, kMaxCards>;

enum ServerSub : uint16_t {
    SUB_S_DISPATCH_CARD = 100,
    SUB_S_PASS_CARD = 102,
    SUB_S_BALANCE = 103,
    SUB_S_CHANGE_TRUSTEE = 104,
    SUB_S_DRAW_CARD = 105,
    SUB_S_OUT_BOMB = 108,
    SUB_S_FRIED_CARDS = 109,
    SUB_S_USER_SCORE = 110,
    SUB_S_LEFT_CARDS = 111,
    SUB_S_SWAP_ROOM_SCORE = 112,
    SUB_S_BEGIN_OUT_CARD = 113,
    SUB_S_OUT_CARD = 114,
    SUB_S_MODE_CONFIG = 115,
};

enum ClientSub : uint16_t {
    SUB_C_OUT_CARD = 10,
    SUB_C_PASS_CARD = 20,
    SUB_C_TRUSTEE = 30,
};

// Record sizes; the out-card record is kOutCardHead + its card count.
constexpr size_t kDispatchCardSize = 197;
constexpr size_t kPassCardSize = 32;
constexpr size_t kBalanceSize = 197;
constexpr size_t kChangeTrusteeSize = 3;
constexpr size_t kDrawCardSize = 24;
constexpr size_t kOutBombSize = 12;
constexpr size_t kFriedCardsSize = 48;
constexpr size_t kUserScoreSize = 69;
constexpr size_t kLeftCardsSize = 168;
constexpr size_t kSwapRoomScoreSize = 32;
constexpr size_t kBeginOutCardSize = 8;
constexpr size_t kOutCardHead = 29;
constexpr size_t kModeConfigSize = 12;
constexpr size_t kStatusPlaySize = 408;

// Each fills `out` only from a sound record of at least its size.
bool ReadDrawCard(const void* data, size_t size, Records::DrawCard& out);
bool ReadDispatchCard(const void* data, size_t size, Records::DispatchCard& out);
bool ReadBeginOutCard(const void* data, size_t size, Records::BeginOut& out);
bool ReadOutCard(const void* data, size_t size, Records::OutCard& out);
bool ReadPassCard(const void* data, size_t size, Records::PassCard& out);
bool ReadChangeTrustee(const void* data, size_t size, Records::Trustee& out);
bool ReadOutBomb(const void* data, size_t size, Records::OutBomb& out);
bool ReadFriedCards(const void* data, size_t size, Records::FriendCards& out);
bool ReadUserScore(const void* data, size_t size, Records::UserScore& out);
bool ReadLeftCards(const void* data, size_t size, Records::LeftCards& out);
bool ReadSwapRoomScore(const void* data, size_t size, Records::RoomScores& out);
bool ReadModeConfig(const void* data, size_t size, Records::ModeConfig& out);
bool ReadBalance(const void* data, size_t size, Records::Balance& out);
bool ReadStatusPlay(const void* data, size_t size, Records::StatusPlay& out);

} // namespace xjsbf
