#pragma once
#include <cstdint>

namespace mahjong {

inline constexpr uint16_t kXjmjKind = 38;

// Registers RereZa mahjong with the game factory.
void registerXjmjGameKinds();

} // namespace mahjong
