#pragma once
// Registers the RediZovu SFT table with the game factory for kind 62. Called once at start-up.
namespace DYSFT {
void registerGameKinds();
} // namespace DYSFT
