#pragma once
// The game messages (main command 200) of the partner tables that the table reads, each decoded from the
// little-endian packed bytes after its size is checked: a message shorter than its record gives nothing.
#include <cstdint>
#include <optional>

namespace partner::msg {

constexpr uint16_t kMainGame = 200;

enum Sub : uint16_t {
    SUB_S_OUT_CARD = 101,
    SUB_S_GAME_END = 102,
    SUB_S_SELECT_MAIN = 106,
    SUB_S_FIND_CARD = 107,
    SUB_S_GAME_START = 108,
    SUB_S_SEND_BACK = 109,
    SUB_S_FIND_INFOR = 110,
    SUB_S_GET_SCORE = 111,
    SUB_S_TRUSTEE = 118,
    SUB_S_FIND_FINISH = 119,
    SUB_S_USER_LEAVE = 121,
    SUB_S_122 = 122,
    SUB_S_USER_IN_AGAIN = 123,
    SUB_S_HISTORY_SCORE = 124,
    SUB_S_SELECT_DOG = 125,
    SUB_S_VIEW_COLOR = 130,
    SUB_S_PRIVATE_RULE = 300,
    SUB_S_SEND_CARD2 = 1001,
    SUB_S_STAND_UP = 1009,

    SUB_C_CANCEL_TRUSTEE = 203,
    SUB_C_USER_INFO = 206,
};

struct Trustee {
    uint16_t chair;
    bool on;
};
// wideFlag: the flag after the chair is 32 bits (6 bytes in all) instead of one byte (3).
std::optional<Trustee> ReadTrustee(const void* data, uint16_t size, bool wideFlag);

struct UserLeave {
    uint16_t chair;
};
std::optional<UserLeave> ReadUserLeave(const void* data, uint16_t size);

struct StandUp {
    uint32_t number;
    uint32_t userId;
    uint16_t chair;
};
constexpr uint16_t kStandUpSize = 10;
std::optional<StandUp> ReadStandUp(const void* data, uint16_t size);

uint16_t Le16(const uint8_t* p);
uint32_t Le32(const uint8_t* p);

} // namespace partner::msg
