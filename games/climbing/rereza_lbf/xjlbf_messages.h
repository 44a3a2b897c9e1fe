#pragma once
// The wire records of the RereZa LBF table (main command 200): the server's messages and the scene state
// of a running table, read into the shapes the equal-bomb table works on, and the requests it sends.
#include <cstddef>
#include <cstdint>

#include "games/climbing/equal_bomb_table/equal_bomb_records.h"

namespace xjlbf {

constexpr uint16_t kKindID = 56;
constexpr int kChairs = 6;
constexpr int kMaxCards = 54;
constexpr int kDecks = 6;
constexpr int kScoreCards = 72;
using Records = climbing::EqualBombRecords<kChairs, kMaxCards>;

enum ServerSub : uint16_t {
    SUB_S_DRAW_CARD = 100,
    SUB_S_SWAP_ROOM_SCORE = 101,
    SUB_S_DISPATCH_CARD = 102,
    SUB_S_BEGIN_OUT_CARD = 103,
    SUB_S_OUT_CARD = 104,
    SUB_S_OUT_BOMB = 105,
    SUB_S_PASS_CARD = 106,
    SUB_S_USER_SCORE = 107,
    SUB_S_CHANGE_TRUSTEE = 108,
    SUB_S_LEFT_CARDS = 109,
    SUB_S_BALANCE = 110,
    SUB_S_MODE_CONFIG = 111,
};

enum ClientSub : uint16_t {
    SUB_C_OUT_CARD = 10,
    SUB_C_PASS_CARD = 20,
    SUB_C_TRUSTEE = 30,
};

constexpr size_t kDrawCardSize = 34;
constexpr size_t kSwapRoomScoreSize = 48;
constexpr size_t kDispatchCardSize = 343;
constexpr size_t kBeginOutCardSize = 8;
constexpr size_t kOutCardHead = 29;
constexpr size_t kOutBombSize = 10;
constexpr size_t kPassCardSize = 17;
constexpr size_t kUserScoreSize = 105;
constexpr size_t kChangeTrusteeSize = 5;
constexpr size_t kLeftCardsSize = 330;
constexpr size_t kBalanceSize = 218;
constexpr size_t kModeConfigSize = 12;
constexpr size_t kStatusPlaySize = 663;

// Each fills `out` only from a sound record of at least its size.
bool ReadDrawCard(const void* data, size_t size, Records::DrawCard& out);
bool ReadDispatchCard(const void* data, size_t size, Records::DispatchCard& out);
bool ReadBeginOutCard(const void* data, size_t size, Records::BeginOut& out);
bool ReadOutCard(const void* data, size_t size, Records::OutCard& out);
bool ReadPassCard(const void* data, size_t size, Records::PassCard& out);
bool ReadChangeTrustee(const void* data, size_t size, Records::Trustee& out);
bool ReadOutBomb(const void* data, size_t size, Records::OutBomb& out);
bool ReadUserScore(const void* data, size_t size, Records::UserScore& out);
bool ReadLeftCards(const void* data, size_t size, Records::LeftCards& out);
bool ReadSwapRoomScore(const void* data, size_t size, Records::RoomScores& out);
bool ReadModeConfig(const void* data, size_t size, Records::ModeConfig& out);
bool ReadBalance(const void* data, size_t size, Records::Balance& out);
bool ReadStatusPlay(const void* data, size_t size, Records::StatusPlay& out);

} // namespace xjlbf
