#pragma once
// Registers the DJT table with the game factory for kind 53. Called once by the application (or a test)
// at start-up.
namespace zivized_djt {
constexpr unsigned short kKindID = 53;
void registerGameKinds();
} // namespace zivized_djt
