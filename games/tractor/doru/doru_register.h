#pragma once
// Registers the DORU table and its friend-room rule panel with the game factory for kind 59. Called once at
// start-up.
namespace tractor {
void registerDORUGameKinds();
} // namespace tractor
