#pragma once
// The partner tables' server records (main command 200) as a game server writes them, byte by byte from
// the record tables, without the client's decoders: a wrong offset on either side shows as a failing test.
#include <cstdint>
#include <vector>

namespace qmtest::partner {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t kMain = 200;

// Sub 118: chair, then the trustee flag as one byte or (RerUdo Vivuz) as 32 bits.
Bytes trustee(uint16_t chair, bool on, bool wideFlag);
// Sub 121: the leaving chair.
Bytes userLeave(uint16_t chair);
// Sub 1009: the user's second number, user id and chair.
Bytes standUp(uint32_t number, uint32_t userId, uint16_t chair);

void put16(Bytes& b, uint16_t v);
void put32(Bytes& b, uint32_t v);

} // namespace qmtest::partner
