#pragma once
// Registers the SK table with the game factory for kind 80. Called once by the application (or a test)
// at start-up.
namespace climbing_sk {
constexpr unsigned short kKindID = 80;
void registerGameKinds();
} // namespace climbing_sk
