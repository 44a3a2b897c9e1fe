#pragma once
// Registers the thirteen-card game's scene with the game factory for kind 48. Called once by the
// application (or a test) at start-up.
namespace shisanshui {
constexpr unsigned short kKindID = 48;
void registerGameKinds();
} // namespace shisanshui
