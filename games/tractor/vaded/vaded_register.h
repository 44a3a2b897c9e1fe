#pragma once
// Registers the VADED table and its friend-room rule panel with the game factory for kind 66. Called once at
// start-up.
namespace tractor {
void registerVADEDGameKinds();
} // namespace tractor
